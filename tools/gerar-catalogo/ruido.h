#pragma once
// Sound corrections by impeller size, as measured on the maker's test rig.

namespace selecao::gerador {

struct CorrecaoRuido {
  float Banda[8];  // 63 Hz .. 8 kHz, relative to the total, dB
  double CorrA;
  double CorrLw;
};

// Corrections of a fan of `diametroMm` whose spectrum peaks at `picoHz500` when its
// impeller measures 500 mm (the peak follows the blade-pass frequency, which falls
// as the impeller grows at the same tip speed).
CorrecaoRuido RuidoPorDiametro(double diametroMm, double picoHz500);

// DiamMax of entry k (1..69): 180 mm growing 4 % per entry to about 2.6 m.
int DiamMaxRuido(int k);

}  // namespace selecao::gerador
