#pragma once
// What the two programs say about themselves: their version and the version of the
// catalogue they read.

#include <QString>

#include "selection/pastas.h"

namespace selecao {

// The --version text: "NOME VERSÃO" and the data version ("tipo.txt" and the date
// of "dd.dat") of the program folder.
QString TextoVersao(const QString& programa, const TPastas& pastas);

}  // namespace selecao
