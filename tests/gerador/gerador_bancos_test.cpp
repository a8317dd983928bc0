// The databases the catalogue generator installs in the program folder, checked
// with the statements the program runs on them.

#include <gtest/gtest.h>

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "engine/catalogo.h"
#include "support/pasta_temporaria.h"

namespace {

// Folder of the generated databases, inside the program folder given to the build as
// SELECAO_PASTA_PROGRAMA.
const std::string kDados = std::string(SELECAO_PASTA_PROGRAMA) + "/dados/";

// An open connection to one database file, closed and removed at the end.
class Banco {
 public:
  // Each connection is named after its file, so two files open at once get distinct Qt
  // connections; the file is opened read-only.
  explicit Banco(const std::string& arquivo) : nome_(QString::fromStdString("teste:" + arquivo)) {
    QSqlDatabase banco = QSqlDatabase::addDatabase("QSQLITE", nome_);
    banco.setDatabaseName(QString::fromStdString(arquivo));
    banco.setConnectOptions("QSQLITE_OPEN_READONLY");
    // The existence check runs first, so a missing file reports not open instead of being opened.
    aberto_ = std::filesystem::exists(arquivo) && banco.open();
  }
  // The handle is closed inside its own scope so that no QSqlDatabase copy still exists when
  // removeDatabase runs, which Qt requires to drop the connection.
  ~Banco() {
    { QSqlDatabase::database(nome_, false).close(); }
    QSqlDatabase::removeDatabase(nome_);
  }
  bool Aberto() const { return aberto_; }
  // Looks the connection up by name without opening it again.
  QSqlDatabase Conexao() const { return QSqlDatabase::database(nome_, false); }

  // Every row of a statement, each row as its columns' texts.
  std::vector<std::vector<QString>> Linhas(const QString& sql) const {
    QSqlQuery consulta(Conexao());
    // A failed statement is recorded as a non-fatal failure and the loop below then returns no
    // rows.
    EXPECT_TRUE(consulta.exec(sql))
        << sql.toStdString() << ": " << consulta.lastError().text().toStdString();
    std::vector<std::vector<QString>> linhas;
    while (consulta.next()) {
      std::vector<QString> linha;
      // Every column value is turned into text, so numbers come back as strings such as "208".
      for (int i = 0; i < consulta.record().count(); ++i)
        linha.push_back(consulta.value(i).toString());
      linhas.push_back(linha);
    }
    return linhas;
  }

 private:
  QString nome_;
  bool aberto_ = false;
};

// A database file, one of its tables, and the columns the program's statements name in it.
struct TabelaEsperada {
  const char* Arquivo;
  const char* Tabela;
  std::vector<const char*> Colunas;
};

TEST(GeradorBancos, TabelasTemAsColunasQueOProgramaLe) {
  const TabelaEsperada casos[] = {
      {"acessorios.db", "ACESSORIOS", {"Codigo", "Descricao", "padrao", "uso"}},
      {"acessorios.db", "Relacao", {"Modelo", "Arranjo", "Classe", "Tabela"}},
      {"acessorios.db", "ModAce", {"Tabela", "Acessorio", "precos", "padrao", "uso"}},
      {"_pedidos.db",
       "pedidos",
       {"id", "Complemento", "NumeroCli", "Data", "Cliente", "Revisao", "Caminho", "Obra", "Status",
        "Tipo"}},
      {"tarsa.db", "clientes", {"cnpj", "razao_social", "codigo"}},
      {"tarsa.db", "prospec", {"Codigo", "Nome", "RazaoSocial", "CGCCPF"}},
      {"tarsa.db", "Vendedores", {"Nome", "Cod"}},
      {"tarsa.db", "CdPag", {"Cod", "Desc"}},
  };
  for (const auto& caso : casos) {
    SCOPED_TRACE(std::string(caso.Arquivo) + " " + caso.Tabela);
    Banco banco(kDados + caso.Arquivo);
    ASSERT_TRUE(banco.Aberto());
    // record() of a table that does not exist is empty, so every column check then fails with the
    // column's name.
    const QSqlRecord registro = banco.Conexao().record(caso.Tabela);
    for (const char* coluna : caso.Colunas) EXPECT_TRUE(registro.contains(coluna)) << coluna;
  }
}

TEST(GeradorBancos, CodigosComPapelFixoEstaoNoCatalogoDoEditor) {
  Banco banco(kDados + "acessorios.db");
  ASSERT_TRUE(banco.Aberto());
  std::set<QString> oferecidos;
  // Collects the codes the editor offers, those with padrao=1, using the same statement and order
  // as the editor.
  for (const auto& linha : banco.Linhas(
           "SELECT Codigo, Descricao FROM ACESSORIOS WHERE padrao=1 ORDER BY Descricao ASC;"))
    oferecidos.insert(linha[0]);
  for (const char* codigo :
       {"VPACE01009", "VPACE01006", "VPACE01023", "VPACE01048", "VPACE01044", "VPACE01045",
        "VPACE01043", "VPACE01050", "VPACE01273", "VPACE01208", "VPACE01028", "VPACE01022",
        "VPACE01201", "VPACE01020", "VPACE01320", "VAPQT02000", "VPACE01042", "VPACE01018"})
    EXPECT_TRUE(oferecidos.count(codigo)) << codigo;
}

TEST(GeradorBancos, DescricoesCabemNaListaDoEditorECodigosComecamPorV) {
  Banco banco(kDados + "acessorios.db");
  ASSERT_TRUE(banco.Aberto());
  const auto linhas = banco.Linhas("SELECT Codigo, Descricao FROM ACESSORIOS");
  // Requires at least 30 accessories, and each code at most 10 characters starting with V and each
  // description at most 40 characters.
  ASSERT_GE(linhas.size(), 30u);
  for (const auto& linha : linhas) {
    EXPECT_LE(linha[0].size(), 10) << linha[0].toStdString();
    EXPECT_TRUE(linha[0].startsWith('V')) << linha[0].toStdString();
    EXPECT_LE(linha[1].size(), 40) << linha[1].toStdString();
  }
}

// Every arrangement a model offers, in every class its tip speeds allow, finds
// an accessory table with rows, by the statements of the accessory query.
TEST(GeradorBancos, RelacaoCobreTodoModeloArranjoEClasseOferecidos) {
  selecao::TCatalogo cat;
  cat.PastaDados = kDados;
  // Loads the model and arrangement lists from the generated data folder, as the program does,
  // before any fan is read.
  selecao::CarregarModelos(cat);
  selecao::CarregarArranjos(cat);
  Banco banco(kDados + "acessorios.db");
  ASSERT_TRUE(banco.Aberto());
  int combinacoes = 0;
  for (int m = 1; m <= selecao::kNumRegistrosModelos; ++m) {
    const auto& modelo = cat.Modelos[m - 1];
    if (modelo.Oculto || modelo.Nome.Texto().empty()) continue;
    // Loads the model's fan, which fills the arrangement flags and the PerifMax limits read below.
    selecao::CarregarVentilador(cat, m);
    const bool pdi = modelo.MarcaCatalogo59 != 0;
    for (int a = 1; a <= cat.NumArranjos; ++a) {
      if (!cat.Ventilador.Arranjos[a - 1]) continue;
      for (int c = 1; c <= 4; ++c) {
        // PDI models, marked by a nonzero MarcaCatalogo59, only take classes 1 and 2; other models
        // only take the classes whose PerifMax is nonzero.
        if (pdi ? c > 2 : cat.Ventilador.PerifMax[c - 1] == 0) continue;
        const QString sql = QString(
                                "SELECT * FROM Relacao WHERE Modelo=\"%1\" AND Arranjo=\"%2\" "
                                "AND Classe=\"%3\";")
                                .arg(QString::fromStdString(modelo.Nome.Valor()),
                                     QString::fromStdString(cat.Arranjos[a - 1].Nome.Valor()))
                                .arg(c);
        const auto relacao = banco.Linhas(sql);
        // Exactly one row must match, so the accessory table the program picks is never ambiguous.
        ASSERT_EQ(relacao.size(), 1u) << sql.toStdString();
        const auto acessorios = banco.Linhas(
            QString("SELECT * FROM ModAce, Acessorios WHERE ModAce.Tabela = \"%1\" AND "
                    "ModAce.Acessorio = Acessorios.Codigo ORDER BY Acessorios.uso desc , "
                    "Acessorios.Descricao asc;")
                .arg(relacao[0][3]));
        // Each table must list at least 10 accessories that have a row in ACESSORIOS.
        EXPECT_GE(acessorios.size(), 10u) << relacao[0][3].toStdString();
        ++combinacoes;
      }
    }
  }
  // Guards against the loops skipping nearly everything, such as when models or arrangements fail
  // to load.
  EXPECT_GT(combinacoes, 100);
}

struct CasoPadrao {
  const char* Modelo;
  const char* Arranjo;
  const char* Classe;
  std::vector<const char*> Codigos;
};

// The accessories the default rules choose for a model must be in its table,
// or a newly accepted fan would come without them.
TEST(GeradorBancos, TabelaDoModeloTemOsAcessoriosPadrao) {
  const CasoPadrao casos[] = {
      {"RLS",
       "1",
       "1",
       {"VPACE01020", "VPACE01320", "VAPQT02000", "VPACE01042", "VPACE01048", "VPACE01009",
        "VPACE01044", "VPACE01018"}},
      {"RLS", "9", "3", {"VPACE01042", "VPACE01048", "VPACE01009", "VPACE01018", "VPACE01044"}},
      {"GVFD", "1", "1", {"VPACE01023", "VPACE01043", "VPACE01050", "VPACE01022"}},
      {"TCL", "9", "1", {"VPACE01042", "VPACE01048", "VPACE01044"}},
      {"HVB", "9", "2", {"VPACE01042", "VPACE01048", "VPACE01044"}},
  };
  Banco banco(kDados + "acessorios.db");
  ASSERT_TRUE(banco.Aberto());
  for (const auto& caso : casos) {
    SCOPED_TRACE(std::string(caso.Modelo) + " " + caso.Arranjo + " " + caso.Classe);
    const auto relacao = banco.Linhas(
        QString(
            "SELECT Tabela FROM Relacao WHERE Modelo=\"%1\" AND Arranjo=\"%2\" AND Classe=\"%3\"")
            .arg(caso.Modelo, caso.Arranjo, caso.Classe));
    // Exactly one table must serve each model, arrangement and class.
    ASSERT_EQ(relacao.size(), 1u);
    std::set<QString> codigos;
    for (const auto& linha : banco.Linhas(
             QString("SELECT Acessorio FROM ModAce WHERE Tabela = \"%1\"").arg(relacao[0][0])))
      codigos.insert(linha[0]);
    for (const char* codigo : caso.Codigos) EXPECT_TRUE(codigos.count(codigo)) << codigo;
  }
}

TEST(GeradorBancos, PrecosDaTabelaTem208Bytes) {
  Banco banco(kDados + "acessorios.db");
  ASSERT_TRUE(banco.Aberto());
  // DISTINCT leaves one row only when every ModAce price field has the same length.
  const auto tamanhos = banco.Linhas("SELECT DISTINCT length(precos) FROM ModAce");
  ASSERT_EQ(tamanhos.size(), 1u);
  EXPECT_EQ(tamanhos[0][0], "208");
}

// The template is empty and takes the program's insert as it is written.
TEST(GeradorBancos, PedidosVazioAceitaAInclusaoDoPrograma) {
  selecao::teste::PastaTemporaria pasta;
  // Works on a copy in a temporary folder so the installed template is never written to.
  std::filesystem::copy_file(kDados + "_pedidos.db", pasta / "pedidos.db");
  const QString nome = "teste:pedidos";
  {
    QSqlDatabase banco = QSqlDatabase::addDatabase("QSQLITE", nome);
    banco.setDatabaseName(QString::fromStdString(pasta / "pedidos.db"));
    ASSERT_TRUE(banco.open());
    QSqlQuery consulta(banco);
    ASSERT_TRUE(consulta.exec("select * from pedidos order by id DESC LIMIT 1"));
    // A fresh template holds no order rows.
    EXPECT_FALSE(consulta.next());
    ASSERT_TRUE(consulta.prepare(
        "INSERT INTO PEDIDOS (id, Complemento, NumeroCli, Data, Cliente, Revisao, Caminho, Obra, "
        "Status, Tipo) values (:id, :Complemento, :NumeroCli, :Data, :Cliente, :Revisao, :Caminho, "
        ":Obra, :Status, :Tipo)"));
    // Binds one value to each named placeholder of the insert, in the column names the program
    // uses.
    const std::pair<const char*, QVariant> valores[] = {{":id", 1},
                                                        {":Complemento", "2026-0001"},
                                                        {":NumeroCli", "OC 77"},
                                                        {":Data", "15/12/2026"},
                                                        {":Cliente", "FUNDICAO IPIRANGA LTDA"},
                                                        {":Revisao", 0},
                                                        {":Caminho", "/dados/arquivos/000001/"},
                                                        {":Obra", "Exaustão do forno"},
                                                        {":Status", 1},
                                                        {":Tipo", 0}};
    for (const auto& [campo, valor] : valores) consulta.bindValue(campo, valor);
    ASSERT_TRUE(consulta.exec()) << consulta.lastError().text().toStdString();
    ASSERT_TRUE(consulta.exec("SELECT * FROM PEDIDOS where Status>0"));
    ASSERT_TRUE(consulta.next());
    // Reads the row back and checks that the accented text comes back unchanged.
    EXPECT_EQ(consulta.value("Obra").toString(), "Exaustão do forno");
    // Closes the connection, and the block ends so the handle is destroyed, before the connection
    // is removed below.
    banco.close();
  }
  QSqlDatabase::removeDatabase(nome);
}

// Checks the two check digits of a 14-character CNPJ with the mod-11 rule: a remainder below 2
// gives digit 0, otherwise 11 minus the remainder, such as remainder 1 → 0 and remainder 3 → 8.
bool CnpjValido(const QString& cnpj) {
  if (cnpj.size() != 14) return false;
  const auto digito = [&](int n) {
    const int pesosBase[] = {6, 5, 4, 3, 2, 9, 8, 7, 6, 5, 4, 3, 2};
    int soma = 0;
    // Digit n is weighted with the last n weights of pesosBase: the first check digit uses the 12
    // weights from 5 on, and the second uses all 13 from 6 on.
    for (int i = 0; i < n; ++i) soma += cnpj[i].digitValue() * pesosBase[13 - n + i];
    return soma % 11 < 2 ? 0 : 11 - soma % 11;
  };
  return digito(12) == cnpj[12].digitValue() && digito(13) == cnpj[13].digitValue();
}

TEST(GeradorBancos, ClientesDoSeletorTemCnpjValidoEDadosDeContato) {
  Banco banco(kDados + "tarsa.db");
  ASSERT_TRUE(banco.Aberto());
  const auto clientes =
      banco.Linhas("select * from clientes where cnpj <> '0' order by razao_social");
  ASSERT_GE(clientes.size(), 30u);
  // At least one client must have cnpj '0', so the filter above removes some rows.
  EXPECT_LT(clientes.size(), banco.Linhas("select * from clientes").size());
  std::set<QString> cnpjs;
  for (const auto& c : clientes) {
    EXPECT_TRUE(CnpjValido(c[0])) << c[0].toStdString();
    // The second column of each row must not be empty.
    EXPECT_FALSE(c[1].isEmpty());
    cnpjs.insert(c[0]);
  }
  // No two listed clients share a cnpj.
  EXPECT_EQ(cnpjs.size(), clientes.size());
  EXPECT_GE(banco.Linhas("select * from prospec").size(), 5u);
  EXPECT_GE(banco.Linhas("SELECT * FROM Vendedores Order by Nome").size(), 5u);
  EXPECT_GE(banco.Linhas("SELECT * FROM CdPag").size(), 5u);
}

}  // namespace
