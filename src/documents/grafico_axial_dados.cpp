// Series and axes of the axial catalogue chart.

#include <algorithm>
#include <cmath>

#include "documents/grafico_axial.h"
#include "engine/ar.h"
#include "engine/desempenho.h"

namespace selecao {

namespace {

constexpr int kUltimoAngulo = 36;
constexpr double kDensidadeGrafico = 1.205;

// Values after the first that are not positive are drawn at 0.
long double PositivoOuZero(double v, bool primeiro) {
  const float f = static_cast<float>(v);
  return (!primeiro && !(f > 0)) ? 0.0L : static_cast<long double>(f);
}

// Equal whole-number flows are moved apart by 0.01 m³/h so that they increase strictly.
void SepararVazoesIguais(std::vector<long double>& q) {
  for (std::size_t i = 1; i < q.size(); ++i)
    if (std::nearbyint(q[i]) == std::nearbyint(q[i - 1]) && q[i] <= q[i - 1])
      q[i] = q[i - 1] + 0.01L;
}

SerieAngulo Serie(const TCurvaAngulo& curva, int angulo, double d, double n, double area,
                  double rho, DadosGraficoAxial& g) {
  SerieAngulo s;
  s.Angulo = angulo;
  for (int i = 1; i <= 7; ++i) {
    const double q = d * d * d * curva.Coef[i - 1][3] * n;
    const double p = d * d * curva.Coef[i - 1][4] * n * n / 1e6 * rho / kDensidadeGrafico;
    const double v = q / 3600 / area;
    const double pst = p - v * v * rho * 0.5 / kG;
    const double phi = q / (d * d * d) / n;
    const double rend = PolinomioAngulo(curva, 1, phi);
    s.Vazao.push_back(PositivoOuZero(q, i == 1));
    s.Pressao.push_back(p);
    s.PressaoEstatica.push_back(PositivoOuZero(pst, i == 1));
    s.Rendimento.push_back(PositivoOuZero(rend, i == 1));
    s.Potencia.push_back(PotenciaAbsorvida(p, q, rend));
    g.VazaoMax = std::max(g.VazaoMax, s.Vazao.back());
    g.PressaoEstaticaMax = std::max(g.PressaoEstaticaMax, s.PressaoEstatica.back());
    g.RendimentoMin = std::min(g.RendimentoMin, s.Rendimento.back());
    g.RendimentoMax = std::max(g.RendimentoMax, s.Rendimento.back());
  }
  SepararVazoesIguais(s.Vazao);
  return s;
}

}  // namespace

EixoAxial EscalaEixo(long double min, long double max) {
  EixoAxial e;
  const long double faixa = max > min ? max - min : 1;
  const long double r0 = faixa / 10;
  const long double m = std::pow(10.0L, std::trunc(std::log10(r0)));
  const long double r = r0 / m;
  const long double base = r < 2 ? 2 : (r < 5 ? 5 : 10);
  e.Passo = std::trunc(base * m);
  if (e.Passo <= 0) e.Passo = 1;
  e.Contagem = std::ceil(faixa / e.Passo);
  if (e.Contagem < 5) {
    e.Contagem *= 2;
    e.Passo /= 2;
  }
  e.Lo = min <= 0 ? 0 : e.Passo * std::trunc(min / e.Passo);
  e.Hi = e.Lo + e.Passo * e.Contagem;
  // A low end rounded down would leave the highest values above the axis.
  while (e.Hi < max) {
    e.Hi += e.Passo;
    e.Contagem += 1;
  }
  return e;
}

DadosGraficoAxial PrepararGraficoAxial(const TCatalogo& cat, int primeiroAngulo,
                                       ContextoGrafico& contexto, int rotacaoCatalogo) {
  contexto.DensidadeGrafico = kDensidadeGrafico;
  const int k = contexto.IndiceDiametroGrafico;
  const double d = contexto.DiametroGrafico;
  const double n = rotacaoCatalogo / cat.Ventilador.Diam[k - 1].FatorRotacao;
  const double area = AreaRotor(d);
  DadosGraficoAxial g;
  g.Rotacao = rotacaoCatalogo;
  g.Densidade = contexto.DensidadeGrafico;
  for (int a = primeiroAngulo; a <= kUltimoAngulo; a += 2)
    g.Angulos.push_back(Serie(cat.CurvasAtuais.Angulo[a - kPrimeiroAngulo], a, d, n, area,
                              contexto.DensidadeGrafico, g));
  if (g.Angulos.empty()) return g;

  const long double qRef = g.Angulos.back().Vazao.back();
  for (int j = 1; j <= 7; ++j) {
    g.VazaoPd[j] = j == 7 ? qRef : g.VazaoPd[j - 1] + qRef / 7;
    g.VelocidadePd[j] = g.VazaoPd[j] / 3600 / area;
    g.Pd[j] = kFatorDinStdPci * g.VelocidadePd[j] * g.VelocidadePd[j];
  }
  return g;
}

}  // namespace selecao
