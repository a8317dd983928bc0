#pragma once
// Stable ordering of the candidate index lists without allocating: the searches
// reuse their lists and must not touch the heap.

#include <iterator>
#include <utility>

namespace selecao {

// Insertion sort: stable, in place. The lists hold at most a few hundred indices.
template <class Iterador, class Comparacao>
void OrdenarEstavel(Iterador inicio, Iterador fim, Comparacao antes) {
  if (inicio == fim) return;
  for (Iterador i = std::next(inicio); i != fim; ++i) {
    auto valor = std::move(*i);
    Iterador j = i;
    while (j != inicio && antes(valor, *std::prev(j))) {
      *j = std::move(*std::prev(j));
      --j;
    }
    *j = std::move(valor);
  }
}

}  // namespace selecao
