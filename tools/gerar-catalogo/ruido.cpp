#include "ruido.h"

#include <algorithm>
#include <cmath>

namespace selecao::gerador {

CorrecaoRuido RuidoPorDiametro(double diametroMm, double picoHz500) {
  constexpr double kOitavas[8] = {63, 125, 250, 500, 1000, 2000, 4000, 8000};
  const double pico = picoHz500 * 500.0 / diametroMm;
  CorrecaoRuido r{};
  double energia = 0.0;
  double forma[8];
  for (int i = 0; i < 8; ++i) {
    const double oitavas = std::log2(kOitavas[i] / pico);
    // Broad hump round the peak, steeper on the high side as air absorbs it.
    forma[i] = oitavas < 0 ? -2.5 * oitavas * oitavas : -3.5 * oitavas * oitavas - 1.0 * oitavas;
    energia += std::pow(10.0, forma[i] / 10.0);
  }
  const double total = 10.0 * std::log10(energia);
  for (int i = 0; i < 8; ++i)
    r.Banda[i] = static_cast<float>(std::round((forma[i] - total) * 10.0) / 10.0);
  // The spectrum table's total is the rounded fan level.
  r.CorrA = -0.5;
  // Small impellers run at low Reynolds numbers and are slightly noisier than the law.
  r.CorrLw =
      std::round(std::max(0.0, 1.5 * (1.0 - std::log(diametroMm / 250.0) / std::log(4.0))) * 10.0) /
      10.0;
  return r;
}

int DiamMaxRuido(int k) { return static_cast<int>(std::lround(180.0 * std::pow(1.04, k - 1))); }

}  // namespace selecao::gerador
