// selecao-cli folha-dados and proposta on a selection file written here.

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <filesystem>
#include <fstream>

#include "documentos_apoio.h"
#include "selection/arquivo_selecao.h"

namespace selecao {
namespace {

using namespace teste;
namespace fs = std::filesystem;

class ComandoDocumentos : public ::testing::Test {
 protected:
  ProgramaTeste t;
  std::string slpj;

  void SetUp() override {
    const std::string gerada = SELECAO_PASTA_PROGRAMA;
    for (const char* d : {"dados", "dim", "imagens", "fonts"})
      fs::create_directory_symlink(gerada + "/" + d, t.Pasta / d);
    fs::copy_file(gerada + "/tipo.txt", t.Pasta / "tipo.txt");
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
  std::pair<std::string, int> Cli(const std::string& argumentos) {
    return ExecutarComando(std::string("QT_QPA_PLATFORM=offscreen ") + SELECAO_CLI + " " +
                           argumentos + " --pasta '" + t.Pasta.Caminho() + "' --nao-abrir");
  }
};

bool SaiuCom(int status, int codigo) { return WIFEXITED(status) && WEXITSTATUS(status) == codigo; }

// A damaged picture (the logo cut short) ends the document commands with the file's
// name: exit 1, no PDF, no abort.
TEST_F(ComandoDocumentos, ImagemDanificadaFalhaSemGravar) {
  const std::string logo = t.Pasta / "doc/brisatech.png";
  const auto bytes = LerBytes(logo);
  GravarBytes(logo, {bytes.begin(), bytes.begin() + static_cast<long>(bytes.size() / 2)});
  for (const std::string comando : {"proposta", "folha-dados"}) {
    const std::string pdf = t.Pasta / (comando + ".pdf");
    const auto [saida, status] = Cli(comando + " '" + slpj + "' -o '" + pdf + "'");
    EXPECT_TRUE(SaiuCom(status, 1)) << comando << ": " << status << "\n" << saida;
    EXPECT_NE(saida.find("Não foi possível ler a imagem " + logo), std::string::npos) << saida;
    EXPECT_FALSE(fs::exists(pdf)) << comando;
  }
}

// Charts that cannot be written (a file where the temp folder should be) fail the
// datasheet with a message: no PDF without its charts.
TEST_F(ComandoDocumentos, GraficosQueNaoPodemSerGravadosFalham) {
  // A selection whose item carries a catalogue fan, so that its page has a chart.
  const std::string real = t.Pasta / "sel/real.slpj";
  std::ofstream(t.Pasta / "sel/real.json")
      << R"({"cabecalho": {"Obra": "X"}, "itens": [{"Vazao": 10000, "PressaoEstatica": 50}]})";
  ASSERT_EQ(
      ExecutarComando(std::string(SELECAO_CLI) + " nova --entrada '" + (t.Pasta / "sel/real.json") +
                      "' -o '" + real + "' --pasta '" + t.Pasta.Caminho() + "'")
          .second,
      0);
  const auto [s1, c1] = ExecutarComando(std::string("QT_QPA_PLATFORM=offscreen ") + SELECAO_CLI +
                                        " selecionar --arquivo '" + real + "' --item 1 --modelo " +
                                        "RLS --pasta '" + t.Pasta.Caminho() + "'");
  ASSERT_EQ(c1, 0) << s1;
  fs::remove_all(t.Pasta / "temp");
  std::ofstream(t.Pasta / "temp") << "x";
  const std::string pdf = t.Pasta / "fd.pdf";
  const auto [saida, status] = Cli("folha-dados '" + real + "' -o '" + pdf + "'");
  EXPECT_TRUE(SaiuCom(status, 1)) << status << "\n" << saida;
  EXPECT_NE(saida.find("Não foi possível gravar"), std::string::npos) << saida;
  EXPECT_FALSE(fs::exists(pdf));
}

// A fan accepted at a new speed prints its power at 20 °C at that speed: with the
// lighter air of the duty (1.10 kg/m³) it is above the operating power, in the ratio of
// the densities.
TEST_F(ComandoDocumentos, PotenciaA20CNaNovaRotacao) {
  const std::string sel = t.Pasta / "sel/rot.slpj";
  std::ofstream(t.Pasta / "sel/rot.json") << R"({"cabecalho": {"Obra": "X"},
    "itens": [{"Vazao": 9000, "PressaoEstatica": 40, "Densidade": 1.10}]})";
  const std::string cli = std::string("QT_QPA_PLATFORM=offscreen ") + SELECAO_CLI;
  const std::string pasta = " --pasta '" + t.Pasta.Caminho() + "'";
  ASSERT_EQ(ExecutarComando(cli + " nova --entrada '" + (t.Pasta / "sel/rot.json") + "' -o '" +
                            sel + "'" + pasta)
                .second,
            0);
  const auto [s1, c1] =
      ExecutarComando(cli + " selecionar --arquivo '" + sel +
                      "' --item 1 --modelo RLS --candidato 2 --rotacao 1550" + pasta);
  ASSERT_EQ(c1, 0) << s1;
  const std::string pdf = t.Pasta / "rot.pdf";
  ASSERT_EQ(Cli("folha-dados '" + sel + "' -o '" + pdf + "'").second, 0);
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

TEST_F(ComandoDocumentos, PropostaDeSeteItensEmDuasPaginas) {
  const auto [saida, codigo] = Cli("proposta '" + slpj + "' --precos");
  ASSERT_EQ(codigo, 0) << saida;
  const std::string pdf = t.Pasta / "sel/proposta.pdf";
  EXPECT_EQ(ExecutarComando("qpdf --check '" + pdf + "'").second, 0);
  EXPECT_EQ(PaginasPdf(pdf), 2);
  const std::string texto = TextoPdf(pdf);
  EXPECT_NE(texto.find("Pág. 1/2"), std::string::npos);
  EXPECT_NE(LinhaCom(texto, "Ventilador ").find("12.346,00"), std::string::npos) << texto;
  EXPECT_NE(texto.find("Frigorífico Serra Azul"), std::string::npos);
}

TEST_F(ComandoDocumentos, FolhaDeDadosDosItensPedidos) {
  const std::string pdf = t.Pasta / "fd.pdf";
  const auto [saida, codigo] = Cli("folha-dados '" + slpj + "' --itens 2,5 --std -o '" + pdf + "'");
  ASSERT_EQ(codigo, 0) << saida;
  EXPECT_EQ(PaginasPdf(pdf), 2);
  const std::string texto = TextoPdf(pdf);
  EXPECT_NE(texto.find("EX-101"), std::string::npos);
  EXPECT_NE(texto.find("EX-104"), std::string::npos);
  EXPECT_EQ(texto.find("EX-100"), std::string::npos);
  EXPECT_NE(texto.find("Pressão estática std"), std::string::npos);

  const auto [erro, codigoErro] = Cli("folha-dados '" + slpj + "' --itens 9");
  EXPECT_EQ(codigoErro >> 8, 2) << erro;
}

// A script names the items to print: an uncalculated item elsewhere in the selection
// does not stop it, while without --itens the question is answered No off a terminal.
TEST_F(ComandoDocumentos, ItensPedidosDispensamAPerguntaDosNaoCalculados) {
  TSelecao& s = t.P->Selecao;
  s.Item(7).Estado = kItemValidado;
  std::ofstream(slpj, std::ios::binary | std::ios::trunc) << BytesSelecao(s);
  const std::string pdf = t.Pasta / "fd.pdf";

  const auto [recusa, codigoRecusa] = Cli("folha-dados '" + slpj + "' -o '" + pdf + "'");
  EXPECT_NE(codigoRecusa, 0) << recusa;
  EXPECT_FALSE(fs::exists(pdf));

  const auto [saida, codigo] = Cli("folha-dados '" + slpj + "' --itens 1,3 -o '" + pdf + "'");
  ASSERT_EQ(codigo, 0) << saida;
  EXPECT_EQ(PaginasPdf(pdf), 2);
}

}  // namespace
}  // namespace selecao
