// Spreadsheet tables written as .xlsx and read back from the workbook's XML: sheet
// names, heading, titles with units, numbers stored as numbers, texts as strings.

#include "documents/planilha_xlsx.h"

#include <gtest/gtest.h>

#include <clocale>
#include <string>

#include "registros/erros.h"
#include "support/leitura_xlsx.h"
#include "support/pasta_temporaria.h"

namespace selecao {
namespace {

using teste::CelulaXlsx;
using teste::LerFolhaXlsx;
using teste::NomesFolhasXlsx;
using teste::PastaTemporaria;

TabelaPlanilha Tabela(const std::string& nome) {
  return {nome,
          {"Proposta: 000123-R2", "Cliente: Ação & Cia"},
          {{"Modelo", "", 0}, {"Vazão", "m³/h", 0}, {"Rendimento", "%", 1}, {"Polos", "", 0}},
          {{std::string("RLS 500"), 12345.678, 78.25, 4.0},
           {std::string("PDI <1>"), 0.125, std::monostate{}, std::string("-x-")}}};
}

void EsperarTexto(const std::map<std::string, CelulaXlsx>& f, const std::string& ref,
                  const std::string& texto) {
  ASSERT_TRUE(f.count(ref)) << ref;
  EXPECT_FALSE(f.at(ref).Numero) << ref;
  EXPECT_EQ(f.at(ref).Texto, texto) << ref;
}

void EsperarNumero(const std::map<std::string, CelulaXlsx>& f, const std::string& ref,
                   double valor) {
  ASSERT_TRUE(f.count(ref)) << ref;
  EXPECT_TRUE(f.at(ref).Numero) << ref << " " << f.at(ref).Texto;
  EXPECT_DOUBLE_EQ(f.at(ref).Valor, valor) << ref;
}

// Heading on rows 1-2, an empty row, titles on row 4, the values below.
void ConferirFolha(const std::map<std::string, CelulaXlsx>& f) {
  EsperarTexto(f, "A1", "Proposta: 000123-R2");
  EsperarTexto(f, "A2", "Cliente: Ação & Cia");
  EXPECT_FALSE(f.count("A3"));
  EsperarTexto(f, "A4", "Modelo");
  EsperarTexto(f, "B4", "Vazão (m³/h)");
  EsperarTexto(f, "C4", "Rendimento (%)");
  EsperarTexto(f, "D4", "Polos");
  EsperarTexto(f, "A5", "RLS 500");
  // Full precision: the decimals shown are the cell's format, not a rounding.
  EsperarNumero(f, "B5", 12345.678);
  EsperarNumero(f, "C5", 78.25);
  EsperarNumero(f, "D5", 4);
  EsperarTexto(f, "A6", "PDI <1>");
  EsperarNumero(f, "B6", 0.125);
  EXPECT_FALSE(f.count("C6"));
  EsperarTexto(f, "D6", "-x-");
}

TEST(PlanilhaXlsx, NumerosComoNumerosETitulosComUnidades) {
  PastaTemporaria pasta;
  const std::string arquivo = pasta / "saida.xlsx";
  GravarXlsx(arquivo, {Tabela("Candidatos")});
  EXPECT_EQ(NomesFolhasXlsx(arquivo), std::vector<std::string>{"Candidatos"});
  ConferirFolha(LerFolhaXlsx(arquivo, 1));
}

// Under a decimal-comma locale the numbers are still stored with a point.
TEST(PlanilhaXlsx, NumerosIndependentesDoLocaleDoProcesso) {
  const std::string antes = std::setlocale(LC_NUMERIC, nullptr);
  if (!std::setlocale(LC_NUMERIC, "pt_BR.UTF-8")) GTEST_SKIP() << "sem o locale pt_BR.UTF-8";
  PastaTemporaria pasta;
  const std::string arquivo = pasta / "virgula.xlsx";
  GravarXlsx(arquivo, {Tabela("Itens")});
  std::setlocale(LC_NUMERIC, antes.c_str());
  ConferirFolha(LerFolhaXlsx(arquivo, 1));
}

TEST(PlanilhaXlsx, NomesDeFolhaValidosEUnicos) {
  PastaTemporaria pasta;
  const std::string arquivo = pasta / "folhas.xlsx";
  const std::string longo = "Ponto de operação número um do ventilador";
  GravarXlsx(arquivo,
             {Tabela("1: AB/CD"), Tabela("1: AB/CD"), Tabela(longo), Tabela(longo), Tabela("")});
  const auto nomes = NomesFolhasXlsx(arquivo);
  ASSERT_EQ(nomes.size(), 5u);
  EXPECT_EQ(nomes[0], "1_ AB_CD");
  EXPECT_EQ(nomes[1], "1_ AB_CD (2)");
  // 31 characters at most, counted as characters ("ç" and "ã" are two bytes each).
  EXPECT_EQ(nomes[2], "Ponto de operação número um do ");
  EXPECT_EQ(nomes[3], "Ponto de operação número um (2)");
  EXPECT_EQ(nomes[4], "Planilha");
  for (int i = 1; i <= 5; ++i) ConferirFolha(LerFolhaXlsx(arquivo, i));
}

TEST(PlanilhaXlsx, PastaInexistenteFalhaSemArquivo) {
  PastaTemporaria pasta;
  EXPECT_THROW(GravarXlsx(pasta / "nao/existe/saida.xlsx", {Tabela("A")}), ErroEntradaSaida);
}

TEST(PlanilhaXlsx, EscolhaPelaExtensao) {
  EXPECT_TRUE(ArquivoXlsx("a/b/resultado.xlsx"));
  EXPECT_TRUE(ArquivoXlsx("RESULTADO.XLSX"));
  EXPECT_FALSE(ArquivoXlsx("resultado.csv"));
  EXPECT_FALSE(ArquivoXlsx("xlsx"));
}

}  // namespace
}  // namespace selecao
