// The search on the generated catalogue of the build's program folder.

#include <gtest/gtest.h>

#include <memory>

#include "apoio_catalogo_gerado.h"
#include "engine/busca.h"
#include "engine/busca_catalogo.h"
#include "engine/catalogo.h"
#include "engine/motor.h"

namespace selecao {
namespace {

struct CatalogoGeradoBusca : teste::CatalogoGeradoComPonto {};

TEST_F(CatalogoGeradoBusca, CatalogoInteiroOrdenadoPorRendimento) {
  for (int i = 0; i < 10; ++i) ui.RespostasEscolha.push_back(1);
  ResultadoCatalogo r;
  ASSERT_GT(BuscarCatalogo(x, item, r), 20);
  double anterior = 1e9;
  bool centrifugoTipico = false;
  for (int i : r.Ordem) {
    const TItem& c = r.Candidatos[i];
    const TPonto& p = c.UsaRotacaoMotor ? c.Ponto3 : c.Ponto1;
    SCOPED_TRACE(c.Modelo.Valor() + " " + std::to_string(p.Diametro));
    EXPECT_EQ(c.Estado, 5);
    EXPECT_LE(RendimentoMostrado(c), anterior);
    anterior = RendimentoMostrado(c);
    EXPECT_GT(p.Rendimento, 0);
    EXPECT_LT(p.Rendimento, 100);
    EXPECT_GT(p.Rotacao, 0);
    EXPECT_LE(p.Rotacao, c.RotMaxC + 1e-9);
    EXPECT_GE(p.MotorCV, p.PotOp);
    EXPECT_TRUE(p.Polos == 2 || p.Polos == 4 || p.Polos == 6 || p.Polos == 8);
    EXPECT_GT(p.Ruido.Lw, 40);
    if (p.Diametro >= 450 && p.Diametro <= 630 && p.Rotacao >= 900 && p.Rotacao <= 1800 &&
        p.MotorCV >= 3 && p.MotorCV <= 5)
      centrifugoTipico = true;
  }
  EXPECT_TRUE(centrifugoTipico);
}

TEST_F(CatalogoGeradoBusca, HvbDiretoNaRotacaoDeUmMotor) {
  ui.RespostasEscolha.push_back(0);
  item.Vazao = 36000;
  item.PressaoEstatica = 30;
  int hvb = 0;
  for (int i = 1; i <= kNumRegistrosModelos; ++i)
    if (cat->Modelos[i - 1].Nome.Texto() == "HVB") hvb = i;
  ASSERT_GT(hvb, 0);
  ASSERT_TRUE(BuscarModelo(x, item, hvb, "HVB"));
  double diametro = 0;
  int variante = 0;
  for (int c = 1; c <= x.C().Alcance(); ++c) {
    if (!x.C().Valido(c)) continue;
    const TItem& it = x.C().Ler(c);
    EXPECT_TRUE(it.UsaRotacaoMotor);
    EXPECT_GE(it.AnguloPas, 4);
    EXPECT_EQ(it.Ponto3.Rotacao, it.Ponto1.Rotacao);
    const int p = it.Ponto1.Polos / 2;
    EXPECT_EQ(it.Ponto1.Rotacao, RotacaoDoMotor(*cat, it.Ponto1.Polos, 2, it.Ponto1.MotorCV)) << p;
    // Ordered by diameter, then rotor variant.
    EXPECT_TRUE(it.Ponto1.Diametro > diametro ||
                (it.Ponto1.Diametro == diametro && it.VarianteRotor >= variante));
    diametro = it.Ponto1.Diametro;
    variante = it.VarianteRotor;
  }
}

}  // namespace
}  // namespace selecao
