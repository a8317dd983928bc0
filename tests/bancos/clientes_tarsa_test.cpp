// The customer picker's queries on a copy of the generated "tarsa.db".

#include "bancos/clientes_tarsa.h"

#include <gtest/gtest.h>

#include <QSqlQuery>
#include <QSqlRecord>
#include <QStringList>
#include <filesystem>

#include "apoio_indice.h"
#include "bancos/bancos_locais.h"

namespace {

using selecao::BancoLocal;
using selecao::teste::ProgramaComIndice;

class ClientesTarsa : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string erro;
    banco = selecao::AbrirBancoLocal(BancoLocal::Tarsa, t.P->Pastas, &erro);
    ASSERT_TRUE(banco.isOpen()) << erro;
    QSqlQuery q(banco);
    q.prepare("INSERT INTO clientes (cnpj, razao_social, codigo) VALUES (?, ?, ?)");
    q.addBindValue("11222333000144");
    q.addBindValue("D'AVILA VENTILAÇÃO LTDA");
    q.addBindValue(999999);
    ASSERT_TRUE(q.exec());
  }
  // Column `coluna` of every row.
  static QStringList Coluna(QSqlQuery q, const char* coluna) {
    EXPECT_TRUE(q.isActive());
    QStringList valores;
    while (q.next()) valores << q.value(coluna).toString();
    return valores;
  }
  ProgramaComIndice t;
  QSqlDatabase banco;
};

TEST_F(ClientesTarsa, SemProcuraListaOsRegistradosPorRazaoSocial) {
  const QStringList cnpjs = Coluna(selecao::ConsultaClientes(banco), "cnpj");
  const QStringList nomes = Coluna(selecao::ConsultaClientes(banco), "razao_social");
  QSqlQuery todos(banco);
  ASSERT_TRUE(todos.exec("SELECT COUNT(*), SUM(cnpj = '0') FROM clientes") && todos.next());
  ASSERT_GT(todos.value(1).toInt(), 0);  // the counter-sales account exists
  EXPECT_EQ(cnpjs.size(), todos.value(0).toInt() - todos.value(1).toInt());
  EXPECT_FALSE(cnpjs.contains("0"));
  QStringList ordenados = nomes;
  std::sort(ordenados.begin(), ordenados.end());
  EXPECT_EQ(nomes, ordenados);
}

TEST_F(ClientesTarsa, ProcuraComAsteriscoEApostrofo) {
  EXPECT_EQ(Coluna(selecao::ConsultaClientes(banco, " *D'AV* "), "codigo"), QStringList{"999999"});
  EXPECT_EQ(Coluna(selecao::ConsultaClientes(banco, "D'AVILA VENTILAÇÃO LTDA"), "codigo"),
            QStringList{"999999"});
  EXPECT_TRUE(Coluna(selecao::ConsultaClientes(banco, "' OR ''='"), "codigo").isEmpty());
  // A search never lists the account without registration.
  EXPECT_FALSE(Coluna(selecao::ConsultaClientes(banco, "*"), "cnpj").contains("0"));
}

TEST_F(ClientesTarsa, OrdenacaoPorRazaoSocialOuCodigo) {
  for (const bool porRazao : {true, false}) {
    const char* coluna = porRazao ? "razao_social" : "codigo";
    QSqlQuery q = selecao::ConsultaClientesOrdenada(banco, porRazao);
    ASSERT_TRUE(q.isActive()) << porRazao;
    QVariantList valores;
    while (q.next()) valores << q.value(coluna);
    ASSERT_GT(valores.size(), 1);
    for (qsizetype i = 1; i < valores.size(); ++i) {
      if (porRazao)
        EXPECT_LE(valores[i - 1].toString(), valores[i].toString());
      else
        EXPECT_LE(valores[i - 1].toLongLong(), valores[i].toLongLong());
    }
  }
}

TEST_F(ClientesTarsa, EscolhaDevolveCodigoENomeConformeOModo) {
  QSqlQuery c = selecao::ConsultaClientes(banco, "D'AVILA*");
  ASSERT_TRUE(c.next());
  const auto cliente = selecao::EscolherCliente(c.record(), selecao::ModoClientes::Clientes);
  EXPECT_EQ(cliente.Codigo, "11222333000144");
  EXPECT_EQ(cliente.Nome, "D'AVILA VENTILAÇÃO LTDA");

  QSqlQuery p = selecao::ConsultaProspectos(banco);
  ASSERT_TRUE(p.next());
  const auto prospecto = selecao::EscolherCliente(p.record(), selecao::ModoClientes::Prospectos);
  EXPECT_EQ(prospecto.Codigo, p.value("Codigo").toString().toStdString());
  EXPECT_EQ(prospecto.Nome, p.value("Nome").toString().toStdString());
}

TEST_F(ClientesTarsa, VendedoresPorNomeECondicoesDePagamento) {
  const auto vendedores = selecao::ListarVendedores(banco);
  ASSERT_FALSE(vendedores.empty());
  for (std::size_t i = 1; i < vendedores.size(); ++i)
    EXPECT_LE(QString::fromStdString(vendedores[i - 1].Nome),
              QString::fromStdString(vendedores[i].Nome));
  const std::string texto = selecao::TextoRepresentante(vendedores.front());
  EXPECT_EQ(selecao::CodigoNumerico(texto), vendedores.front().Cod);
  EXPECT_FALSE(Coluna(selecao::ConsultaCondicoesPagamento(banco), "Desc").isEmpty());
}

TEST(BancosLocais, ArquivoAusenteNaoECriado) {
  ProgramaComIndice t;
  std::filesystem::remove(t.P->Pastas.Dados() + "acessorios.db");
  std::string erro;
  const QSqlDatabase b = selecao::AbrirBancoLocal(BancoLocal::Acessorios, t.P->Pastas, &erro);
  EXPECT_FALSE(b.isOpen());
  EXPECT_NE(erro.find("acessorios.db"), std::string::npos);
  EXPECT_FALSE(std::filesystem::exists(t.P->Pastas.Dados() + "acessorios.db"));
}

}  // namespace
