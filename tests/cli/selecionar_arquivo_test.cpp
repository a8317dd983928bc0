// selecao-cli from duty points to a customer's PDFs without the window: nova, selecionar
// --arquivo --item (the candidate accepted into the item), dump, folha-dados, proposta.

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "support/pasta_temporaria.h"

namespace {

namespace fs = std::filesystem;
using selecao::teste::PastaTemporaria;

struct Resultado {
  int codigo;
  QByteArray saida;
  QByteArray erro;
};

std::string Ler(const std::string& arquivo) {
  std::ifstream f(arquivo, std::ios::binary);
  std::ostringstream s;
  s << f.rdbuf();
  return s.str();
}

// The output of a shell command and its exit status.
std::pair<std::string, int> Shell(const std::string& comando) {
  std::string saida;
  FILE* p = popen((comando + " 2>&1").c_str(), "r");
  if (!p) return {"", -1};
  std::array<char, 4096> bloco;
  while (std::fgets(bloco.data(), bloco.size(), p)) saida += bloco.data();
  const int s = pclose(p);
  return {saida, WIFEXITED(s) ? WEXITSTATUS(s) : -1};
}

class SelecionarArquivo : public ::testing::Test {
 protected:
  void SetUp() override {
    // A program folder of its own on the build's generated catalogue.
    const std::string gerada = SELECAO_PASTA_PROGRAMA;
    for (const char* d : {"dados", "dim", "imagens", "fonts"})
      fs::create_directory_symlink(gerada + "/" + d, pasta / d);
    fs::copy_file(gerada + "/tipo.txt", pasta / "tipo.txt");
    std::ofstream(pasta / "d.json") << R"({
      "cabecalho": {"Cliente": "Frigorífico Serra Azul", "Obra": "Câmara 3"},
      "itens": [
        {"Ref": "EX-01", "Vazao": 10000, "PressaoEstatica": 50, "Temperatura": 20},
        {"Ref": "EX-02", "Vazao": 20000, "PressaoEstatica": 80, "Quantidade": 2},
        {"Ref": "EX-03", "Vazao": 5000, "PressaoEstatica": 30}
      ]})";
    const auto nova = Cli({"nova", "--entrada", P("d.json"), "-o", P("s.slpj")});
    ASSERT_EQ(nova.codigo, 0) << nova.erro.toStdString();
  }
  Resultado Cli(QStringList argumentos) const {
    argumentos << "--pasta" << QString::fromStdString(pasta.Caminho());
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_QPA_PLATFORM", "offscreen");
    p.setProcessEnvironment(env);
    p.start(SELECAO_CLI, argumentos);
    p.closeWriteChannel();
    p.waitForFinished(120000);
    return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1,
            p.readAllStandardOutput(), p.readAllStandardError()};
  }
  QString P(const std::string& nome) const { return QString::fromStdString(pasta / nome); }
  QJsonArray Itens() const {
    const auto dump = Cli({"dump", P("s.slpj")});
    EXPECT_EQ(dump.codigo, 0) << dump.erro.toStdString();
    return QJsonDocument::fromJson(dump.saida).object()["itens"].toArray();
  }
  PastaTemporaria pasta;
};

TEST_F(SelecionarArquivo, DoPontoAoPdfSemJanela) {
  const auto um = Cli({"selecionar", "--arquivo", P("s.slpj"), "--item", "1", "--modelo", "RLS"});
  ASSERT_EQ(um.codigo, 0) << um.erro.toStdString();
  EXPECT_TRUE(um.saida.contains("item 1 = RLS")) << um.saida.toStdString();
  // Without --modelo: the best candidate of the whole catalogue.
  const auto dois = Cli({"selecionar", "--arquivo", P("s.slpj"), "--item", "2"});
  ASSERT_EQ(dois.codigo, 0) << dois.erro.toStdString();
  const auto tres =
      Cli({"selecionar", "--arquivo", P("s.slpj"), "--item", "3", "--modelo", "RLS"});
  ASSERT_EQ(tres.codigo, 0) << tres.erro.toStdString();

  const QJsonArray itens = Itens();
  ASSERT_EQ(itens.size(), 3);
  QStringList modelos;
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
  EXPECT_EQ(itens[1].toObject()["Quantidade"].toInt(), 2);
  EXPECT_DOUBLE_EQ(itens[1].toObject()["Vazao"].toDouble(), 20000);

  const auto folha = Cli({"folha-dados", P("s.slpj"), "-o", P("fd.pdf"), "--nao-abrir"});
  ASSERT_EQ(folha.codigo, 0) << folha.erro.toStdString();
  const auto proposta = Cli({"proposta", P("s.slpj"), "-o", P("pr.pdf"), "--nao-abrir"});
  ASSERT_EQ(proposta.codigo, 0) << proposta.erro.toStdString();
  for (const char* pdf : {"fd.pdf", "pr.pdf"}) {
    const std::string arquivo = pasta / pdf;
    EXPECT_EQ(Shell("qpdf --check '" + arquivo + "'").second, 0) << pdf;
    const std::string texto = Shell("pdftotext -layout '" + arquivo + "' -").first;
    for (const QString& m : modelos)
      EXPECT_NE(texto.find(m.toStdString()), std::string::npos) << pdf << ": " << m.toStdString();
  }
}

TEST_F(SelecionarArquivo, CandidatoEPontoDasOpcoes) {
  const auto r = Cli({"selecionar", "--arquivo", P("s.slpj"), "--item", "3", "--modelo", "RLS",
                      "--vazao", "6000", "--pressao", "40", "--candidato", "2"});
  ASSERT_EQ(r.codigo, 0) << r.erro.toStdString();
  const QJsonObject it = Itens()[2].toObject();
  EXPECT_EQ(it["Estado"].toInt(), 5);
  EXPECT_DOUBLE_EQ(it["Vazao"].toDouble(), 6000);
  EXPECT_EQ(it["Ref"].toString(), "EX-03");
}

TEST_F(SelecionarArquivo, FalhasDeixamOArquivoIntacto) {
  const std::string antes = Ler(pasta / "s.slpj");
  const QStringList casos[] = {
      {"--item", "4"},                                    // out of range
      {"--item", "0"},                                    // not an item number
      {"--item", "1", "--modelo", "RLS", "--candidato", "500"},  // no such candidate
      {"--item", "1", "--modelo", "RLS", "--vazao", "9000000", "--pressao", "5000"},  // none
      {"--item", "1", "--modelo", "NAOHA"},               // unknown model
      {"--item", "1", "--vazao", "abc", "--pressao", "50"},  // bad duty value
      {"--item", "1", "--arranjo", "9"},                  // bad arrangement
  };
  for (const QStringList& c : casos) {
    const auto r = Cli(QStringList{"selecionar", "--arquivo", P("s.slpj")} + c);
    EXPECT_NE(r.codigo, 0) << c.join(' ').toStdString();
    EXPECT_FALSE(r.erro.trimmed().isEmpty()) << c.join(' ').toStdString();
    EXPECT_EQ(Ler(pasta / "s.slpj"), antes) << c.join(' ').toStdString();
  }
  const auto ausente = Cli({"selecionar", "--arquivo", P("nao-ha.slpj"), "--item", "1"});
  EXPECT_NE(ausente.codigo, 0);
  EXPECT_FALSE(ausente.erro.trimmed().isEmpty());
  EXPECT_FALSE(fs::exists(pasta / "nao-ha.slpj"));
}

}  // namespace
