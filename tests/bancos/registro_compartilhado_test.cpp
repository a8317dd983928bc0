// The shared registry on a real Firebird server (scripts/firebird.sh starts one
// and exports SELECAO_FB_*). Without those variables the tests are skipped on a
// developer's machine and fail in CI.

#include "bancos/registro_compartilhado.h"

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <QSqlQuery>
#include <cerrno>
#include <charconv>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <random>
#include <thread>

#include "apoio_firebird.h"
#include "apoio_indice.h"
#include "bancos/configuracao_firebird.h"
#include "bancos/registro_proposta.h"
#include "selection/arquivo_selecao.h"
#include "selection/gravacao_segura.h"

namespace {

namespace fs = std::filesystem;
using selecao::DadosRevisao;
using selecao::RegistroCompartilhado;
using selecao::TRevisoes;
using selecao::teste::ProgramaComIndice;

using selecao::teste::EmCI;
using selecao::teste::PidDoServidor;

// A connection attempt that does not hang ends well within this.
constexpr std::chrono::seconds kSemTravar{15};

// Tests run in parallel against one database: each proposal gets its own id.
int IdUnico() {
  static std::mt19937 gerador{std::random_device{}()};
  return std::uniform_int_distribution<int>(1000000, 2000000000)(gerador);
}

// A proposal saved locally under a fresh identifier, and a registry connected
// with the password of the environment.
class RegistroFirebird : public ::testing::Test {
 protected:
  void SetUp() override {
    EXIGIR_FIREBIRD();
    registro = std::make_unique<RegistroCompartilhado>(selecao::AplicarAmbienteFirebird({}), t.Ui,
                                                       selecao::FonteSenhaPadrao(t.Ui),
                                                       t.P->Selecao.PastaBase);
    t.P->Configuracao.OrcamentistaCod = 12;
    t.NovaSelecaoComObra("EXAUSTÃO D'ÁGUA", 2);
    t.P->Selecao.Cabecalho.Id = IdUnico();
    const auto r = selecao::GravarNovaProposta(*t.P);
    ASSERT_TRUE(r.Ok) << r.Mensagem;
    id = t.P->Selecao.Cabecalho.Id;
  }
  // The save of an existing selection, the dialog answered by `paraRevisao`.
  DadosRevisao Salvar(bool paraRevisao, TRevisoes revisoes) {
    DadosRevisao dados;
    const auto r = selecao::GravarPropostaExistente(
        *t.P, revisoes,
        [&](DadosRevisao& d) {
          d.ParaRevisao = paraRevisao;
          d.Informacoes = "Troca de motor.";
          return true;
        },
        dados);
    EXPECT_TRUE(r.Ok) << r.Mensagem;
    return dados;
  }
  ProgramaComIndice t;
  std::unique_ptr<RegistroCompartilhado> registro;
  int id = 0;
};

TEST_F(RegistroFirebird, NovaPropostaGanhaLinhaEHistoricoDeInicio) {
  ASSERT_TRUE(registro->RegistrarProposta(*t.P, true))
      << ::testing::PrintToString(t.Ui.Mensagens());
  const auto& atual = registro->PropostaAtual();
  ASSERT_TRUE(atual.has_value());
  EXPECT_EQ(atual->Id, id);
  EXPECT_EQ(atual->Obra, "EXAUSTÃO D'ÁGUA");
  EXPECT_EQ(atual->Complemento, t.P->Selecao.Cabecalho.Complemento.Valor());
  EXPECT_EQ(atual->Caminho + "selecao.slpj", t.P->Selecao.ArquivoAtual);
  EXPECT_EQ(atual->Revisao, 0);
  EXPECT_EQ(atual->Tipo, 0);
  const auto historico = registro->Historico(id);
  ASSERT_EQ(historico.size(), 1u);
  EXPECT_EQ(historico[0].Obs, "Início do processo.");
  EXPECT_TRUE(t.Ui.Mostrados.empty());

  // The same proposal cannot be inserted twice.
  EXPECT_FALSE(registro->RegistrarProposta(*t.P, true));
  EXPECT_EQ(t.Ui.Mensagens(),
            std::vector<std::string>{"1.Erro na inclusão do orçamento na base de dados."});
}

TEST_F(RegistroFirebird, SalvarComRevisaoAtualizaLinhaEHistorico) {
  ASSERT_TRUE(registro->RegistrarProposta(*t.P, true));
  t.P->Selecao.Cabecalho.Obra = "EXAUSTÃO NOVA";
  const DadosRevisao dados = Salvar(true, TRevisoes{registro->PropostaAtual()->Revisao, 0});
  ASSERT_TRUE(registro->RegistrarProposta(*t.P, false, dados.Informacoes));
  const auto& atual = registro->PropostaAtual();
  EXPECT_EQ(atual->Revisao, 1);
  EXPECT_EQ(atual->Obra, "EXAUSTÃO NOVA");
  EXPECT_EQ(atual->Tipo, 2);
  EXPECT_EQ(atual->Orcamentista, 12);  // taken from the configuration: the status was 0
  const auto historico = registro->Historico(id);
  ASSERT_EQ(historico.size(), 2u);
  EXPECT_EQ(historico[1].Ordem, 2);
  EXPECT_EQ(historico[1].Revisao, 1);
  EXPECT_EQ(historico[1].Obs, "REVISÃO DE 0 para 1\nTroca de motor.");
}

TEST_F(RegistroFirebird, StatusPedidoGuardaALinhaMenosARevisao) {
  ASSERT_TRUE(registro->RegistrarProposta(*t.P, true));
  TRevisoes revisoes;
  ASSERT_TRUE(registro->MudarStatus(*t.P, revisoes, 4));
  EXPECT_EQ(registro->PropostaAtual()->Tipo, 4);
  EXPECT_EQ(t.P->Selecao.Cabecalho.Tipo, 4);

  t.P->Selecao.Cabecalho.Obra = "NÃO DEVE IR";
  const DadosRevisao dados = Salvar(true, TRevisoes{0, 0});
  ASSERT_TRUE(registro->RegistrarProposta(*t.P, false, dados.Informacoes));
  const auto& atual = registro->PropostaAtual();
  EXPECT_EQ(atual->Revisao, 1);
  EXPECT_EQ(atual->Obra, "EXAUSTÃO D'ÁGUA");
  EXPECT_EQ(atual->Tipo, 4);
}

TEST_F(RegistroFirebird, MudarStatusTrocaSoOTipoDoArquivoDaRevisao) {
  ASSERT_TRUE(registro->RegistrarProposta(*t.P, true));
  const std::string revisao = registro->PropostaAtual()->Caminho + "selecao-R0.slpj";
  fs::copy_file(t.P->Selecao.ArquivoAtual, revisao);
  auto esperado = selecao::teste::LerBytes(revisao);
  const std::int32_t declinada = 99;
  std::memcpy(esperado.data() + offsetof(selecao::TCabecalho, Tipo), &declinada, 4);
  const std::string aberto = t.P->Selecao.ArquivoAtual;
  const double vazaoAberta = t.P->Selecao.Item(2).Vazao;

  TRevisoes revisoes{0, 5};
  ASSERT_TRUE(registro->MudarStatus(*t.P, revisoes, 99));
  EXPECT_EQ(selecao::teste::LerBytes(revisao), esperado);
  EXPECT_EQ(revisoes.RevisaoAberta, 0);
  EXPECT_EQ(t.P->Selecao.ArquivoAtual, aberto);
  EXPECT_EQ(t.P->Selecao.NumItens(), 2);
  EXPECT_EQ(t.P->Selecao.Item(2).Vazao, vazaoAberta);
  EXPECT_EQ(registro->PropostaAtual()->Tipo, 99);
}

TEST_F(RegistroFirebird, LinhaPresaPorOutroProgramaDesisteComMensagem) {
  ASSERT_TRUE(registro->RegistrarProposta(*t.P, true));
  // Another program edits the row and keeps its transaction open.
  const auto cfg = selecao::AplicarAmbienteFirebird({});
  QSqlDatabase outro = QSqlDatabase::addDatabase("QIBASE", "outro-programa");
  outro.setHostName(QString::fromStdString(cfg.Servidor));
  outro.setPort(cfg.Porta);
  outro.setDatabaseName(QString::fromStdString(cfg.Banco));
  outro.setUserName(QString::fromStdString(cfg.Usuario));
  outro.setPassword(qEnvironmentVariable("SELECAO_FB_SENHA"));
  ASSERT_TRUE(outro.open());
  ASSERT_TRUE(outro.transaction());
  {
    QSqlQuery trava(outro);
    trava.prepare("UPDATE pedidos SET OBRA = 'OUTRO' WHERE ID = ?");
    trava.addBindValue(id);
    ASSERT_TRUE(trava.exec());
  }
  t.P->Selecao.Cabecalho.Tipo = 2;
  EXPECT_FALSE(registro->RegistrarProposta(*t.P, false, "nada"));
  EXPECT_EQ(t.Ui.Mensagens(),
            std::vector<std::string>{"4.Erro na alteração dos dados na base de dados."});
  outro.rollback();
  outro.close();
  outro = QSqlDatabase();
  QSqlDatabase::removeDatabase("outro-programa");
  // Once the other program lets go, the same save goes through.
  EXPECT_TRUE(registro->RegistrarProposta(*t.P, false, "de novo"));
  EXPECT_EQ(registro->PropostaAtual()->Tipo, 2);
}

TEST_F(RegistroFirebird, SenhaErradaDaUmaMensagemSemASenhaEPerguntaDeNovo) {
  int pedidos = 0;
  RegistroCompartilhado errado(selecao::AplicarAmbienteFirebird({}), t.Ui,
                               [&](const selecao::ConfiguracaoFirebird&) {
                                 ++pedidos;
                                 return std::optional<std::string>("senha-errada-1234");
                               });
  EXPECT_FALSE(errado.RegistrarProposta(*t.P, true));
  ASSERT_EQ(t.Ui.Mensagens().size(), 1u);
  const std::string mensagem = t.Ui.Mensagens()[0];
  EXPECT_EQ(mensagem.rfind("Não foi possível conectar ao banco de dados compartilhado", 0), 0u);
  EXPECT_EQ(mensagem.find("senha-errada-1234"), std::string::npos);
  EXPECT_FALSE(errado.Conectar());
  EXPECT_EQ(pedidos, 2);
}

TEST(RegistroSemServidor, ServidorInacessivelNaoMudaNadaLocal) {
  ProgramaComIndice t;
  t.NovaSelecaoComObra("OBRA");
  ASSERT_TRUE(selecao::GravarNovaProposta(*t.P).Ok);
  const auto bytes = selecao::teste::LerBytes(t.P->Selecao.ArquivoAtual);
  const selecao::TCabecalho antes = t.P->Selecao.Cabecalho;

  selecao::ConfiguracaoFirebird cfg;
  cfg.Porta = 1;  // nothing listens there
  cfg.Usuario = "SELECAO";
  int pedidos = 0;
  RegistroCompartilhado registro(cfg, t.Ui, [&](const selecao::ConfiguracaoFirebird&) {
    ++pedidos;
    return std::optional<std::string>("x");
  });
  TRevisoes revisoes;
  EXPECT_FALSE(registro.MudarStatus(*t.P, revisoes, 4));
  EXPECT_FALSE(registro.RegistrarProposta(*t.P, false));
  ASSERT_EQ(t.Ui.Mensagens().size(), 2u);
  EXPECT_NE(t.Ui.Mensagens()[0].find("127.0.0.1:1/selecao"), std::string::npos);
  EXPECT_EQ(pedidos, 0);  // no password is asked for a server that is not there
  EXPECT_EQ(selecao::teste::LerBytes(t.P->Selecao.ArquivoAtual), bytes);
  EXPECT_EQ(std::memcmp(&antes, &t.P->Selecao.Cabecalho, sizeof antes), 0);
  EXPECT_EQ(t.LinhasIndice(), 1);
}

std::string MensagemSemResposta(const selecao::ConfiguracaoFirebird& cfg) {
  return "Não foi possível conectar ao banco de dados compartilhado (" + cfg.Servidor + ":" +
         std::to_string(cfg.Porta) + "/" + cfg.Banco + "): servidor sem resposta em 5 segundos.";
}

// The server's process stopped as a hung server would be: the system still
// accepts connections on its port. It goes on however the test ends.
class ServidorParado {
 public:
  explicit ServidorParado(pid_t pid) : pid_(pid), parado_(kill(pid, SIGSTOP) == 0) {}
  ~ServidorParado() {
    if (parado_) kill(pid_, SIGCONT);
  }
  ServidorParado(const ServidorParado&) = delete;
  ServidorParado& operator=(const ServidorParado&) = delete;
  bool Parado() const { return parado_; }

 private:
  pid_t pid_;
  bool parado_;
};

TEST(RegistroServidorParado, DesisteNoPrazoEConectaQuandoOServidorContinua) {
  EXIGIR_FIREBIRD();
  const pid_t pid = PidDoServidor();
  if (pid <= 0) {
    if (EmCI()) FAIL() << "SELECAO_FB_PID ausente na CI";
    GTEST_SKIP() << "sem o pid do servidor Firebird (SELECAO_FB_PID)";
  }
  const auto cfg = selecao::AplicarAmbienteFirebird({});
  selecao::teste::InteracaoRoteirizada ui;
  int pedidos = 0;
  const auto doAmbiente = selecao::FonteSenhaPadrao(ui);
  const auto senha = [&](const selecao::ConfiguracaoFirebird& c) {
    ++pedidos;
    return doAmbiente(c);
  };
  {
    const ServidorParado parado(pid);
    if (!parado.Parado()) {
      if (EmCI()) FAIL() << "kill(SIGSTOP): " << std::strerror(errno);
      GTEST_SKIP() << "sem permissão para parar o servidor Firebird (rode como root)";
    }
    RegistroCompartilhado registro(cfg, ui, senha);
    const auto inicio = std::chrono::steady_clock::now();
    EXPECT_FALSE(registro.Conectar());
    EXPECT_LT(std::chrono::steady_clock::now() - inicio, kSemTravar);
  }
  EXPECT_EQ(ui.Mensagens(), std::vector<std::string>{MensagemSemResposta(cfg)});
  EXPECT_EQ(pedidos, 0);

  RegistroCompartilhado depois(cfg, ui, senha);
  EXPECT_TRUE(depois.Conectar()) << ::testing::PrintToString(ui.Mensagens());
  EXPECT_EQ(pedidos, 1);
}

// A server on a free port of 127.0.0.1 that reacts to each connection as told.
// With no reaction nothing is accepted by the program, yet the system completes
// the connections, as it does for a stopped server.
enum class Reacao { Nenhuma, FechaAConexao, RecusaOPedido };

class ServidorLocal {
 public:
  explicit ServidorLocal(Reacao reacao) {
    escuta_ = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in endereco{};
    endereco.sin_family = AF_INET;
    endereco.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t tamanho = sizeof endereco;
    auto* generico = reinterpret_cast<sockaddr*>(&endereco);
    if (bind(escuta_, generico, tamanho) != 0 || listen(escuta_, 8) != 0 ||
        getsockname(escuta_, generico, &tamanho) != 0)
      ADD_FAILURE() << "servidor local: " << std::strerror(errno);
    porta_ = ntohs(endereco.sin_port);
    if (reacao != Reacao::Nenhuma)
      atendente_ = std::jthread([this, reacao](std::stop_token fim) { Atender(reacao, fim); });
  }
  ~ServidorLocal() {
    atendente_.request_stop();
    if (atendente_.joinable()) atendente_.join();
    close(escuta_);
  }
  ServidorLocal(const ServidorLocal&) = delete;
  ServidorLocal& operator=(const ServidorLocal&) = delete;
  int Porta() const { return porta_; }

 private:
  void Atender(Reacao reacao, const std::stop_token& fim) {
    constexpr int kEsperaMs = 50;
    while (!fim.stop_requested()) {
      pollfd escuta{escuta_, POLLIN, 0};
      if (poll(&escuta, 1, kEsperaMs) <= 0) continue;
      const int conexao = accept(escuta_, nullptr, nullptr);
      if (conexao < 0) continue;
      pollfd pedido{conexao, POLLIN, 0};
      char lido[512];
      if (reacao == Reacao::RecusaOPedido && poll(&pedido, 1, 1000) > 0 &&
          recv(conexao, lido, sizeof lido, 0) > 0) {
        const unsigned char opReject[] = {0, 0, 0, 4};
        send(conexao, opReject, sizeof opReject, MSG_NOSIGNAL);
      }
      close(conexao);
    }
  }

  int escuta_ = -1;
  int porta_ = 0;
  std::jthread atendente_;
};

// Only silence is taken for a hung server: a server that closes the connection
// or answers is alive, and what its client library says is shown instead.
TEST(RegistroServidorLocal, SoOSilencioEsgotaOPrazo) {
  const struct {
    const char* nome;
    Reacao reacao;
    bool semResposta;
  } casos[] = {
      {"calado", Reacao::Nenhuma, true},
      {"fecha a conexão", Reacao::FechaAConexao, false},
      {"recusa o pedido", Reacao::RecusaOPedido, false},
  };
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.nome);
    const ServidorLocal servidor(caso.reacao);
    selecao::ConfiguracaoFirebird cfg;
    cfg.Porta = servidor.Porta();
    cfg.Usuario = "SELECAO";
    selecao::teste::InteracaoRoteirizada ui;
    int pedidos = 0;
    RegistroCompartilhado registro(cfg, ui, [&](const selecao::ConfiguracaoFirebird&) {
      ++pedidos;
      return std::optional<std::string>("x");
    });
    const auto inicio = std::chrono::steady_clock::now();
    EXPECT_FALSE(registro.Conectar());
    EXPECT_LT(std::chrono::steady_clock::now() - inicio, kSemTravar);
    ASSERT_EQ(ui.Mensagens().size(), 1u);
    if (caso.semResposta) {
      EXPECT_EQ(ui.Mensagens()[0], MensagemSemResposta(cfg));
      EXPECT_EQ(pedidos, 0);
    } else {
      EXPECT_NE(ui.Mensagens()[0], MensagemSemResposta(cfg));
      EXPECT_EQ(pedidos, 1);  // the probe let the connection go on
    }
  }
}

TEST(ConfiguracaoFirebird, ChavesDaImplantacaoEPadroes) {
  selecao::ConfiguracaoImplantacao i;
  EXPECT_EQ(selecao::LerConfiguracaoFirebird(i).Servidor, "127.0.0.1");
  EXPECT_EQ(selecao::LerConfiguracaoFirebird(i).Porta, 3050);
  EXPECT_EQ(selecao::LerConfiguracaoFirebird(i).Banco, "selecao");
  i.Valores = {{"FirebirdServidor", "fb.brisatech.local"},
               {"FirebirdPorta", "3051"},
               {"FirebirdBanco", "propostas"},
               {"FirebirdUsuario", "VENDAS"}};
  const auto c = selecao::LerConfiguracaoFirebird(i);
  EXPECT_EQ(c.Servidor, "fb.brisatech.local");
  EXPECT_EQ(c.Porta, 3051);
  EXPECT_EQ(c.Banco, "propostas");
  EXPECT_EQ(c.Usuario, "VENDAS");
}

}  // namespace
