// Sound levels: the three families and the common steps, on hand-made records whose
// levels come out whole (reference size and speed, ρ = ρ20).

#include "engine/ruido.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "catalogo_teste.h"

namespace selecao {
namespace {

using teste::CatalogoTeste;

// General fan at its reference point (500 mm, 1000 rpm, ρ = ρ20): Lw = CorrLw = 80.
struct RuidoGeral : ::testing::Test {
  // Puts point 1 at the fan's reference size and speed with operating and 20 °C densities equal,
  // so no size, speed or density term moves the levels away from the catalogue's 80 dB; FreqIdx 2,
  // MotorIdx 10 and 4 poles give the 70 dB motor that the other tests start from.
  void SetUp() override {
    t.Fonte.CarregarVentilador(t.Cat, teste::kGX);
    it = CatalogoTeste::Item(1000, 10);
    it.DistanciaLpA = 1;
    it.Ponto1.Diametro = 500;
    it.Ponto1.Rotacao = 1000;
    it.Ponto1.DensOp = 1.2;
    it.Ponto1.Dens20 = 1.2;
    it.Ponto1.FreqIdx = 2;
    it.Ponto1.MotorIdx = 10;
    it.Ponto1.Polos = 4;
  }
  // Entry numbers are 1-based and the Ruido array is 0-based, so Entrada(1) is Ruido[0] and
  // Entrada(69) is Ruido[68]; e below 1 has no entry.
  TRuidoDiametro& Entrada(int e) { return t.Cat.Ventilador.Ruido[e - 1]; }
  CatalogoTeste t;
  TItem it;
};

struct CasoLwTot {
  double CorrA;
  double LwTot;
};
class LwTotTeste : public RuidoGeral, public ::testing::WithParamInterface<CasoLwTot> {};
// Lw never changes with CorrA; only the total does, as CorrA + Lw + 0.5 rounded with ties to even:
// 0.2 gives 80.7 → 81, 0 gives 80.5 → 80, 1 gives 81.5 → 82 and −3 gives 77.5 → 78.
TEST_P(LwTotTeste, MeioVaiParaOPar) {
  Entrada(1).CorrA = GetParam().CorrA;
  const TRuido r = CalcularRuidoItem(t.X, it, false);
  EXPECT_DOUBLE_EQ(r.Lw, 80);
  EXPECT_EQ(r.LwTot, GetParam().LwTot);
}
INSTANTIATE_TEST_SUITE_P(Casos, LwTotTeste,
                         ::testing::Values(CasoLwTot{0.2, 81}, CasoLwTot{0, 80}, CasoLwTot{1, 82},
                                           CasoLwTot{-3, 78}));

struct CasoBanda {
  float BandaVentilador;  // relative to Lw = 80
  int MotorIdx;           // motor level 60 + j; band 1 is that − 9
  int Conjunto;
};
class BandaConjuntoTeste : public RuidoGeral, public ::testing::WithParamInterface<CasoBanda> {};
// The fan band is Lw plus BandaVentilador and the motor band follows MotorIdx, so the two cases
// give equal sources (80 and 80) and a motor 10 dB below the fan (70 and 60).
TEST_P(BandaConjuntoTeste, SomaDeEnergiaTruncada) {
  Entrada(1).Banda[0] = GetParam().BandaVentilador;
  it.Ponto1.MotorIdx = GetParam().MotorIdx;
  const TRuido r = CalcularRuidoItem(t.X, it, false);
  EXPECT_EQ(r.BandasConjunto[0], GetParam().Conjunto);
}
// 80 + 80 → 83.01 → 83; 70 + 60 → 70.41 → 70.
INSTANTIATE_TEST_SUITE_P(Casos, BandaConjuntoTeste,
                         ::testing::Values(CasoBanda{0, 29, 83}, CasoBanda{-10, 9, 70}));

// Runs on the unchanged reference record, so every level here comes from the catalogue's own
// entries.
TEST_F(RuidoGeral, MotorEPassosComuns) {
  const TRuido r = CalcularRuidoItem(t.X, it, false);
  EXPECT_DOUBLE_EQ(r.BaseRuido, 80);
  EXPECT_DOUBLE_EQ(r.LpDistancia, 72);  // 1 m: Lw − 8
  EXPECT_EQ(r.LwTot, 78);               // N(−3 + 80 + 0.5) = N(77.5) = 78
  EXPECT_EQ(r.LwMotor, 70);
  // Offset of each motor octave band from LwMotor; the motor spectrum is the 70 dB motor level
  // moved by these amounts.
  const int corr[8] = {-9, -7, -6, -8, -7, -4, -11, -23};
  double soma = 0;
  for (int i = 0; i < 8; ++i) {
    EXPECT_EQ(r.Bandas[i], 75 - i);
    EXPECT_EQ(r.BandasMotor[i], 70 + corr[i]);
    soma += std::pow(10, (70 + corr[i]) / 10.0);
  }
  // LwMotorBandas must be the energy sum of the eight motor bands, 10·log10(Σ10^(L/10)), not the
  // single motor level.
  EXPECT_NEAR(r.LwMotorBandas, 10 * std::log10(soma), 1e-9);
  // The fan-and-motor level is the energy sum of 80 and 70 dB: 10·log10(10^8 + 10^7) ≈ 80.41.
  EXPECT_NEAR(r.LwConjunto, 10 * std::log10(1e8 + 1e7), 1e-9);
  EXPECT_DOUBLE_EQ(r.LpConjunto, 68.5);
  // In this family the motor's pressure level stays 0; the axial test below shows a nonzero one.
  EXPECT_EQ(r.LpMotor, 0);
}

TEST_F(RuidoGeral, DezMetrosESoAsPressoesMudam) {
  const TRuido a = CalcularRuidoItem(t.X, it, false);
  it.DistanciaLpA = 10;
  TRuido b = CalcularRuidoItem(t.X, it, false);
  EXPECT_DOUBLE_EQ(b.LpDistancia, 80 - 28);
  // Copies back the one field that should differ, then compares both results byte by byte, so any
  // other field that moved with the distance fails the test.
  b.LpDistancia = a.LpDistancia;
  EXPECT_EQ(std::memcmp(&a, &b, sizeof a), 0);
}

TEST_F(RuidoGeral, CinquentaHertzUsaATabelaDeSessenta) {
  it.Ponto1.FreqIdx = 1;
  // FreqIdx 1 is 50 Hz, yet this family still reads the 60 Hz motor table.
  EXPECT_EQ(CalcularRuidoItem(t.X, it, false).LwMotor, 70);  // 60 + 10, not 50 + 10
}

TEST_F(RuidoGeral, MotorAlemDaTabelaUsaOMaiorListado) {
  // Index 0 with 8 poles lies past the sizes the motor table lists, so the largest listed size is
  // used.
  it.Ponto1.MotorIdx = 0;
  it.Ponto1.Polos = 8;
  EXPECT_EQ(CalcularRuidoItem(t.X, it, false).LwMotor, 90);  // 8 poles up to size 30
}

TEST_F(RuidoGeral, DiametroAcimaDaTabelaUsaAEntrada69) {
  Entrada(69).CorrLw = 55;
  // A 9000 mm wheel is larger than every tabulated diameter, so entry 69's CorrLw becomes the base
  // level as it stands.
  it.Ponto1.Diametro = 9000;
  EXPECT_DOUBLE_EQ(CalcularRuidoItem(t.X, it, false).BaseRuido, 55);
}

TEST_F(RuidoGeral, PontoFonte) {
  it.Ponto2 = it.Ponto1;
  it.Ponto2.Rotacao = 2000;
  it.Ponto3 = it.Ponto1;
  it.Ponto3.Rotacao = 500;
  // The speed term is 50·log10 of the speed ratio: a doubled speed adds about 15.05 dB and a
  // halved one takes it off.
  const double db = 50 * std::log10(2.0);
  // With the third argument true the level follows point 2 at 2000 rpm; with UsaRotacaoMotor set
  // and false it follows point 3 at 500 rpm.
  EXPECT_NEAR(CalcularRuidoItem(t.X, it, true).Lw, 80 + db, 1e-9);
  it.UsaRotacaoMotor = true;
  EXPECT_NEAR(CalcularRuidoItem(t.X, it, false).Lw, 80 - db, 1e-9);
}

TEST(RuidoPdi, CorrecoesPeloNomeEBandasPeloTamanho) {
  CatalogoTeste t;
  t.Fonte.CarregarPdi(t.Cat, false);
  t.Cat.Pdi.Ruido[1].Banda[0] = 3;
  TItem it = CatalogoTeste::Item(1000, 10, 1.2);
  it.TipoPDI = true;
  it.IndiceDiametro = 2;
  it.ModeloComp.Definir("P50");
  it.DistanciaLpA = 1;
  it.Ponto1.Diametro = 500;
  it.Ponto1.Rotacao = 2000;
  it.Ponto1.Dens20 = 1.2;
  it.Ponto1.MotorIdx = 10;
  it.Ponto1.Polos = 4;
  const double db = 50 * std::log10(2.0);
  TRuido r = CalcularRuidoItem(t.X, it, false);
  EXPECT_NEAR(r.Lw, 75 + db, 1e-9);  // entry 6 ("P50"): CorrLw 75; no diameter term
  // The band is size entry 2's Banda[0] of 3 plus the designation's 75 dB and the speed term,
  // rounded to an integer.
  EXPECT_EQ(r.Bandas[0], static_cast<int>(std::nearbyint(78 + db)));
  EXPECT_EQ(r.LwTot, static_cast<int>(std::nearbyint(73 + db + 0.5)));
  // A designation missing from the table takes entry 25, cut short in the file.
  const double corrLw = 33;
  // Writes the double 33 into the raw byte buffer at the offset CorrLw has inside a
  // TRuidoTamanhoPdi record, copying all 8 bytes.
  std::memcpy(t.Cat.Pdi.RuidoCortado + offsetof(TRuidoTamanhoPdi, CorrLw), &corrLw, 8);
  it.ModeloComp.Definir("P40");
  r = CalcularRuidoItem(t.X, it, false);
  EXPECT_NEAR(r.Lw, 33 + db, 1e-9);
  EXPECT_EQ(r.Bandas[0], static_cast<int>(std::nearbyint(3 + 33 + db)));
}

TEST(RuidoAxial, DesviosDeBandaETotal) {
  CatalogoTeste t;
  t.Fonte.CarregarVentilador(t.Cat, teste::kHVM);
  // Angles are stored from 4° on, so blade angle 20 is Angulo[16]; coefficient [6][2] set to 90
  // becomes the level added to the base.
  t.Cat.CurvasHvm[0].Angulo[20 - 4].Coef[6][2] = 90;
  TItem it = CatalogoTeste::Item(1000, 10, 1.2);
  it.TipoHVM = true;
  it.AnguloPas = 20;
  it.DistanciaLpA = 1;
  it.Ponto1.Diametro = 800;  // first set: reference 1000 mm, 1000 rpm
  it.Ponto1.Rotacao = 1000;
  it.Ponto1.Dens20 = 1.2;
  it.Ponto1.FreqIdx = 1;
  it.Ponto1.MotorIdx = 10;
  it.Ponto1.Polos = 4;
  const TRuido r = CalcularRuidoItem(t.X, it, false);
  // The size term is 70·log10(800/1000) ≈ −6.78 dB; no speed term appears, as 1000 rpm equals the
  // reference.
  const double base = 70 * std::log10(0.8);
  EXPECT_NEAR(r.BaseRuido, base, 1e-12);
  EXPECT_NEAR(r.Lw, base + 90, 1e-12);
  // The axial total is Lw plus a fixed 1.349 dB.
  EXPECT_NEAR(r.LwTot, base + 90 + 1.349, 1e-12);
  double energia = 0;
  for (int i = 0; i < 8; ++i) {
    EXPECT_EQ(r.Bandas[i], static_cast<int>(std::nearbyint(r.Lw + kDesvioBandaAxial[i])));
    energia += std::pow(10, kDesvioBandaAxial[i] / 10);
  }
  EXPECT_NEAR(10 * std::log10(energia), 0, 0.05);  // −0.02 dB
  EXPECT_EQ(r.LwMotor, 60);                        // 50 Hz table: 50 + 10
  // Lp at 1 m is the 60 dB motor level less 8.
  EXPECT_DOUBLE_EQ(r.LpMotor, 52);
  EXPECT_NEAR(r.LpConjunto, SomaEnergetica(r.Lw, 60) - 8, 1e-12);
  EXPECT_EQ(t.Cat.Ventilador.DiamRef, 1000);
}

TEST(DistanciaLpA, IndiceUmEUmMetro) {
  const double esperado[] = {1, 1.5, 2, 3, 5, 10, 15, 20};
  // Index 1 is the first distance, 1 m; indexes run to 8 (20 m).
  for (int i = 1; i <= 8; ++i) EXPECT_EQ(DistanciaLpA(i), esperado[i - 1]);
}

}  // namespace
}  // namespace selecao
