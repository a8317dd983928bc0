// Performance of general and PDI fans at the duty, searched over their sizes.

#include "engine/desempenho.h"

#include <gtest/gtest.h>

#include <cmath>

#include "catalogo_teste.h"
#include "engine/ar.h"
#include "engine/busca.h"

namespace selecao {
namespace {

using teste::CatalogoTeste;

// 10 000 m³/h at 50 mmCA, ρ = 1.2, ρ20 = 1.2052084: φ = 80 gives n = Q / (D³·80).
TEST(CalcularPontoGeral, TresTamanhosCalculadosAMao) {
  // The search below fills this catalogue's candidate list through the context t.X, and
  // t.C().Ler(c) reads the candidates back by column number, starting at 1.
  CatalogoTeste t;
  ASSERT_TRUE(BuscarModelo(t.X, CatalogoTeste::Item(10000, 50), teste::kGX, "GX"));
  // Only the 500, 630 and 800 mm sizes of the test model meet this duty, which is why the table
  // below has exactly three rows, in column order.
  ASSERT_EQ(t.Validos(), 3);
  struct Esperado {
    double Diametro, Rotacao, Rendimento, Pot20, PotOp, MotorCV;
    int Polos;
  } esperado[] = {
      {500, 1000, 80, 2.6759567150749657, 2.66439231544755, 4, 4},
      {630, 499.9060176686782, 80.45170362237916, 2.4481851512041173, 2.4376050878978104, 3, 4},
      {800, 244.14062499999994, 80.8971789848696, 2.3520570367506988, 2.3418924001681156, 3, 8}};
  // Worked speed for each row from n = Q / (D³·80): 0.5³·80 = 10 gives 1000 rpm; 0.63³·80 =
  // 20.00376 gives 499.906 rpm; 0.8³·80 = 40.96 gives 244.14 rpm.
  for (int c = 1; c <= 3; ++c) {
    const TItem& it = t.C().Ler(c);
    const auto& e = esperado[c - 1];
    SCOPED_TRACE(c);
    EXPECT_EQ(it.Estado, 5);
    EXPECT_EQ(it.Ponto1.Diametro, e.Diametro);
    EXPECT_NEAR(it.Ponto1.Rotacao, e.Rotacao, 1e-9);
    EXPECT_NEAR(it.Ponto1.Rendimento, e.Rendimento, 1e-9);
    EXPECT_NEAR(it.Ponto1.Pot20, e.Pot20, 1e-9);
    EXPECT_NEAR(it.Ponto1.PotOp, e.PotOp, 1e-9);
    EXPECT_EQ(it.Ponto1.MotorCV, e.MotorCV);
    EXPECT_EQ(it.Ponto1.Polos, e.Polos);
    EXPECT_EQ(it.Ponto1.Classe, 1);
    EXPECT_EQ(it.Modelo.Texto(), "GX");
    EXPECT_EQ(it.Ponto2.Rotacao, it.Ponto1.Rotacao);  // copy to restore from
  }
  // Size 1: 11.11 m/s outlet velocity, standard pressure 50.217 + 0.06143 × 11.11².
  EXPECT_NEAR(t.C().Ler(1).Ponto1.VelDescarga, 11.111111111111, 1e-9);
  // 50.217 is 1.20521 × 50 / 1.2, the duty's static pressure taken to the standard density, and
  // the outlet velocity adds the dynamic term on top of it.
  EXPECT_NEAR(t.C().Ler(1).Ponto1.PStd, 57.801033950617274, 1e-9);
  EXPECT_NEAR(t.C().Ler(1).X, 3.5870030346915844, 1e-12);
  EXPECT_NEAR(t.C().Ler(1).Ponto1.RotMaxClasse, 1800 / kPi / 0.5, 1e-9);
}

// For the PAF and PLL names, the standard and total pressures carry no outlet-velocity term. PStd
// is only 50.217 and PTotOp equals the 50 mmCA static duty.
TEST(CalcularPontoGeral, PafEPllSemPressaoDinamica) {
  for (const char* nome : {"PAF", "PLL"}) {
    CatalogoTeste t;
    // The kPAF slot gets a general-family record under each name in turn, so the same search runs
    // once per name on a fresh catalogue.
    t.Fonte.Ventiladores[teste::kPAF] = CatalogoTeste::Geral(nome);
    ASSERT_TRUE(BuscarModelo(t.X, CatalogoTeste::Item(10000, 50), teste::kPAF, nome));
    const TPonto& p = t.C().Ler(1).Ponto1;
    EXPECT_NEAR(p.PStd, 1.20521 * 50 / 1.2, 1e-12) << nome;
    EXPECT_NEAR(p.PTot20, 1.2052084220001842 * 50 / 1.2, 1e-12) << nome;
    EXPECT_NEAR(p.PTotOp, 50, 1e-12) << nome;
  }
}

// 18 000 m³/h through 0.25 m² is exactly 20 m/s, the model's limit.
TEST(CalcularPontoGeral, VelocidadeDeDescargaIgualAoLimiteEAceita) {
  CatalogoTeste t;
  // 18 000 m³/h is 5 m³/s; through 0.25 m² that is exactly 20 m/s. The 500 mm size is still
  // offered, which shows that the limit itself passes.
  ASSERT_TRUE(BuscarModelo(t.X, CatalogoTeste::Item(18000, 50), teste::kGX, "GX"));
  EXPECT_EQ(t.C().Ler(1).Ponto1.Diametro, 500);
  EXPECT_EQ(t.C().Ler(1).Ponto1.VelDescarga, 20);
  CatalogoTeste u;
  // At 18 001 m³/h the 500 mm outlet is just above 20 m/s, so that size drops out and 630 mm
  // becomes the first column.
  ASSERT_TRUE(BuscarModelo(u.X, CatalogoTeste::Item(18001, 50), teste::kGX, "GX"));
  EXPECT_EQ(u.C().Ler(1).Ponto1.Diametro, 630);
}

TEST(CalcularPontoGeral, XNosLimitesRejeitaOTamanho) {
  CatalogoTeste t;
  ASSERT_TRUE(BuscarModelo(t.X, CatalogoTeste::Item(10000, 50), teste::kGX, "GX"));
  const double x500 = t.C().Ler(1).X, x800 = t.C().Ler(3).X;
  // The first pair sets the lower bound to the 500 mm X and the second sets the upper bound to the
  // 800 mm X. In both cases the size whose X equals a bound is rejected, so the bounds are not
  // inclusive.
  for (auto limites : {std::pair{x500, 10.0}, std::pair{1.0, x800}}) {
    CatalogoTeste u;
    teste::DefinirXLimites(u.Fonte.Ventiladores[teste::kGX], limites.first, limites.second);
    ASSERT_TRUE(BuscarModelo(u.X, CatalogoTeste::Item(10000, 50), teste::kGX, "GX"));
    EXPECT_EQ(u.Validos(), 2);
    for (int c = 1; c <= 2; ++c)
      EXPECT_NE(u.C().Ler(c).Ponto1.Diametro, limites.first == 1.0 ? 800 : 500);
  }
}

TEST(CalcularPontoGeral, FatorDeRotacaoSeparaRotacaoDaCurva) {
  CatalogoTeste t;
  // With factor 1.25, the curve is read at 1000 rpm while the fan turns at 1000 / 1.25 = 800 rpm.
  // The peripheral speed is taken from the 800 rpm.
  t.Fonte.Ventiladores[teste::kGX].Diam[0].FatorRotacao = 1.25;
  ASSERT_TRUE(BuscarModelo(t.X, CatalogoTeste::Item(10000, 50), teste::kGX, "GX"));
  const TItem& it = t.C().Ler(1);
  EXPECT_NEAR(it.RotacaoCurva, 1000, 1e-9);
  EXPECT_NEAR(it.Ponto1.Rotacao, 800, 1e-9);
  EXPECT_NEAR(it.Ponto1.VelPeriferica, kPi * 0.5 * 800 / 60, 1e-9);
}

TEST(CalcularPontoGeral, AcimaDaRotacaoMaximaNaoEOferecido) {
  CatalogoTeste t;
  // A maximum of 999 rpm sits just under the 1000 rpm that 500 mm needs, so only 630 and 800
  // remain and 630 mm leads.
  t.Fonte.Ventiladores[teste::kGX].Diam[0].RotMax = 999;
  ASSERT_TRUE(BuscarModelo(t.X, CatalogoTeste::Item(10000, 50), teste::kGX, "GX"));
  EXPECT_EQ(t.Validos(), 2);
  EXPECT_EQ(t.C().Ler(1).Ponto1.Diametro, 630);
}

TEST(CalcularPontoGeral, DadosIncompletosAvisam) {
  CatalogoTeste t;
  t.Fonte.Ventiladores[teste::kGX].Completo = false;
  // An incomplete record makes the search show one message naming the model and return false
  // without storing any candidate.
  EXPECT_FALSE(BuscarModelo(t.X, CatalogoTeste::Item(10000, 50), teste::kGX, "GX"));
  ASSERT_EQ(t.Ui.Mensagens().size(), 1u);
  EXPECT_EQ(t.Ui.Mensagens()[0], "Dados para o modelo GX não estão completos.");
  EXPECT_EQ(t.Validos(), 0);
}

TEST(CalcularPontoGeral, NenhumTamanhoAtendeDevolveFalso) {
  CatalogoTeste t;
  const TItem item = CatalogoTeste::Item(90000, 50);
  EXPECT_FALSE(BuscarModelo(t.X, item, teste::kGX, "GX"));
  EXPECT_EQ(t.Validos(), 0);
  // The caller's item is passed as const and keeps its state 2 after a search that found nothing.
  EXPECT_EQ(item.Estado, 2);
}

// PDI φ = 80: 500 mm gives n = Q / 10 and 400 mm n = Q / 5.12, rounded half to even.
struct CasoPdi {
  double Vazao;
  // Expected speed of the 500 mm size after half-to-even rounding. For example, 10005 / 10 =
  // 1000.5 gives 1000, 10015 / 10 = 1001.5 gives 1002, and 10012 / 10 = 1001.2 gives 1001.
  double Rotacao500;
};
class CalcularPontoPdiTeste : public ::testing::TestWithParam<CasoPdi> {};
TEST_P(CalcularPontoPdiTeste, RotacaoInteira) {
  CatalogoTeste t;
  ASSERT_TRUE(BuscarModelo(t.X, CatalogoTeste::Item(GetParam().Vazao, 50), teste::kPDI, "PDI"));
  int achados = 0;
  for (int c = 1; c <= 2; ++c) {
    const TItem& it = t.C().Ler(c);
    // Only the 500 mm candidate (diameter index 2) is checked. It may sit in either of the first
    // two columns, but it must appear exactly once.
    if (!t.C().Valido(c) || it.IndiceDiametro != 2) continue;
    ++achados;
    EXPECT_EQ(it.Ponto1.Rotacao, GetParam().Rotacao500);
    EXPECT_EQ(it.RotacaoCurva, GetParam().Rotacao500);
    EXPECT_EQ(it.Modelo.Texto(), "PDI");
    EXPECT_EQ(it.ModeloComp.Texto(), "P50");
    EXPECT_TRUE(it.TipoPDI);
    EXPECT_EQ(it.Ponto1.Classe, 1);
    EXPECT_NEAR(it.Ponto1.PStd, 1.20521 * 50 / 1.2 + 0.061 * std::pow(GetParam().Vazao / 720, 2),
                1e-9);
  }
  EXPECT_EQ(achados, 1);
}
INSTANTIATE_TEST_SUITE_P(Casos, CalcularPontoPdiTeste,
                         ::testing::Values(CasoPdi{10005, 1000}, CasoPdi{10015, 1002},
                                           CasoPdi{10000, 1000}, CasoPdi{10012, 1001}));

TEST(CalcularPontoPdi, ClasseDoisEAcimaDelaRejeita) {
  CatalogoTeste t;
  // 400 mm at 10 000 m³/h: 1953 rpm, 40.9 m/s → class II; 500 mm: 26.2 m/s → class I.
  ASSERT_TRUE(BuscarModelo(t.X, CatalogoTeste::Item(10000, 50), teste::kPDI, "PDI"));
  // 10 000 / 5.12 = 1953.125 rounds to 1953 rpm. π × 0.4 × 1953 / 60 ≈ 40.9 m/s lies beyond class
  // I, so the class is 2.
  EXPECT_EQ(t.C().Ler(1).Ponto1.Rotacao, 1953);
  EXPECT_EQ(t.C().Ler(1).Ponto1.Classe, 2);
  // The class ceiling for this PDI size is the speed where 0.4 m reaches 45 m/s: 60 × 45 / (π ×
  // 0.4) ≈ 2148 rpm.
  EXPECT_NEAR(t.C().Ler(1).RotMaxC, 60 * 45 / kPi / 0.4, 1e-9);
  t.Fonte.Pdi.PerifClasse2 = 40;  // 40.9 m/s is now beyond class II
  ASSERT_TRUE(BuscarModelo(t.X, CatalogoTeste::Item(10000, 50), teste::kPDI, "PDI"));
  // With the class II limit lowered to 40 m/s, the 400 mm size has no class left. The new search
  // keeps only the 500 mm candidate.
  EXPECT_EQ(t.Validos(), 1);
  EXPECT_EQ(t.C().Ler(1).ModeloComp.Texto(), "P50");
}

TEST(NovaRotacao, LeisDoVentiladorNoPonto2) {
  CatalogoTeste t;
  ASSERT_TRUE(BuscarModelo(t.X, CatalogoTeste::Item(10000, 50), teste::kGX, "GX"));
  const TPonto p1 = t.C().Ler(1).Ponto1;
  // 1200 / 1000 = 1.2. By the fan laws, flow goes to 12 000, static pressure to 50 × 1.44 = 72 and
  // power to ×1.728. Noise rises by 50·log10(1.2) ≈ 3.96 dB.
  NovaRotacao(t.X, 1, 1200);
  const TItem& it = t.C().Ler(1);
  EXPECT_TRUE(it.UsaNovaRotacao);
  EXPECT_EQ(it.Ponto2.Rotacao, 1200);
  EXPECT_NEAR(it.Ponto2.Vazao, 12000, 1e-9);
  EXPECT_NEAR(it.Ponto2.PEst, 72, 1e-9);
  EXPECT_NEAR(it.Ponto2.PotOp, 1.728 * p1.PotOp, 1e-12);
  EXPECT_EQ(it.Ponto2.Rendimento, p1.Rendimento);
  EXPECT_EQ(it.Ponto2.Polos, 4);
  // The outlet velocity also scales by 1.2. Its dynamic pressure v² / 19.62 × 1.2 is then added to
  // the new static 72.
  EXPECT_NEAR(it.Ponto2.PTotOp, std::pow(1.2 * p1.VelDescarga, 2) / 19.62 * 1.2 + 72, 1e-9);
  // 1.15 × 4.604 CV = 5.29 → threshold of 5 CV (size 11) → 6 CV.
  EXPECT_EQ(it.Ponto2.MotorIdx, 12);
  EXPECT_EQ(it.Ponto2.MotorCV, 6);
  const double db = 50 * std::log10(1.2);
  EXPECT_NEAR(it.Ponto2.Ruido.Lw, p1.Ruido.Lw + db, 1e-9);
  EXPECT_NEAR(it.Ponto2.Ruido.LpDistancia, p1.Ruido.LpDistancia + db, 1e-9);
  for (int i = 0; i < 8; ++i)
    EXPECT_EQ(it.Ponto2.Ruido.Bandas[i], static_cast<int>(std::trunc(p1.Ruido.Bandas[i] + db)));
  // Only Ponto2 takes the new speed, and Ponto1 keeps the searched point, so the search result
  // stays available.
  EXPECT_EQ(it.Ponto1.Rotacao, p1.Rotacao);
}

TEST(NovaRotacao, MesmaRotacaoSoMarcaEEscolheMotor) {
  CatalogoTeste t;
  ASSERT_TRUE(BuscarModelo(t.X, CatalogoTeste::Item(10000, 50), teste::kGX, "GX"));
  const TPonto p1 = t.C().Ler(1).Ponto1;
  // Asking for the current speed still sets the flag and fills Ponto2, but every value equals
  // Ponto1.
  NovaRotacao(t.X, 1, 1000);
  const TPonto& p2 = t.C().Ler(1).Ponto2;
  EXPECT_TRUE(t.C().Ler(1).UsaNovaRotacao);
  EXPECT_EQ(p2.Vazao, p1.Vazao);
  EXPECT_EQ(p2.PotOp, p1.PotOp);
  EXPECT_EQ(p2.MotorCV, p1.MotorCV);
  EXPECT_EQ(p2.Ruido.Lw, p1.Ruido.Lw);
}

TEST(ClassePorPeriferica, PrimeiraClasseQueAdmite) {
  const TVentilador v = CatalogoTeste::Geral("GX");
  // 30 m/s itself is class 1 and anything above it is class 2. Speeds past the highest limit, here
  // 60 and 99, stay at class 4.
  EXPECT_EQ(ClassePorPeriferica(v, 30), 1);
  EXPECT_EQ(ClassePorPeriferica(v, 30.001), 2);
  EXPECT_EQ(ClassePorPeriferica(v, 60), 4);
  EXPECT_EQ(ClassePorPeriferica(v, 99), 4);
}

TEST(Polinomio, SeteCoeficientesDoMaiorGrauAoTermoConstante) {
  // The seven coefficients run from v⁶ down to the constant, so the last two entries are the
  // linear and constant terms.
  const double c[7] = {1, 0, 0, 0, 0, 2, 3};  // v⁶ + 2v + 3
  EXPECT_DOUBLE_EQ(Polinomio(c, 2), 64 + 4 + 3);
  EXPECT_DOUBLE_EQ(Polinomio(c, -1), 1 - 2 + 3);
}

}  // namespace
}  // namespace selecao
