// The proposal index: first-run reset, registration of a new proposal and its
// failures, on real SQLite files in a temporary program folder.

#include "bancos/indice_propostas.h"

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <QSqlQuery>
#include <QSqlRecord>
#include <csignal>
#include <filesystem>
#include <fstream>

#include "apoio_indice.h"
#include "bancos/bancos_locais.h"
#include "bancos/registro_proposta.h"
#include "selection/arquivo_selecao.h"

namespace {

namespace fs = std::filesystem;
using selecao::BancoLocal;
using selecao::teste::ProgramaComIndice;

std::string Dados(const ProgramaComIndice& t, const std::string& nome) {
  return t.P->Pastas.Dados() + nome;
}

QSqlRecord LinhaDoId(QSqlDatabase banco, int id) {
  QSqlQuery q(banco);
  q.prepare("SELECT * FROM pedidos WHERE id = ?");
  q.addBindValue(id);
  EXPECT_TRUE(q.exec());
  return q.next() ? q.record() : QSqlRecord();
}

TEST(ReinicioIndice, PrimeiraExecucaoTrocaOIndicePeloModeloUmaVezSo) {
  ProgramaComIndice t(false);
  // An index left by the installer, with a row that the reset must drop.
  fs::copy_file(Dados(t, "_pedidos.db"), Dados(t, "pedidos.db"));
  {
    QSqlDatabase b = selecao::AbrirBancoLocal(BancoLocal::Pedidos, t.P->Pastas);
    QSqlQuery(b).exec("INSERT INTO pedidos (id, Status) VALUES (77, 1)");
  }
  ASSERT_EQ(t.LinhasIndice(), 0);
  EXPECT_TRUE(fs::exists(Dados(t, "ped.flg")));
  EXPECT_FALSE(fs::exists(Dados(t, "_pedidos.db")));
  EXPECT_TRUE(t.Ui.Mostrados.empty());

  // Later starts leave the index alone.
  t.NovaSelecaoComObra("GALPÃO 2");
  ASSERT_TRUE(selecao::GravarNovaProposta(*t.P).Ok);
  EXPECT_TRUE(selecao::ReiniciarIndicePedidos(t.P->Pastas, t.Ui));
  EXPECT_EQ(t.LinhasIndice(), 1);
}

TEST(ReinicioIndice, SemModeloNaoCriaOMarcadorNemApagaOIndice) {
  ProgramaComIndice t(false);
  fs::rename(Dados(t, "_pedidos.db"), Dados(t, "pedidos.db"));
  EXPECT_FALSE(selecao::ReiniciarIndicePedidos(t.P->Pastas, t.Ui));
  EXPECT_EQ(t.Ui.Mensagens(), std::vector<std::string>{"Erro na copia (pedidos.db)"});
  EXPECT_FALSE(fs::exists(Dados(t, "ped.flg")));
  EXPECT_TRUE(fs::exists(Dados(t, "pedidos.db")));
}

// An installed program: the template of the shared data folder is copied into the
// user's folder, made at this first start, and stays for the machine's other users.
TEST(ReinicioIndice, InstaladoCopiaOModeloParaAPastaDoUsuarioSemApagaLo) {
  selecao::teste::PastaTemporaria programa;
  selecao::teste::PastaTemporaria casa;
  selecao::teste::CopiarPastaPrograma(programa);
  selecao::teste::InteracaoRoteirizada ui;
  const selecao::TPastas pastas(programa.Caminho(), casa / "selecao", "");
  ASSERT_TRUE(selecao::ReiniciarIndicePedidos(pastas, ui));
  EXPECT_TRUE(ui.Mostrados.empty());
  EXPECT_TRUE(fs::exists(programa / "dados/_pedidos.db"));
  EXPECT_FALSE(fs::exists(programa / "dados/pedidos.db"));
  EXPECT_FALSE(fs::exists(programa / "dados/ped.flg"));
  EXPECT_TRUE(fs::exists(casa / "selecao/dados/ped.flg"));
  {
    QSqlDatabase indice = selecao::AbrirBancoLocal(BancoLocal::Pedidos, pastas);
    ASSERT_TRUE(indice.isOpen());
    EXPECT_EQ(indice.databaseName().toStdString(), casa / "selecao/dados/pedidos.db");
    EXPECT_TRUE(QSqlQuery(indice).exec("SELECT COUNT(*) FROM pedidos"));
  }
  selecao::FecharBancoLocal(BancoLocal::Pedidos, pastas);
}

TEST(NovaProposta, APrimeiraRecebeUmEAPasta000001) {
  ProgramaComIndice t;
  t.NovaSelecaoComObra("CÂMARA FRIA 3", 2);
  selecao::DefinirNomeCliente(t.P->Selecao.Cabecalho,
                              std::string(50, 'A') + "BCDEFGHIJKLMNOPQRSTU");
  t.P->Selecao.Cabecalho.NumeroCli = " N-55 ";
  const auto r = selecao::GravarNovaProposta(*t.P);
  ASSERT_TRUE(r.Ok) << r.Mensagem;

  const auto& s = t.P->Selecao;
  const std::string pasta = s.PastaBase + "/000001/";
  EXPECT_EQ(s.Cabecalho.Id, 1);
  EXPECT_EQ(s.Cabecalho.Complemento.Valor(), "000001");
  EXPECT_EQ(s.ArquivoAtual, pasta + "selecao.slpj");
  EXPECT_EQ(fs::file_size(s.ArquivoAtual), 784u + 2 * 7456u);

  const QSqlRecord linha = LinhaDoId(t.Indice(), 1);
  ASSERT_FALSE(linha.isEmpty());
  EXPECT_EQ(linha.value("Complemento").toString(), "000001");
  EXPECT_EQ(linha.value("NumeroCli").toString(), "N-55");
  EXPECT_EQ(linha.value("Cliente").toString().size(), 70);
  EXPECT_EQ(linha.value("Obra").toString(), QString::fromUtf8("CÂMARA FRIA 3"));
  EXPECT_EQ(linha.value("Caminho").toString().toStdString(), pasta);
  EXPECT_EQ(linha.value("Status").toInt(), 1);
  EXPECT_EQ(linha.value("Tipo").toInt(), 0);
  EXPECT_EQ(linha.value("Data").toString().size(), 10);

  // The next one follows the largest identifier, not the row count.
  QSqlQuery(t.Indice()).exec("INSERT INTO pedidos (id, Status) VALUES (41, 1)");
  t.NovaSelecaoComObra("OUTRA");
  ASSERT_TRUE(selecao::GravarNovaProposta(*t.P).Ok);
  EXPECT_EQ(t.P->Selecao.Cabecalho.Id, 42);
  EXPECT_TRUE(fs::exists(t.P->Selecao.PastaBase + "/000042/selecao.slpj"));
}

TEST(NovaProposta, ONumeroImportadoFicaQuandoPedido) {
  ProgramaComIndice t;
  t.NovaSelecaoComObra("IMPORTADA");
  t.P->Selecao.Cabecalho.Complemento = "P-1234";
  ASSERT_TRUE(selecao::GravarNovaProposta(*t.P, false).Ok);
  EXPECT_EQ(t.P->Selecao.Cabecalho.Complemento.Valor(), "P-1234");
  EXPECT_EQ(LinhaDoId(t.Indice(), 1).value("Complemento").toString(), "P-1234");
}

// Each failure leaves no index row, no proposal folder, and gives the header back its
// identifier.
struct CasoFalha {
  const char* Nome;
  void (*Preparar)(ProgramaComIndice&);
  const char* InicioMensagem;
  rlim_t LimiteArquivo;  // bytes a file may grow to while saving (0: no limit)
};

const CasoFalha kFalhas[] = {
    {"PastaImpossivel",
     [](ProgramaComIndice& t) {
       std::ofstream(t.Pasta / "bloqueio") << "x";
       t.P->Selecao.PastaBase = t.Pasta / "bloqueio";
     },
     "Erro ao criar pasta: ", 0},
    // A file that cannot be written whole (the file-size limit stands in for a full
    // disk): 100 items make a 746 KB file, the index's pages stay far below the limit.
    {"ArquivoImpossivel", [](ProgramaComIndice& t) { t.P->Selecao.DefinirNumItens(100); },
     "8.Erro na gravação dos itens.", 200000},
    {"LinhaRecusada",
     [](ProgramaComIndice& t) {
       QSqlQuery(t.Indice())
           .exec(
               "CREATE TRIGGER recusa BEFORE INSERT ON pedidos BEGIN SELECT RAISE(ABORT, "
               "'recusado'); END");
     },
     "7.Erro na gravação dos dados do pedido. Dados inconsistentes.", 0},
};

void PrintTo(const CasoFalha& c, std::ostream* os) { *os << c.Nome; }

class FalhaNovaProposta : public ::testing::TestWithParam<CasoFalha> {};

TEST_P(FalhaNovaProposta, NadaFicaRegistrado) {
  ProgramaComIndice t;
  t.Indice();
  t.NovaSelecaoComObra("OBRA");
  GetParam().Preparar(t);
  rlimit antes{};
  getrlimit(RLIMIT_FSIZE, &antes);
  if (GetParam().LimiteArquivo != 0) {
    std::signal(SIGXFSZ, SIG_IGN);  // a write past the limit fails instead of ending us
    const rlimit limite{GetParam().LimiteArquivo, antes.rlim_max};
    setrlimit(RLIMIT_FSIZE, &limite);
  }
  const auto r = selecao::GravarNovaProposta(*t.P);
  setrlimit(RLIMIT_FSIZE, &antes);
  EXPECT_FALSE(r.Ok);
  EXPECT_EQ(r.Mensagem.rfind(GetParam().InicioMensagem, 0), 0u) << r.Mensagem;
  EXPECT_EQ(t.P->Selecao.Cabecalho.Id, 0);
  EXPECT_TRUE(t.P->Selecao.ArquivoAtual.empty());
  EXPECT_TRUE(t.P->Selecao.Cabecalho.Complemento.Vazio());
  EXPECT_EQ(t.LinhasIndice(), 0);
  EXPECT_FALSE(fs::exists(t.P->Selecao.PastaBase + "/000001"));
}

INSTANTIATE_TEST_SUITE_P(Casos, FalhaNovaProposta, ::testing::ValuesIn(kFalhas),
                         [](const auto& info) { return std::string(info.param.Nome); });

TEST(GravarSelecao, SemObraNaoGravaNada) {
  ProgramaComIndice t;
  t.NovaSelecaoComObra("   ");
  selecao::DadosRevisao dados;
  const auto r = selecao::GravarSelecaoAtual(
      *t.P, {}, [](selecao::DadosRevisao&) { return true; }, dados);
  EXPECT_FALSE(r.Ok);
  EXPECT_EQ(r.Titulo, "Erro");
  EXPECT_EQ(r.Mensagem, "É necessário o nome da obra para gravar o orçamento.");
  EXPECT_EQ(t.P->Selecao.Cabecalho.Id, 0);
  EXPECT_FALSE(fs::exists(t.P->Selecao.PastaBase));
  EXPECT_EQ(t.LinhasIndice(), 0);
}

TEST(GravarSelecao, PrimeiraGravacaoEDepoisRevisao) {
  ProgramaComIndice t;
  t.NovaSelecaoComObra("OBRA");
  t.P->Configuracao.Orcamentista = "MARIA";
  t.P->Selecao.ModoAltitude = false;
  selecao::MarcarAlterado(t.P->Selecao, true);
  int dialogos = 0;
  const selecao::MostrarRevisao mostrar = [&](selecao::DadosRevisao&) {
    ++dialogos;
    return true;
  };
  selecao::DadosRevisao dados;
  ASSERT_TRUE(selecao::GravarSelecaoAtual(*t.P, {}, mostrar, dados).Ok);
  const auto& s = t.P->Selecao;
  EXPECT_EQ(dialogos, 0);  // the first save asks for no revision
  EXPECT_EQ(s.Cabecalho.Orcamentista.Valor(), "MARIA");
  EXPECT_EQ(s.Cabecalho.ModoPressao, 1);
  EXPECT_EQ(s.Cabecalho.Tipo, 0);
  EXPECT_FALSE(s.Alterado);

  selecao::MarcarAlterado(t.P->Selecao, true);
  ASSERT_TRUE(selecao::GravarSelecaoAtual(*t.P, {}, mostrar, dados).Ok);
  EXPECT_EQ(dialogos, 1);
  EXPECT_EQ(s.Cabecalho.Id, 1);
  EXPECT_EQ(s.Cabecalho.Tipo, 2);  // saved again with items: answered
  EXPECT_EQ(t.LinhasIndice(), 1);
  EXPECT_FALSE(s.Alterado);
}

TEST(NovaProposta, IdJaRegistradoNaoSobrescreveOArquivoDaOutraProposta) {
  ProgramaComIndice t;
  t.NovaSelecaoComObra("PRIMEIRA");
  ASSERT_TRUE(selecao::GravarNovaProposta(*t.P).Ok);
  const std::string arquivo = t.P->Selecao.ArquivoAtual;
  const auto antes = selecao::teste::LerBytes(arquivo);

  t.NovaSelecaoComObra("SEGUNDA", 3);
  t.P->Selecao.Cabecalho.Id = 1;  // a recovered file keeps its identifier
  const auto r = selecao::GravarNovaProposta(*t.P);
  EXPECT_FALSE(r.Ok);
  EXPECT_EQ(r.Mensagem, selecao::kMensagemErroPedido);
  EXPECT_EQ(selecao::teste::LerBytes(arquivo), antes);
  EXPECT_EQ(t.LinhasIndice(), 1);
}

}  // namespace
