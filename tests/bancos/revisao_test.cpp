// The revision asked when an existing selection is saved.

#include "bancos/revisao.h"

#include <gtest/gtest.h>

#include "apoio_indice.h"
#include "bancos/registro_proposta.h"

namespace {

using selecao::DadosRevisao;
using selecao::TRevisoes;
using selecao::teste::ProgramaComIndice;

// A registered proposal opened again, ready for a later save.
class Revisao : public ::testing::Test {
 protected:
  void SetUp() override {
    t.NovaSelecaoComObra("OBRA", 2);
    ASSERT_TRUE(selecao::GravarNovaProposta(*t.P).Ok);
    arquivo = t.P->Selecao.ArquivoAtual;
    t.P->Configuracao.Orcamentista = "JOANA";
    t.P->Configuracao.OrcamentistaCod = 7;
  }
  ProgramaComIndice t;
  std::string arquivo;
};

TEST_F(Revisao, CancelarNaoGravaNada) {
  const auto bytes = selecao::teste::LerBytes(arquivo);
  const selecao::TCabecalho antes = t.P->Selecao.Cabecalho;
  DadosRevisao dados;
  std::string caixa;
  const auto r = selecao::GravarPropostaExistente(
      *t.P, TRevisoes{2, 1},
      [&](DadosRevisao& d) {
        caixa = d.TextoCaixa;
        d.ParaRevisao = true;
        return false;
      },
      dados);
  EXPECT_FALSE(r.Ok);
  EXPECT_TRUE(r.Mensagem.empty());
  EXPECT_EQ(caixa, "Para Revisão 3");
  EXPECT_EQ(selecao::teste::LerBytes(arquivo), bytes);
  EXPECT_EQ(std::memcmp(&antes, &t.P->Selecao.Cabecalho, sizeof antes), 0);
  EXPECT_FALSE(t.P->Selecao.NovaRevisao);
}

TEST_F(Revisao, ParaRevisaoNumeraEAnotaOMemo) {
  t.P->Selecao.Cabecalho.Data = 1000.0;
  DadosRevisao dados;
  const auto r = selecao::GravarPropostaExistente(
      *t.P, TRevisoes{2, 1},
      [](DadosRevisao& d) {
        d.ParaRevisao = true;
        d.Informacoes = "Cliente pediu outro motor.";
        return true;
      },
      dados);
  ASSERT_TRUE(r.Ok) << r.Mensagem;
  const auto& c = t.P->Selecao.Cabecalho;
  EXPECT_EQ(c.Revisao, 3);
  EXPECT_GT(c.Data, 1000.0);
  EXPECT_TRUE(t.P->Selecao.NovaRevisao);
  EXPECT_EQ(dados.Informacoes, "REVISÃO DE 1 para 3\nCliente pediu outro motor.");
  EXPECT_EQ(c.Orcamentista.Valor(), "JOANA");
  EXPECT_EQ(c.OrcamentistaCod, 7);
  EXPECT_TRUE(t.P->Selecao.OrcamentistaDefinido);
  EXPECT_EQ(c.Tipo, 2);
  // The revision lands in the proposal's own folder, read back as written.
  EXPECT_EQ(t.P->Selecao.ArquivoAtual, arquivo);
  const auto bytes = selecao::teste::LerBytes(arquivo);
  selecao::TCabecalho gravado;
  std::memcpy(&gravado, bytes.data(), sizeof gravado);
  EXPECT_EQ(gravado.Revisao, 3);
  EXPECT_EQ(gravado.Tipo, 2);
}

TEST_F(Revisao, SemRevisaoNaoMudaNumeroNemData) {
  t.P->Selecao.Cabecalho.Tipo = 2;
  t.P->Selecao.Cabecalho.Data = 1000.0;
  t.P->Selecao.Cabecalho.Orcamentista = "ANTIGO";
  DadosRevisao dados;
  ASSERT_TRUE(selecao::GravarPropostaExistente(
                  *t.P, TRevisoes{2, 2}, [](DadosRevisao&) { return true; }, dados)
                  .Ok);
  const auto& c = t.P->Selecao.Cabecalho;
  EXPECT_EQ(c.Revisao, 0);
  EXPECT_EQ(c.Data, 1000.0);
  EXPECT_EQ(c.Tipo, 3);
  EXPECT_EQ(c.Orcamentista.Valor(), "ANTIGO");
  EXPECT_FALSE(t.P->Selecao.OrcamentistaDefinido);
  EXPECT_TRUE(dados.Informacoes.empty());
}

TEST(TipoAposGravacao, AvancoDoStatus) {
  struct Caso {
    int Tipo, Itens, Esperado;
  };
  const Caso casos[] = {{0, 1, 2}, {0, 0, 0}, {1, 3, 2}, {1, 0, 1},  {2, 0, 3},
                        {3, 1, 3}, {4, 1, 4}, {8, 1, 8}, {99, 1, 99}};
  for (const auto& c : casos)
    EXPECT_EQ(selecao::TipoAposGravacao(c.Tipo, c.Itens), c.Esperado) << c.Tipo << "/" << c.Itens;
}

}  // namespace
