#pragma once
// Every offered model searched for one duty, the candidates ranked by efficiency.

#include <vector>

#include "engine/candidatos.h"

namespace selecao {

struct ResultadoCatalogo {
  std::vector<TItem> Candidatos;  // valid candidates, model by model in slot order
  std::vector<int> Ordem;         // positions in Candidatos, best efficiency first
};

// Searches every model that has a button (axial families: the arrangement question
// goes to x.Ui as in a model click). `r` keeps its storage between calls. Returns the
// number of candidates.
int BuscarCatalogo(ContextoSelecao& x, const TItem& item, ResultadoCatalogo& r);

// Efficiency of the point a candidate is shown with.
double RendimentoMostrado(const TItem& cand);

}  // namespace selecao
