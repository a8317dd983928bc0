#pragma once
// The failing field of a duty point in the CLI's words, shared by the duty options,
// selecionar --arquivo and `nova`.

#include <QString>

#include "selection/ponto_trabalho.h"

namespace selecao::cli {

// "a vazão deve ser maior que zero", …; empty for FalhaPonto::Nenhuma.
QString TextoFalhaPonto(FalhaPonto f);

}  // namespace selecao::cli
