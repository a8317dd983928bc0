#pragma once
// The air-filter reference table ("FILTROS DE AR") without its widgets: the fixed
// layout of filter classes and pressure drops, the marks the user toggles and the
// totals of the marked rows.

#include <array>
#include <string>
#include <utility>

namespace selecao {

inline constexpr const char* kStatusFiltros = "Clique no filtro desejado para marcar ou desmarcar.";
inline constexpr int kLinhasFiltros = 13;
inline constexpr int kColunasFiltros = 7;
inline constexpr int kPrimeiraLinhaClasse = 2;
inline constexpr int kUltimaLinhaClasse = 11;
inline constexpr int kLinhaTotais = 12;

// Pressure drops in mmCA: initial, mean, final.
using QuedasPressao = std::array<int, 3>;

class TabelaFiltros {
 public:
  // Text of a cell as laid out on creation, with the marks and the totals.
  std::string Celula(int linha, int coluna) const;
  // A click in a class row toggles its mark; other rows do nothing.
  void Clicar(int linha);
  bool Marcada(int linha) const;
  // The group's drops counted once for every marked row of the group: the sums of
  // the spreadsheet's IF(...) formulas, computed directly.
  QuedasPressao Totais() const;
  // First and last row of the group of a class row (merged cells).
  static std::pair<int, int> Grupo(int linha);

 private:
  std::array<bool, kLinhasFiltros> marcas_{};
};

}  // namespace selecao
