// Motor choice: thresholds, poles, minimum powers, the motor shaft and the special motor.

#include "engine/motor.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "catalogo_teste.h"
#include "engine/busca.h"

namespace selecao {
namespace {

using teste::CatalogoTeste;

// Input power, the expected size index, and the expected rated CV.
struct CasoLimiar {
  double W;
  int Idx;
  double CV;
};
class MotorPorLimiarTeste : public ::testing::TestWithParam<CasoLimiar> {};
// Thresholds: size j starts at the power of size j − 1 (size 10 = 4 CV starts at 3 CV);
// from the threshold of size 39 on the power is the next multiple of 50 CV.
TEST_P(MotorPorLimiarTeste, MenorOuIgualEscolheOTamanho) {
  CatalogoTeste t;
  // At 3.0 the threshold itself already reaches size 10, while 2.999 stays on 9. A power of 0
  // still gets size 1 at 0.16 CV. Index 0 marks the beyond-table case, where 800 gives 850 and
  // 1000 gives 1050, both strictly above.
  const MotorEscolhido m = MotorPorLimiar(t.Cat.Motores[1], GetParam().W);
  EXPECT_EQ(m.Idx, GetParam().Idx);
  EXPECT_FLOAT_EQ(m.CV, GetParam().CV);
}
INSTANTIATE_TEST_SUITE_P(Casos, MotorPorLimiarTeste,
                         ::testing::Values(CasoLimiar{3.0, 10, 4}, CasoLimiar{2.999, 9, 3},
                                           CasoLimiar{0.01, 1, 0.16}, CasoLimiar{0, 1, 0.16},
                                           CasoLimiar{799.9, 38, 800}, CasoLimiar{800, 0, 850},
                                           CasoLimiar{1000, 0, 1050}));

// Unlike MotorPorLimiar, a power equal to a threshold stays on the size before it: 3.0 gives 9 and
// only 3.001 reaches 10. The margin multiplies the power before the lookup. The test also checks
// that nothing was shown to the user.
TEST(MotorParaRotacaoFixa, LimiarIgualEscolheOTamanhoAnterior) {
  CatalogoTeste t;
  TItem item = CatalogoTeste::Item(1000, 10);
  item.Folga = 0;
  EXPECT_EQ(MotorParaRotacaoFixa(t.X, item, 2, 2, 3.0), 9);     // 3 CV
  EXPECT_EQ(MotorParaRotacaoFixa(t.X, item, 2, 2, 3.001), 10);  // 4 CV
  item.Folga = 0.5;
  EXPECT_EQ(MotorParaRotacaoFixa(t.X, item, 2, 2, 2.0), 9);  // 1.5 × 2 = 3
  // The 2-pole minimum of 0.75 CV: the threshold of 0.75 is size 6's.
  item.Folga = 0;
  // The 0.1 CV is raised to 0.75, which is exactly size 6's threshold, so equality again picks
  // size 5.
  EXPECT_EQ(MotorParaRotacaoFixa(t.X, item, 1, 2, 0.1), 5);
  EXPECT_TRUE(t.Ui.Mostrados.empty());
}

struct CasoPolos {
  int Freq;
  double Rotacao;
  int PolosMotor;  // PolosDoMotor
};
class PolosTeste : public ::testing::TestWithParam<CasoPolos> {};
// With argument 1 the result goes to Ponto1.Polos, with 2 to Polos20, and both must agree. A
// boundary speed keeps the larger pole count: at FreqIdx 2, 2500 rpm gives 4 and 2500.5 gives 2,
// while 450 gives 6 and 450.1 gives 4.
TEST_P(PolosTeste, LimitesDePolos) {
  TItem it = CatalogoTeste::Item(1000, 10);
  it.Ponto1.FreqIdx = GetParam().Freq;
  it.Ponto1.Rotacao = GetParam().Rotacao;
  PolosDoMotor(it, 1);
  EXPECT_EQ(it.Ponto1.Polos, GetParam().PolosMotor);
  PolosDoMotor(it, 2);
  EXPECT_EQ(it.Polos20, GetParam().PolosMotor);
}
INSTANTIATE_TEST_SUITE_P(Casos, PolosTeste,
                         ::testing::Values(CasoPolos{2, 2500, 4}, CasoPolos{2, 2500.5, 2},
                                           CasoPolos{2, 450, 6}, CasoPolos{2, 450.1, 4},
                                           CasoPolos{2, 300, 8}, CasoPolos{2, 301, 6},
                                           CasoPolos{1, 2100, 4}, CasoPolos{1, 2101, 2},
                                           CasoPolos{1, 370, 6}, CasoPolos{1, 371, 4},
                                           CasoPolos{1, 250, 8}, CasoPolos{1, 251, 6}));

// At motor speed the poles already set are kept, though 3000 rpm at FreqIdx 2 would otherwise give
// 2.
TEST(PolosDoMotor, NaRotacaoDoMotorNaoMudaOsPolos) {
  TItem it = CatalogoTeste::Item(1000, 10);
  it.Ponto1.FreqIdx = 2;
  it.Ponto1.Rotacao = 3000;
  it.Ponto1.Polos = 6;
  it.UsaRotacaoMotor = true;
  PolosDoMotor(it, 1);
  EXPECT_EQ(it.Ponto1.Polos, 6);
}

// These limits differ from PolosDoMotor's. At FreqIdx 2, 450 rpm gives 4 here but 6 there. At
// FreqIdx 1 the 2-pole limit is 2900 here against 2100 there.
TEST(PolosPelaRotacao, Limites) {
  EXPECT_EQ(PolosPelaRotacao(2, 2500), 4);
  EXPECT_EQ(PolosPelaRotacao(2, 2501), 2);
  EXPECT_EQ(PolosPelaRotacao(2, 449), 6);
  EXPECT_EQ(PolosPelaRotacao(2, 450), 4);
  EXPECT_EQ(PolosPelaRotacao(2, 299), 8);
  EXPECT_EQ(PolosPelaRotacao(1, 2900), 4);
  EXPECT_EQ(PolosPelaRotacao(1, 2901), 2);
  EXPECT_EQ(PolosPelaRotacao(1, 369), 6);
  EXPECT_EQ(PolosPelaRotacao(1, 249), 8);
}

// Returns the first listed speed strictly above the input, so 720 goes on to 960. An input above
// the top of the list, such as 4000, gets the top, 3510.
TEST(RotacaoSincrona, PrimeiraRotacaoAcima) {
  EXPECT_EQ(RotacaoSincrona(1500, 1), 2900);
  EXPECT_EQ(RotacaoSincrona(700, 1), 720);
  EXPECT_EQ(RotacaoSincrona(720, 1), 960);
  EXPECT_EQ(RotacaoSincrona(2122, 2), 3510);
  EXPECT_EQ(RotacaoSincrona(4000, 2), 3510);
}

struct CasoMinimo {
  int Polos;
  double CV;
  bool SemMinimo;
  bool RotacaoMotor;
  double Esperado;
};
class MinimoTeste : public ::testing::TestWithParam<CasoMinimo> {};
// The point changed is Ponto3 at motor speed and Ponto1 otherwise. The minimums are 0.75, 0.5 and
// 0.25 CV for 2, 4 and 6 poles, with none for 8, and a power above the minimum stays.
// SemMinimoMotor lifts the minimum only off motor speed: on Ponto3, 0.5 is still raised to 0.75.
TEST_P(MinimoTeste, MinimoPorPolos) {
  const auto& c = GetParam();
  TItem it = CatalogoTeste::Item(1000, 10);
  TPonto& p = c.RotacaoMotor ? it.Ponto3 : it.Ponto1;
  p.Polos = c.Polos;
  p.MotorCV = c.CV;
  it.SemMinimoMotor = c.SemMinimo;
  it.UsaRotacaoMotor = c.RotacaoMotor;
  AplicarMinimoMotor(it);
  EXPECT_DOUBLE_EQ(p.MotorCV, c.Esperado);
}
INSTANTIATE_TEST_SUITE_P(Casos, MinimoTeste,
                         ::testing::Values(CasoMinimo{2, 0.5, false, false, 0.75},
                                           CasoMinimo{4, 0.33, false, false, 0.5},
                                           CasoMinimo{6, 0.16, false, false, 0.25},
                                           CasoMinimo{8, 0.16, false, false, 0.16},
                                           CasoMinimo{2, 1, false, false, 1},
                                           CasoMinimo{2, 0.5, true, false, 0.5},
                                           CasoMinimo{2, 0.5, true, true, 0.75}));

// RotacaoDoMotor returns 0 when the table has no motor of that pole count at that power, and −1
// when the power is beyond the table.
TEST(MotorDireto, PotenciaPadraoERotacao) {
  CatalogoTeste t;
  EXPECT_FLOAT_EQ(MotorCVDireto(t.Cat, 2, 1, 0.3), 0.75);  // 0.33 raised to the 2-pole minimum
  EXPECT_FLOAT_EQ(MotorCVDireto(t.Cat, 2, 4, 0.3), 0.33);
  EXPECT_FLOAT_EQ(MotorCVDireto(t.Cat, 2, 2, 1200), 1200);  // beyond the table
  EXPECT_EQ(RotacaoDoMotor(t.Cat, 4, 2, 3), 1750);
  EXPECT_EQ(RotacaoDoMotor(t.Cat, 6, 1, 3), 960);
  EXPECT_EQ(RotacaoDoMotor(t.Cat, 8, 2, 400), 0);  // no 8-pole motor of 400 CV
  EXPECT_EQ(RotacaoDoMotor(t.Cat, 4, 2, 1200), -1);
}

// For GX the margin is 0.15 below 15 CV of Ponto1 power and 0.10 from 15 on. At motor speed it is
// a third of that figure. A PDI item with the PDI data loaded gets 0.10.
TEST(DefinirFolga, UmTercoNaRotacaoDoMotor) {
  CatalogoTeste t;
  t.Fonte.CarregarVentilador(t.Cat, teste::kGX);
  TItem it = CatalogoTeste::Item(1000, 10);
  it.Ponto1.PotOp = 14.99;
  DefinirFolga(t.X, it);
  EXPECT_DOUBLE_EQ(it.Folga, 0.15);
  it.Ponto1.PotOp = 15;
  DefinirFolga(t.X, it);
  EXPECT_DOUBLE_EQ(it.Folga, 0.10);
  it.UsaRotacaoMotor = true;
  DefinirFolga(t.X, it);
  EXPECT_DOUBLE_EQ(it.Folga, 10.0 / 3 / 100);
  it.TipoPDI = true;
  it.UsaRotacaoMotor = false;
  t.Fonte.CarregarPdi(t.Cat, false);
  DefinirFolga(t.X, it);
  EXPECT_DOUBLE_EQ(it.Folga, 0.10);
}

// GX 500 mm at 10 000 m³/h, 50 mmCA: 1000 rpm, 2.6644 CV at the duty. 4 poles at 60 Hz:
// the nominal 1760 rpm needs 1.15 × 14.53 = 16.70 CV.
class RotacaoDoMotorTeste : public ::testing::Test {
 protected:
  // Copies candidate 1 byte for byte so that failed operations can be checked with memcmp.
  // Potencia[16] is size 17, because the sizes are stored zero-based.
  void SetUp() override {
    ASSERT_TRUE(BuscarModelo(t.X, CatalogoTeste::Item(10000, 50), teste::kGX, "GX"));
    std::memcpy(&antes, &t.C()[1], sizeof antes);
    // Size 17 (20 CV) from 16.65 CV instead of 15.
    motores().Potencia[16].Limiar = 16.65f;
  }
  TTabelaMotores& motores() { return t.Cat.Motores[1]; }
  // Sets the speed of size j, stored at index j − 1, in column 1 of the motor rows.
  void Rotacao(int j, std::int32_t rpm) { motores().Motor[j - 1][1].Rotacao = rpm; }

  CatalogoTeste t;
  TItem antes;
};

// Trace: 16.70 CV at 1760 rpm picks size 17. Its 1740 rpm scales the need by the cube of the speed
// ratio to 16.14 CV, which is size 16. At size 16's 1730 rpm the need is 15.86 CV, still size 16,
// so the second pass settles. The margin becomes 0.15 / 3 = 0.05.
TEST_F(RotacaoDoMotorTeste, DuasVoltasAteARotacaoDoMotorFechar) {
  Rotacao(17, 1740);  // 16.70 CV → size 17 at 1740 rpm, where 16.14 CV → size 16
  Rotacao(16, 1730);  // at 1730 rpm 15.86 CV stays with size 16
  t.Cat.Diversos.LimiteCarcaca = 130;
  ASSERT_TRUE(OperarNaRotacaoDoMotor(t.X, 1, 2, 2));
  const TItem& it = t.C().Ler(1);
  const double r = 1730.0 / 1000;
  EXPECT_TRUE(it.UsaRotacaoMotor);
  EXPECT_EQ(it.Ponto3.Rotacao, 1730);
  EXPECT_EQ(it.Ponto3.RotacaoMotor, 1730);
  EXPECT_EQ(it.Ponto3.MotorIdx, 16);
  EXPECT_FLOAT_EQ(it.Ponto3.MotorCV, 15);
  EXPECT_EQ(it.Ponto3.Polos, 4);
  EXPECT_EQ(it.Ponto3.FreqIdx, 2);
  EXPECT_EQ(it.Ponto3.CarcacaMotor.Texto(), "140M");
  EXPECT_TRUE(it.CarcacaGrandeItem);  // 140 > 130, the frame of the motor chosen
  EXPECT_NEAR(it.Ponto3.Vazao, 10000 * r, 1e-9);
  EXPECT_NEAR(it.Ponto3.PotOp, std::pow(r, 3) * antes.Ponto1.PotOp, 1e-9);
  EXPECT_NEAR(it.Pot20C, std::pow(r, 3) * antes.Pot20C, 1e-9);
  // The motor sound is the chosen motor's (60 + 16 dB), the fan's at 1730 rpm.
  EXPECT_EQ(it.Ponto3.Ruido.LwMotor, 76);
  EXPECT_NEAR(it.Ponto3.Ruido.Lw, antes.Ponto1.Ruido.Lw + 50 * std::log10(r), 1e-9);
  // Recomputed at the motor speed with a third of the margin.
  EXPECT_EQ(it.Estado, 5);
  EXPECT_NEAR(it.Ponto1.Vazao, 17300, 1e-9);
  EXPECT_NEAR(it.Folga, 0.05, 1e-12);
  EXPECT_TRUE(t.Ui.Mostrados.empty());
}

// Size 17's speed drops the need to size 16, and size 16's speed raises it back to 17, so no
// choice is stable. The call fails with one message and leaves the candidate byte-identical.
TEST_F(RotacaoDoMotorTeste, RotacoesQueAlternamTerminamForaDosLimites) {
  Rotacao(17, 1700);  // at 1700 rpm size 16 is enough …
  Rotacao(16, 1790);  // … and at 1790 rpm size 17 is needed again
  EXPECT_FALSE(OperarNaRotacaoDoMotor(t.X, 1, 2, 2));
  ASSERT_EQ(t.Ui.Mensagens().size(), 1u);
  EXPECT_EQ(t.Ui.Mensagens()[0], "Fora dos limites. Consulte a Brisatech.");
  EXPECT_EQ(std::memcmp(&t.C()[1], &antes, sizeof antes), 0);
}

// This error goes through Mostrados, not Mensagens, and the candidate is still restored.
TEST_F(RotacaoDoMotorTeste, RotacaoAcimaDaMaximaRestauraOCandidato) {
  EXPECT_FALSE(OperarNaRotacaoDoMotor(t.X, 1, 1, 2));  // 2 poles: 3500 rpm > 3000
  ASSERT_EQ(t.Ui.Mostrados.size(), 1u);
  EXPECT_EQ(t.Ui.Mostrados[0].Titulo, "Erro");
  EXPECT_EQ(t.Ui.Mostrados[0].Texto,
            "Rotação calculada [3500 rpm] acima da máxima permitida [3000 rpm].");
  EXPECT_EQ(std::memcmp(&t.C()[1], &antes, sizeof antes), 0);
}

TEST_F(RotacaoDoMotorTeste, MotorInexistenteRestauraOCandidato) {
  // 8 poles: 1.15 × 0.86³ × 2.664 = 1.95 CV → size 9 must exist with 8 poles.
  motores().Motor[8][3].Rotacao = 0;
  // With size 9 zeroed for this column, the required motor is missing, the call fails and the
  // candidate is restored.
  EXPECT_FALSE(OperarNaRotacaoDoMotor(t.X, 1, 4, 2));
  ASSERT_EQ(t.Ui.Mensagens().size(), 1u);
  EXPECT_EQ(t.Ui.Mensagens()[0],
            "Acima do limite\r\nMotor exigido não encontrado: >2cv, 60Hz e 8p");
  EXPECT_EQ(std::memcmp(&t.C()[1], &antes, sizeof antes), 0);
}

// Choosing the motor the candidate already has, or making no choice, leaves UsaMotorEspecial
// false. A different motor sets it and fills Ponto2, while Ponto1 keeps its 4 CV.
TEST(EscolherMotorEspecial, OutroMotorVaiParaOPonto2) {
  CatalogoTeste t;
  ASSERT_TRUE(BuscarModelo(t.X, CatalogoTeste::Item(10000, 50), teste::kGX, "GX"));
  TItem it = t.C()[1];
  it.Estado = kItemSelecionado;
  EscolherMotorEspecial(t.Cat, it, EscolhaMotorEspecial{2, 4, 4});  // the same motor
  EXPECT_FALSE(it.UsaMotorEspecial);
  EscolherMotorEspecial(t.Cat, it, std::nullopt);
  EXPECT_FALSE(it.UsaMotorEspecial);
  EscolherMotorEspecial(t.Cat, it, EscolhaMotorEspecial{1, 6, 7.5});
  EXPECT_TRUE(it.UsaMotorEspecial);
  EXPECT_EQ(it.Ponto2.MotorIdx, 13);
  EXPECT_EQ(it.Ponto2.FreqIdx, 1);
  EXPECT_EQ(it.Ponto2.Polos, 6);
  EXPECT_EQ(it.Ponto2.MotorCV, 7.5);
  // The frame texts are those of the special motor (size 13, 6 poles, 50 Hz).
  EXPECT_EQ(it.Ponto2.CarcacaMotor.Texto(), "125M");
  EXPECT_EQ(it.Ponto2.SufixoMotor.Texto(), "S3");
  EXPECT_EQ(it.DadoMotor, 1303);
  EXPECT_EQ(it.Ponto1.MotorCV, 4);
}

TEST(EscolherMotorEspecial, ListaDePotenciasAteOPrimeiroMotorInexistente) {
  CatalogoTeste t;
  const auto p8 = PotenciasMotorEspecial(t.Cat, 2, 4);
  ASSERT_EQ(p8.size(), 30u);
  EXPECT_EQ(p8.front(), "0.16");
  EXPECT_EQ(p8.back(), "300");
  EXPECT_EQ(PotenciasMotorEspecial(t.Cat, 1, 2).size(), 40u);
}

// Texts come from the point in force, and a power beyond the table uses the last size. An item
// with edited values is described from Ponto2, and its other Ponto2 values, such as the flow, are
// not overwritten.
TEST(CompletarDadosMotor, TextosDoPontoEmVigor) {
  CatalogoTeste t;
  TItem it = CatalogoTeste::Item(1000, 10);
  it.Ponto1.FreqIdx = 2;
  it.Ponto1.MotorCV = 4;
  it.Ponto1.Polos = 4;
  CompletarDadosMotor(t.Cat, it);
  EXPECT_EQ(it.Ponto1.CarcacaMotor.Texto(), "110M");  // size 10
  EXPECT_EQ(it.DadoMotor, 1002);
  it.Ponto1.MotorCV = 5000;  // beyond the table: the last size
  CompletarDadosMotor(t.Cat, it);
  EXPECT_EQ(it.Ponto1.CarcacaMotor.Texto(), "260M");
  // An item with edited values keeps its own Ponto2 and describes its motor.
  it.Estado = kItemValoresEditados;
  it.Ponto2.FreqIdx = 1;
  it.Ponto2.MotorCV = 2;
  it.Ponto2.Polos = 2;
  it.Ponto2.Vazao = 1234;
  CompletarDadosMotor(t.Cat, it);
  EXPECT_EQ(it.Ponto2.CarcacaMotor.Texto(), "100M");
  EXPECT_EQ(it.Ponto2.Vazao, 1234);
  EXPECT_EQ(it.DadoMotor, 801);
}

}  // namespace
}  // namespace selecao
