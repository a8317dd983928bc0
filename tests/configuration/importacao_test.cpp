// The whole import of an old process: choice of the file, registration in a real
// proposal index, history file, copy of the old folder, and selecao-cli importar.

#include "configuration/importacao.h"

#include <gtest/gtest.h>

#include <QSqlQuery>
#include <QVariant>
#include <filesystem>

#include "apoio_processo_antigo.h"
#include "bancos/apoio_firebird.h"
#include "bancos/bancos_locais.h"
#include "bancos/registro_equipe.h"
#include "selection/arquivo_selecao.h"
#include "selection/gravacao_segura.h"
#include "selection/programa.h"
#include "support/execucao.h"
#include "support/interacao_roteirizada.h"
#include "support/pasta_temporaria.h"

namespace selecao::teste {
namespace {

namespace fs = std::filesystem;

void Escrever(const std::string& arquivo, const std::string& bytes) {
  GravarArquivoSeguro(arquivo, bytes);
}

ProcessoTeste ComItens(int n) {
  ProcessoTeste p;
  p.Itens.assign(static_cast<std::size_t>(n), ItemAntigoTeste{});
  return p;
}

// The old folder without its trailing separator, as the folder box gives it.
std::string SemSeparador(const PastaTemporaria& p) {
  return p.Caminho().substr(0, p.Caminho().size() - 1);
}

class ImportacaoTeste : public ::testing::Test {
 protected:
  void SetUp() override {
    fs::create_directories(programa_ / "dados");
    fs::copy_file(std::string(SELECAO_PASTA_PROGRAMA) + "/dados/_pedidos.db",
                  programa_ / "dados/pedidos.db");
    p_ = std::make_unique<Programa>(programa_.Caminho(), ui_);
    p_->Selecao.PastaBase = programa_ / "arquivos";
    fs::create_directories(p_->Selecao.PastaBase);
    p_->Selecao.Cabecalho.Obra.Definir("Anterior");
  }
  void TearDown() override { FecharBancoLocal(BancoLocal::Pedidos, p_->Pastas); }

  std::size_t PastasDePropostas() const {
    return static_cast<std::size_t>(
        std::distance(fs::directory_iterator(p_->Selecao.PastaBase), fs::directory_iterator{}));
  }

  PastaTemporaria programa_;
  PastaTemporaria antigo_;
  InteracaoRoteirizada ui_;
  std::unique_ptr<Programa> p_;
};

TEST(EscolherArquivoProcesso, MaiorNomeCompativelQuandoNadaFoiEscolhido) {
  PastaTemporaria pasta;
  for (const char* nome : {"a.sel", "b.sel", "c.txt", "bsel"}) Escrever(pasta / nome, "x");
  EXPECT_EQ(EscolherArquivoProcesso(pasta.Caminho(), ""), "b.sel");
  EXPECT_EQ(EscolherArquivoProcesso(pasta.Caminho(), "a.sel"), "a.sel");
  Escrever(pasta / "x.j", "x");
  EXPECT_EQ(EscolherArquivoProcesso(pasta.Caminho(), ""), "x.j");
  PastaTemporaria vazia;
  Escrever(vazia / "leia.txt", "x");
  EXPECT_EQ(EscolherArquivoProcesso(vazia.Caminho(), ""), "");
}

TEST_F(ImportacaoTeste, CemItensViramPropostaRegistradaComHistoricoEArquivosCopiados) {
  Escrever(antigo_ / "a.sel", "não é processo");
  Escrever(antigo_ / "b.sel", BytesProcesso(ComItens(100)));
  Escrever(antigo_ / "notas.txt", "anotações");
  Escrever(antigo_ / "selecao.slpj", "arquivo antigo com o mesmo nome");

  const ResultadoImportacao r = ImportarProcesso(*p_, SemSeparador(antigo_), "");
  ASSERT_TRUE(r.Ok) << (ui_.Mensagens().empty() ? "" : ui_.Mensagens().front());
  EXPECT_TRUE(ui_.Mensagens().empty());
  ASSERT_EQ(r.Log.size(), 103u);
  EXPECT_EQ(r.Log[1], "Caminho: " + SemSeparador(antigo_));
  EXPECT_EQ(r.Log[2], "Itens: 100");

  const TSelecao& s = p_->Selecao;
  EXPECT_GT(s.Cabecalho.Id, 0);
  EXPECT_EQ(s.Cabecalho.Complemento.Valor(), "P-123");  // the process keeps its number
  const fs::path pasta = fs::path(s.ArquivoAtual).parent_path();
  EXPECT_EQ(pasta.parent_path(), fs::path(s.PastaBase));

  ConteudoSelecao lido;
  ASSERT_FALSE(ExaminarSelecao(LerArquivoInteiro(s.ArquivoAtual), s.ArquivoAtual, lido));
  ASSERT_EQ(lido.Itens.size(), 100u);
  EXPECT_EQ(lido.Cabecalho.ModoPressao, 1);
  EXPECT_EQ(lido.Itens[99].AltitudePressao, 712);
  EXPECT_EQ(lido.Itens[99].Estado, kItemNovo);

  std::string historico;
  for (const auto& linha : r.Log) historico += linha + "\r\n";
  EXPECT_EQ(LerArquivoInteiro((pasta / "historico.txt").string()), historico);
  EXPECT_EQ(LerArquivoInteiro((pasta / "b.sel").string()), BytesProcesso(ComItens(100)));
  EXPECT_EQ(LerArquivoInteiro((pasta / "notas.txt").string()), "anotações");
  EXPECT_EQ(r.NaoCopiados, (std::vector<std::string>{"selecao.slpj"}));
  EXPECT_NE(LerArquivoInteiro(s.ArquivoAtual), "arquivo antigo com o mesmo nome");

  QSqlQuery q(AbrirBancoLocal(BancoLocal::Pedidos, p_->Pastas));
  q.prepare("SELECT Complemento FROM pedidos WHERE id = ?");
  q.addBindValue(s.Cabecalho.Id);
  ASSERT_TRUE(q.exec() && q.next());
  EXPECT_EQ(q.value(0).toString().toStdString(), "P-123");
}

struct CasoFalha {
  const char* Nome;
  std::string Arquivo;  // empty: no compatible file
  std::string Bytes;
  bool SemIndice;
  std::string Mensagem;  // "%" stands for the file's path
};

class FalhaImportacaoTeste : public ImportacaoTeste,
                             public ::testing::WithParamInterface<CasoFalha> {};

TEST_P(FalhaImportacaoTeste, AvisaENaoCriaNada) {
  const CasoFalha& c = GetParam();
  Escrever(antigo_ / "leia.txt", "x");
  if (!c.Arquivo.empty()) Escrever(antigo_ / c.Arquivo, c.Bytes);
  if (c.SemIndice) fs::remove(programa_ / "dados/pedidos.db");
  const std::string caminho = SemSeparador(antigo_) + "/" + c.Arquivo;

  const ResultadoImportacao r = ImportarProcesso(*p_, SemSeparador(antigo_), "");
  EXPECT_FALSE(r.Ok);
  std::string esperada = c.Mensagem;
  if (const auto pos = esperada.find('%'); pos != std::string::npos)
    esperada.replace(pos, 1, caminho);
  ASSERT_EQ(ui_.Mostrados.size(), 1u);
  EXPECT_EQ(ui_.Mostrados[0].Titulo, kTituloPrograma);
  if (!esperada.empty()) {
    EXPECT_EQ(ui_.Mostrados[0].Texto, esperada);
  }
  EXPECT_EQ(PastasDePropostas(), 0u);
  EXPECT_EQ(p_->Selecao.Cabecalho.Obra.Valor(), "Anterior");
  EXPECT_EQ(p_->Selecao.Cabecalho.Id, 0);
  EXPECT_TRUE(p_->Selecao.ArquivoAtual.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Casos, FalhaImportacaoTeste,
    ::testing::Values(CasoFalha{"SemArquivoCompativel", "", "", false, kSemExtensaoCompativel},
                      CasoFalha{"CentoEUmItens", "p.sel", BytesProcesso(ComItens(101)), false,
                                "O arquivo [%] não pareceser de seleção."},
                      CasoFalha{"AssinaturaErrada", "p.j", std::string(700, '\0'), false,
                                "O arquivo [%] não pareceser de seleção."},
                      // The index cannot be opened: the registry's own message, whatever it says.
                      CasoFalha{"SemIndice", "p.sel", BytesProcesso(ComItens(2)), true, ""}),
    [](const auto& info) { return std::string(info.param.Nome); });

TEST(CliImportar, ImportaAPastaERegistraAProposta) {
  PastaTemporaria programa, antigo;
  fs::create_directories(programa / "dados");
  fs::copy_file(std::string(SELECAO_PASTA_PROGRAMA) + "/dados/_pedidos.db",
                programa / "dados/_pedidos.db");
  Escrever(programa / "tipo.txt", "Brisatech\n2026.12\n");
  Escrever(antigo / "a.sel", BytesProcesso(ComItens(3)));

  const Execucao importar = ExecutarCli({"importar", QString::fromStdString(SemSeparador(antigo)),
                                         "--pasta", QString::fromStdString(programa.Caminho())});
  ASSERT_EQ(importar.Codigo, 0) << importar;
  const QString saida = QString::fromUtf8(importar.Saida);
  EXPECT_TRUE(saida.startsWith("Importação do processo.\n")) << saida.toStdString();
  EXPECT_TRUE(saida.contains("Itens: 3\n"));
  EXPECT_TRUE(saida.contains("Número: P-123\n"));
  const qsizetype pos = saida.indexOf("Arquivo: ");
  ASSERT_GE(pos, 0);
  const std::string arquivo = saida.mid(pos + 9).trimmed().toStdString();
  EXPECT_TRUE(fs::exists(arquivo)) << arquivo;
  EXPECT_TRUE(fs::exists(fs::path(arquivo).parent_path() / "a.sel"));

  const Execucao semArquivo =
      ExecutarCli({"importar", QString::fromStdString(SemSeparador(antigo)), "--arquivo",
                   "nenhum.sel", "--pasta", QString::fromStdString(programa.Caminho())});
  EXPECT_EQ(semArquivo.Codigo, 1) << semArquivo;
}

// With the team's registry the imported process is registered on the server too,
// under an identifier of the server's sequence.
TEST(RegistroEquipeFirebird, ImportacaoRegistraNoServidor) {
  EXIGIR_FIREBIRD();
  PastaTemporaria programa, antigo;
  fs::create_directories(programa / "dados");
  fs::copy_file(std::string(SELECAO_PASTA_PROGRAMA) + "/dados/_pedidos.db",
                programa / "dados/pedidos.db");
  Escrever(antigo / "a.sel", BytesProcesso(ComItens(3)));
  InteracaoRoteirizada ui;
  Programa p(programa.Caminho(), ui);
  p.Implantacao.Valores["FirebirdUsuario"] = "SELECAO";
  p.Selecao.PastaBase = programa / "arquivos";
  fs::create_directories(p.Selecao.PastaBase);
  {
    RegistroEquipe equipe(p, FonteSenhaPadrao(ui));
    const ResultadoImportacao r = ImportarProcesso(
        p, SemSeparador(antigo), "", [&equipe](Programa&) { return equipe.GravarNova(false); });
    ASSERT_TRUE(r.Ok) << ::testing::PrintToString(ui.Mensagens());
  }
  EXPECT_TRUE(ui.Mostrados.empty());
  const int id = p.Selecao.Cabecalho.Id;
  const ConexaoDireta conexao("teste-importacao");
  QSqlQuery q(conexao.Banco());
  q.prepare(
      "SELECT p.COMPLEMENTO, p.CAMINHO, h.OBS FROM pedidos p "
      "JOIN historico h ON h.ID = p.ID WHERE p.ID = ?");
  q.addBindValue(id);
  ASSERT_TRUE(q.exec());
  ASSERT_TRUE(q.next());
  EXPECT_EQ(q.value(0).toString().toStdString(), "P-123");
  EXPECT_EQ(q.value(1).toString().toStdString(), NumeroComZeros(id, 6) + "/");
  EXPECT_EQ(q.value(2).toString().toStdString(), "Início do processo.");
  EXPECT_FALSE(q.next());
  FecharBancoLocal(BancoLocal::Pedidos, p.Pastas);
}

}  // namespace
}  // namespace selecao::teste
