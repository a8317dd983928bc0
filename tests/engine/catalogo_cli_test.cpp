// selecao-cli catalogo on the build's program folder and on an empty one.

#include <gtest/gtest.h>

#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

#include "support/pasta_temporaria.h"

namespace selecao {
namespace {

struct Resultado {
  int Status;
  std::vector<std::string> Linhas;
};

// Standard output alone, or together with standard error (where Qt may add
// notices of its own).
Resultado Rodar(const std::string& pasta, bool comErros) {
  const std::string comando = std::string("\"") + SELECAO_CLI + "\" catalogo --pasta \"" + pasta +
                              (comErros ? "\" 2>&1" : "\" 2>/dev/null");
  FILE* f = popen(comando.c_str(), "r");
  std::string saida;
  char bloco[4096];
  while (const std::size_t n = std::fread(bloco, 1, sizeof bloco, f)) saida.append(bloco, n);
  const int status = pclose(f);
  Resultado r{WIFEXITED(status) ? WEXITSTATUS(status) : -1, {}};
  std::istringstream linhas(saida);
  for (std::string l; std::getline(linhas, l);) r.Linhas.push_back(l);
  return r;
}

const std::string* LinhaDoModelo(const Resultado& r, const std::string& nome) {
  for (const auto& l : r.Linhas)
    if (l.rfind(nome + " ", 0) == 0) return &l;
  return nullptr;
}

TEST(CatalogoCli, ListaOsModelosOferecidosComSeusTamanhos) {
  const Resultado r = Rodar(SELECAO_PASTA_PROGRAMA, false);
  ASSERT_EQ(r.Status, 0);
  EXPECT_EQ(r.Linhas.size(), 28u);
  const std::string* hvb = LinhaDoModelo(r, "HVB");
  ASSERT_NE(hvb, nullptr);
  EXPECT_NE(hvb->find("Axial pás ajustáveis"), std::string::npos);
  EXPECT_NE(hvb->find("900 1000 1120"), std::string::npos);
  EXPECT_EQ(hvb->find("2240"), std::string::npos);  // listed but not offered
  const std::string* pdi = LinhaDoModelo(r, "PDI");
  ASSERT_NE(pdi, nullptr);
  EXPECT_NE(pdi->find("31 35 40"), std::string::npos);
  const std::string* rle = LinhaDoModelo(r, "RLE");
  ASSERT_NE(rle, nullptr);
  EXPECT_NE(rle->find("(sem botão)"), std::string::npos);
  EXPECT_EQ(LinhaDoModelo(r, "HVB6"), nullptr);  // hidden records are not listed
}

TEST(CatalogoCli, PastaSemCatalogoNomeiaOsArquivosAusentes) {
  teste::PastaTemporaria pasta;
  const Resultado r = Rodar(pasta.Caminho(), true);
  EXPECT_EQ(r.Status, 1);
  bool mensagem = false, nomeado = false;
  for (const auto& l : r.Linhas) {
    mensagem = mensagem || l.rfind("Um ou mais arquivos necessários estão ausentes.", 0) == 0;
    nomeado = nomeado || l.rfind("modelos.dat", 0) == 0;
  }
  EXPECT_TRUE(mensagem);
  EXPECT_TRUE(nomeado);
}

}  // namespace
}  // namespace selecao
