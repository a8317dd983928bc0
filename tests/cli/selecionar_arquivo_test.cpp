// selecao-cli from duty points to a customer's PDFs without the window: nova, selecionar
// --arquivo --item (the candidate accepted into the item), dump, folha-dados, proposta.

#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "support/execucao.h"
#include "support/leitura_pdf.h"
#include "support/pasta_temporaria.h"
#include "support/programa_teste.h"

namespace {

namespace fs = std::filesystem;
using selecao::teste::PastaTemporaria;

// Reads the whole file byte for byte, so FalhasDeixamOArquivoIntacto can compare the selection
// file before and after a failing command.
std::string Ler(const std::string& arquivo) {
  std::ifstream f(arquivo, std::ios::binary);
  std::ostringstream s;
  s << f.rdbuf();
  return s.str();
}

// Each test gets a fresh copy of the program folder and a three-item selection file built by nova
// from d.json; every command then runs against that copy.
class SelecionarArquivo : public ::testing::Test {
 protected:
  void SetUp() override {
    // A program folder of its own on the build's generated catalogue.
    selecao::teste::CopiarPastaPrograma(pasta);
    // EX-02 carries Quantidade 2 and EX-03 has no Temperatura, so the tests can check that item
    // fields survive selecionar.
    std::ofstream(pasta / "d.json") << R"({
      "cabecalho": {"Cliente": "Frigorífico Serra Azul", "Obra": "Câmara 3"},
      "itens": [
        {"Ref": "EX-01", "Vazao": 10000, "PressaoEstatica": 50, "Temperatura": 20},
        {"Ref": "EX-02", "Vazao": 20000, "PressaoEstatica": 80, "Quantidade": 2},
        {"Ref": "EX-03", "Vazao": 5000, "PressaoEstatica": 30}
      ]})";
    const auto nova = Cli({"nova", "--entrada", P("d.json"), "-o", P("s.slpj")});
    ASSERT_EQ(nova.Codigo, 0) << nova.Erro.toStdString();
  }
  // Appends --pasta after the caller's arguments and sets QT_QPA_PLATFORM to Qt's offscreen
  // platform, so the PDF commands run without a display.
  selecao::teste::Execucao Cli(const QStringList& argumentos) const {
    return selecao::teste::ExecutarCli(
        argumentos + QStringList{"--pasta", QString::fromStdString(pasta.Caminho())},
        {.Ambiente = selecao::teste::Variavel("QT_QPA_PLATFORM", "offscreen")});
  }
  QString P(const std::string& nome) const { return QString::fromStdString(pasta / nome); }
  // Uses EXPECT rather than ASSERT because gtest's ASSERT macros only work in functions returning
  // void; a failed dump then yields an empty array, which the callers' size checks catch.
  QJsonArray Itens() const {
    const auto dump = Cli({"dump", P("s.slpj")});
    EXPECT_EQ(dump.Codigo, 0) << dump.Erro.toStdString();
    return QJsonDocument::fromJson(dump.Saida).object()["itens"].toArray();
  }
  PastaTemporaria pasta;
};

TEST_F(SelecionarArquivo, DoPontoAoPdfSemJanela) {
  // --item numbers start at 1 on the command line, while the dumped "itens" array starts at 0.
  const auto um = Cli({"selecionar", "--arquivo", P("s.slpj"), "--item", "1", "--modelo", "RLS"});
  ASSERT_EQ(um.Codigo, 0) << um.Erro.toStdString();
  EXPECT_TRUE(um.Saida.contains("item 1 = RLS")) << um.Saida.toStdString();
  // Without --modelo: the best candidate of the whole catalogue.
  const auto dois = Cli({"selecionar", "--arquivo", P("s.slpj"), "--item", "2"});
  ASSERT_EQ(dois.Codigo, 0) << dois.Erro.toStdString();
  const auto tres = Cli({"selecionar", "--arquivo", P("s.slpj"), "--item", "3", "--modelo", "RLS"});
  ASSERT_EQ(tres.Codigo, 0) << tres.Erro.toStdString();

  const QJsonArray itens = Itens();
  ASSERT_EQ(itens.size(), 3);
  QStringList modelos;
  // Every item, including the one selected without --modelo, must come back with a model, an
  // arrangement, a motor with power and poles, and accessories.
  for (int i : {0, 1, 2}) {
    const QJsonObject it = itens[i].toObject();
    EXPECT_EQ(it["Estado"].toInt(), 5) << i;
    EXPECT_FALSE(it["Modelo"].toString().isEmpty()) << i;
    EXPECT_GT(it["Arranjo"].toInt(), 0) << i;
    EXPECT_GT(it["PontoFinal"].toObject()["MotorCV"].toDouble(), 0) << i;
    EXPECT_GT(it["PontoFinal"].toObject()["Polos"].toInt(), 0) << i;
    EXPECT_GT(it["NumAcessorios"].toInt(), 0) << i;
    EXPECT_FALSE(it["Acessorios"].toArray().isEmpty()) << i;
    modelos << it["Modelo"].toString();
  }
  EXPECT_EQ(modelos[0], "RLS");
  // The duty and the reference of the item are kept.
  EXPECT_EQ(itens[0].toObject()["Ref"].toString(), "EX-01");
  // Quantidade and Vazao come from d.json and must be untouched by selecionar.
  EXPECT_EQ(itens[1].toObject()["Quantidade"].toInt(), 2);
  EXPECT_DOUBLE_EQ(itens[1].toObject()["Vazao"].toDouble(), 20000);

  const auto folha = Cli({"folha-dados", P("s.slpj"), "-o", P("fd.pdf"), "--nao-abrir"});
  ASSERT_EQ(folha.Codigo, 0) << folha.Erro.toStdString();
  const auto proposta = Cli({"proposta", P("s.slpj"), "-o", P("pr.pdf"), "--nao-abrir"});
  ASSERT_EQ(proposta.Codigo, 0) << proposta.Erro.toStdString();
  // Both PDFs must pass ProblemasPdf with no findings and must mention every chosen model in their
  // text.
  for (const char* pdf : {"fd.pdf", "pr.pdf"}) {
    const std::string arquivo = pasta / pdf;
    EXPECT_EQ(selecao::teste::ProblemasPdf(arquivo), "") << pdf;
    const std::string texto = selecao::teste::TextoPdf(arquivo);
    for (const QString& m : modelos)
      EXPECT_NE(texto.find(m.toStdString()), std::string::npos) << pdf << ": " << m.toStdString();
  }
}

TEST_F(SelecionarArquivo, CandidatoEPontoDasOpcoes) {
  // --vazao 6000 and --pressao 40 override the item's 5000 m³/h and 30 mmCA duty, and --candidato
  // 2 takes the second candidate instead of the first.
  const auto r = Cli({"selecionar", "--arquivo", P("s.slpj"), "--item", "3", "--modelo", "RLS",
                      "--vazao", "6000", "--pressao", "40", "--candidato", "2"});
  ASSERT_EQ(r.Codigo, 0) << r.Erro.toStdString();
  // Index 2 is item 3, the one just selected.
  const QJsonObject it = Itens()[2].toObject();
  EXPECT_EQ(it["Estado"].toInt(), 5);
  EXPECT_DOUBLE_EQ(it["Vazao"].toDouble(), 6000);
  EXPECT_EQ(it["Ref"].toString(), "EX-03");
}

TEST_F(SelecionarArquivo, FalhasDeixamOArquivoIntacto) {
  const std::string antes = Ler(pasta / "s.slpj");
  // Each case must fail on its own, so all but the last two name a valid model or none and a valid
  // duty.
  const QStringList casos[] = {
      {"--item", "4"},                                           // out of range
      {"--item", "0"},                                           // not an item number
      {"--item", "1", "--modelo", "RLS", "--candidato", "500"},  // no such candidate
      {"--item", "1", "--modelo", "RLS", "--vazao", "9000000", "--pressao", "5000"},  // none
      {"--item", "1", "--modelo", "NAOHA"},                  // unknown model
      {"--item", "1", "--vazao", "abc", "--pressao", "50"},  // bad duty value
      {"--item", "1", "--arranjo", "9"},                     // bad arrangement
  };
  for (const QStringList& c : casos) {
    const auto r = Cli(QStringList{"selecionar", "--arquivo", P("s.slpj")} + c);
    // Every failure must exit non-zero, say something on standard error and leave the selection
    // file byte for byte as it was.
    EXPECT_NE(r.Codigo, 0) << c.join(' ').toStdString();
    EXPECT_FALSE(r.Erro.trimmed().isEmpty()) << c.join(' ').toStdString();
    EXPECT_EQ(Ler(pasta / "s.slpj"), antes) << c.join(' ').toStdString();
  }
  const auto ausente = Cli({"selecionar", "--arquivo", P("nao-ha.slpj"), "--item", "1"});
  EXPECT_NE(ausente.Codigo, 0);
  EXPECT_FALSE(ausente.Erro.trimmed().isEmpty());
  // A failing command on a missing file must not create it.
  EXPECT_FALSE(fs::exists(pasta / "nao-ha.slpj"));
}

}  // namespace
