#pragma once
// Air state, unit conversions and the fan laws shared by every calculation of the
// engine (technical units: mmCA = kgf/m², power in CV of 75 kgf·m/s).

#include <cstdint>

namespace selecao {

class Interacao;

constexpr double kMmHgParaMmCA = 13.6;
constexpr double kRAr = 29.27;
constexpr double kZeroAbsoluto = 273;
constexpr double kT20 = 293;
constexpr double kPressaoNivelMar = 760;
constexpr double kCoefAltitude = -0.116;
constexpr double kDensStd = 1.20521;
constexpr double kG = 9.81;
constexpr double kDoisG = 19.62;
constexpr double kFatorDinStd = 0.06143;
constexpr double kFatorDinStdPci = 0.061;
constexpr double kCV = 75;
constexpr double kPi = 3.14159265358979323846;

inline constexpr const char* kMensagemBarometrica = "Pressão barométrica deve ser maior que zero!";

// Density of the operating air, kg/m³. altPressao is an altitude in m when
// modoAltitude is set, otherwise a barometric pressure in mmHg; a pressure of zero
// or less is reported through `ui` and gives −1.
double DensidadeAr(std::int32_t altPressao, double temperatura, bool modoAltitude, Interacao& ui);
// Density of air at 20 °C at the same site (no check).
double Densidade20(std::int32_t altPressao, bool modoAltitude);

// P known at density rho1, carried to density rho2.
double PressaoNaDensidade(double p, double rho1, double rho2);
// Velocity pressure v² × ρ / 19.62, mmCA.
double PressaoDinamica(double v, double rho);
// (Q / 3600) / A, m/s.
double VelocidadeDescarga(double vazao, double area);
// π × D² / 4 (D in m), written π × D² × 0.25.
double AreaRotor(double diametroM);
// π × D × n / 60, m/s.
double VelocidadePeriferica(double diametroM, double rotacao);
// (60 × u) / π / D, with 60 × u a whole number.
double RotacaoPelaPeriferica(std::int32_t u, double diametroM);
// Pt × Q / 75 / 3600 / (η / 100), CV.
double PotenciaAbsorvida(double pressao, double vazao, double rendimento);

// Fan laws for a speed ratio r = n2 / n1.
struct EscalaRotacao {
  double Vazao;       // × r
  double Pressao;     // × r²
  double Potencia;    // × r³
  double Velocidade;  // × r
  double Ruido;       // + 50 log10 r
};
EscalaRotacao EscalarPorRotacao(double r);

}  // namespace selecao
