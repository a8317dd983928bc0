#pragma once
// The local proposal index "pedidos.db": its first-run reset, the identifier of a
// new proposal, the proposal folder and the index row.

#include <QSqlDatabase>
#include <functional>
#include <optional>
#include <string>

#include "registros/interacao.h"
#include "selection/pastas.h"
#include "selection/selecao.h"

namespace selecao {

inline constexpr const char* kMensagemErroCopiaPedidos = "Erro na copia (pedidos.db)";
inline constexpr const char* kMensagemErroExclusaoModelo = "Erro na exclusão (_pedidos.db)";
inline constexpr const char* kMensagemErroId = "Erro na criação do id da proposta.";
inline constexpr const char* kMensagemErroPasta = "Erro ao criar pasta: ";
inline constexpr const char* kMensagemErroPedido =
    "7.Erro na gravação dos dados do pedido. Dados inconsistentes.";
inline constexpr const char* kMensagemErroItens = "8.Erro na gravação dos itens.";

// First run (no "ped.flg" in the user's "dados"): "_pedidos.db" replaces
// "pedidos.db", the template is deleted (in one program folder; an installed one
// is only copied) and "ped.flg" is created. A failed copy leaves the template
// and no marker, so the next start tries again instead of losing the index
// later. False when a step failed (the user was told).
bool ReiniciarIndicePedidos(const TPastas& pastas, Interacao& ui);

// The next identifier (largest id + 1, 1 for an empty index) into the header's
// Id; an Id already set is kept. Run it inside the write transaction of the
// insert: two programs reading the same largest id would collide.
bool NovoId(QSqlDatabase& banco, TCabecalho& cabecalho, std::string* erro = nullptr);

// True when the index has a row with this identifier.
bool PropostaRegistrada(QSqlDatabase& banco, int id);

// The folder of a new proposal, created exclusively under PastaBase, into ArquivoAtual
// (with a trailing separator). A folder that exists belongs to another proposal (a
// machine that shares the data folder keeps its own index), so it is never taken:
// from the header's Id on, the first identifier free in the index whose folder this
// call creates is taken into the header. A kept identifier (`idFixo`) does not move:
// its folder existing is a failure. With `proximoId` a taken folder makes the next
// identifier come from there instead. On failure `mensagem` gets "Erro ao criar
// pasta: " + folder.
bool CriarPastaPropostaNova(QSqlDatabase& banco, TSelecao& s, bool idFixo, std::string& mensagem,
                            const std::function<std::optional<int>()>& proximoId = {});

// Inserts the open selection into the index (Status 1, Caminho = folder of
// ArquivoAtual with a trailing separator).
bool InserirProposta(QSqlDatabase& banco, const TSelecao& s, std::string* erro = nullptr);

// Folder of a file path, with a trailing separator.
std::string PastaDoArquivo(const std::string& arquivo);

}  // namespace selecao
