#pragma once
// The workflow of the selection stage without its widgets: what the candidate grid
// shows, the checks of a new speed, the arrangement question and the steps that
// make a candidate ready to be accepted into its item, the observer distance, the
// chart tables of the current candidate and the text copied from the grid.

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/candidatos.h"
#include "engine/grafico_tabelas.h"

namespace selecao {

inline constexpr const char* kMensagemSemItemAtual = "Selecione um item.";
inline constexpr const char* kMensagemNenhumDiametro =
    "Nenhum diâmetro atende as características desejadas. Consulte a fábrica.";
inline constexpr const char* kMensagemNenhumModeloAtende =
    "Nenhum modelo atende as características desejadas.";
inline constexpr const char* kMensagemRotacaoInteira =
    "A rotação deve ser um inteiro maior que zero";
inline constexpr const char* kInicioRotacaoMaxima = "Rotação máxima para este diâmetro: ";
inline constexpr const char* kMensagemPlanilhaCopiada =
    "Planilha copiada para a área de transferência";
inline constexpr const char* kTituloNovaRotacao = "Rotação";
inline constexpr const char* kPerguntaNovaRotacao = "Informe a a nova rotação";
inline constexpr const char* kMensagemEscolhaPolos = "Você deve escolher o número de polos.";

// Rows of the candidate grid: row 0 the sizes, rows 1..9 the values.
constexpr int kLinhasGradeSelecao = 10;
constexpr int kLinhaRendimento = 4;
constexpr int kLinhaMotor = 7;
constexpr int kLinhaRuido = 8;
constexpr int kLinhaFei = 9;
// Below this Fan Energy Index the fan uses more power than the reference fan, which
// codes commonly refuse.
constexpr double kFeiMinimo = 1.0;

// Texts of the distance box, index 0 = "1 m" … 7 = "20 m".
const std::array<const char*, 8>& TextosDistanciaLpA();
// Title of row `linha` (1..9) of column 0; row 8 ends in the distance text given.
std::string TituloLinhaSelecao(int linha, const std::string& distancia);

// Title of a candidate's column: size (axial: /blade angle, PDI: the size name) and
// construction class.
std::string TituloTamanho(const TItem& c);
// Motor of a point as "CV/poles".
std::string TextoMotorPonto(const TPonto& p);

// What one candidate column shows.
struct ColunaCandidato {
  std::array<std::string, kLinhasGradeSelecao> Celulas;
  bool MotorVermelho = false;  // the motor power went beyond the motor table
  double Rendimento = 0;       // efficiency of the point shown, for "Rend."
  bool FeiBaixo = false;       // the energy index is below kFeiMinimo
};
struct OpcoesColuna {
  bool PontoConfigurado = false;  // candidate 1 holds a configured item (state 10): Ponto2 shown
  bool VariasColunas = false;     // more than one candidate column: a new speed shows both speeds
};
// Column of candidate `cand` in the candidate grid.
ColunaCandidato PreencherColunaCandidato(const TItem& cand, OpcoesColuna opcoes);

// Column of the best efficiency among candidate columns 1..n (rendimentos[0] is
// column 1): column 1 with one column, 0 when no candidate is above 0 %.
int ColunaMelhorRendimento(const std::vector<double>& rendimentos);

// Message of a search that found nothing, from the item grid's cells of flow,
// static pressure, temperature and altitude (or pressure).
std::string TextoBuscaSemCandidatos(const std::array<std::string, 4>& celulas, bool modoAltitude);

// The grid as text: each cell with its line breaks turned into one blank and
// followed by a tab, each row ended by "\r\n".
std::string TextoPlanilha(const std::vector<std::vector<std::string>>& linhas);

// Asks for the new speed of a candidate until it is valid; nothing when cancelled.
std::optional<std::int32_t> PerguntarNovaRotacao(Interacao& ui, const TItem& cand);

// The point charted for a candidate.
const TPonto& PontoDoGrafico(const TItem& cand);

// What the arrangement dialog needs for a candidate being accepted.
struct PedidoArranjo {
  bool Mostrar = false;              // more than one arrangement, or a special one
  std::array<bool, 5> Disponivel{};  // arrangements 1..5
  int Especial = -1;                 // last offered arrangement marked special, or −1
  bool MarcaArranjo = false;         // the candidate's SemPosicao
  bool FamiliaHVB = false;
  bool FamiliaHVM = false;
  int DiametroPolos = 0;  // diameter for the pole table ("PDF", "PDL"), else 0
  int Unico = 0;          // the arrangement when the dialog is not shown (0: none)
};
// The dialog's answer.
struct RespostaArranjo {
  int Arranjo = 0;
  bool Direto = false;
  int FreqIdx = 2;       // 1 = 50 Hz, 2 = 60 Hz
  int IndicePolos = -1;  // 0..3 for 2, 4, 6, 8 poles; −1 when none
};
using PerguntaArranjo = std::function<std::optional<RespostaArranjo>(const PedidoArranjo&)>;

PedidoArranjo ArranjosDoCandidato(const ContextoSelecao& x, const TItem& cand);

// "Selecionar" on candidate c up to the copy into the item: arrangement (asked
// through `perguntar` when the model offers several), drive, a general fan on the
// motor shaft, the new speed made the duty, the model number. False when the
// command stops (dialog cancelled, or the fan cannot run on the motor shaft).
bool PrepararAceitacao(ContextoSelecao& x, int c, const PerguntaArranjo& perguntar);

// The observer distance `indice` (0..7) applied to every valid candidate.
void MudarDistanciaCandidatos(ContextoSelecao& x, int indice);

// Chart tables of candidate c: its model data loaded again, the chart context set
// and the speed curves computed. Throws ErroGrafico as the tables do.
void PrepararGraficoCandidato(ContextoSelecao& x, GraficoCurvas& g, int c);

// The engine of the program: candidate list and search state, with the catalogue
// files as the source of its loads.
class MotorSelecao {
 public:
  MotorSelecao(TCatalogo& catalogo, Interacao& ui);
  ContextoSelecao& Contexto() { return x_; }

 private:
  FonteCatalogoArquivos fonte_;
  std::unique_ptr<Selecionador> sel_;
  ContextoSelecao x_;
};

}  // namespace selecao
