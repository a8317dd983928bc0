#pragma once
// The shared proposal registry on the Firebird server: the proposal row of the
// open selection, its history, revisions and status.

#include <QString>
#include <optional>
#include <string>
#include <vector>

#include "bancos/configuracao_firebird.h"
#include "bancos/consulta_pedidos.h"
#include "bancos/revisao.h"

class QSqlQuery;

namespace selecao {

class Programa;

inline constexpr const char* kMensagemErroInclusao =
    "1.Erro na inclusão do orçamento na base de dados.";
inline constexpr const char* kMensagemErroHistoricoInicio =
    "2.Erro na gravação do histórico - início do processo";
inline constexpr const char* kMensagemErroRevisao =
    "3.Erro na alteração da revisão na base de dados.";
inline constexpr const char* kMensagemErroAlteracao =
    "4.Erro na alteração dos dados na base de dados.";
inline constexpr const char* kMensagemErroHistorico = "5.Erro na gravação do histórico";
inline constexpr const char* kHistoricoInicio = "Início do processo.";

// The shared row of a proposal as read.
struct PropostaCompartilhada {
  int Id = 0;
  std::string Complemento;
  std::string Data;  // "DD/MM/YYYY"
  std::string Cliente;
  std::string Obra;
  std::string Caminho;  // the proposal folder on this machine, with a trailing separator
  int Revisao = 0;
  int Tipo = 0;
  int Orcamentista = 0;
  std::string NomeOrcamentista;  // from usuarios, empty when unknown
  int Representante = 0;
  double TotGeral = 0;
};

struct EntradaHistorico {
  int Ordem = 0;
  std::string Data;  // "DD/MM/YYYY HH:NN"
  std::string NomeOrcamentista;
  int Revisao = 0;
  int Tipo = 0;
  std::string Obs;
};

// What a save writes to the registry, taken from the open selection when it is
// saved. A registration left for later keeps it until the server answers.
struct DadosRegistro {
  bool Novo = false;
  int Id = 0;
  std::string Complemento;
  std::string NumeroCli;
  std::string Data;  // ISO date of the header
  std::string Cliente;
  std::string Obra;
  // The proposal folder; the registry stores it relative to the data folder
  // when it lies there, since each machine may mount that folder elsewhere.
  std::string Caminho;
  int Orcamentista = 0;  // the header's estimator code
  bool OrcamentistaDefinido = false;
  int OrcamentistaConfigurado = 0;
  bool NovaRevisao = false;
  int Revisao = 0;
  int Tipo = 0;
  int Representante = 0;
  double TotVentilador = 0;
  double TotMotor = 0;
  double TotAcessorios = 0;
  double TotGeral = 0;
  std::string Historico;
  std::string Momento;  // ISO time of the save, the DATA of its history line
  int Autor = 0;        // estimator code of the machine that saved: who changed it
};

DadosRegistro DadosDoPrograma(const Programa& p, bool novo, const std::string& historico);

struct Usuario {
  int Codigo = 0;
  std::string Nome;
};

class RegistroCompartilhado {
 public:
  // `pastaBase` is the local folder of the proposals (PastaBase): folders under
  // it are stored relative to it.
  RegistroCompartilhado(ConfiguracaoFirebird cfg, Interacao& ui, FonteSenha senha,
                        std::string pastaBase = {});
  ~RegistroCompartilhado();
  RegistroCompartilhado(const RegistroCompartilhado&) = delete;
  RegistroCompartilhado& operator=(const RegistroCompartilhado&) = delete;

  // Connects on first use. A server that cannot be reached or does not answer
  // within 5 seconds (a stopped process still has its port accepted) or refused
  // credentials give one message and false; nothing local changes. A refused
  // password is forgotten, so the next attempt asks again.
  bool Conectar();
  bool Conectado() const;
  // An open connection whose server still answers within the time limit. A
  // connection the server lost (the server was restarted) is closed and opened
  // again; a silent server gives false and the connection is kept.
  bool Responde();
  void Desconectar();

  // Without warnings the failures are only kept in UltimoErro.
  void DefinirAvisos(bool avisar) { avisar_ = avisar; }
  const std::string& UltimoErro() const { return ultimoErro_; }

  // The next value of the proposal sequence (generator GEN_PEDIDOS).
  std::optional<int> ProximoId();
  // Takes `tamanho` values of the sequence at once: the first and the last.
  std::optional<std::pair<int, int>> ReservarBloco(int tamanho);

  // Makes the proposal `id` the current row; false (with a message) when the
  // registry has no such proposal.
  bool AbrirProposta(int id);
  const std::optional<PropostaCompartilhada>& PropostaAtual() const { return atual_; }

  // Writes the open selection to the registry: a new proposal gets its row and
  // the history "Início do processo."; an existing one gets its new revision
  // and, while its status is below 4, its data; `historico` is then recorded.
  // Shows the numbered message of a failed step and returns false.
  bool RegistrarProposta(const Programa& p, bool novo, const std::string& historico = {});
  // The same from the data of a save. With `reenvio` a step the server already
  // holds (the row of a new proposal, a history line of the same time and
  // text) is not repeated: a registration sent again is applied once.
  bool Registrar(const DadosRegistro& d, bool reenvio = false);

  // Adds a line to the proposal's history (the next ORDEM of its ID).
  bool RegistrarHistorico(const Programa& p, const std::string& texto, std::string* erro = nullptr);
  std::vector<EntradaHistorico> Historico(int id);

  // The revision file of the current proposal ("selecao-R" + revision +
  // ".slpj" in its folder) into ArquivoAtual; -1 takes the registry's revision.
  bool CaminhoRevisao(std::string& arquivoAtual, TRevisoes& revisoes, int revisao);

  // Sets the status of the open proposal ("Respondida" 2, "Fechada" 4,
  // "Declinada" 99): its revision file, when there is one, and the shared row.
  // The open selection keeps its items and file; its header takes the code.
  bool MudarStatus(Programa& p, TRevisoes& revisoes, int tipo);

  std::vector<Usuario> Usuarios();

  // The team's proposals, with the filters of the open dialog (both fields
  // ignore case), by identifier. Nothing when the registry cannot be read.
  std::optional<std::vector<PropostaCompartilhada>> Propostas(const FiltroPedidos& filtro);

 private:
  bool Falhar(const std::string& mensagem, const QString& detalhe = {});
  bool GarantirProposta(int id);
  bool InserirLinha(const DadosRegistro& d);
  bool LinhaExiste(int id);
  bool GravarHistorico(const DadosRegistro& d, const std::string& texto, bool reenvio);
  bool HistoricoExiste(const DadosRegistro& d, const QString& texto);
  std::optional<int> ValorDaSequencia(int incremento);
  std::string PastaLocal(const std::string& caminho) const;
  // Runs the statement within the time limit.
  bool Executar(QSqlQuery& q);

  ConfiguracaoFirebird cfg_;
  Interacao& ui_;
  FonteSenha fonteSenha_;
  std::string pastaBase_;
  bool avisar_ = true;
  std::string ultimoErro_;
  std::optional<std::string> senha_;
  QString conexao_;
  std::optional<PropostaCompartilhada> atual_;
};

}  // namespace selecao
