#pragma once
// The checks a duty point passes before any search. The item grid, selecao-cli and
// `nova` run the same checks; a failure names the field and each caller words it
// for its own user (a box on the grid's cell, a message naming the option).

#include "registros/interacao.h"
#include "registros/item.h"

namespace selecao {

// The failing field, in the order the checks run.
enum class FalhaPonto { Nenhuma, Quantidade, Vazao, Pressao, Temperatura, Barometrica, Densidade };

inline constexpr double kZeroAbsolutoCelsius = -273.15;
// Densities outside (0, kDensidadeMaxima) kg/m³ are no air a fan moves.
inline constexpr double kDensidadeMaxima = 10;

// Checks quantity ≥ 1, flow and static pressure > 0, a temperature above absolute
// zero and, in barometric mode, a pressure above zero; an automatic density then
// follows the item's air, and the density must lie in (0, 10) kg/m³. On success the
// item is validated (state 2) with its density; on a failure it is left unchanged.
FalhaPonto ValidarPonto(TItem& item, bool modoAltitude, Interacao& ui);

}  // namespace selecao
