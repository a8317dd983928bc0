// Chart tables on hand-made catalogue records.

#include "engine/grafico_tabelas.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <memory>

#include "engine/ar.h"
#include "engine/desempenho.h"

namespace selecao {
namespace {

// Size numbers are 1-based here, while the per-size arrays are indexed by kTamanho − 1.
constexpr int kTamanho = 3;

// One general-family model, size 3 of 1 m, with linear φ and fixed efficiencies.
struct Montagem {
  std::unique_ptr<TCatalogo> Cat = std::make_unique<TCatalogo>();
  EstadoBusca Busca;
  std::unique_ptr<GraficoCurvas> G = std::make_unique<GraficoCurvas>();
  // Fonte holds references to *Cat and Busca, so those members must stay declared before it, which
  // makes them built first.
  FonteGrafico Fonte{*Cat, Busca};

  Montagem() {
    TVentilador& v = Cat->Ventilador;
    // Every field starts at zero, so the tests see only the values set below.
    std::memset(&v, 0, sizeof v);
    v.DiamRef = 500;
    v.RotRef = 1000;
    v.RendRef = 75;
    v.PerifGrafico = 13;  // 60 × 13 / π = 248 rpm at 1 m: standard speed 250
    v.PerifMaxAxial = 60;
    v.Diam[kTamanho - 1] = {0.5, 1.0, 0.0, 1000, {}};
    Cat->Diametros[kTamanho - 1].Diametro = 1000;
    const double rend[8] = {0, 60, 70, 78, 80, 76, 70, 60};
    // Seven curve points with φ from 10 to 40 in steps of 5, carrying the efficiencies from rend.
    for (int i = 1; i <= 7; ++i) DefinirPontoCurva(v, i, {rend[i], 10 + 5.0 * (i - 1), 0});
    // ψ = 200 − 2φ, efficiency 80 %, sound 60 + 0.1 φ.
    v.Coef[5][3] = -2;
    // Coefficient rows follow Polinomio's order, with row 5 the linear term and row 6 the
    // constant. Column 3 is ψ, column 1 efficiency and column 2 sound.
    v.Coef[6][3] = 200;
    v.Coef[6][1] = 80;
    v.Coef[5][2] = 0.1;
    v.Coef[6][2] = 60;
    G->Contexto.IndiceDiametroGrafico = kTamanho;
    // The chart density equals the 1.205 that the pressures are divided by, so the default columns
    // carry no density correction.
    G->Contexto.ItemAtual.Densidade = 1.205;
  }
  TVentilador& V() { return Cat->Ventilador; }
  TabelasGrafico& T() { return G->Tabelas; }
  void Curvas(double rotacao = 0, double dm = 1.0) {
    // Angle 0, chart diameter dm in metres, and the operating speed, where 0 asks for no operation
    // column.
    CalcularCurvasRotacao(Fonte, *G, 0, dm, rotacao);
  }
};

TEST(GraficoTabelas, RotacaoPadraoNosLimiares) {
  const struct {
    int n, esperado;
  } casos[] = {{44, 0},    {45, 50},     {54, 50},     {55, 60},      {224, 200},
               {225, 250}, {5499, 5000}, {5500, 6000}, {10000, 6000}, {-3, 0}};
  // Thresholds sit halfway between standard speeds: 44 → 0, 45 → 50, 224 → 200, 225 → 250. 5500
  // and above stop at 6000, and a negative speed gives 0.
  for (const auto& c : casos) EXPECT_EQ(RotacaoPadrao(c.n), c.esperado) << c.n;
}

TEST(GraficoTabelas, SerieDe250a1000TerminaNaRotacaoMaximaUmaVez) {
  Montagem m;
  m.Curvas();
  // The start 248 rpm becomes 250. Steps are 50 rpm up to 600 and 100 rpm after, and the series
  // ends at the 1000 rpm maximum without repeating it.
  const int esperado[] = {250, 300, 350, 400, 450, 500, 550, 600, 700, 800, 900, 1000};
  ASSERT_EQ(m.T().NumRotacoesCurva, 12);
  for (int j = 0; j < 12; ++j) EXPECT_EQ(m.T().CurvaRotacao[j + 1], esperado[j]) << j;
  // Column 0 is reserved for the operating speed and stays 0 when none is asked for.
  EXPECT_EQ(m.T().CurvaRotacao[0], 0);
}

TEST(GraficoTabelas, RotacaoMaximaForaDaListaEntraNoFim) {
  Montagem m;
  m.V().Diam[kTamanho - 1].RotMax = 1030;
  m.Curvas();
  // A maximum of 1030, which is not a standard speed, is added after 1000 as the 13th column.
  ASSERT_EQ(m.T().NumRotacoesCurva, 13);
  EXPECT_EQ(m.T().CurvaRotacao[12], 1000);
  EXPECT_EQ(m.T().CurvaRotacao[13], 1030);
}

TEST(GraficoTabelas, SerieComMaisDe20RotacoesERecusada) {
  Montagem m;
  m.V().PerifGrafico = 3;  // 57 rpm: the series would run from 60 to 3000 rpm
  m.V().Diam[kTamanho - 1].RotMax = 3000;
  // From 60 to 3000 rpm the series would exceed 20 columns, and the table build throws instead of
  // cutting it.
  EXPECT_THROW(m.Curvas(), ErroGrafico);
  m.V().Diam[kTamanho - 1].RotMax = 400;  // 60 … 400: 17 speeds
  EXPECT_NO_THROW(m.Curvas());
  EXPECT_LE(m.T().NumRotacoesCurva, 20);
}

TEST(GraficoTabelas, ColunasSeguemAsLeisDoVentilador) {
  Montagem m;
  m.V().Diam[kTamanho - 1].FatorRotacao = 1.1;
  m.G->Contexto.ItemAtual.Densidade = 1.0;
  const double dm = 0.8;
  m.Curvas(0, dm);
  EXPECT_EQ(m.G->Contexto.DiametroGrafico, dm);
  // Each column's speed is the chart speed × 1.1. Flow follows dm³·φ·n, and pressure follows
  // dm²·ψ·n²/1e6 × density/1.205. The 0.5 tolerance allows for flows stored as integers.
  for (int j = 1; j <= m.T().NumRotacoesCurva; ++j) {
    const double n = m.T().CurvaRotacao[j] * 1.1;
    for (int p : {1, 2, 10, 19}) {
      // φ by thirds between the points, ψ from the polynomial.
      const double phi = 10 + 5.0 * (p - 1) / 3.0;
      const double psi = 200 - 2 * phi;
      EXPECT_NEAR(m.T().CurvaVazao[p][j], dm * dm * dm * phi * n, 0.5 + 1e-9) << p << "," << j;
      EXPECT_NEAR(m.T().CurvaPressao[p][j], dm * dm * psi * n * n / 1e6 * 1.0 / 1.205, 1e-9 * n * n)
          << p << "," << j;
    }
  }
}

TEST(GraficoTabelas, RotacaoZeroDeixaColunaDeOperacaoComoEstava) {
  Montagem m;
  m.T().CurvaVazao[5][0] = 12345;
  m.T().CurvaPressao[5][0] = 67.5;
  m.Curvas(0);
  EXPECT_EQ(m.T().CurvaRotacao[0], 0);
  EXPECT_EQ(m.T().CurvaVazao[5][0], 12345);
  EXPECT_EQ(m.T().CurvaPressao[5][0], 67.5);
  // 700.5 rounds half to even, giving 700. At 1 m with factor 1, position 19 has φ = 40, so its
  // flow is 40 × 700 = 28 000.
  m.Curvas(700.5);  // halves to the even neighbour
  EXPECT_EQ(m.T().CurvaRotacao[0], 700);
  EXPECT_EQ(m.T().CurvaVazao[19][0], static_cast<int>(std::lround(40.0 * 700)));
}

TEST(GraficoTabelas, RotulosDeRendimentoPorTercos) {
  Montagem m;
  m.Curvas();
  // Row 0 of the flow table carries the efficiency label for each position.
  const int* r = m.T().CurvaVazao[0];
  EXPECT_EQ(r[1], 60);
  EXPECT_EQ(r[2], 63);  // 60 + 10/3 truncated
  EXPECT_EQ(r[3], 66);
  EXPECT_EQ(r[4], 70);
  EXPECT_EQ(r[16], 70);
  EXPECT_EQ(r[17], 66);  // 70 − 10/3 truncated toward zero
  EXPECT_EQ(r[19], 60);
}

TEST(GraficoTabelas, MeioPontoPdiSobeNosOutrosVaiAoPar) {
  Montagem g;
  // Efficiencies 72.5 and 73.5 at points 1 and 2 probe the rounding. The general family rounds
  // half to even, giving 72 and 74.
  DefinirPontoCurva(g.V(), 1, {72.5, 0.1, 0});
  DefinirPontoCurva(g.V(), 2, {73.5, 0.15, 0});
  g.Curvas();
  EXPECT_EQ(g.T().CurvaVazao[0][1], 72);
  EXPECT_EQ(g.T().CurvaVazao[0][4], 74);

  Montagem p;
  p.Busca.FamiliaPDI = true;
  TPdi& pdi = p.Cat->Pdi;
  // The PDI record is indexed [point][size]. Its efficiencies round half up, so 72.5 gives 73
  // while 73.5 still gives 74.
  std::memset(&pdi, 0, sizeof pdi);
  pdi.PerifGrafico = 13;
  pdi.RotMax[kTamanho - 1] = 1000;
  for (int i = 1; i <= 7; ++i) {
    pdi.PhiPontos[i - 1][kTamanho - 1] = 0.1 + 0.05 * (i - 1);
    pdi.RendPontos[i - 1][kTamanho - 1] = 70;
  }
  pdi.RendPontos[0][kTamanho - 1] = 72.5;
  pdi.RendPontos[1][kTamanho - 1] = 73.5;
  // Only the constant ψ coefficient is set, which gives a flat ψ = 1 so that the tables can be
  // built.
  pdi.CoefPsi[6][kTamanho - 1] = 1;
  p.Curvas();
  EXPECT_EQ(p.T().CurvaVazao[0][1], 73);
  EXPECT_EQ(p.T().CurvaVazao[0][4], 74);
}

TEST(GraficoTabelas, AjusteZeroSemCorrecaoNosRotulosMasComCorrecaoNaPotencia) {
  for (double ajuste : {0.0, 0.3}) {
    Montagem m;
    m.V().Diam[kTamanho - 1].AjusteRend = ajuste;
    m.Curvas(0, 0.8);
    const double corrRotulo = ajuste == 0 ? 0 : CorrecaoRendimento(75, 0.8, 1, ajuste);
    // Position 7 is point 3 (78 %). With zero adjustment the label shows it uncorrected, and with
    // 0.3 it adds the correction for 0.8 m against the reference.
    EXPECT_EQ(m.T().CurvaVazao[0][7], static_cast<int>(std::nearbyint(78 + corrRotulo))) << ajuste;

    // Along an iso-power line the absorbed power with the size-corrected efficiency
    // equals the line's level.
    m.G->Contexto.DensidadeGrafico = 1.205;
    // Iso-power lines store their level in row 0 and their points in rows 1 and up. Unused levels
    // and points are 0 and are skipped.
    CalcularLinhasIsoPotencia(m.Fonte, *m.G);
    const double corr = CorrecaoRendimento(75, 1000, 500, ajuste);
    int pontos = 0;
    for (int l = 1; l <= kLinhasIsoPotencia; ++l) {
      const double nivel = m.T().IsoPotenciaVazao[0][l];
      if (nivel == 0) continue;
      for (int i = 1; i <= kPontosLinhaIso; ++i) {
        const double q = m.T().IsoPotenciaVazao[l][i];
        const double p = m.T().IsoPotenciaPressao[l][i];
        if (q == 0) continue;
        // The power check uses the 1000 mm against 500 mm correction even when the adjustment is
        // 0, unlike the labels.
        EXPECT_NEAR(PotenciaAbsorvida(p, q, 80 + corr), nivel, 1e-6 * nivel) << l << "," << i;
        ++pontos;
      }
    }
    EXPECT_GT(pontos, 20);
  }
}

TEST(GraficoTabelas, NiveisDePotencia) {
  const struct {
    double max;
    std::vector<double> inicio;
  } casos[] = {{80, {75, 50, 30, 20, 15, 10}},
               {120, {100, 70, 50, 30, 20}},
               {0.35, {0.3, 0.2, 0.15, 0.1, 0}},
               {0.099, {0, 0}}};
  for (const auto& c : casos) {
    // The levels always fill the fixed line count in descending order from the first step at or
    // below the maximum. Below 0.1 CV they are all 0.
    const std::vector<double> n = NiveisIsoPotencia(c.max);
    ASSERT_EQ(n.size(), static_cast<std::size_t>(kLinhasIsoPotencia));
    for (std::size_t i = 0; i < c.inicio.size(); ++i) EXPECT_EQ(n[i], c.inicio[i]) << c.max;
  }
  // 80 CV: fifteen lines, the last one at 0.3 CV.
  const std::vector<double> n = NiveisIsoPotencia(80);
  EXPECT_EQ(n[14], 0.3);
}

TEST(GraficoTabelas, NiveisDeRuido) {
  const struct {
    double max, primeiro, ultimo;
  } casos[] = {{97.3, 95, 50}, {93.2, 90, 45}, {95.0, 95, 50}, {94.99, 90, 45}};
  for (const auto& c : casos) {
    const std::vector<double> n = NiveisIsoRuido(c.max);
    ASSERT_EQ(n.size(), static_cast<std::size_t>(kLinhasIsoRuido));
    // The top line is the multiple of 5 at or below the maximum, so 95.0 gives 95 and 94.99 gives
    // 90. The last line sits 45 below the first.
    EXPECT_EQ(n.front(), c.primeiro) << c.max;
    EXPECT_EQ(n.back(), c.ultimo) << c.max;
  }
}

TEST(GraficoTabelas, PotenciaAbaixoDe0v1SemLinhas) {
  Montagem m;
  m.Curvas(0, 0.05);  // a tiny fan absorbs almost nothing
  m.T().IsoPotenciaVazao[0][1] = 99;
  // At 0.05 m the largest power is under 0.1 CV, so every level is cleared, including the 99
  // planted before.
  CalcularLinhasIsoPotencia(m.Fonte, *m.G);
  for (int l = 1; l <= kLinhasIsoPotencia; ++l) EXPECT_EQ(m.T().IsoPotenciaVazao[0][l], 0) << l;
}

TEST(GraficoTabelas, LinhasDeRuidoTemONivelDoRotulo) {
  Montagem m;
  m.G->Contexto.CorrecaoRuidoGrafico = 0;
  m.Curvas(0, 1.0);
  CalcularLinhasIsoRuido(m.Fonte, *m.G);
  const double nmax = 1000;
  int pontos = 0;
  for (int l = 1; l <= kLinhasIsoRuido; ++l) {
    const double nivel = m.T().IsoRuidoVazao[0][l];
    for (int i = 1; i <= kPontosLinhaIso; ++i) {
      const double q = m.T().IsoRuidoVazao[l][i];
      if (q == 0) continue;
      // Along a line, point i sits at φ = 10 + 30(i−1)/49 between 10 and 40. At D = 1 m the speed
      // is q/φ.
      const double phi = 10 + 30.0 * (i - 1) / 49.0;
      const double n = q / phi;  // D = 1 m, factor 1
      EXPECT_LE(n, nmax + 1e-6);
      if (n > nmax - 1e-6) continue;  // clipped onto the maximum-speed curve
      // 70·log10(2) scales from the 500 mm reference to 1 m, 50·log10(n/1000) from the reference
      // speed, and 60 + 0.1φ is the sound polynomial.
      const double lw = 70 * std::log10(2.0) + 50 * std::log10(n / 1000) + 60 + 0.1 * phi;
      EXPECT_NEAR(lw, nivel, 1e-6) << l << "," << i;
      ++pontos;
    }
  }
  EXPECT_GT(pontos, 20);
  // Top line: the multiple of 5 at or below the loudest point at nmax.
  const double max = 70 * std::log10(2.0) + 60 + 0.1 * 40;
  EXPECT_EQ(m.T().IsoRuidoVazao[0][1], NiveisIsoRuido(max).front());
}

TEST(GraficoTabelas, EscalaPerifericaDentroDasRotacoes) {
  // 13 m/s start; 1000 rpm at 1 m is 52 m/s. A record without a limit (0) leaves the
  // scale to the speed range.
  const struct { int limite, ultimo; } casos[] = {{60, 50}, {30, 30}, {0, 50}};
  // A limit of 60 m/s is above the 52 m/s reached at 1000 rpm, so the scale ends at 50. A limit of
  // 30 ends it at 30, and 0 behaves like no limit. Every scale starts at 14, the first whole value
  // above the 13 m/s start.
  for (const auto& c : casos) {
    Montagem m;
    m.V().PerifMaxAxial = c.limite;
    m.Curvas();
    const auto& u = m.T().EscalaPerifericaValores;
    ASSERT_FALSE(u.empty()) << c.limite;
    EXPECT_EQ(u.front(), 14) << c.limite;
    EXPECT_EQ(u.back(), c.ultimo) << c.limite;
  }
  Montagem m;
  m.Curvas();
  const auto& u = m.T().EscalaPerifericaValores;
  ASSERT_EQ(u.size(), m.T().EscalaPerifericaPressoes.size());
  for (std::size_t k = 0; k < u.size(); ++k) {
    const double n = RotacaoPelaPeriferica(u[k], 1.0);
    // Each mark's pressure is ψ = 120, the value at φ = 40, times n²/1e6 at the speed giving that
    // peripheral velocity on 1 m.
    EXPECT_NEAR(m.T().EscalaPerifericaPressoes[k], 120 * n * n / 1e6, 1e-9) << u[k];
  }
}

TEST(GraficoTabelas, AxialPsiLinearERelacaoDeAcoplamentoDireto) {
  Montagem m;
  m.Busca.FamiliaHVB = true;
  m.Busca.AcoplamentoDireto = true;
  m.G->Contexto.ItemAtual.RotacaoCurva = 900;
  m.G->Contexto.ItemAtual.Ponto1.Rotacao = 600;
  // Curve slot for angle 20. In each point row, column 3 is φ and column 4 is ψ, and row 6, column
  // 1 holds the efficiency.
  TCurvaAngulo& c = m.Cat->CurvasAtuais.Angulo[20 - kPrimeiroAngulo];
  c.RendRef = 75;
  for (int i = 1; i <= 7; ++i) {
    c.Coef[i - 1][3] = 0.1 * i;        // φ
    c.Coef[i - 1][4] = 1.0 - 0.1 * i;  // ψ
  }
  c.Coef[6][1] = 72.5;                            // efficiency 72.5 %: labels half to even
  m.Cat->Diametros[kTamanho - 1].Diametro = 500;  // the reference size: no correction
  m.V().Diam[kTamanho - 1].AjusteRend = 0.5;
  // With direct coupling the speeds are multiplied by 900 / 600 = 1.5. The 72.5 % label rounds
  // half to even to 72, and a 500 mm size equal to the reference gets no correction.
  CalcularCurvasRotacao(m.Fonte, *m.G, 20, 1.0, 0);
  EXPECT_EQ(m.T().CurvaVazao[0][1], 72);
  const int j = 1;
  const double n = m.T().CurvaRotacao[j] * 1.5;
  const double psi2 = 0.9 - 0.1 / 3;  // a third of the way from point 1 to point 2
  // ψ runs linearly between points 1 (0.9) and 2 (0.8), and position 2 is a third of the way
  // along.
  EXPECT_NEAR(m.T().CurvaPressao[2][j], psi2 * n * n / 1e6, 1e-9 * n * n);
  EXPECT_EQ(m.T().CurvaVazao[19][j], static_cast<int>(std::nearbyint(0.7 * n)));
  // No iso-power lines for the axial families: the tables stay as they were.
  m.T().IsoPotenciaVazao[0][1] = 42;
  CalcularLinhasIsoPotencia(m.Fonte, *m.G);
  EXPECT_EQ(m.T().IsoPotenciaVazao[0][1], 42);
}

}  // namespace
}  // namespace selecao
