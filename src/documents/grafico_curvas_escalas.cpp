// The four secondary scales under the compact performance chart: flow in m³/h and
// m³/s, outlet velocity and dynamic pressure, on the pixels of the flow axis.

#include <QString>
#include <cmath>

#include "documents/grafico_curvas_desenho.h"

namespace selecao {

namespace {

// Multiplying by v² in m/s gives dynamic pressure in mmCA: 10 m/s gives about 6.14.
constexpr double kFatorPressaoDinamica = 0.06141692150866463;  // 1.205 / (2 × 9.81)

}  // namespace

void DesenhoCurvas::EscalasSecundarias() {
  texto_.DefinirNegrito(true);
  // A zero or negative outlet area falls back to 1 m², so velocity equals flow per second.
  const double area = e_.AreaDescarga > 0 ? e_.AreaDescarga : 1;
  // Converts m³/h to m³/s, then divides by the area: 3600 m³/h through 0.5 m² is 2 m/s.
  const double vMin = e_.VazaoMin / 3600.0 / area;
  const double vMax = e_.VazaoMax / 3600.0 / area;
  const struct {
    const char* Titulo;
    double Lo, Hi;
  } escalas[] = {
      {"Q m³/h", static_cast<double>(e_.VazaoMin), static_cast<double>(e_.VazaoMax)},
      {"Q m³/s", e_.VazaoMin / 3600.0, e_.VazaoMax / 3600.0},
      {"Vd m/s", vMin, vMax},
      {"Pd mmCA", kFatorPressaoDinamica * vMin * vMin, kFatorPressaoDinamica * vMax * vMax},
  };
  // The first scale sits one text line below the plot, and each next one two lines lower.
  int y0 = B_ + AC_;
  for (const auto& e : escalas) {
    EscalaSecundaria(y0, QString::fromUtf8(e.Titulo), e.Lo, e.Hi);
    y0 += 2 * AC_;
  }
  texto_.DefinirNegrito(false);
}

// A logarithmic scale from lo to hi over the pixels of the flow axis.
void DesenhoCurvas::EscalaSecundaria(int y0, const QString& titulo, double lo, double hi) {
  texto_.Escrever(L_ - LC_, y0, titulo, cores_.TituloEscala, Alinhamento::Direita);
  // The title is written even when the range cannot be drawn; a zero or reversed range gets no
  // ticks.
  if (!(lo > 0) || !(hi > lo)) return;
  const double logLo = std::log10(lo);
  const double logHi = std::log10(hi);
  // Rescales the shared escalaH_ to this range over the same pixels, which is why these scales are
  // drawn last.
  escalaH_ = (R_ - L_ - 2 * margemInterna_) / (logHi - logLo);
  auto coluna = [&](double v) { return (std::log10(v) - logLo) * escalaH_ + L_ + margemInterna_; };
  const double yb = y0 + AC_ / 2;
  Linha(L_, yb, R_, yb, cores_.GradePrincipal, tam_.LarguraMoldura);

  const bool negrito = texto_.Negrito();
  texto_.DefinirNegrito(false);
  double bordaAnterior = -1e9;
  double anterior = 0;
  // Minor ticks: one at the midpoint or four at the fifths, chosen from the interval's share of
  // the plot width.
  auto subdivisoes = [&](double a, double b) {
    const int n = NumeroSubdivisoes((coluna(b) - coluna(a)) / (R_ - L_));
    for (int k = 1; k <= n; ++k) {
      const double v = n == 1 ? (a + b) / 2 : a + k * (b - a) / 5;
      if (v < lo || v > hi) continue;
      const double x = coluna(v);
      Linha(x, yb - AC_ / 4, x, yb, cores_.GradeSecundaria, 1);
    }
  };
  bool fim = false;
  // Walks ticks 1 to 9 × 10^e decade by decade and stops at the first one beyond R_, after giving
  // the interval up to it its minor ticks.
  for (int e = static_cast<int>(std::floor(logLo)); e <= static_cast<int>(std::ceil(logHi)) && !fim;
       ++e) {
    const double passo = std::pow(10.0, e);
    for (int k = 1; k <= 9; ++k) {
      const double v = k * passo;
      const double x = coluna(v);
      if (x < L_) continue;
      if (x > R_) {
        if (anterior > 0) subdivisoes(anterior, v);
        fim = true;
        break;
      }
      if (anterior > 0) subdivisoes(anterior, v);
      anterior = v;
      // The tolerance lets the range's own ends, off by rounding, still get a tick and label.
      if (v < lo * (1 - 1e-12) || v > hi * (1 + 1e-12)) continue;
      Linha(x, yb - AC_ / 2, x, yb + AC_ / 3, cores_.GradePrincipal, 1);
      const QString r = QString::fromStdString(TextoValorEscala(v));
      const double meia = texto_.Largura(r) / 2;
      // A label that would come within 4 px of the last one written is skipped.
      if (x - meia < bordaAnterior + 4) continue;
      texto_.Escrever(x, yb + AC_ / 3, r, Qt::black, Alinhamento::Centro);
      bordaAnterior = x + meia;
    }
  }
  // Restores the bold setting that was in effect on entry.
  texto_.DefinirNegrito(negrito);
}

}  // namespace selecao
