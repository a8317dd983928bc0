#pragma once
// The system's resistance curve through the operating point, P = Pop·(Q/Qop)², and
// where the fan's curve at its operating speed meets it when the system's resistance
// was over- or under-estimated.

#include <array>
#include <optional>
#include <vector>

#include "engine/grafico_tabelas.h"

namespace selecao {

// Flow m³/h, pressure mmCA (the chart's own: total, static for PAF and PLL),
// absorbed power CV.
struct PontoSistema {
  double Vazao = 0;
  double Pressao = 0;
  double Potencia = 0;
};

// The fan's curve at one speed, flow ascending; efficiency in %.
struct CaracteristicaRotacao {
  std::vector<double> Vazao;
  std::vector<double> Pressao;
  std::vector<double> Rendimento;
};

// Resistances the value list shows beside the designed one, as fractions of it.
inline constexpr std::array<double, 4> kFatoresResistencia{0.8, 0.9, 1.1, 1.2};

// Pressure of the system curve through `operacao` at `vazao`, its resistance scaled
// by `fator`.
double PressaoSistema(double vazao, const PontoSistema& operacao, double fator = 1);

// The curve at the operating speed of the chart tables (column 0); empty when the
// tables hold no operating speed.
CaracteristicaRotacao CaracteristicaOperacao(const TabelasGrafico& t);

// Where the characteristic meets the system curve scaled by `fator`: of several
// crossings the one of the largest flow (the stable side of a stall hump). The power
// is the operating point's, scaled by air power over efficiency along the curve.
// Nothing when the curves do not meet within the characteristic.
std::optional<PontoSistema> CruzamentoSistema(const CaracteristicaRotacao& c,
                                              const PontoSistema& operacao, double fator);

}  // namespace selecao
