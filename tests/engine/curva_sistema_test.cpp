// System curve crossings on a hand-made characteristic: a straight line
// P = 200 − 0.01·Q with efficiency 50 + 0.002·Q, operating at 10000 m³/h, 100 mmCA,
// 10 CV. The crossing with k·100·(Q/10000)² solves
// k·1e-6·Q² + 0.01·Q − 200 = 0, worked out by hand below.

#include "engine/curva_sistema.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

namespace selecao {
namespace {

const PontoSistema kOperacao{10000, 100, 10};

CaracteristicaRotacao Reta(double vazaoInicial) {
  CaracteristicaRotacao c;
  for (double q = vazaoInicial; q <= 20000; q += 2500) {
    c.Vazao.push_back(q);
    c.Pressao.push_back(200 - 0.01 * q);
    c.Rendimento.push_back(50 + 0.002 * q);
  }
  return c;
}

struct CasoCruzamento {
  double Fator;
  double Vazao, Pressao, Potencia;
};

// Q = (−0.01 + √(1e-4 + 800e-6·k)) / (2e-6·k); P = 200 − 0.01·Q;
// Pot = 10 · (Q·P / η(Q)) / (10000·100 / 70).
const CasoCruzamento kCasos[] = {
    {0.8, 10751.84, 92.482, 9.734},   {0.9, 10353.13, 96.469, 9.888},
    {1.0, 10000.00, 100.000, 10.000}, {1.1, 9684.07, 103.159, 10.081},
    {1.2, 9399.02, 106.010, 10.138},
};

TEST(CurvaSistema, PressaoCresceComOQuadradoDaVazao) {
  EXPECT_DOUBLE_EQ(PressaoSistema(10000, kOperacao), 100);
  EXPECT_DOUBLE_EQ(PressaoSistema(5000, kOperacao), 25);
  EXPECT_DOUBLE_EQ(PressaoSistema(20000, kOperacao, 1.2), 480);
}

TEST(CurvaSistema, CruzamentosDaRetaComAsResistencias) {
  const CaracteristicaRotacao c = Reta(0);
  for (const CasoCruzamento& caso : kCasos) {
    SCOPED_TRACE(caso.Fator);
    const auto p = CruzamentoSistema(c, kOperacao, caso.Fator);
    ASSERT_TRUE(p.has_value());
    EXPECT_NEAR(p->Vazao, caso.Vazao, 0.01);
    EXPECT_NEAR(p->Pressao, caso.Pressao, 0.001);
    EXPECT_NEAR(p->Potencia, caso.Potencia, 0.001);
  }
}

TEST(CurvaSistema, AsResistenciasDaListaFicamDosDoisLadosDoPonto) {
  const CaracteristicaRotacao c = Reta(0);
  for (double fator : kFatoresResistencia) {
    const auto p = CruzamentoSistema(c, kOperacao, fator);
    ASSERT_TRUE(p.has_value());
    // More resistance: less flow and more pressure on the same curve.
    EXPECT_EQ(p->Vazao<kOperacao.Vazao, fator> 1) << fator;
    EXPECT_EQ(p->Pressao > kOperacao.Pressao, fator > 1) << fator;
  }
}

// A stall hump: the curve rises from 20 mmCA at 1000 m³/h to 160 at 2500, then
// falls. A fourfold resistance 600·(Q/5000)² = 2.4e-5·Q² meets the rising side
// (unstable) and the falling side 170 − 0.004·Q at
// Q = (−0.004 + √(1.6e-5 + 4·2.4e-5·170)) / 4.8e-5 = 2579.42; the latter is given.
TEST(CurvaSistema, NaCorcovaValeOCruzamentoDeMaiorVazao) {
  CaracteristicaRotacao c;
  c.Vazao = {1000, 2500, 5000, 7500, 10000};
  c.Pressao = {20, 160, 150, 125, 100};
  c.Rendimento = {40, 55, 65, 70, 72};
  const PontoSistema op{5000, 150, 5};
  const auto projeto = CruzamentoSistema(c, op, 1.0);
  ASSERT_TRUE(projeto.has_value());
  EXPECT_NEAR(projeto->Vazao, 5000, 0.01);
  EXPECT_NEAR(projeto->Potencia, 5, 1e-6);
  const auto forte = CruzamentoSistema(c, op, 4.0);
  ASSERT_TRUE(forte.has_value());
  EXPECT_NEAR(forte->Vazao, 2579.42, 0.01);
}

TEST(CurvaSistema, SemCruzamentoNaCaracteristica) {
  // From 5000 m³/h on, a hundredfold resistance lies above the whole curve.
  EXPECT_FALSE(CruzamentoSistema(Reta(5000), kOperacao, 100).has_value());
  EXPECT_FALSE(CruzamentoSistema(CaracteristicaRotacao{}, kOperacao, 1).has_value());
  EXPECT_FALSE(CruzamentoSistema(Reta(0), PontoSistema{}, 1).has_value());
}

TEST(CurvaSistema, CaracteristicaDaRotacaoDeOperacaoDasTabelas) {
  auto t = std::make_unique<TabelasGrafico>();
  EXPECT_TRUE(CaracteristicaOperacao(*t).Vazao.empty());
  t->CurvaRotacao[0] = 1450;
  for (int i = 1; i <= kPosicoesCurva; ++i) {
    t->CurvaVazao[i][0] = 1000 * i;
    t->CurvaPressao[i][0] = 300.0 - i;
    t->CurvaVazao[0][i] = 60 + i;
  }
  const CaracteristicaRotacao c = CaracteristicaOperacao(*t);
  ASSERT_EQ(c.Vazao.size(), static_cast<std::size_t>(kPosicoesCurva));
  EXPECT_EQ(c.Vazao.front(), 1000);
  EXPECT_EQ(c.Pressao.back(), 300.0 - kPosicoesCurva);
  EXPECT_EQ(c.Rendimento[4], 65);
}

}  // namespace
}  // namespace selecao
