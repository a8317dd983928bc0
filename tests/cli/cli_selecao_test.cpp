// selecao-cli as a script uses it: nova, dump and config on a temporary program folder.

#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <filesystem>
#include <fstream>

#include "support/execucao.h"
#include "support/pasta_temporaria.h"
#include "support/programa_teste.h"

namespace {

namespace fs = std::filesystem;
using selecao::teste::ExecutarCli;
using selecao::teste::PastaTemporaria;

void Escrever(const std::string& arquivo, const std::string& texto) {
  std::ofstream(arquivo, std::ios::binary) << texto;
}

class CliSelecao : public ::testing::Test {
 protected:
  void SetUp() override { Escrever(pasta / "tipo.txt", "Brisatech\n2026.12\n"); }
  QString P(const std::string& nome) const { return QString::fromStdString(pasta / nome); }
  QString Pasta() const { return QString::fromStdString(pasta.Caminho()); }
  PastaTemporaria pasta;
};

TEST_F(CliSelecao, NovaEDumpDeUmaDescricaoJson) {
  Escrever(pasta / "d.json", R"({
    "cabecalho": {"Cliente": "Frigorífico Serra Azul", "Obra": "Câmara 3"},
    "itens": [
      {"Ref": "EX-01", "Vazao": 10000, "PressaoEstatica": 50, "Temperatura": 20},
      {"Ref": "EX-02", "Vazao": 5400.5, "PressaoEstatica": 35, "Quantidade": 2, "Densidade": 1.1}
    ]})");
  const auto nova =
      ExecutarCli({"nova", "--pasta", Pasta(), "--entrada", P("d.json"), "-o", P("s.slpj")});
  ASSERT_EQ(nova.Codigo, 0) << nova.Erro.toStdString();
  EXPECT_EQ(fs::file_size(pasta / "s.slpj"), 784u + 2 * 7456u);

  const auto dump = ExecutarCli({"dump", P("s.slpj")});
  ASSERT_EQ(dump.Codigo, 0) << dump.Erro.toStdString();
  const QJsonObject raiz = QJsonDocument::fromJson(dump.Saida).object();
  const QJsonObject cab = raiz["cabecalho"].toObject();
  EXPECT_EQ(cab["Cliente"].toString(), QString("Frigorífico Serra Azul"));
  EXPECT_EQ(cab["Obra"].toString(), QString("Câmara 3"));
  EXPECT_EQ(cab["NumItens"].toInt(), 2);
  EXPECT_EQ(cab["Orcamentista"].toString(), QString("Cliente"));
  EXPECT_DOUBLE_EQ(cab["FatorGlobal"].toDouble(), 1.0);
  const QJsonArray itens = raiz["itens"].toArray();
  ASSERT_EQ(itens.size(), 2);
  const QJsonObject i2 = itens[1].toObject();
  EXPECT_EQ(i2["Ref"].toString(), QString("EX-02"));
  EXPECT_DOUBLE_EQ(i2["Vazao"].toDouble(), 5400.5);
  EXPECT_EQ(i2["Quantidade"].toInt(), 2);
  EXPECT_FALSE(i2["DensidadeAuto"].toBool());
  EXPECT_DOUBLE_EQ(i2["Densidade"].toDouble(), 1.1);
  EXPECT_EQ(i2["Estado"].toInt(), 0);
  EXPECT_TRUE(itens[0].toObject()["DensidadeAuto"].toBool());
  // 20 °C at sea level: 760 × 13.6 / 29.27 / 293.
  EXPECT_NEAR(itens[0].toObject()["Densidade"].toDouble(), 1.2052084, 1e-6);
  // Every field of the operating points and their sound records is there.
  const QJsonObject ruido = i2["Ponto3"].toObject()["Ruido"].toObject();
  EXPECT_EQ(ruido["BandasConjunto"].toArray().size(), 8);
  EXPECT_TRUE(i2["PontoFinal"].toObject().contains("CarcacaMotor"));
  EXPECT_EQ(raiz["totais"].toObject()["Totais"].toString(), QString("0, 0, 0, 0"));
}

TEST_F(CliSelecao, NovaDeUmCsv) {
  Escrever(pasta / "d.csv", "Ref;Vazao;PressaoEstatica;Quantidade\nA;1000;20;1\nB;2500.5;35.5;3\n");
  const auto r =
      ExecutarCli({"nova", "--pasta", Pasta(), "--entrada", P("d.csv"), "-o", P("c.slpj")});
  ASSERT_EQ(r.Codigo, 0) << r.Erro.toStdString();
  const auto dump = ExecutarCli({"dump", P("c.slpj")});
  const QJsonArray itens = QJsonDocument::fromJson(dump.Saida).object()["itens"].toArray();
  ASSERT_EQ(itens.size(), 2);
  EXPECT_DOUBLE_EQ(itens[1].toObject()["PressaoEstatica"].toDouble(), 35.5);
  EXPECT_EQ(itens[1].toObject()["Quantidade"].toInt(), 3);
}

// Spreadsheets save CSV in UTF-8 with a byte-order mark or in Windows-1252, with
// decimal commas when ";" separates the cells.
TEST_F(CliSelecao, NovaDeCsvDePlanilha) {
  const struct {
    const char* nome;
    std::string csv;
  } casos[] = {
      {"UTF-8 com BOM",
       "\xEF\xBB\xBFRef;Descricao;Vazao;PressaoEstatica\r\n"
       "A;Exaustão – €;2500,5;35\r\n"},
      {"Windows-1252",
       "Ref;Descricao;Vazao;PressaoEstatica\r\nA;Exaust\xE3o \x96 \x80;2500,5;35\r\n"},
  };
  for (const auto& c : casos) {
    Escrever(pasta / "p.csv", c.csv);
    fs::remove(pasta / "p.slpj");
    const auto r =
        ExecutarCli({"nova", "--pasta", Pasta(), "--entrada", P("p.csv"), "-o", P("p.slpj")});
    ASSERT_EQ(r.Codigo, 0) << c.nome << ": " << r.Erro.toStdString();
    const auto dump = ExecutarCli({"dump", P("p.slpj")});
    const QJsonArray itens = QJsonDocument::fromJson(dump.Saida).object()["itens"].toArray();
    ASSERT_EQ(itens.size(), 1) << c.nome;
    EXPECT_EQ(itens[0].toObject()["Descricao"].toString(), QString("Exaustão – €")) << c.nome;
    EXPECT_DOUBLE_EQ(itens[0].toObject()["Vazao"].toDouble(), 2500.5) << c.nome;
  }
  // 0x81 has no character in Windows-1252: the encoding is named, nothing is written.
  Escrever(pasta / "x.csv", "Ref;Vazao;PressaoEstatica\nA\x81;1000;20\n");
  const auto r =
      ExecutarCli({"nova", "--pasta", Pasta(), "--entrada", P("x.csv"), "-o", P("x.slpj")});
  EXPECT_EQ(r.Codigo, 2);
  EXPECT_TRUE(r.Erro.contains("não está em UTF-8 nem em Windows-1252")) << r.Erro.toStdString();
  EXPECT_FALSE(fs::exists(pasta / "x.slpj"));
}

// A file name is bytes: one that is not UTF-8 is written and read under its own name.
TEST_F(CliSelecao, NomesDeArquivoQueNaoSaoUtf8) {
  Escrever(pasta / "d.json", R"({"itens": [{"Vazao": 1000, "PressaoEstatica": 20}]})");
  const std::string latin1 = "m\xE9.slpj";
  // The shell's printf makes the byte: an argument passed here goes through QString.
  const QString script = QStringLiteral(
      "n=$(printf 'm\\351.slpj'); cd \"$1\" && \"$2\" nova --pasta \"$1\" --entrada d.json -o "
      "\"$n\" && \"$2\" dump \"$n\"");
  const auto r = selecao::teste::Executar("/bin/sh", {"-c", script, "sh", Pasta(), SELECAO_CLI});
  ASSERT_EQ(r.Codigo, 0) << r.Erro.toStdString();
  EXPECT_TRUE(fs::is_regular_file(pasta / latin1));
  EXPECT_EQ(fs::file_size(pasta / latin1), 784u + 7456u);
  EXPECT_EQ(
      QJsonDocument::fromJson(r.Saida.mid(r.Saida.indexOf('{'))).object()["itens"].toArray().size(),
      1);
  // No second file under a replacement character.
  for (const auto& e : fs::directory_iterator(pasta.Caminho()))
    EXPECT_EQ(e.path().filename().string().find("\xEF\xBF\xBD"), std::string::npos);
}

TEST_F(CliSelecao, EntradaInvalidaNaoGravaNada) {
  struct Caso {
    const char* nome;
    const char* json;
    const char* mensagem;
  };
  const Caso casos[] = {
      {"vazão zero", R"({"itens": [{"Vazao": 0, "PressaoEstatica": 50}]})", "vazão"},
      {"pressão negativa", R"({"itens": [{"Vazao": 10, "PressaoEstatica": -1}]})", "pressão"},
      {"texto no número", R"({"itens": [{"Vazao": "muito", "PressaoEstatica": 5}]})", "Vazao"},
      {"campo desconhecido", R"({"itens": [{"Vasao": 10, "PressaoEstatica": 5}]})", "Vasao"},
      {"densidade acima de 10",
       R"({"itens": [{"Vazao": 10, "PressaoEstatica": 5, "Densidade": 12}]})", "densidade"},
      {"JSON quebrado", R"({"itens": [)", "JSON"},
      {"pressão barométrica zero",
       R"({"cabecalho": {"ModoPressao": 1},
           "itens": [{"Vazao": 10, "PressaoEstatica": 5, "AltitudePressao": 0}]})",
       "Pressão barométrica deve ser maior que zero!"},
      {"temperatura abaixo do zero absoluto",
       R"({"itens": [{"Vazao": 10, "PressaoEstatica": 5, "Temperatura": -300}]})",
       "abaixo do zero absoluto"},
      {"modo de pressão inexistente", R"({"cabecalho": {"ModoPressao": 7}, "itens": []})",
       "\"ModoPressao\": 0 (altitude em m) ou 1"},
      // What the program keeps for itself is never taken from outside.
      {"estado do item", R"({"itens": [{"Vazao": 10, "PressaoEstatica": 5, "Estado": 3}]})",
       "item 1: campo \"Estado\" não pode ser informado"},
      {"acessórios", R"({"itens": [{"Vazao": 10, "PressaoEstatica": 5, "NumAcessorios": 9999}]})",
       "campo \"NumAcessorios\" não pode ser informado"},
      {"identificador", R"({"cabecalho": {"Id": 7}, "itens": []})",
       "cabecalho: campo \"Id\" não pode ser informado"},
      {"parte desconhecida", R"({"itens": [], "precos": {}})", "parte desconhecida \"precos\""},
  };
  for (const auto& c : casos) {
    Escrever(pasta / "ruim.json", c.json);
    const auto r =
        ExecutarCli({"nova", "--pasta", Pasta(), "--entrada", P("ruim.json"), "-o", P("r.slpj")});
    EXPECT_NE(r.Codigo, 0) << c.nome;
    EXPECT_TRUE(r.Erro.contains(c.mensagem)) << c.nome << ": " << r.Erro.toStdString();
    EXPECT_FALSE(fs::exists(pasta / "r.slpj")) << c.nome;
  }
  const auto semSaida = ExecutarCli({"nova", "--pasta", Pasta(), "--entrada", P("ruim.json")});
  EXPECT_NE(semSaida.Codigo, 0);
}

TEST_F(CliSelecao, DumpDeArquivoDanificado) {
  Escrever(pasta / "x.slpj", std::string(800, '\x01'));
  const auto r = ExecutarCli({"dump", P("x.slpj")});
  EXPECT_EQ(r.Codigo, 1);
  EXPECT_TRUE(r.Erro.contains("danificado")) << r.Erro.toStdString();
  EXPECT_TRUE(r.Saida.isEmpty());
}

TEST_F(CliSelecao, ConfigMostraOsPadroesSemCriarArquivo) {
  const auto r = ExecutarCli({"config", "--json", "--pasta", Pasta()});
  ASSERT_EQ(r.Codigo, 0) << r.Erro.toStdString();
  const QJsonObject cfg = QJsonDocument::fromJson(r.Saida).object();
  EXPECT_EQ(cfg["Orcamentista"].toString(), QString("Cliente"));
  EXPECT_EQ(cfg["Prazo"].toInt(), 30);
  EXPECT_FALSE(fs::exists(pasta / "selecao.cnf"));
}

// Qt's own option messages speak Portuguese whatever the system locale.
TEST_F(CliSelecao, MensagensDeOpcaoEmPortugues) {
  const auto r = ExecutarCli({"selecionar", "--xyz"});
  EXPECT_EQ(r.Codigo, 2);
  EXPECT_TRUE(r.Erro.contains("Opção desconhecida 'xyz'.")) << r.Erro.toStdString();
  const auto ajuda = ExecutarCli({"selecionar", "--help"});
  EXPECT_TRUE(QString::fromUtf8(ajuda.Saida + ajuda.Erro).contains("Mostra a ajuda"))
      << ajuda.Saida.toStdString();
}

// A device or a huge file given as a selection is refused at once by name: exit 1,
// no abort, nothing read whole (a sparse 3 GB file stands for the huge one).
TEST_F(CliSelecao, DispositivoOuArquivoEnormeRecusados) {
  // The generated catalogue, so that each command gets as far as reading the file.
  selecao::teste::CopiarPastaPrograma(pasta);
  const std::string enorme = pasta / "enorme.slpj";
  fs::resize_file((std::ofstream(enorme), enorme), 3ull << 30);
  for (const std::string& arquivo : {std::string("/dev/zero"), enorme}) {
    const QString a = QString::fromStdString(arquivo);
    for (const QStringList& comando : {QStringList{"dump", a}, QStringList{"gravar", a},
                                       QStringList{"selecionar", "--arquivo", a, "--item", "1"},
                                       QStringList{"folha-dados", a, "-o", P("f.pdf")}}) {
      const auto r = ExecutarCli(comando + QStringList{"--pasta", Pasta()});
      EXPECT_EQ(r.Codigo, 1) << comando.join(' ').toStdString();
      EXPECT_TRUE(r.Erro.contains(arquivo.c_str())) << r.Erro.toStdString();
      EXPECT_TRUE(r.Saida.isEmpty());
    }
  }
  EXPECT_FALSE(fs::exists(pasta / "f.pdf"));
}

// Bad input is answered with a message that names what is wrong.
TEST_F(CliSelecao, MensagensDizemOQueEstaErrado) {
  Escrever(pasta / "lista.json", "[1, 2]");
  Escrever(pasta / "quebrado.json", "{\"itens\": [");
  Escrever(pasta / "itens.json", "{\"itens\": {\"Vazao\": 1000}}");
  Escrever(pasta / "cabecalho.json", "{\"cabecalho\": [1], \"itens\": []}");
  Escrever(pasta / "preco.json",
           "{\"itens\": [{\"Vazao\": 1000, \"PressaoEstatica\": 10, \"PrecoVentilador\": 1e300}]}");
  const struct {
    QStringList Argumentos;
    const char* Mensagem;
  } casos[] = {
      {{"nova", "--entrada", P("lista.json"), "-o", P("n.slpj")},
       "o JSON deve ser um objeto com \"cabecalho\" e \"itens\""},
      {{"nova", "--entrada", P("quebrado.json"), "-o", P("n.slpj")}, "JSON inválido ("},
      {{"nova", "--entrada", P("itens.json"), "-o", P("n.slpj")}, "\"itens\" deve ser uma lista"},
      {{"nova", "--entrada", P("cabecalho.json"), "-o", P("n.slpj")},
       "\"cabecalho\" deve ser um objeto"},
      {{"nova", "--entrada", P("preco.json"), "-o", P("n.slpj")},
       "campo \"PrecoVentilador\" não pode ser informado"},
      {{"selecionar", "--vazao", "1000", "--pressao", "10", "--temperatura", "-300"},
       "--temperatura: a temperatura está abaixo do zero absoluto"},
      {{"grafico", "--modelo", "RLS", "--tamanho", "-5", "-o", P("g.png")},
       "--tamanho deve ser o diâmetro em mm"},
      {{"grafico", "--modelo", "RLS", "--tamanho", "500", "--largura", "100000", "-o", P("g.png")},
       "--largura e --altura devem estar entre 50 e 10000 pixels"},
      {{"catalogo-pdf", "--tamanho", "500"}, "informe --modelo"},
  };
  for (const auto& c : casos) {
    const auto r = ExecutarCli(c.Argumentos + QStringList{"--pasta", SELECAO_PASTA_PROGRAMA});
    EXPECT_NE(r.Codigo, 0) << c.Mensagem;
    EXPECT_TRUE(QString::fromUtf8(r.Erro).contains(QString::fromUtf8(c.Mensagem)))
        << r.Erro.toStdString();
    EXPECT_FALSE(QString::fromUtf8(r.Erro).contains("no error occurred"));
  }
  EXPECT_FALSE(fs::exists(pasta / "n.slpj"));
  EXPECT_FALSE(fs::exists(pasta / "g.png"));
}

// A damaged index is named in the message (SQLite's own text names no file).
TEST_F(CliSelecao, IndiceDanificadoNomeadoNaMensagem) {
  fs::create_directories(pasta / "dados");
  Escrever(pasta / "dados/ped.flg", "");
  Escrever(pasta / "dados/pedidos.db", std::string(4096, 'x'));
  const auto r = ExecutarCli({"propostas", "--pasta", Pasta()});
  EXPECT_EQ(r.Codigo, 1);
  EXPECT_TRUE(r.Erro.contains(QString::fromStdString(pasta / "dados/pedidos.db").toUtf8()))
      << r.Erro.toStdString();
}

}  // namespace
