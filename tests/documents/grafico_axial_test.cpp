// Axial catalogue chart: series, axes, the spline and the picture.

#include "documents/grafico_axial.h"

#include <gtest/gtest.h>

#include <QImage>
#include <cmath>
#include <cstring>
#include <memory>

#include "documentos_apoio.h"
#include "documents/spline_natural.h"
#include "engine/ar.h"

namespace selecao {
namespace {

constexpr int kTamanho = 2;

// Every angle: φ 10 + a … 40 + a at the points, ψ falling to −20 at point 7,
// efficiency 70 %.
struct Axial {
  std::unique_ptr<TCatalogo> Cat = std::make_unique<TCatalogo>();
  ContextoGrafico Contexto;
  Axial() {
    std::memset(&Cat->Ventilador, 0, sizeof Cat->Ventilador);
    Cat->Ventilador.Diam[kTamanho - 1].FatorRotacao = 1;
    for (int a = kPrimeiroAngulo; a <= 36; ++a) {
      TCurvaAngulo& c = Cat->CurvasAtuais.Angulo[a - kPrimeiroAngulo];
      std::memset(&c, 0, sizeof c);
      for (int i = 1; i <= 7; ++i) {
        c.Coef[i - 1][3] = 10 + a + 5.0 * (i - 1);
        c.Coef[i - 1][4] = 120 - 20.0 * i - a;
      }
      c.Coef[6][1] = 70;
    }
    Contexto.IndiceDiametroGrafico = kTamanho;
    Contexto.DiametroGrafico = 1.0;
    Contexto.DensidadeGrafico = 1.0;
  }
  DadosGraficoAxial Preparar(int primeiro) {
    return PrepararGraficoAxial(*Cat, primeiro, Contexto, 1000);
  }
};

TEST(GraficoAxial, UmaCurvaPorAnguloDePrimeiroAte36) {
  const struct { int primeiro, curvas; } casos[] = {{4, 17}, {8, 15}};
  for (const auto& c : casos) {
    Axial a;
    const DadosGraficoAxial d = a.Preparar(c.primeiro);
    ASSERT_EQ(d.Angulos.size(), static_cast<std::size_t>(c.curvas));
    EXPECT_EQ(d.Angulos.front().Angulo, c.primeiro);
    EXPECT_EQ(d.Angulos.back().Angulo, 36);
    EXPECT_EQ(a.Contexto.DensidadeGrafico, 1.205);
  }
}

TEST(GraficoAxial, SeriesDasLeisEPressaoEstaticaNegativaEmZero) {
  Axial a;
  const DadosGraficoAxial d = a.Preparar(8);
  const SerieAngulo& s = d.Angulos.front();  // 8°
  const double area = AreaRotor(1.0);
  for (int i = 1; i <= 7; ++i) {
    const double q = (18 + 5.0 * (i - 1)) * 1000;
    const double p = (112 - 20.0 * i) * 1e6 / 1e6;
    const double pst = p - std::pow(q / 3600 / area, 2) * 1.205 * 0.5 / 9.81;
    EXPECT_NEAR(static_cast<double>(s.Vazao[i - 1]), q, 1e-2) << i;
    EXPECT_NEAR(static_cast<double>(s.Pressao[i - 1]), p, 1e-9) << i;
    EXPECT_NEAR(static_cast<double>(s.PressaoEstatica[i - 1]), std::max(pst, 0.0), 1e-3) << i;
    EXPECT_NEAR(static_cast<double>(s.Rendimento[i - 1]), 70, 1e-5) << i;
  }
  EXPECT_EQ(s.PressaoEstatica.back(), 0);  // −28 mmCA total at point 7
  // Dynamic-pressure scale: seven equal flow steps up to point 7 of 36°.
  const long double qRef = d.Angulos.back().Vazao.back();
  EXPECT_EQ(d.VazaoPd[0], 0);
  EXPECT_NEAR(static_cast<double>(d.VazaoPd[7]), static_cast<double>(qRef), 1e-9);
  EXPECT_NEAR(static_cast<double>(d.Pd[7]),
              0.061 * std::pow(static_cast<double>(qRef) / 3600 / area, 2), 1e-9);
}

TEST(GraficoAxial, VazoesIguaisSeparadas) {
  Axial a;
  TCurvaAngulo& c = a.Cat->CurvasAtuais.Angulo[8 - kPrimeiroAngulo];
  c.Coef[2][3] = c.Coef[1][3];  // points 2, 3 and 4 at the same flow
  c.Coef[3][3] = c.Coef[1][3];
  const DadosGraficoAxial d = a.Preparar(8);
  const auto& q = d.Angulos.front().Vazao;
  for (std::size_t i = 1; i < q.size(); ++i) EXPECT_GT(q[i], q[i - 1]) << i;
  EXPECT_NEAR(static_cast<double>(q[2] - q[1]), 0.01, 1e-6);
  EXPECT_NEAR(static_cast<double>(q[3] - q[1]), 0.02, 1e-6);
}

TEST(GraficoAxial, EscalaEixo) {
  const struct {
    long double min, max, passo, lo, hi;
  } casos[] = {
      {0, 350, 50, 0, 350},  // r = 3.5: steps of 5 × 10
      {0, 60, 10, 0, 60},    // r = 6: steps of 10
      {40, 85, 5, 40, 85},   // 45 / 10 = 4.5: steps of 5
      {0, 8, 1, 0, 8},       // 4 steps of 2 are too few: halved
      {0, 1500, 200, 0, 1600},
      {43, 87, 5, 40, 90},  // the low end rounded down: one more step keeps 87 inside
  };
  for (const auto& c : casos) {
    const EixoAxial e = EscalaEixo(c.min, c.max);
    EXPECT_EQ(e.Passo, c.passo) << static_cast<double>(c.max);
    EXPECT_EQ(e.Lo, c.lo) << static_cast<double>(c.max);
    EXPECT_EQ(e.Hi, c.hi) << static_cast<double>(c.max);
    EXPECT_GE(e.Hi, c.max);
  }
}

TEST(SplineNatural, PassaPelosPontosComSegundaDerivadaNulaNasPontas) {
  const std::vector<double> x{0, 1, 2.5, 4, 4.01, 7};
  const std::vector<double> y{0, 3, 1, 5, 5.2, 2};
  const SplineNatural s(x, y);
  for (std::size_t i = 0; i < x.size(); ++i) EXPECT_NEAR(s(x[i]), y[i], 1e-9) << i;
  const double h = 1e-4;
  for (double ponta : {x.front(), x.back()}) {
    const double d2 = (s(ponta + h) - 2 * s(ponta) + s(ponta - h)) / (h * h);
    EXPECT_NEAR(d2, 0, 1e-3) << ponta;
  }
  // Continuous slope at an inner point.
  const double esq = (s(2.5) - s(2.5 - h)) / h;
  const double dir = (s(2.5 + h) - s(2.5)) / h;
  EXPECT_NEAR(esq, dir, 1e-3);
}

TEST(SplineNatural, RetaReproduzida) {
  const SplineNatural s({0, 2, 3, 10}, {1, 5, 7, 21});
  for (double x : {0.5, 2.5, 6.0, 9.9}) EXPECT_NEAR(s(x), 1 + 2 * x, 1e-12) << x;
}

TEST(GraficoAxial, ImagemDoTamanhoPedido) {
  teste::GarantirAplicacaoGui();
  Axial a;
  const DadosGraficoAxial d = a.Preparar(4);
  GraficoAxial g(d);
  const QImage im = g.Renderizar(QSize(1200, 1300));
  EXPECT_EQ(im.size(), QSize(1200, 1300));
}

}  // namespace
}  // namespace selecao
