#pragma once
// Search of a catalogue model for the duty of the current item: the candidate list,
// the family dispatch, the HVB rotor variants and the frequency re-search.

#include <string_view>
#include <vector>

#include "engine/candidatos.h"

namespace selecao {

inline constexpr const char* kTituloArranjo = "Arranjo";
inline constexpr const char* kMensagemListaCheia =
    "Limite de 561 candidatos atingido: tamanhos e ângulos restantes não foram considerados.";

// The whole search for `item` with model `numero` (record of "modelos.dat") and its
// designation. True when at least one candidate is valid.
bool BuscarModelo(ContextoSelecao& x, const TItem& item, int numero, std::string_view designacao);
// Slots 1..561 from the template (slot 0) and the search state.
void PrepararCandidatos(ContextoSelecao& x);
// Orders the HVB accumulation list by diameter, then rotor variant.
void OrdenarAcumulados(ContextoSelecao& x);
// The axial search again at frequency index `indiceCaixa` + 1 of the frequency box.
bool RebuscarFrequencia(ContextoSelecao& x, int indiceCaixa);

// A model a user can search: not hidden and with a button.
bool ModeloOferecido(const TCatalogo& cat, int numero);
// The models a user can search, in record order.
std::vector<int> ModelosOferecidos(const TCatalogo& cat);

}  // namespace selecao
