#pragma once
// The shared registry as the sales team uses it: every save of this machine
// registered on the server, identifiers that never collide between machines,
// and saves made while the server is away sent when it answers again. Without
// a server in "implantacao.ini" (FirebirdUsuario) everything stays local and
// nothing is said.
//
// Identifiers: a new proposal takes the next value of the server's sequence.
// Each machine also keeps a block of values taken from that sequence in advance
// (table ids_reservados of its "pedidos.db"); a save while the server is away
// takes the smallest of them. A value of the sequence is handed out once, so no
// two machines ever hold the same identifier, and a proposal keeps the one it
// got. Registrations that could not be sent wait in registros_pendentes, in
// the order of the saves, and go at the next connection, each once.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "bancos/registro_compartilhado.h"
#include "bancos/registro_proposta.h"

namespace selecao {

inline constexpr const char* kMensagemRegistroAdiado =
    "O banco de dados compartilhado não respondeu. A proposta foi gravada neste computador e "
    "será registrada quando o servidor responder.";
inline constexpr const char* kMensagemSemRegistro =
    "Registro compartilhado de propostas não conectado.";

class RegistroEquipe {
 public:
  // The server of p.Implantacao, replaced by the SELECAO_FB_* variables when set.
  RegistroEquipe(Programa& p, FonteSenha senha);
  ~RegistroEquipe();
  RegistroEquipe(const RegistroEquipe&) = delete;
  RegistroEquipe& operator=(const RegistroEquipe&) = delete;

  // True when "implantacao.ini" names the server's user.
  bool Configurado() const { return registro_ != nullptr; }

  // Saves the open selection as a new proposal (GravarNovaProposta) and
  // registers it: identifier from the server or this machine's block, shared
  // row and "Início do processo.".
  ResultadoGravacao GravarNova(bool numeroPeloId = true);
  // After a save of an existing proposal: its revision, data and the memo.
  void RegistrarSalvamento(const std::string& historico);
  // Status 2, 4 or 99 of the open proposal; the error text, empty on success.
  std::string MudarStatus(TRevisoes& revisoes, int tipo);

  // The team's proposals; nothing when the registry cannot be read (the user
  // was told why).
  std::optional<std::vector<PropostaCompartilhada>> Propostas(const FiltroPedidos& filtro);
  std::optional<std::vector<EntradaHistorico>> Historico(int id);

  // Connects when needed, then sends what waits and renews the block of
  // identifiers. False while the server does not answer (nothing is shown).
  bool Sincronizar();
  // Registrations waiting for the server, and identifiers kept in advance.
  int Pendentes();
  int IdsReservados();

 private:
  // `noServidor`: the last Sincronizar reached the server.
  void Registrar(const DadosRegistro& d, bool noServidor);
  void Adiar(const DadosRegistro& d);
  bool EnviarPendentes();
  void RenovarReserva();
  std::optional<int> IdReservado();

  Programa& p_;
  std::unique_ptr<RegistroCompartilhado> registro_;
};

}  // namespace selecao
