#pragma once
// Registering a selection as a new proposal of the local proposal index: the
// identifier, the proposal folder, the selection file and the index row.

#include <functional>
#include <optional>
#include <string>

#include "bancos/revisao.h"

namespace selecao {

class Programa;
class RegistroEquipe;

struct ResultadoGravacao {
  bool Ok = false;
  std::string Titulo;    // title of the box that shows Mensagem
  std::string Mensagem;  // why it failed; empty on success
};

// Where the identifiers of new proposals come from when they are not the local
// index's: each call hands out a value never handed out before; nothing when
// there is none to give.
using FonteIds = std::function<std::optional<int>()>;

// Registers the open selection (p.Selecao) as a NEW proposal, all or nothing:
// 1. allocates the next identifier of "pedidos.db" into the header's Id (an Id
//    already set is kept); with `ids` the identifier comes from there, and a
//    folder already taken makes it take the next one;
// 2. when `numeroPeloId`, the proposal number (Complemento) becomes the
//    identifier as six digits, as the save command does; pass false to keep a
//    number the selection already has (an imported process);
// 3. creates the folder PastaBase/NNNNNN/ and writes "selecao.slpj" in it as a
//    new file (GravarSelecao(s, DestinoGravacao::NaPasta, p.TextoCondicoes)): afterwards
//    ArquivoAtual is the file's full path;
// 4. inserts the index row.
// The index stays locked from step 1 to the end, so programs sharing the data
// folder never get the same identifier or folder. On failure nothing is
// registered, the header's Id and ArquivoAtual are as before, and the result
// carries the message to show (no box is shown here).
ResultadoGravacao GravarNovaProposta(Programa& p, bool numeroPeloId = true,
                                     const FonteIds& ids = {});

inline constexpr const char* kMensagemSemObra =
    "É necessário o nome da obra para gravar o orçamento.";

// The data steps of the save command once the grid is validated: a selection
// without job name is refused (kMensagemSemObra, title "Erro": the job field
// gets the focus); the estimator comes from the configuration and the pressure
// mode from the grid; a selection without file becomes a new proposal
// (GravarNovaProposta), one with a file goes through the revision dialog
// (GravarPropostaExistente). A successful save clears the changed mark. With
// `equipe` the save goes through the team's shared registry.
ResultadoGravacao GravarSelecaoAtual(Programa& p, const TRevisoes& revisoes,
                                     const MostrarRevisao& mostrar, DadosRevisao& dados,
                                     RegistroEquipe* equipe = nullptr);

// Save of a selection that already has its file: the revision dialog, then the
// file (in the proposal's own folder when a new revision was asked). Cancelling
// the dialog writes nothing and leaves the selection as it was (Ok false, no
// message). `dados` receives the dialog's memo for the history.
ResultadoGravacao GravarPropostaExistente(Programa& p, const TRevisoes& revisoes,
                                          const MostrarRevisao& mostrar, DadosRevisao& dados);

}  // namespace selecao
