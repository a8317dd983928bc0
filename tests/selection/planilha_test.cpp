// Spreadsheet tables as CSV for a spreadsheet in Portuguese, and the item grid's
// table of a selection.

#include "selection/planilha.h"

#include <gtest/gtest.h>

#include "selection/planilhas_selecao.h"
#include "support/pasta_temporaria.h"

namespace selecao {
namespace {

const std::string kBom = "\xEF\xBB\xBF";

TabelaPlanilha Pequena(const std::string& nome) {
  return {
      nome,
      {"Cliente: A; B"},
      {{"Ref", "", 0}, {"Vazão", "m³/h", 0}, {"Densidade", "kg/m³", 3}},
      {{std::string("V-1"), 12345.6, 1.2}, {std::string("diz \"oi\""), -0.4, std::monostate{}}}};
}

TEST(PlanilhaCsv, BomPontoEVirgulaEVirgulaDecimal) {
  const std::string esperado = kBom +
                               "\"Cliente: A; B\"\r\n"
                               "\r\n"
                               "Ref;Vazão (m³/h);Densidade (kg/m³)\r\n"
                               "V-1;12346;1,200\r\n"
                               "\"diz \"\"oi\"\"\";0;\r\n";
  EXPECT_EQ(TextoCsv({Pequena("Itens")}), esperado);
}

TEST(PlanilhaCsv, VariasTabelasComSeusNomes) {
  const std::string texto = TextoCsv({Pequena("Ponto 1"), Pequena("Ponto 2")});
  ASSERT_EQ(texto.rfind(kBom, 0), 0u);
  EXPECT_EQ(texto.find(kBom, 1), std::string::npos);
  const auto primeira = texto.find("Ponto 1\r\n\"Cliente");
  const auto segunda = texto.find("\r\n\r\nPonto 2\r\n\"Cliente");
  EXPECT_NE(primeira, std::string::npos);
  EXPECT_NE(segunda, std::string::npos);
  EXPECT_LT(primeira, segunda);
}

TEST(PlanilhaCsv, GravadaNoArquivo) {
  teste::PastaTemporaria pasta;
  GravarCsv(pasta / "itens.csv", {Pequena("Itens")});
  const auto bytes = teste::LerBytes(pasta / "itens.csv");
  EXPECT_EQ(std::string(bytes.begin(), bytes.end()), TextoCsv({Pequena("Itens")}));
}

// Items 1 (a duty only) and 2 (a fan selected): the duty columns of both, the fan's
// columns of item 2 from its point in force.
TEST(PlanilhaItens, PontosEVentiladorEmVigor) {
  TSelecao s;
  s.Cabecalho.Id = 123;
  s.Cabecalho.Revisao = 2;
  s.Cabecalho.Obra = "Galpão 3";
  s.ModoAltitude = false;
  s.DefinirNumItens(2);
  TItem& a = s.Item(1);
  a.Ref = "EX-1";
  a.Quantidade = 2;
  a.Vazao = 10000;
  a.PressaoEstatica = 50;
  a.Temperatura = 25;
  a.AltitudePressao = 700;
  a.Densidade = 1.1;
  TItem& b = s.Item(2);
  b = a;
  b.Ref = "EX-2";
  b.Estado = kItemSelecionado;
  b.Modelo = "RLS";
  b.Ponto1.Diametro = 500;
  b.Ponto1.Rotacao = 1000;  // the duty point; the item runs at its point in force
  b.PontoFinal = b.Ponto1;
  b.PontoFinal.Rotacao = 1180;
  b.PontoFinal.Rendimento = 77.5;
  b.PontoFinal.MotorCV = 7.5;
  b.PontoFinal.Polos = 4;

  const TabelaPlanilha t = TabelaItens(s);
  ASSERT_GE(t.Cabecalho.size(), 3u);
  EXPECT_EQ(t.Cabecalho[0], "Proposta: 000123-R2");
  EXPECT_EQ(t.Cabecalho[2], "Obra: Galpão 3");
  ASSERT_EQ(t.Linhas.size(), 2u);
  const auto coluna = [&](const std::string& titulo) {
    for (std::size_t i = 0; i < t.Colunas.size(); ++i)
      if (TituloComUnidade(t.Colunas[i]) == titulo) return i;
    ADD_FAILURE() << titulo;
    return std::size_t{0};
  };
  const auto numero = [&](int linha, const std::string& titulo) {
    const auto& c = t.Linhas[static_cast<std::size_t>(linha)][coluna(titulo)];
    return std::holds_alternative<double>(c) ? std::get<double>(c) : -1.0;
  };
  EXPECT_EQ(numero(0, "Qt"), 2);
  EXPECT_EQ(numero(0, "Vazão (m³/h)"), 10000);
  EXPECT_EQ(numero(0, "Pressão barométrica (mmHg)"), 700);
  EXPECT_EQ(numero(1, "Densidade (kg/m³)"), 1.1);
  EXPECT_TRUE(std::holds_alternative<std::monostate>(t.Linhas[0][coluna("Rotação (rpm)")]));
  EXPECT_EQ(numero(1, "Rotação (rpm)"), 1180);
  EXPECT_EQ(numero(1, "Rendimento (%)"), 77.5);
  EXPECT_EQ(numero(1, "Motor (CV)"), 7.5);
  EXPECT_EQ(numero(1, "Polos"), 4);
  EXPECT_EQ(std::get<std::string>(t.Linhas[1][coluna("Modelo")]), "RLS 500");
  EXPECT_EQ(std::get<std::string>(t.Linhas[1][coluna("Ref")]), "EX-2");
  for (const auto& linha : t.Linhas) EXPECT_EQ(linha.size(), t.Colunas.size());
}

}  // namespace
}  // namespace selecao
