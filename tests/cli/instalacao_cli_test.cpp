// What selecao-cli says about itself: --version with the data version of the
// program folder, and nothing on standard error but its own messages when run
// outside a login session (no XDG_RUNTIME_DIR, as in CI jobs and cron).

#include <gtest/gtest.h>

#include <QDateTime>
#include <QFile>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "support/execucao.h"
#include "support/pasta_temporaria.h"

namespace selecao {
namespace {

namespace fs = std::filesystem;

std::vector<std::string> Linhas(const QByteArray& texto) {
  std::vector<std::string> linhas;
  std::istringstream fluxo(texto.toStdString());
  for (std::string l; std::getline(fluxo, l);) linhas.push_back(l);
  return linhas;
}

TEST(VersaoCli, VersaoDoProgramaEDosDadosDaPasta) {
  teste::PastaTemporaria pasta;
  std::ofstream(pasta / "tipo.txt", std::ios::binary) << "Brisatech\r\n2031.07\r\n";
  fs::create_directories(pasta / "dados");
  std::ofstream(pasta / "dados/dd.dat") << "x";
  QFile dd(QString::fromStdString(pasta / "dados/dd.dat"));
  ASSERT_TRUE(dd.open(QIODevice::ReadWrite));
  ASSERT_TRUE(dd.setFileTime(QDateTime(QDate(2031, 7, 4), QTime(12, 0)),
                             QFileDevice::FileModificationTime));
  dd.close();

  const auto r =
      teste::ExecutarCli({"--version", "--pasta", QString::fromStdString(pasta.Caminho())});
  ASSERT_EQ(r.Codigo, 0) << r;
  EXPECT_TRUE(r.Erro.isEmpty()) << r;
  const auto linhas = Linhas(r.Saida);
  ASSERT_EQ(linhas.size(), 2u) << r;
  EXPECT_TRUE(std::regex_match(linhas[0], std::regex(R"(selecao-cli \d+\.\d+\.\d+)"))) << linhas[0];
  EXPECT_EQ(linhas[1], "Dados 2031.07 de 04/07/2031 (" + pasta.Caminho() + ")");
}

TEST(VersaoCli, PastaSemCatalogoDizQueOsDadosFaltam) {
  teste::PastaTemporaria pasta;
  const auto r =
      teste::ExecutarCli({"--version", "--pasta", QString::fromStdString(pasta.Caminho())});
  ASSERT_EQ(r.Codigo, 0) << r;
  const auto linhas = Linhas(r.Saida);
  ASSERT_EQ(linhas.size(), 2u) << r;
  EXPECT_EQ(linhas[1], "Dados ausentes (" + pasta / "tipo.txt" + ")");
}

// Qt's fallback runtime folder is made private in the temporary folder, and Qt
// has nothing to say about it.
TEST(SaidaErroCli, SemSessaoSoAsMensagensDoProprioPrograma) {
  teste::PastaTemporaria temporaria;
  teste::OpcoesExecucao opcoes;
  opcoes.Ambiente = teste::Variavel("XDG_RUNTIME_DIR", "");
  opcoes.Ambiente.insert("TMPDIR", QString::fromStdString(temporaria.Caminho()));
  for (const QStringList& argumentos :
       {QStringList{"catalogo", "--pasta", SELECAO_PASTA_PROGRAMA}, QStringList{"--version"}}) {
    const auto r = teste::ExecutarCli(argumentos, opcoes);
    EXPECT_EQ(r.Codigo, 0) << r;
    EXPECT_FALSE(r.Saida.isEmpty()) << r;
    EXPECT_EQ(r.TextoErro(), "") << argumentos.join(' ').toStdString();
  }
  std::vector<fs::path> pastas;
  for (const auto& e : fs::directory_iterator(temporaria.Caminho())) pastas.push_back(e.path());
  ASSERT_EQ(pastas.size(), 1u);
  EXPECT_EQ(pastas[0].filename().string().rfind("runtime-", 0), 0u) << pastas[0];
  EXPECT_EQ(fs::status(pastas[0]).permissions() & fs::perms::all, fs::perms::owner_all);
}

}  // namespace
}  // namespace selecao
