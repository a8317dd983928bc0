// selecao-cli folha-dados and proposta on a selection file written here.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "documentos_apoio.h"
#include "engine/formatacao.h"
#include "engine/indice_energia.h"
#include "selection/arquivo_selecao.h"

namespace selecao {
namespace {

using namespace teste;
namespace fs = std::filesystem;

class ComandoDocumentos : public ::testing::Test {
 protected:
  ProgramaDocumentos t;
  std::string slpj;

  void SetUp() override {
    TSelecao& s = t.P->Selecao;
    s.DefinirNumItens(7);
    for (int i = 1; i <= 7; ++i) {
      s.Item(i) = ItemCalculado(i - 1);
      s.Item(i).Modelo = "RLS";
    }
    s.Cabecalho.NumItens = 7;
    fs::create_directories(t.Pasta / "sel");
    slpj = t.Pasta / "sel/obra.slpj";
    std::ofstream(slpj, std::ios::binary) << BytesSelecao(s);
  }
  // selecao-cli on this program folder.
  Execucao Cli(const QStringList& argumentos) const {
    return ExecutarCli(argumentos + QStringList{"--pasta", Pasta()},
                       {.Ambiente = Variavel("QT_QPA_PLATFORM", "offscreen")});
  }
  // A document command, which opens no viewer.
  Execucao Documento(const QStringList& argumentos) const {
    return Cli(argumentos + QStringList{"--nao-abrir"});
  }
  QString Pasta() const { return QString::fromStdString(t.Pasta.Caminho()); }
  QString P(const std::string& nome) const { return QString::fromStdString(t.Pasta / nome); }
};

// A damaged picture (the logo cut short) ends the document commands with the file's
// name: exit 1, no PDF, no abort.
TEST_F(ComandoDocumentos, ImagemDanificadaFalhaSemGravar) {
  const std::string logo = t.Pasta / "doc/brisatech.png";
  const auto bytes = LerBytes(logo);
  GravarBytes(logo, {bytes.begin(), bytes.begin() + static_cast<long>(bytes.size() / 2)});
  for (const std::string comando : {"proposta", "folha-dados"}) {
    const std::string pdf = t.Pasta / (comando + ".pdf");
    const Execucao r = Documento({QString::fromStdString(comando), QString::fromStdString(slpj),
                                  "-o", QString::fromStdString(pdf)});
    EXPECT_EQ(r.Codigo, 1) << comando << ": " << r;
    EXPECT_NE(r.TextoErro().find("Não foi possível ler a imagem " + logo), std::string::npos) << r;
    EXPECT_FALSE(fs::exists(pdf)) << comando;
  }
}

// Charts that cannot be written (a file where the temp folder should be) fail the
// datasheet with a message: no PDF without its charts.
TEST_F(ComandoDocumentos, GraficosQueNaoPodemSerGravadosFalham) {
  // A selection whose item carries a catalogue fan, so that its page has a chart.
  const QString real = P("sel/real.slpj");
  std::ofstream(t.Pasta / "sel/real.json")
      << R"({"cabecalho": {"Obra": "X"}, "itens": [{"Vazao": 10000, "PressaoEstatica": 50}]})";
  const Execucao nova =
      ExecutarCli({"nova", "--entrada", P("sel/real.json"), "-o", real, "--pasta", Pasta()});
  ASSERT_EQ(nova.Codigo, 0) << nova;
  const Execucao selecionar =
      Cli({"selecionar", "--arquivo", real, "--item", "1", "--modelo", "RLS"});
  ASSERT_EQ(selecionar.Codigo, 0) << selecionar;
  fs::remove_all(t.Pasta / "temp");
  std::ofstream(t.Pasta / "temp") << "x";
  const std::string pdf = t.Pasta / "fd.pdf";
  const Execucao r = Documento({"folha-dados", real, "-o", QString::fromStdString(pdf)});
  EXPECT_EQ(r.Codigo, 1) << r;
  EXPECT_NE(r.TextoErro().find("Não foi possível gravar"), std::string::npos) << r;
  EXPECT_FALSE(fs::exists(pdf));
}

// A fan accepted at a new speed prints its power at 20 °C at that speed: with the
// lighter air of the duty (1.10 kg/m³) it is above the operating power, in the ratio of
// the densities.
TEST_F(ComandoDocumentos, PotenciaA20CNaNovaRotacao) {
  const QString sel = P("sel/rot.slpj");
  std::ofstream(t.Pasta / "sel/rot.json") << R"({"cabecalho": {"Obra": "X"},
    "itens": [{"Vazao": 9000, "PressaoEstatica": 40, "Densidade": 1.10}]})";
  const Execucao nova = Cli({"nova", "--entrada", P("sel/rot.json"), "-o", sel});
  ASSERT_EQ(nova.Codigo, 0) << nova;
  const Execucao selecionar = Cli({"selecionar", "--arquivo", sel, "--item", "1", "--modelo", "RLS",
                                   "--candidato", "2", "--rotacao", "1550"});
  ASSERT_EQ(selecionar.Codigo, 0) << selecionar;
  const std::string pdf = t.Pasta / "rot.pdf";
  const Execucao folha = Documento({"folha-dados", sel, "-o", QString::fromStdString(pdf)});
  ASSERT_EQ(folha.Codigo, 0) << folha;
  const std::string texto = TextoPdf(pdf);
  const auto valor = [&texto](const std::string& rotulo) {
    const std::string linha = LinhaCom(texto, rotulo);
    const auto p = linha.find(rotulo);
    return p == std::string::npos ? -1.0 : NumeroNoInicio(linha.substr(p + rotulo.size()));
  };
  EXPECT_NE(LinhaCom(texto, "Rotação").find("1550"), std::string::npos) << texto;
  const double op = valor("Potência abs op"), a20 = valor("Potência abs a 20°C");
  ASSERT_GT(op, 0) << texto;
  EXPECT_GT(a20, op);
  EXPECT_NEAR(a20, op * 1.2 / 1.10, 0.15);
}

// The datasheet closes the operating point's rows with the accepted fan's energy
// index, on the same single page as before.
TEST_F(ComandoDocumentos, FolhaDeDadosMostraOFei) {
  const QString sel = P("sel/fei.slpj");
  std::ofstream(t.Pasta / "sel/fei.json")
      << R"({"cabecalho": {"Obra": "X"}, "itens": [{"Vazao": 12000, "PressaoEstatica": 60}]})";
  ASSERT_EQ(Cli({"nova", "--entrada", P("sel/fei.json"), "-o", sel}).Codigo, 0);
  const Execucao selecionar =
      Cli({"selecionar", "--arquivo", sel, "--item", "1", "--modelo", "RLS", "--candidato", "1"});
  ASSERT_EQ(selecionar.Codigo, 0) << selecionar;
  const auto bytes = LerBytes(sel.toStdString());
  ConteudoSelecao lida;
  ASSERT_FALSE(ExaminarSelecao(std::string(bytes.begin(), bytes.end()), "fei.slpj", lida));
  const TItem& item = lida.Itens.at(0);
  const double fei = EnergiaDoCandidato(item).Fei;
  ASSERT_GT(fei, 0);

  const std::string pdf = t.Pasta / "fei.pdf";
  const Execucao folha = Documento({"folha-dados", sel, "-o", QString::fromStdString(pdf)});
  ASSERT_EQ(folha.Codigo, 0) << folha;
  EXPECT_EQ(ProblemasPdf(pdf), "");
  EXPECT_EQ(PaginasPdf(pdf), 1);
  const std::string texto = TextoPdf(pdf);
  const std::string linha = LinhaCom(texto, "FEI (AMCA 208)");
  ASSERT_FALSE(linha.empty()) << texto;
  EXPECT_NEAR(NumeroNoInicio(linha.substr(linha.find(")") + 1)), fei, 0.005) << linha;
  // It comes after the last of the existing rows.
  EXPECT_GT(texto.find("FEI (AMCA 208)"), texto.find("Motor sugerido")) << texto;
  GuardarCopia(pdf, "folha_fei.pdf");
}

TEST_F(ComandoDocumentos, PropostaDeSeteItensEmDuasPaginas) {
  const Execucao r = Documento({"proposta", QString::fromStdString(slpj), "--precos"});
  ASSERT_EQ(r.Codigo, 0) << r;
  const std::string pdf = t.Pasta / "sel/proposta.pdf";
  EXPECT_EQ(ProblemasPdf(pdf), "");
  EXPECT_EQ(PaginasPdf(pdf), 2);
  const std::string texto = TextoPdf(pdf);
  EXPECT_NE(texto.find("Pág. 1/2"), std::string::npos);
  EXPECT_NE(LinhaCom(texto, "Ventilador ").find("12.346,00"), std::string::npos) << texto;
  EXPECT_NE(texto.find("Frigorífico Serra Azul"), std::string::npos);
}

TEST_F(ComandoDocumentos, FolhaDeDadosDosItensPedidos) {
  const std::string pdf = t.Pasta / "fd.pdf";
  const Execucao r = Documento({"folha-dados", QString::fromStdString(slpj), "--itens", "2,5",
                                "--std", "-o", QString::fromStdString(pdf)});
  ASSERT_EQ(r.Codigo, 0) << r;
  EXPECT_EQ(PaginasPdf(pdf), 2);
  const std::string texto = TextoPdf(pdf);
  EXPECT_NE(texto.find("EX-101"), std::string::npos);
  EXPECT_NE(texto.find("EX-104"), std::string::npos);
  EXPECT_EQ(texto.find("EX-100"), std::string::npos);
  EXPECT_NE(texto.find("Pressão estática std"), std::string::npos);

  const Execucao erro = Documento({"folha-dados", QString::fromStdString(slpj), "--itens", "9"});
  EXPECT_EQ(erro.Codigo, 2) << erro;
}

// A script names the items to print: an uncalculated item elsewhere in the selection
// does not stop it, while without --itens the question is answered No off a terminal.
TEST_F(ComandoDocumentos, ItensPedidosDispensamAPerguntaDosNaoCalculados) {
  TSelecao& s = t.P->Selecao;
  s.Item(7).Estado = kItemValidado;
  std::ofstream(slpj, std::ios::binary | std::ios::trunc) << BytesSelecao(s);
  const std::string pdf = t.Pasta / "fd.pdf";

  const Execucao recusa =
      Documento({"folha-dados", QString::fromStdString(slpj), "-o", QString::fromStdString(pdf)});
  EXPECT_GT(recusa.Codigo, 0) << recusa;
  EXPECT_FALSE(fs::exists(pdf));

  const Execucao r = Documento({"folha-dados", QString::fromStdString(slpj), "--itens", "1,3", "-o",
                                QString::fromStdString(pdf)});
  ASSERT_EQ(r.Codigo, 0) << r;
  EXPECT_EQ(PaginasPdf(pdf), 2);
}

}  // namespace
}  // namespace selecao
