// Lookup of a model size in the dimension tables of "dim.dat".

#include <cstdint>

#include "engine/catalogo.h"

namespace selecao {

namespace {

bool SemTabelaPropria(std::string_view modelo) { return modelo == "PLL" || modelo == "PAF"; }
bool ModeloEmLinha(std::string_view modelo) { return modelo == "TCL" || modelo == "TCA"; }

}  // namespace

ResultadoDimensoes BuscarDimensoes(const TCatalogo& cat, std::string_view modelo,
                                   std::string_view tamanho) {
  ResultadoDimensoes r;
  if (SemTabelaPropria(modelo)) {
    r.Encontrado = r.SemTabela = true;
    return r;
  }
  if (ModeloEmLinha(modelo)) {
    r.Encontrado = r.EmLinha = true;
    return r;
  }
  // The HVM family shares the dimension table of the HVB family.
  const std::string_view chave = modelo == "HVM" ? std::string_view("HVB") : modelo;

  ArquivoCatalogo arquivo(ArquivoDimensoes(cat));
  constexpr std::uint64_t kTamanho = sizeof(TDimensao);
  if (arquivo.Tamanho() % kTamanho != 0)
    arquivo.Falhar("tem " + std::to_string(arquivo.Tamanho()) +
                   " bytes, que não são um número inteiro de registros de " +
                   std::to_string(kTamanho));
  // The group is the first record whose key contains the designation; the size is
  // searched from there to the end of the file.
  bool noGrupo = false;
  for (std::uint64_t pos = 0; pos < arquivo.Tamanho(); pos += kTamanho) {
    TDimensao d;
    arquivo.Ler(pos, &d, sizeof d);
    if (!noGrupo) noGrupo = d.Grupo.Texto().find(chave) != std::string_view::npos;
    if (noGrupo && d.Tamanho.Texto() == tamanho) {
      r.Encontrado = true;
      r.Dimensao = d;
      return r;
    }
  }
  return r;
}

}  // namespace selecao
