// Duty points read from CSV files as spreadsheets save them: the separators, the
// decimal marks and the encodings found, the bad rows told by number and reason,
// and the item grid's own export read back.

#include "selection/importacao_pontos.h"

#include <gtest/gtest.h>

#include "engine/ar.h"
#include "engine/formatacao.h"
#include "selection/planilhas_selecao.h"
#include "support/interacao_roteirizada.h"

namespace selecao {
namespace {

struct Recusa {
  int Linha;
  std::string Motivo;
};

struct CasoLeitura {
  const char* Nome;
  std::string Bytes;
  bool ModoAltitude;
  char Separador, Decimal;
  bool Windows1252;
  // Flow and pressure cells of the points read, in order.
  std::vector<std::pair<std::string, std::string>> Pontos;
  std::vector<Recusa> Recusadas;
};

const std::string kBom = "\xEF\xBB\xBF";

const CasoLeitura kCasos[] = {
    {"PontoEVirgulaComVirgulaDecimalEBom",
     kBom + "Ref;Qt;Vazão (m³/h);Pressão (mmCA);Temperatura (°C)\r\nV-1;2;12000;45,5;30\r\n"
            "V-2;1;8000;60;20,5\r\n",
     true,
     ';',
     ',',
     false,
     {{"12000", "45.5"}, {"8000", "60"}},
     {}},
    {"VirgulaComPontoDecimal",
     "ref,vazao,pressao\nA,1500,20.25\nB,\"2500\",30\n",
     true,
     ',',
     '.',
     false,
     {{"1500", "20.25"}, {"2500", "30"}},
     {}},
    {"TabulacaoComVirgulaDecimal",
     "Vazão\tPressão\tDensidade\n3000\t12,5\t1,1\n",
     true,
     '\t',
     ',',
     false,
     {{"3000", "12.5"}},
     {}},
    {"PontoDecimalComPontoEVirgula",
     "Vazão;Pressão\n3000;12.5\n",
     true,
     ';',
     '.',
     false,
     {{"3000", "12.5"}},
     {}},
    {"Windows1252",
     "Refer\xeancia;Vaz\xe3o;Press\xe3o est\xe1tica\nA\xe7o;4000;35\n",
     true,
     ';',
     '.',
     true,
     {{"4000", "35"}},
     {}},
    {"MilharesAgrupados",
     "Vazão;Pressão\n12.500;1.000,5\n",
     true,
     ';',
     ',',
     false,
     {{"12500", "1000.5"}},
     {}},
    {"LinhasVaziasIgnoradas",
     "\nVazão;Pressão\n\n;\n5000;10\n",
     true,
     ';',
     '.',
     false,
     {{"5000", "10"}},
     {}},
    {"PressaoBarometrica",
     "Vazão;Pressão;Pressão barométrica (mmHg)\n5000;10;700\n5000;10;0\n",
     false,
     ';',
     '.',
     false,
     {{"5000", "10"}},
     {{3, kMensagemBarometrica}}},
    {"LinhasRecusadas",
     "Ref;Qt;Vazão;Pressão;Temperatura;Densidade\n"
     "bom;1;1000;10;20;\n"
     "letras;1;abc;10;20;\n"
     "zero;1;0;10;20;\n"
     "fracao;1;1500,5;10;20;\n"
     "sem pressao;1;1000;;20;\n"
     "qt;0;1000;10;20;\n"
     "densa;1;1000;10;20;12\n"
     "ABCDEFGHIJKLMNOPQRSTU;1;1000;10;20;\n"
     "milhar errado;1;1.00;10;20;\n"
     "temperatura;1;1000;10;x;\n",
     true,
     ';',
     ',',
     false,
     {{"1000", "10"}},
     {{3, "\"abc\" não é um número."},
      {4, kMensagemVazao},
      {5, kMensagemVazao},
      {6, kMensagemPressao},
      {7, kMensagemQuantidade},
      {8, kMensagemDensidadeDigitada},
      {9, kMensagemRefLonga},
      {10, "\"1.00\" não é um número."},
      {11, "\"x\" não é um número."}}},
};

class LeituraPontos : public ::testing::TestWithParam<CasoLeitura> {};

TEST_P(LeituraPontos, SeparadoresDecimaisCodificacoesERecusas) {
  const CasoLeitura& caso = GetParam();
  teste::InteracaoRoteirizada ui;
  const ImportacaoPontos r = LerPontosCsv(caso.Bytes, caso.ModoAltitude, ui);
  ASSERT_EQ(r.Erro, "");
  EXPECT_EQ(r.Separador, caso.Separador);
  EXPECT_EQ(r.Decimal, caso.Decimal);
  EXPECT_EQ(r.Windows1252, caso.Windows1252);
  ASSERT_EQ(r.Pontos.size(), caso.Pontos.size());
  for (std::size_t i = 0; i < r.Pontos.size(); ++i) {
    EXPECT_EQ(r.Pontos[i].Celulas.Vazao, caso.Pontos[i].first) << i;
    EXPECT_EQ(r.Pontos[i].Celulas.Pressao, caso.Pontos[i].second) << i;
  }
  ASSERT_EQ(r.Recusadas.size(), caso.Recusadas.size());
  for (std::size_t i = 0; i < r.Recusadas.size(); ++i) {
    EXPECT_EQ(r.Recusadas[i].Linha, caso.Recusadas[i].Linha) << i;
    EXPECT_EQ(r.Recusadas[i].Motivo, caso.Recusadas[i].Motivo) << i;
  }
  EXPECT_TRUE(ui.Mostrados.empty());
}

INSTANTIATE_TEST_SUITE_P(Casos, LeituraPontos, ::testing::ValuesIn(kCasos),
                         [](const auto& info) { return std::string(info.param.Nome); });

TEST(LeituraPontosCampos, ReferenciaQuantidadeEArDoPonto) {
  teste::InteracaoRoteirizada ui;
  const auto r = LerPontosCsv(
      "Tag;Descrição;Qtd;Vazão;Pressão;Temp.;Altitude\nEX-1;\"Exaustão "
      "\"\"A\"\"\";3;9000;42;35;850\n"
      "EX-2;;;9000;42;;\n",
      true, ui);
  ASSERT_EQ(r.Pontos.size(), 2u);
  const PontoImportado& a = r.Pontos[0];
  EXPECT_EQ(a.Linha, 2);
  EXPECT_EQ(a.Ref, "EX-1");
  EXPECT_EQ(a.Descricao, "Exaustão \"A\"");
  EXPECT_EQ(a.Celulas.Quantidade, "3");
  EXPECT_EQ(a.Celulas.Temperatura, "35");
  EXPECT_EQ(a.Celulas.AltitudePressao, "850");
  EXPECT_FALSE(a.DensidadeDada);
  // The density the grid would compute from 35 °C at 850 m.
  EXPECT_EQ(a.Celulas.Densidade, Fixo(DensidadeAr(850, 35, true, ui), 3));
  // Empty cells take the grid's defaults: one fan, 20 °C at sea level.
  const PontoImportado& b = r.Pontos[1];
  EXPECT_EQ(b.Linha, 3);
  EXPECT_EQ(b.Celulas.Quantidade, "1");
  EXPECT_EQ(b.Celulas.Temperatura, "20.0");
  EXPECT_EQ(b.Celulas.AltitudePressao, "0");
  EXPECT_EQ(b.Celulas.Densidade, Fixo(DensidadeAr(0, 20, true, ui), 3));
}

TEST(LeituraPontosArquivo, ArquivosRecusadosPorInteiro) {
  teste::InteracaoRoteirizada ui;
  const struct {
    std::string Bytes;
    bool ModoAltitude;
    std::string Trecho;
  } casos[] = {
      {"", true, "títulos das colunas"},
      {"Ref;Vazão\nA;1000\n", true, "títulos das colunas"},
      {"1000;10\n2000;20\n", true, "títulos das colunas"},
      {"Vazão;Pressão;Altitude\n1000;10;0\n", false, "traz altitudes"},
      {"Vazão;Pressão;Pressão barométrica\n1000;10;760\n", true, "traz pressões barométricas"},
      {"Vaz\x81o;Press\xe3o\n1000;10\n", true, "nem em Windows-1252 (byte 0x81 na posição 3)"},
  };
  for (const auto& c : casos) {
    const auto r = LerPontosCsv(c.Bytes, c.ModoAltitude, ui);
    EXPECT_NE(r.Erro.find(c.Trecho), std::string::npos) << c.Bytes << " -> " << r.Erro;
    EXPECT_TRUE(r.Pontos.empty());
  }
}

// The item grid exported as CSV reads back as the same duties.
TEST(LeituraPontosArquivo, ExportacaoDosItensLidaDeVolta) {
  TSelecao s;
  s.DefinirNumItens(2);
  const double vazoes[] = {12000, 3400};
  const double pressoes[] = {45.5, 80};
  for (int i = 1; i <= 2; ++i) {
    TItem& it = s.Item(i);
    it.Ref = "V-" + std::to_string(i);
    it.Quantidade = i;
    it.Vazao = vazoes[i - 1];
    it.PressaoEstatica = pressoes[i - 1];
    it.Temperatura = 30;
    it.AltitudePressao = 500;
    it.Densidade = 1.234;
  }
  teste::InteracaoRoteirizada ui;
  const auto r = LerPontosCsv(TextoCsv({TabelaItens(s)}), true, ui);
  ASSERT_EQ(r.Erro, "");
  EXPECT_TRUE(r.Recusadas.empty());
  ASSERT_EQ(r.Pontos.size(), 2u);
  EXPECT_EQ(r.Decimal, ',');
  for (int i = 0; i < 2; ++i) {
    const PontoImportado& p = r.Pontos[static_cast<std::size_t>(i)];
    EXPECT_EQ(p.Ref, "V-" + std::to_string(i + 1));
    EXPECT_EQ(p.Celulas.Quantidade, std::to_string(i + 1));
    EXPECT_EQ(p.Celulas.Vazao, NumeroGeral(vazoes[i]));
    EXPECT_EQ(p.Celulas.Pressao, NumeroGeral(pressoes[i]));
    EXPECT_EQ(p.Celulas.AltitudePressao, "500");
    EXPECT_TRUE(p.DensidadeDada);
    EXPECT_EQ(p.Celulas.Densidade, "1.234");
  }
}

}  // namespace
}  // namespace selecao
