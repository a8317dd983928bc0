#pragma once
// The accessories an item is offered and receives by default when its fan is
// accepted.

#include <QSqlDatabase>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "configuration/banco_acessorios.h"
#include "engine/catalogo.h"
#include "registros/item.h"
#include "selection/programa.h"

namespace selecao {

// Accessory codes with fixed roles in the rules.
inline constexpr const char* kBaseUnica = "VPACE01009";
inline constexpr const char* kBaseRegulavel = "VPACE01006";
inline constexpr const char* kGabinete = "VPACE01023";
inline constexpr const char* kProtetorPolias = "VPACE01048";
inline constexpr const char* kPortaInspecaoLeve = "VPACE01044";
inline constexpr const char* kPortaInspecaoPesada = "VPACE01045";
inline constexpr const char* kPortaFiltroSimples = "VPACE01043";
inline constexpr const char* kPortaFiltroDuplo = "VPACE01050";
inline constexpr const char* kPoliasCorreias = "VPACE01042";
inline constexpr const char* kTrilhosMotor = "VPACE01018";

bool EFiltro(std::string_view codigo);
bool EPortaFiltro(std::string_view codigo);
bool EPortaInspecao(std::string_view codigo);
bool EBase(std::string_view codigo);

// The accessories offered for the item's model, arrangement and class, in the
// order the lists use; sets TabelaAcessorios. Falls back to the whole catalogue
// when the item has no table or its table has no rows.
std::vector<LinhaAcessorio> ConsultaAcessoriosModelo(const QSqlDatabase& banco,
                                                     const TCatalogo& cat, TItem& item);

// Whether accessory `codigo` is supplied by default with model `modelo` (1-based
// record) in arrangement `arranjo` (1-based).
bool AcessorioPadrao(const TCatalogo& cat, int modelo, int arranjo, std::string_view codigo);

// Prices, factors and default accessories of an item whose fan was just accepted.
void AcessoriosIniciais(const QSqlDatabase& banco, const TCatalogo& cat, TItem& item);

// AcessoriosIniciais from the program's accessory database, as "Selecionar" applies
// them. A missing or damaged database is told through the program's interaction and
// the fan is still accepted: the accessories are added later in the configuration.
std::function<void(TItem&)> AcessoriosIniciaisDoPrograma(Programa& p);

// Name of arrangement `arranjo` (1-based) of the catalogue; empty outside 1..10.
std::string NomeArranjo(const TCatalogo& cat, int arranjo);

// Appends one accessory entry (special flag 0, price 0); false when the item
// already holds the maximum.
bool AcrescentarAcessorio(TItem& item, std::string_view codigo);

}  // namespace selecao
