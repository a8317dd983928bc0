#pragma once
// Motor of an operating point: service margin, threshold search in the motor table,
// poles from the fan speed, minimum powers, the axial rules and a general fan on the
// motor shaft.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/candidatos.h"

namespace selecao {

inline constexpr const char* kMensagemMotorNaoEncontrado =
    "Acima do limite\r\nMotor exigido não encontrado: >%0.0fcv, %uHz e %up";
inline constexpr const char* kMensagemRotacaoAcimaMaxima =
    "Rotação calculada [%u rpm] acima da máxima permitida [%0.0f rpm].";
inline constexpr const char* kMensagemForaDosLimites = "Fora dos limites. Consulte a Brisatech.";

// Rated synchronous speeds: pole index p = 1..4 (2, 4, 6, 8 poles), frequency index
// 1 = 50 Hz, 2 = 60 Hz.
std::int32_t RotacaoNominal(int p, int freq);
// Minimum motor power of a fan on the motor shaft, CV.
double MinimoDireto(int p, int freq);
// Minimum power of a proposed motor with `polos` poles (0 for 8 poles).
double MinimoPorPolos(int polos);

const TTabelaMotores& TabelaMotores(const TCatalogo& cat, int freq);

void DefinirFolga(ContextoSelecao& x, TItem& item);
void EscolherMotor(ContextoSelecao& x, TItem& item, int tipo);
void PolosDoMotor(TItem& item, int tipo);
void AplicarMinimoMotor(TItem& item);
// The general and PDI calculations: margin, motor for PotOp, motor for Pot20C, minimum.
void MotorGeral(ContextoSelecao& x, TItem& item);
void MotorCorreia(ContextoSelecao& x, TItem& item);

int PolosPelaRotacao(int freq, std::int32_t rpm);
std::int32_t RotacaoSincrona(std::int32_t rpm, int freq);
double MotorCVDireto(const TCatalogo& cat, int freq, int p, double w);
std::int32_t RotacaoDoMotor(const TCatalogo& cat, int polos, int freq, double w);
// First size j (1..40) whose power is at least w; 0 when none.
int TamanhoPorPotencia(const TTabelaMotores& t, double w);
// Size and power by the threshold rule of the general family (power beyond the
// table: next multiple of 50 CV and size 0).
struct MotorEscolhido {
  int Idx;
  double CV;
};
MotorEscolhido MotorPorLimiar(const TTabelaMotores& t, double w);

// Size for a fan on the motor shaft: the largest size whose threshold lies below the
// required power (margin of the item and minimum of the poles included). −1 after
// telling the user when the table has no such motor with these poles.
int MotorParaRotacaoFixa(ContextoSelecao& x, const TItem& item, int p, int freq, double w);
// A general fan on the motor shaft: pole index p (1..4), frequency index freq.
// On failure the candidate is left exactly as it was.
bool OperarNaRotacaoDoMotor(ContextoSelecao& x, int c, int p, int freq);

// Frame and suffix texts of the motor of an item, and its motor data word.
void CompletarDadosMotor(const TCatalogo& cat, TItem& item);

// Choices of the special-motor form.
struct EscolhaMotorEspecial {
  int FreqIdx;  // 1 = 50 Hz, 2 = 60 Hz
  int Polos;    // 2, 4, 6, 8
  double CV;    // power chosen
};
// Power list of the form for a frequency and pole index (texts without trailing zeros).
std::vector<std::string> PotenciasMotorEspecial(const TCatalogo& cat, int freq, int p);
// The "Mot.Esp." choice applied to an item; nothing when the form was cancelled.
void EscolherMotorEspecial(const TCatalogo& cat, TItem& item,
                           const std::optional<EscolhaMotorEspecial>& escolha);

// The operating point in force of an item for its motor and documents.
const TPonto& PontoEmVigor(const TItem& item);

}  // namespace selecao
