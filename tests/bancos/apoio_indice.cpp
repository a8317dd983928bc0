#include "apoio_indice.h"

#include <gtest/gtest.h>

#include <QSqlQuery>

#include "bancos/bancos_locais.h"
#include "bancos/indice_propostas.h"

namespace selecao::teste {

ProgramaComIndice::ProgramaComIndice(bool iniciarIndice) {
  EXPECT_TRUE(IniciarConfiguracao(*P));
  if (iniciarIndice) {
    EXPECT_TRUE(ReiniciarIndicePedidos(P->Pastas, Ui));
  }
}

void ProgramaComIndice::NovaSelecaoComObra(const std::string& obra, int itens) {
  NovaSelecao(P->Selecao, P->Configuracao, Agora());
  P->Selecao.ArquivoAtual.clear();
  P->Selecao.Cabecalho.Obra = obra;
  P->Selecao.DefinirNumItens(itens);
  for (int i = 1; i <= itens; ++i) {
    P->Selecao.Item(i).Quantidade = 1;
    P->Selecao.Item(i).Vazao = 1000.0 * i;
  }
}

QSqlDatabase ProgramaComIndice::Indice() {
  EXPECT_TRUE(ReiniciarIndicePedidos(P->Pastas, Ui));
  return AbrirBancoLocal(BancoLocal::Pedidos, P->Pastas);
}

int ProgramaComIndice::LinhasIndice() {
  QSqlQuery q(Indice());
  EXPECT_TRUE(q.exec("SELECT COUNT(*) FROM pedidos"));
  return q.next() ? q.value(0).toInt() : -1;
}

}  // namespace selecao::teste
