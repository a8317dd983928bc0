#pragma once
// The program fixture with its proposal index: the configuration started and the
// first-run reset of the index, as at start-up.

#include <QSqlDatabase>
#include <string>

#include "support/programa_teste.h"

namespace selecao::teste {

class ProgramaComIndice : public ProgramaTeste {
 public:
  // With `iniciarIndice` the first-run reset of the index runs, as at start-up.
  explicit ProgramaComIndice(bool iniciarIndice = true);

  // A new selection with a job name and `itens` items.
  void NovaSelecaoComObra(const std::string& obra, int itens = 1);
  // The index of this folder (opened after the first-run reset).
  QSqlDatabase Indice();
  // Number of rows of the index.
  int LinhasIndice();
};

}  // namespace selecao::teste
