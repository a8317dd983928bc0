#pragma once
// The spreadsheet tables of a selection: the candidates of a search and the item
// grid, each under the selection's heading.

#include <string>
#include <vector>

#include "registros/item.h"
#include "selection/planilha.h"
#include "selection/selecao.h"

namespace selecao {

// Proposal, customer and job of the open selection.
std::vector<std::string> CabecalhoPlanilha(const TSelecao& s);

// Columns and cells of an item's duty: flow, static pressure, temperature, altitude
// or barometric pressure (the selection's mode) and density.
std::vector<ColunaPlanilha> ColunasPontoTrabalho(bool modoAltitude);
std::vector<CelulaPlanilha> CelulasPontoTrabalho(const TItem& item);

// Columns and cells of one candidate at the point it is charted at (a new speed, the
// motor shaft): designation, duty, speed, efficiency, powers, motor and sound.
const std::vector<ColunaPlanilha>& ColunasCandidato();
std::vector<CelulaPlanilha> CelulasCandidato(const TItem& cand);

// The candidates in the order given, one row each.
TabelaPlanilha TabelaCandidatos(const std::vector<const TItem*>& candidatos);

// The item grid: duty of every item, and what was selected for it.
TabelaPlanilha TabelaItens(const TSelecao& s);

}  // namespace selecao
