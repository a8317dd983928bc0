#include "engine/candidatos.h"

#include <cstring>
#include <stdexcept>

namespace selecao {

ListaCandidatos::ListaCandidatos()
    : slots_(std::make_unique<BlocoItens>()), imagem_(std::make_unique<TItem>()) {
  std::memset(static_cast<void*>(slots_.get()), 0, sizeof(BlocoItens));
  std::memset(static_cast<void*>(imagem_.get()), 0, sizeof(TItem));
  for (int c = 1; c <= kUltimoCandidato; ++c) (*slots_)[c].Estado = kCandidatoLivre;
  imagem_->Estado = kCandidatoLivre;
}

TItem& ListaCandidatos::operator[](int c) {
  if (c < 1 || c > kUltimoCandidato) throw std::out_of_range("posição de candidato fora da lista");
  while (alcance_ < c) {
    ++alcance_;
    std::memcpy(static_cast<void*>(&(*slots_)[alcance_]), imagem_.get(), sizeof(TItem));
  }
  return (*slots_)[c];
}

TItem& ListaCandidatos::Substituir(int c) {
  if (c < 1 || c > kUltimoCandidato) throw std::out_of_range("posição de candidato fora da lista");
  if (alcance_ < c - 1) (*this)[c - 1];
  if (alcance_ < c) alcance_ = c;
  return (*slots_)[c];
}

void ListaCandidatos::ReiniciarSlots() {
  for (int c = 1; c <= alcance_; ++c) (*slots_)[c].Estado = kCandidatoLivre;
  alcance_ = 0;
}

void ListaCandidatos::Liberar(int de) {
  for (int c = de < 1 ? 1 : de; c <= alcance_; ++c) (*slots_)[c].Estado = kCandidatoLivre;
}

}  // namespace selecao
