// The open dialog's queries over a real index: the first list, the number and
// customer filters ("*" patterns, quotes taken literally) and the counts.

#include "bancos/consulta_pedidos.h"

#include <gtest/gtest.h>

#include <QSqlQuery>
#include <algorithm>

#include "apoio_indice.h"

namespace {

using selecao::FiltroPedidos;
using selecao::teste::ProgramaComIndice;

struct Linha {
  int Id;
  const char* Complemento;
  const char* Cliente;
  int Status;
};

const Linha kIndice[] = {
    {1, "000120", "FRIGORÍFICO SERRA AZUL", 1},
    {2, "12", "ÁGUA D'OURO LTDA", 1},
    {3, "120", "METALÚRGICA 12 IRMÃOS", 1},
    {4, "312", "D'ÁVILA & CIA", 1},
    {5, "12B", "X' OR '1'='1", 1},
    {6, "1200", "SEM STATUS", 0},
};

class ConsultaPedidos : public ::testing::Test {
 protected:
  void SetUp() override {
    QSqlDatabase b = t.Indice();
    for (const auto& l : kIndice) {
      QSqlQuery q(b);
      q.prepare(
          "INSERT INTO pedidos (id, Complemento, Cliente, Data, Caminho, Status, Tipo) VALUES "
          "(?, ?, ?, '2026-12-15', ?, ?, 0)");
      q.addBindValue(l.Id);
      q.addBindValue(QString::fromUtf8(l.Complemento));
      q.addBindValue(QString::fromUtf8(l.Cliente));
      q.addBindValue(QString("/dados/arquivos/%1/").arg(l.Id, 6, 10, QChar('0')));
      q.addBindValue(l.Status);
      ASSERT_TRUE(q.exec());
    }
  }
  std::vector<int> Ids(QSqlQuery q) {
    EXPECT_TRUE(q.isActive());
    std::vector<int> ids;
    for (const auto& l : selecao::LinhasPedidos(q)) ids.push_back(l.Id);
    std::sort(ids.begin(), ids.end());
    return ids;
  }
  ProgramaComIndice t;
};

TEST_F(ConsultaPedidos, AListaInicialTemSoStatusAcimaDeZero) {
  EXPECT_EQ(Ids(selecao::ConsultaPedidosInicial(t.Indice())), (std::vector<int>{1, 2, 3, 4, 5}));
}

struct CasoFiltro {
  const char* Numero;
  const char* Cliente;
  std::vector<int> Esperados;
};

void PrintTo(const CasoFiltro& c, std::ostream* os) {
  *os << "numero=\"" << c.Numero << "\" cliente=\"" << c.Cliente << '"';
}

class FiltroPedidosTeste : public ConsultaPedidos,
                           public ::testing::WithParamInterface<CasoFiltro> {};

TEST_P(FiltroPedidosTeste, FiltraComoODialogo) {
  const auto& c = GetParam();
  EXPECT_EQ(Ids(selecao::ConsultaPedidosFiltrada(t.Indice(), {c.Numero, c.Cliente})), c.Esperados);
}

INSTANTIATE_TEST_SUITE_P(
    Casos, FiltroPedidosTeste,
    ::testing::Values(CasoFiltro{"12*", "", {2, 3, 5, 6}},         // starts with 12, any status
                      CasoFiltro{" 12 ", "", {2}},                 // trimmed, exact without "*"
                      CasoFiltro{"*12*", "", {1, 2, 3, 4, 5, 6}},  //
                      CasoFiltro{"", "*D'*", {2, 4}},              // the apostrophe is a character
                      CasoFiltro{"", "D'ÁVILA & CIA", {4}},        //
                      CasoFiltro{"", "X' OR '1'='1", {5}},         // no way into the statement
                      CasoFiltro{"' OR 1=1 --", "", {}},           //
                      CasoFiltro{"12*", "*IRMÃOS", {3}},           // both filters: AND
                      CasoFiltro{"", "frigorífico*", {}},          // SQLite folds ASCII case only
                      CasoFiltro{"", "frig*", {1}}));

TEST_F(ConsultaPedidos, LinhaDevolveDataEArquivo) {
  QSqlQuery q = selecao::ConsultaPedidosFiltrada(t.Indice(), {"000120", ""});
  const auto linhas = selecao::LinhasPedidos(q);
  ASSERT_EQ(linhas.size(), 1u);
  EXPECT_EQ(linhas[0].Data, "15/12/2026");
  EXPECT_EQ(selecao::ArquivoDaLinha(linhas[0]), "/dados/arquivos/000001/selecao.slpj");
}

TEST(ContagemPedidos, TextosDaBarraDeEstado) {
  EXPECT_EQ(selecao::TextoContagemPedidos(0), "Nenhum registro encontrado.");
  EXPECT_EQ(selecao::TextoContagemPedidos(1), "Encontrados 1 registros.");
  EXPECT_EQ(selecao::TextoContagemPedidos(37), "Encontrados 37 registros.");
}

TEST(ContagemPedidos, IndiceVazioNaoMostraLinhas) {
  ProgramaComIndice t;
  QSqlQuery q = selecao::ConsultaPedidosInicial(t.Indice());
  EXPECT_TRUE(q.isActive());
  EXPECT_TRUE(selecao::LinhasPedidos(q).empty());
}

TEST(TipoProposta, TextosDosCodigos) {
  const std::pair<int, const char*> casos[] = {
      {0, "Pendente"}, {1, "Aguardando"}, {2, "Respondida"}, {3, "Respondida"},
      {4, "Pedido"},   {8, "Exportada"},  {99, "Declinada"}, {5, "???"}};
  for (const auto& [tipo, texto] : casos) EXPECT_EQ(selecao::TextoTipo(tipo), texto) << tipo;
}

}  // namespace
