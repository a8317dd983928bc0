// Air state and unit conversions.

#include "engine/ar.h"

#include <gtest/gtest.h>

#include <cmath>

#include "support/interacao_roteirizada.h"

namespace selecao {
namespace {

using teste::InteracaoRoteirizada;

struct CasoDensidade {
  std::int32_t AltPressao;
  double Temperatura;
  bool ModoAltitude;
  double Esperado;
};

class DensidadeArTeste : public ::testing::TestWithParam<CasoDensidade> {};

TEST_P(DensidadeArTeste, DaADensidadeDoArDeOperacao) {
  const auto& c = GetParam();
  InteracaoRoteirizada ui;
  EXPECT_NEAR(DensidadeAr(c.AltPressao, c.Temperatura, c.ModoAltitude, ui), c.Esperado, 1e-9);
  EXPECT_TRUE(ui.Mostrados.empty());
}

// 760 × 13.6 / 29.27 / 293 = 1.2052084220…; 1000 m is 760 × e^−0.116 = 676.7612… mmHg.
INSTANTIATE_TEST_SUITE_P(
    Casos, DensidadeArTeste,
    ::testing::Values(CasoDensidade{760, 20, false, 1.2052084220001842},
                      CasoDensidade{0, 20, true, 1.2052084220001842},
                      CasoDensidade{1000, 20, true, 676.7611697060792 * 13.6 / 29.27 / 293},
                      CasoDensidade{760, 0, false, 760 * 13.6 / 29.27 / 273.0},
                      CasoDensidade{700, 40, false, 700 * 13.6 / 29.27 / 313.0}));

TEST(DensidadeAr, ComPressaoNulaAvisaEDevolveMenosUm) {
  InteracaoRoteirizada ui;
  EXPECT_EQ(DensidadeAr(0, 20, false, ui), -1);
  ASSERT_EQ(ui.Mensagens().size(), 1u);
  EXPECT_EQ(ui.Mensagens()[0], "Pressão barométrica deve ser maior que zero!");
  EXPECT_EQ(Densidade20(0, false), 0);
}

TEST(DensidadeAr, PadraoArredondaParaADensidadePadrao) {
  InteracaoRoteirizada ui;
  EXPECT_NEAR(std::round(DensidadeAr(760, 20, false, ui) * 1e5) / 1e5, kDensStd, 1e-12);
  EXPECT_NEAR(Densidade20(760, false), 1.2052084220001842, 1e-12);
  EXPECT_NEAR(Densidade20(1000, true), 676.7611697060792 * 13.6 / 29.27 / 293, 1e-9);
}

TEST(FormulasDoAr, ValoresCalculadosAMao) {
  EXPECT_DOUBLE_EQ(PressaoNaDensidade(50, 1.2, 1.20521), 50 * 1.20521 / 1.2);
  EXPECT_NEAR(PressaoDinamica(10, 1.962), 10.0, 1e-12);
  EXPECT_NEAR(VelocidadeDescarga(3600, 0.5), 2.0, 1e-12);
  EXPECT_NEAR(AreaRotor(2), kPi, 1e-12);
  EXPECT_NEAR(VelocidadePeriferica(1, 60), kPi, 1e-12);
  EXPECT_NEAR(RotacaoPelaPeriferica(30, 1), 1800 / kPi, 1e-9);
  // 75 mmCA × 3600 m³/h at 100 %: 1 CV.
  EXPECT_NEAR(PotenciaAbsorvida(75, 3600, 100), 1.0, 1e-12);
  const EscalaRotacao e = EscalarPorRotacao(2);
  EXPECT_DOUBLE_EQ(e.Vazao, 2);
  EXPECT_DOUBLE_EQ(e.Pressao, 4);
  EXPECT_DOUBLE_EQ(e.Potencia, 8);
  EXPECT_NEAR(e.Ruido, 15.0514997832, 1e-9);
}

}  // namespace
}  // namespace selecao
