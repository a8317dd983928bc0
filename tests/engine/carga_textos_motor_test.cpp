// A selection load rebuilds the motor texts of items with edited values from the
// engine's text rules.

#include <gtest/gtest.h>

#include "selection/arquivo_selecao.h"
#include "selection/programa.h"
#include "support/interacao_roteirizada.h"
#include "support/pasta_temporaria.h"

namespace selecao {
namespace {

TEST(CargaSelecao, ItemComValoresEditadosTemTextosDeMotorRefeitos) {
  teste::PastaTemporaria pasta;
  teste::InteracaoRoteirizada ui;
  Programa p(pasta.Caminho(), ui);

  TSelecao s;
  NovaSelecao(s, p.Configuracao, 46000.5);
  s.DefinirNumItens(2);
  TItem& editado = s.Item(1);
  editado.Estado = kItemValoresEditados;
  editado.Quantidade = 1;
  editado.Modelo.Definir("GX");
  editado.Ponto1.MotorCV = 7.5;
  editado.Ponto1.Polos = 4;
  editado.MotorLin = 0;
  editado.MotorCol = 2;
  editado.TextoMotor.Definir("antigo");
  editado.TipoMotor.Definir("antigo");
  editado.Tensao.Definir("antigo");
  TItem& selecionado = s.Item(2);
  selecionado = editado;
  selecionado.Estado = kItemSelecionado;

  s.Cabecalho.NumItens = 2;
  TSelecao lida;
  const auto falha =
      InterpretarSelecao(BytesSelecao(s), "selecao.slpj", lida, AjustesCargaDoPrograma(p));
  ASSERT_FALSE(falha.has_value()) << *falha;
  ASSERT_EQ(lida.NumItens(), 2);
  const TItem& a = lida.Item(1);
  EXPECT_EQ(a.Estado, kItemValoresEditados);
  EXPECT_EQ(a.TextoMotor.Texto(), "7.5/4");
  EXPECT_EQ(a.TipoMotor.Texto(), "3F-60Hz-IR3");
  EXPECT_EQ(a.Tensao.Texto(), "380V/660V");
  // Items in state 5 keep what was stored.
  EXPECT_EQ(lida.Item(2).TextoMotor.Texto(), "antigo");
}

}  // namespace
}  // namespace selecao
