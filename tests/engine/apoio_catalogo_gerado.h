#pragma once
// The build's generated catalogue and a selection context on it, with the duty
// 10000 m³/h at 50 mmCA in standard air.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/busca_catalogo.h"
#include "engine/catalogo.h"
#include "support/interacao_roteirizada.h"

namespace selecao::teste {

struct CatalogoGeradoComPonto : ::testing::Test {
  void SetUp() override {
    CarregarCatalogo(*cat, std::string(SELECAO_PASTA_PROGRAMA) + "/dados/");
    item.Estado = 2;
    item.Quantidade = 1;
    item.Vazao = 10000;
    item.PressaoEstatica = 50;
    item.Temperatura = 20;
    item.Densidade = 1.2052084220001842;
  }
  std::unique_ptr<TCatalogo> cat = std::make_unique<TCatalogo>();
  InteracaoRoteirizada ui;
  FonteCatalogoArquivos fonte;
  std::unique_ptr<Selecionador> sel = std::make_unique<Selecionador>();
  ContextoSelecao x{*cat, ui, fonte, *sel, true};
  TItem item{};
};

}  // namespace selecao::teste
