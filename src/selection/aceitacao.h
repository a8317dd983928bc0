#pragma once
// "Selecionar": a candidate of the engine accepted into an item of
// the open selection. One place for the steps, used by the selection stage of the
// window and by selecao-cli selecionar --arquivo.

#include <cstdint>
#include <functional>

#include "engine/fluxo_selecao.h"
#include "selection/selecao.h"

namespace selecao {

// Accepting a candidate into item r, on the model only: the record is
// copied over item r, state 5, the point in force and the motor kind chosen, the
// large frame recomputed against `limiteCarcaca`, `acessoriosIniciais` applied (when
// given); the selection is marked changed.
void AceitarCandidatoNoItem(TSelecao& s, int r, const TItem& candidato, std::int32_t limiteCarcaca,
                            const std::function<void(TItem&)>& acessoriosIniciais);

// What accepts the prepared candidate into item r: AceitarCandidatoNoItem, or the item
// grid, which does the same and writes the row's result cells.
using AceitarNoItem = std::function<void(int r, const TItem& candidato)>;

// "Selecionar" on candidate c for item r: PrepararAceitacao (the arrangement asked
// through `perguntar` when the model offers several), the candidate accepted into the
// item by `aceitar` (AceitarCandidatoNoItem with the catalogue's frame limit and
// `acessoriosIniciais` when empty), then the motor data completed. False when the
// command stops at the preparation (nothing then changed in the selection).
bool SelecionarCandidato(ContextoSelecao& x, int c, TSelecao& s, int r,
                         const PerguntaArranjo& perguntar,
                         const std::function<void(TItem&)>& acessoriosIniciais,
                         const AceitarNoItem& aceitar = {});

}  // namespace selecao
