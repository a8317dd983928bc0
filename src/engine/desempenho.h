#pragma once
// Performance of a catalogue fan at an operating point. The duty defines the system
// parameter x = ln(1e9·D⁴·P/Q²); a polynomial of x gives the flow coefficient φ,
// n = Q / (D³·φ), and polynomials of φ give efficiency and sound.

#include <cstdint>
#include <string_view>

#include "engine/candidatos.h"

namespace selecao {

inline constexpr const char* kInicioDadosIncompletos = "Dados para o modelo ";
inline constexpr const char* kFimDadosIncompletos = " não estão completos.";

// c1·v⁶ + c2·v⁵ + … + c6·v + c7, each power computed on its own.
double Polinomio(const double c[7], double v);
// Column `col` of a model's coefficient table.
double PolinomioCatalogo(const TVentilador& ventilador, int col, double v);
// Column `col` of a blade-angle record.
double PolinomioAngulo(const TCurvaAngulo& curva, int col, double v);

// "PAF" and "PLL" are rated on static pressure: no velocity pressure in their points.
bool ClassificadoPorPressaoEstatica(std::string_view modelo);

// Size correction of the efficiency, percentage points.
double CorrecaoRendimento(double rendRef, double d, double dRef, double ajuste);
// x = ln(1e9·Dm⁴·P/Q²).
double ParametroSistema(double diametroM, double pressao, double vazao);

// First construction class 1..4 whose tip-speed limit admits u; 4 when none.
std::int32_t ClassePorPeriferica(const TVentilador& v, double u);

// The candidate's absorbed power at 20 °C at speed `rotacao`, by the fan laws from
// its duty speed (the engine keeps it for Ponto1 only).
double Pot20CNaRotacao(const TItem& it, double rotacao);

bool CalcularPontoGeral(ContextoSelecao& x, int k, int c, bool unico);
bool CalcularPontoPdi(ContextoSelecao& x, int k, int c, bool unico);
bool PreCalcularAxial(ContextoSelecao& x, int k);
bool CalcularAngulo(ContextoSelecao& x, int c, int angulo);
// Ponto2 of candidate c at speed n2 by the fan laws.
void NovaRotacao(ContextoSelecao& x, int c, std::int32_t rotacao);

}  // namespace selecao
