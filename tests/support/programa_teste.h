#pragma once
// The one program fixture of the tests: a copy of the build's generated program
// folder (catalogue, databases, pictures, "tipo.txt", "implantacao.ini") in a
// temporary folder, and a program state opened on it with scripted boxes. The
// database tests add the index, the document tests the maker's page header, the
// window tests the main window; none of them writes into the build's folder.

#include <memory>

#include "selection/programa.h"
#include "support/interacao_roteirizada.h"
#include "support/pasta_temporaria.h"

namespace selecao::teste {

// The read-only part of the build's program folder copied into `pasta` (its
// pictures and fonts linked); the proposal index is only its empty template
// "dados/_pedidos.db", as on a machine where the program never ran.
void CopiarPastaPrograma(const PastaTemporaria& pasta);

class ProgramaTeste {
 public:
  ProgramaTeste();
  // The databases opened on the folder are closed before it goes.
  virtual ~ProgramaTeste();
  ProgramaTeste(const ProgramaTeste&) = delete;
  ProgramaTeste& operator=(const ProgramaTeste&) = delete;

  PastaTemporaria Pasta;
  InteracaoRoteirizada Ui;
  std::unique_ptr<Programa> P;

  // A program started afresh on the same folder: what the last one wrote stays,
  // nothing of its memory does.
  void Reabrir();
};

}  // namespace selecao::teste
