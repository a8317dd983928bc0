// selecao-cli proposta prints the accessory rows from the program's accessory
// database: one row per catalogue accessory the items carry, with each item's mark.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "documentos_apoio.h"
#include "selection/arquivo_selecao.h"

namespace selecao {
namespace {

using namespace teste;
namespace fs = std::filesystem;

void DefinirAcessorios(TItem& item, const std::vector<std::string>& codigos) {
  item.NumAcessorios = static_cast<int>(codigos.size());
  for (std::size_t j = 0; j < codigos.size(); ++j) item.Acessorios[j].Codigo.Definir(codigos[j]);
}

// selecao-cli proposta of `slpj` on the program folder of `t`.
Execucao Proposta(const ProgramaDocumentos& t, const std::string& slpj) {
  return ExecutarCli({"proposta", QString::fromStdString(slpj), "--pasta",
                      QString::fromStdString(t.Pasta.Caminho()), "--nao-abrir"},
                     {.Ambiente = Variavel("QT_QPA_PLATFORM", "offscreen")});
}

TEST(PropostaCli, AcessoriosDoBancoComAsMarcasDeCadaItem) {
  ProgramaDocumentos t;
  TSelecao& s = t.P->Selecao;
  s.DefinirNumItens(3);
  for (int i = 1; i <= 3; ++i) s.Item(i) = ItemCalculado(i - 1);
  // Rubber mounts on items 1 and 2, the unique base on item 2 only; item 3 has no fan
  // yet, so its code adds no row; "ESP0001" is a special accessory, not in the
  // catalogue.
  DefinirAcessorios(s.Item(1), {"VPACE01012", "ESP0001"});
  DefinirAcessorios(s.Item(2), {"VPACE01009", "VPACE01012"});
  DefinirAcessorios(s.Item(3), {"VPACE01100"});
  s.Item(3).Estado = kItemValidado;
  s.Cabecalho.NumItens = 3;
  const std::string slpj = t.Pasta / "obra.slpj";
  std::ofstream(slpj, std::ios::binary) << BytesSelecao(s);

  const Execucao r = Proposta(t, slpj);
  ASSERT_EQ(r.Codigo, 0) << r;
  const std::string pdf = t.Pasta / "proposta.pdf";
  EXPECT_EQ(ProblemasPdf(pdf), "");
  const std::string texto = TextoPdf(pdf);
  const std::string amortecedores = LinhaCom(texto, "Amortecedores de vibração de borracha");
  const std::string base = LinhaCom(texto, "Base Única p/ ventilador e motor");
  ASSERT_FALSE(amortecedores.empty()) << texto;
  ASSERT_FALSE(base.empty()) << texto;
  // "Sim" is printed as "Incluso"; item 3 (no fan) gets no mark.
  EXPECT_EQ(amortecedores.find("-x-"), std::string::npos) << amortecedores;
  const auto primeiro = amortecedores.find("Incluso");
  ASSERT_NE(primeiro, std::string::npos) << amortecedores;
  EXPECT_NE(amortecedores.find("Incluso", primeiro + 1), std::string::npos) << amortecedores;
  const auto marcaX = base.find("-x-"), incluso = base.find("Incluso");
  ASSERT_NE(marcaX, std::string::npos) << base;
  ASSERT_NE(incluso, std::string::npos) << base;
  EXPECT_LT(marcaX, incluso) << base;
  EXPECT_EQ(texto.find("Chapéu chinês"), std::string::npos);
  EXPECT_EQ(texto.find("ESP0001"), std::string::npos);
  // The rows come by description, below the "Acessórios" title.
  EXPECT_LT(texto.find("Acessórios"), texto.find("Amortecedores de vibração de borracha"));
  EXPECT_LT(texto.find("Amortecedores de vibração de borracha"), texto.find("Base Única"));
}

TEST(PropostaCli, SemBancoDeAcessoriosFalhaSemGravar) {
  ProgramaDocumentos t;
  fs::remove(t.Pasta / "dados/acessorios.db");
  TSelecao& s = t.P->Selecao;
  s.DefinirNumItens(1);
  s.Item(1) = ItemCalculado(0);
  s.Cabecalho.NumItens = 1;
  const std::string slpj = t.Pasta / "obra.slpj";
  std::ofstream(slpj, std::ios::binary) << BytesSelecao(s);
  const Execucao r = Proposta(t, slpj);
  EXPECT_GT(r.Codigo, 0) << r;
  EXPECT_NE(r.TextoErro().find("acessorios.db"), std::string::npos) << r;
  EXPECT_FALSE(fs::exists(t.Pasta / "proposta.pdf"));
}

}  // namespace
}  // namespace selecao
