// The shared registry serving a team, on the real Firebird server: machines are
// program folders that share the server and one data folder.

#include "bancos/registro_equipe.h"

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <signal.h>
#include <sys/socket.h>
#include <unistd.h>

#include <QSqlQuery>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <thread>

#include "apoio_firebird.h"
#include "apoio_indice.h"
#include "bancos/bancos_locais.h"
#include "selection/arquivo_selecao.h"
#include "selection/configuracao.h"
#include "support/execucao.h"

namespace {

namespace fs = std::filesystem;
using selecao::RegistroEquipe;
using selecao::TRevisoes;
using selecao::teste::ConexaoDireta;
using selecao::teste::EmCI;
using selecao::teste::PastaTemporaria;
using selecao::teste::ProgramaComIndice;

constexpr const char* kServidorNoIni = "FirebirdUsuario = SELECAO\n";

// A machine: its own program folder naming the server, proposals in `dados`.
struct Maquina {
  explicit Maquina(const PastaTemporaria& dados) {
    t.P->Implantacao.Valores["FirebirdUsuario"] = "SELECAO";
    t.P->Selecao.PastaBase = dados / "arquivos";
    equipe = std::make_unique<RegistroEquipe>(*t.P, selecao::FonteSenhaPadrao(t.Ui));
  }
  ProgramaComIndice t;
  std::unique_ptr<RegistroEquipe> equipe;

  int GravarNova(const std::string& obra) {
    t.NovaSelecaoComObra(obra, 1);
    const auto r = equipe->GravarNova();
    EXPECT_TRUE(r.Ok) << r.Mensagem;
    return t.P->Selecao.Cabecalho.Id;
  }
  // A later save of the open proposal with `memo` in its revision dialog.
  void Salvar(const std::string& obra, const std::string& memo) {
    t.P->Selecao.Cabecalho.Obra = obra;
    selecao::DadosRevisao dados;
    const auto r = selecao::GravarPropostaExistente(
        *t.P, TRevisoes{},
        [&](selecao::DadosRevisao& d) {
          d.Informacoes = memo;
          return true;
        },
        dados);
    ASSERT_TRUE(r.Ok) << r.Mensagem;
    equipe->RegistrarSalvamento(dados.Informacoes);
  }
};

// What the server holds for a proposal.
struct NoServidor {
  int Linhas = 0;
  std::string Obra;
  std::string Caminho;
  int Tipo = -1;
  std::vector<std::string> Historico;
};

NoServidor LerDoServidor(int id) {
  const ConexaoDireta conexao("teste-equipe");
  QSqlDatabase db = conexao.Banco();
  NoServidor n;
  QSqlQuery q(db);
  q.prepare("SELECT OBRA, CAMINHO, TIPO FROM pedidos WHERE ID = ?");
  q.addBindValue(id);
  EXPECT_TRUE(q.exec());
  while (q.next()) {
    ++n.Linhas;
    n.Obra = q.value(0).toString().toStdString();
    n.Caminho = q.value(1).toString().toStdString();
    n.Tipo = q.value(2).toInt();
  }
  QSqlQuery h(db);
  h.prepare("SELECT OBS FROM historico WHERE ID = ? ORDER BY ORDEM");
  h.addBindValue(id);
  EXPECT_TRUE(h.exec());
  while (h.next()) n.Historico.push_back(h.value(0).toString().toStdString());
  db.commit();
  return n;
}

// "Id: N" of the output of gravar.
int IdGravado(const std::string& saida) {
  const auto pos = saida.find("Id: ");
  return pos == std::string::npos ? 0 : std::stoi(saida.substr(pos + 4));
}

// Two machines run selecao-cli gravar ten times each, the two always at once.
TEST(RegistroEquipeFirebird, DuasMaquinasGravamAoMesmoTempoSemColisao) {
  EXIGIR_FIREBIRD();
  PastaTemporaria a, b, comum;
  std::map<std::string, const PastaTemporaria*> maquinas{{"OBRA A", &a}, {"OBRA B", &b}};
  for (const auto& [obra, pasta] : maquinas) {
    selecao::teste::CopiarPastaPrograma(*pasta);
    selecao::TConfiguracao cfg = selecao::ConfiguracaoPadrao(pasta->Caminho(), "");
    cfg.CaminhoDados.Definir(comum.Caminho());
    selecao::GravarConfiguracao(*pasta / "selecao.cnf", cfg);
    std::ofstream(*pasta / "implantacao.ini") << kServidorNoIni;
    std::ofstream(*pasta / "o.json") << "{\"cabecalho\": {\"Obra\": \"" << obra
                                     << "\"}, \"itens\": [{\"Vazao\": 10000, "
                                        "\"PressaoEstatica\": 50}]}";
    const QString programa = QString::fromStdString(pasta->Caminho());
    ASSERT_EQ(selecao::teste::ExecutarCli({"nova", "--pasta", programa, "--entrada",
                                           QString::fromStdString(*pasta / "o.json"), "-o",
                                           QString::fromStdString(*pasta / "s.slpj")})
                  .Codigo,
              0);
  }
  const auto gravar = [](const PastaTemporaria& p) {
    return QStringList{"gravar", "--pasta", QString::fromStdString(p.Caminho()),
                       QString::fromStdString(p / "s.slpj")};
  };
  constexpr int kPorMaquina = 10;
  std::map<int, std::string> obraDoId;
  for (int rodada = 0; rodada < kPorMaquina; ++rodada) {
    selecao::teste::Processo pa(SELECAO_CLI, gravar(a));
    selecao::teste::Processo pb(SELECAO_CLI, gravar(b));
    for (const auto& [obra, execucao] :
         {std::pair{"OBRA A", pa.Concluir()}, {"OBRA B", pb.Concluir()}}) {
      ASSERT_EQ(execucao.Codigo, 0) << execucao;
      // Nothing about the registry is said while the server answers.
      EXPECT_EQ(execucao.TextoErro().find("banco de dados"), std::string::npos) << execucao;
      const int id = IdGravado(execucao.TextoSaida());
      EXPECT_TRUE(obraDoId.emplace(id, obra).second) << "identificador repetido: " << id;
    }
  }
  ASSERT_EQ(obraDoId.size(), 2u * kPorMaquina);

  for (const auto& [id, obra] : obraDoId) {
    SCOPED_TRACE(id);
    const std::string pasta = selecao::NumeroComZeros(id, 6);
    const NoServidor n = LerDoServidor(id);
    EXPECT_EQ(n.Linhas, 1);
    EXPECT_EQ(n.Obra, obra);
    EXPECT_EQ(n.Caminho, pasta + "/") << "relativo à pasta de dados";
    EXPECT_EQ(n.Historico, std::vector<std::string>{"Início do processo."});
    // The file in the shared folder is the one its machine saved.
    const std::string arquivo = comum / ("arquivos/" + pasta + "/selecao.slpj");
    selecao::ConteudoSelecao c;
    ASSERT_FALSE(selecao::ExaminarSelecao(selecao::LerArquivoInteiro(arquivo), arquivo, c));
    EXPECT_EQ(c.Cabecalho.Id, id);
    EXPECT_EQ(c.Cabecalho.Obra.Valor(), obra);
  }
  int pastas = 0;
  for (const auto& e : fs::directory_iterator(comum / "arquivos")) pastas += e.is_directory();
  EXPECT_EQ(pastas, 2 * kPorMaquina);
}

TEST(RegistroEquipeFirebird, StatusMudadoNumaMaquinaEVistoNaOutra) {
  EXIGIR_FIREBIRD();
  PastaTemporaria comum;
  Maquina a(comum), b(comum);
  const int id = a.GravarNova("GALPÃO D'OESTE");
  ASSERT_TRUE(a.t.Ui.Mostrados.empty()) << a.t.Ui.Mostrados[0].Texto;

  // B finds A's proposal in the team's list, with the folder as B mounts it.
  const auto lista = b.equipe->Propostas({});
  ASSERT_TRUE(lista.has_value());
  const auto daA =
      std::find_if(lista->begin(), lista->end(), [id](const auto& p) { return p.Id == id; });
  ASSERT_NE(daA, lista->end());
  EXPECT_EQ(daA->Obra, "GALPÃO D'OESTE");
  EXPECT_EQ(daA->Tipo, 0);
  EXPECT_EQ(daA->Caminho + "selecao.slpj", a.t.P->Selecao.ArquivoAtual);
  const auto filtrada = b.equipe->Propostas({daA->Complemento, ""});
  ASSERT_TRUE(filtrada.has_value());
  ASSERT_EQ(filtrada->size(), 1u);

  TRevisoes revisoes;
  EXPECT_EQ(a.equipe->MudarStatus(revisoes, 4), "");
  const auto depois = b.equipe->Propostas({daA->Complemento, ""});
  ASSERT_TRUE(depois.has_value() && depois->size() == 1u);
  EXPECT_EQ(depois->front().Tipo, 4);
  // The file itself carries the status, so a later save keeps it.
  selecao::ConteudoSelecao c;
  const std::string arquivo = depois->front().Caminho + "selecao.slpj";
  ASSERT_FALSE(selecao::ExaminarSelecao(selecao::LerArquivoInteiro(arquivo), arquivo, c));
  EXPECT_EQ(c.Cabecalho.Tipo, 4);
  const auto historico = b.equipe->Historico(id);
  ASSERT_TRUE(historico.has_value());
  ASSERT_EQ(historico->size(), 2u);
  EXPECT_EQ(historico->back().Obs, "Status: Pedido.");
}

TEST(EquipeSemServidor, TudoFicaLocalESemMensagem) {
  ProgramaComIndice t;
  RegistroEquipe equipe(*t.P, [](const selecao::ConfiguracaoFirebird&) {
    ADD_FAILURE() << "nenhuma senha é pedida sem servidor configurado";
    return std::optional<std::string>();
  });
  EXPECT_FALSE(equipe.Configurado());
  t.NovaSelecaoComObra("OBRA");
  ASSERT_TRUE(equipe.GravarNova().Ok);
  EXPECT_EQ(t.P->Selecao.Cabecalho.Id, 1);
  equipe.RegistrarSalvamento("nada");
  TRevisoes revisoes;
  EXPECT_EQ(equipe.MudarStatus(revisoes, 2), selecao::kMensagemSemRegistro);
  EXPECT_FALSE(equipe.Propostas({}).has_value());
  EXPECT_TRUE(t.Ui.Mostrados.empty());
  EXPECT_EQ(t.LinhasIndice(), 1);
}

// ---- Tests that stop the server: they run with no other test beside them.

// The test server listens on 127.0.0.1.
bool Ouvindo() {
  const auto cfg = selecao::AplicarAmbienteFirebird({});
  const int s = socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in endereco{};
  endereco.sin_family = AF_INET;
  endereco.sin_port = htons(static_cast<uint16_t>(cfg.Porta));
  inet_pton(AF_INET, cfg.Servidor.c_str(), &endereco.sin_addr);
  const bool ouvindo = connect(s, reinterpret_cast<sockaddr*>(&endereco), sizeof endereco) == 0;
  close(s);
  return ouvindo;
}

bool EsperarPorta(bool ouvindo) {
  for (int i = 0; i < 150; ++i) {
    if (Ouvindo() == ouvindo) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
  }
  return false;
}

pid_t PaiDe(pid_t pid) {
  std::string stat;
  try {
    stat = selecao::LerArquivoInteiro("/proc/" + std::to_string(pid) + "/stat");
  } catch (const selecao::ErroEntradaSaida&) {
    return 0;
  }
  // pid (comm) state ppid ...
  const auto fim = stat.rfind(')');
  if (fim == std::string::npos) return 0;
  pid_t pai = 0;
  const char* inicio = stat.data() + fim + 4;
  std::from_chars(inicio, stat.data() + stat.size(), pai);
  return pai;
}

// The server goes down for real and its guardian starts it again on Retomar:
// the guardian is held so that it does not restart it at once.
class ServidorDerrubado {
 public:
  ServidorDerrubado() {
    const pid_t servidor = selecao::teste::PidDoServidor();
    guardiao_ = servidor > 0 ? PaiDe(servidor) : 0;
    ok_ = guardiao_ > 1 && kill(guardiao_, SIGSTOP) == 0 && kill(servidor, SIGKILL) == 0 &&
          EsperarPorta(false);
  }
  ~ServidorDerrubado() { Retomar(); }
  ServidorDerrubado(const ServidorDerrubado&) = delete;
  ServidorDerrubado& operator=(const ServidorDerrubado&) = delete;
  bool Ok() const { return ok_; }
  bool Retomar() {
    if (guardiao_ > 1) kill(guardiao_, SIGCONT);
    guardiao_ = 0;
    return EsperarPorta(true);
  }

 private:
  pid_t guardiao_ = 0;
  bool ok_ = false;
};

#define EXIGIR_PODER_PARAR(ok, acao)                                   \
  do {                                                                 \
    if (!(ok)) {                                                       \
      if (EmCI()) FAIL() << "não foi possível " acao " o servidor";    \
      GTEST_SKIP() << "sem permissão para " acao " o servidor (root)"; \
    }                                                                  \
  } while (0)

TEST(RegistroEquipeServidorParado, ServidorCaiNoMeioEORegistroChegaUmaVez) {
  EXIGIR_FIREBIRD();
  PastaTemporaria comum;
  Maquina m(comum);
  const int primeira = m.GravarNova("OBRA ANTES");
  ASSERT_TRUE(m.t.Ui.Mostrados.empty()) << m.t.Ui.Mostrados[0].Texto;
  const int reservados = m.equipe->IdsReservados();
  ASSERT_GT(reservados, 0) << "um bloco é reservado na conexão";

  int nova = 0;
  std::vector<std::pair<qlonglong, QString>> pendentes;
  {
    ServidorDerrubado derrubado;
    EXIGIR_PODER_PARAR(derrubado.Ok(), "derrubar");
    // A save of the open proposal while the registry is connected to a server
    // that went away, then a new proposal.
    m.Salvar("OBRA DEPOIS", "Troca de motor.");
    const std::string arquivoPrimeira = m.t.P->Selecao.ArquivoAtual;
    nova = m.GravarNova("OBRA NOVA");
    EXPECT_EQ(m.t.Ui.Mensagens(), (std::vector<std::string>{selecao::kMensagemRegistroAdiado,
                                                            selecao::kMensagemRegistroAdiado}));
    EXPECT_EQ(m.equipe->Pendentes(), 2);
    EXPECT_EQ(m.equipe->IdsReservados(), reservados - 1) << "o id veio do bloco reservado";
    EXPECT_GT(nova, 0);
    EXPECT_TRUE(fs::exists(m.t.P->Selecao.ArquivoAtual));
    EXPECT_TRUE(fs::exists(arquivoPrimeira));
    QSqlQuery q(m.t.Indice());
    ASSERT_TRUE(q.exec("SELECT ordem, dados FROM registros_pendentes ORDER BY ordem"));
    while (q.next()) pendentes.emplace_back(q.value(0).toLongLong(), q.value(1).toString());
    ASSERT_TRUE(derrubado.Retomar());
  }
  ASSERT_TRUE(m.equipe->Sincronizar()) << m.t.Ui.Mensagens().back();
  EXPECT_EQ(m.equipe->Pendentes(), 0);
  const auto conferir = [&] {
    const NoServidor p = LerDoServidor(primeira);
    EXPECT_EQ(p.Obra, "OBRA DEPOIS");
    EXPECT_EQ(p.Historico, (std::vector<std::string>{"Início do processo.", "Troca de motor."}));
    const NoServidor n = LerDoServidor(nova);
    EXPECT_EQ(n.Linhas, 1);
    EXPECT_EQ(n.Obra, "OBRA NOVA");
    EXPECT_EQ(n.Historico, std::vector<std::string>{"Início do processo."});
  };
  conferir();

  // Sent again, as after an interruption between the server's commit and the
  // local delete: nothing is applied twice, and the identifier never changed.
  {
    QSqlQuery q(m.t.Indice());
    q.prepare("INSERT INTO registros_pendentes (ordem, dados) VALUES (?, ?)");
    for (const auto& [ordem, dados] : pendentes) {
      q.addBindValue(ordem);
      q.addBindValue(dados);
      ASSERT_TRUE(q.exec());
    }
  }
  ASSERT_TRUE(m.equipe->Sincronizar());
  EXPECT_EQ(m.equipe->Pendentes(), 0);
  conferir();
  EXPECT_EQ(m.t.Ui.Mensagens().size(), 2u);
}

TEST(RegistroEquipeServidorParado, ServidorCongeladoAGravacaoTerminaLocalEmSeisSegundos) {
  EXIGIR_FIREBIRD();
  const pid_t servidor = selecao::teste::PidDoServidor();
  PastaTemporaria comum;
  Maquina m(comum);
  ASSERT_TRUE(m.equipe->Sincronizar());  // connected, with its block
  int id = 0;
  {
    const bool parado = servidor > 0 && kill(servidor, SIGSTOP) == 0;
    EXIGIR_PODER_PARAR(parado, "congelar");
    const auto inicio = std::chrono::steady_clock::now();
    id = m.GravarNova("OBRA CONGELADA");
    const auto duracao = std::chrono::steady_clock::now() - inicio;
    kill(servidor, SIGCONT);
    EXPECT_LT(duracao, std::chrono::seconds(6));
  }
  EXPECT_EQ(m.t.Ui.Mensagens(), std::vector<std::string>{selecao::kMensagemRegistroAdiado});
  EXPECT_TRUE(fs::exists(m.t.P->Selecao.ArquivoAtual));
  EXPECT_EQ(m.t.LinhasIndice(), 1);
  EXPECT_EQ(m.equipe->Pendentes(), 1);
  ASSERT_TRUE(m.equipe->Sincronizar());
  EXPECT_EQ(LerDoServidor(id).Obra, "OBRA CONGELADA");
}

}  // namespace
