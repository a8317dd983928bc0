// The checks of a duty point shared by the grid, selecao-cli and `nova`.

#include "selection/ponto_trabalho.h"

#include <gtest/gtest.h>

#include <limits>

#include "engine/ar.h"
#include "support/interacao_roteirizada.h"

namespace selecao {
namespace {

TItem Duto() {
  TItem item{};
  item.Quantidade = 1;
  item.Vazao = 5000;
  item.PressaoEstatica = 40;
  item.Temperatura = 20;
  item.DensidadeAuto = true;
  return item;
}

TEST(ValidarPonto, PrimeiroCampoQueFalhaNaOrdemDaGrade) {
  const struct {
    const char* Nome;
    void (*Mudar)(TItem&);
    bool ModoAltitude;
    FalhaPonto Esperada;
  } casos[] = {
      {"quantidade zero e vazão zero", [](TItem& i) { i.Quantidade = 0, i.Vazao = 0; }, true,
       FalhaPonto::Quantidade},
      {"vazão NaN", [](TItem& i) { i.Vazao = std::numeric_limits<double>::quiet_NaN(); }, true,
       FalhaPonto::Vazao},
      {"pressão zero", [](TItem& i) { i.PressaoEstatica = 0; }, true, FalhaPonto::Pressao},
      {"zero absoluto", [](TItem& i) { i.Temperatura = -273.15; }, true, FalhaPonto::Temperatura},
      {"0 mmHg", [](TItem& i) { i.AltitudePressao = 0; }, false, FalhaPonto::Barometrica},
      {"densidade digitada 10", [](TItem& i) { i.DensidadeAuto = false, i.Densidade = 10; }, true,
       FalhaPonto::Densidade},
      {"ar calculado negativo", [](TItem& i) { i.Temperatura = -273.1; }, true,
       FalhaPonto::Densidade},
      {"760 mmHg", [](TItem& i) { i.AltitudePressao = 760; }, false, FalhaPonto::Nenhuma},
  };
  for (const auto& k : casos) {
    TItem item = Duto();
    k.Mudar(item);
    const TItem antes = item;
    teste::InteracaoRoteirizada ui;
    EXPECT_EQ(ValidarPonto(item, k.ModoAltitude, ui), k.Esperada) << k.Nome;
    EXPECT_TRUE(ui.Mensagens().empty()) << k.Nome;
    if (k.Esperada != FalhaPonto::Nenhuma) {
      EXPECT_EQ(item.Estado, antes.Estado) << k.Nome;
      EXPECT_EQ(item.Densidade, antes.Densidade) << k.Nome;
    }
  }
}

TEST(ValidarPonto, DensidadeAutomaticaSegueOArEValidaOItem) {
  TItem item = Duto();
  item.Temperatura = 40;
  item.AltitudePressao = 1500;
  teste::InteracaoRoteirizada ui;
  ASSERT_EQ(ValidarPonto(item, true, ui), FalhaPonto::Nenhuma);
  EXPECT_EQ(item.Estado, kItemValidado);
  EXPECT_DOUBLE_EQ(item.Densidade, DensidadeAr(1500, 40, true, ui));
  EXPECT_NEAR(item.Densidade, 0.94, 0.01);

  // A typed density is kept as it is.
  TItem digitada = Duto();
  digitada.DensidadeAuto = false;
  digitada.Densidade = 1.3;
  ASSERT_EQ(ValidarPonto(digitada, true, ui), FalhaPonto::Nenhuma);
  EXPECT_EQ(digitada.Densidade, 1.3);
}

}  // namespace
}  // namespace selecao
