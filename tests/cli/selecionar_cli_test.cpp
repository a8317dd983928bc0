// selecao-cli selecionar on the build's program folder.

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <string>

namespace {

struct Resultado {
  int Status;
  std::string Saida;
};

Resultado Executar(const std::string& argumentos) {
  const std::string comando = std::string("\"") + SELECAO_CLI + "\" selecionar --pasta \"" +
                              SELECAO_PASTA_PROGRAMA + "\" " + argumentos + " 2>/dev/null";
  Resultado r{-1, {}};
  FILE* f = popen(comando.c_str(), "r");
  if (!f) return r;
  std::array<char, 4096> buf;
  while (std::fgets(buf.data(), buf.size(), f)) r.Saida += buf.data();
  const int s = pclose(f);
  r.Status = WIFEXITED(s) ? WEXITSTATUS(s) : -1;
  return r;
}

TEST(SelecionarCli, EntradaInvalidaFalhaSemSaida) {
  for (const char* args :
       {"--vazao abc --pressao 50", "--pressao 50", "--vazao 0 --pressao 50",
        "--vazao 100 --pressao -1", "--vazao 100 --pressao 10 --densidade 10",
        "--vazao 100 --pressao 10 --modelo NAOHA", "--vazao 100 --pressao 10 --distancia 4"}) {
    const Resultado r = Executar(args);
    EXPECT_NE(r.Status, 0) << args;
    EXPECT_TRUE(r.Saida.empty()) << args;
  }
}

TEST(SelecionarCli, ModeloMostraAsLinhasDaGrade) {
  const Resultado r = Executar("--vazao 10000 --pressao 50 --modelo RLS");
  ASSERT_EQ(r.Status, 0);
  for (const char* linha :
       {"Vazão", "Vd", "RPM", "Rend", "PAbs.op", "PAbs.std", "Motor", "LpA 1 m"})
    EXPECT_NE(r.Saida.find(std::string("\n") + linha), std::string::npos) << linha;
}

TEST(SelecionarCli, JsonTrazOsRegistrosDosCandidatos) {
  const Resultado r = Executar("--vazao 10000 --pressao 50 --modelo RLS --formato json");
  ASSERT_EQ(r.Status, 0);
  EXPECT_NE(r.Saida.find("\"Ponto1\""), std::string::npos);
  EXPECT_NE(r.Saida.find("\"Ruido\""), std::string::npos);
  EXPECT_NE(r.Saida.find("\"LpDistancia\""), std::string::npos);
}

TEST(SelecionarCli, CatalogoInteiro) {
  const Resultado r = Executar("--vazao 10000 --pressao 50 --formato csv");
  ASSERT_EQ(r.Status, 0);
  EXPECT_EQ(r.Saida.rfind("Modelo,Tamanho,Vazão", 0), 0u);
  EXPECT_GT(std::count(r.Saida.begin(), r.Saida.end(), '\n'), 20);
}

}  // namespace
