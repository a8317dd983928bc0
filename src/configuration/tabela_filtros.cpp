#include "configuration/tabela_filtros.h"

#include "engine/formatacao.h"

namespace selecao {

namespace {

struct GrupoFiltros {
  int Primeira, Ultima;
  const char* Classes[3];
  const char* Elemento;
  double Velocidade;
  QuedasPressao Quedas;
};

const GrupoFiltros kGrupos[] = {
    {2, 2, {"G1"}, "METÁLICO", 2.5, {3, 8, 12}},
    {3, 5, {"G3", "G4", "M5"}, "GROSSO PLANO DESCARTÁVEL", 2.5, {7, 16, 25}},
    {6, 8, {"F7", "F8", "F9"}, "FINO PLANO DESCARTÁVEL", 2.5, {10, 35, 60}},
    {9, 11, {"E11", "H13", "H14"}, "ABSOLUTO PLANO", 0.8, {25, 40, 60}},
};

constexpr const char* kTitulo[2][kColunasFiltros] = {
    {"", "Classe ABNT", "Elemento     filtrante", "Velocidade do ar (m/s)", "Δp mmCA", "", ""},
    {"", "", "", "", "Inicial", "Médio", "Final"},
};
constexpr const char* kMarca = "X";

const GrupoFiltros* GrupoDa(int linha) {
  for (const auto& g : kGrupos)
    if (linha >= g.Primeira && linha <= g.Ultima) return &g;
  return nullptr;
}

}  // namespace

std::string TabelaFiltros::Celula(int linha, int coluna) const {
  if (linha < 0 || linha >= kLinhasFiltros || coluna < 0 || coluna >= kColunasFiltros) return {};
  if (linha < kPrimeiraLinhaClasse) return kTitulo[linha][coluna];
  if (linha == kLinhaTotais) {
    if (coluna == 1) return "TOTAIS";
    return coluna >= 4 ? Inteiro(Totais()[static_cast<std::size_t>(coluna - 4)]) : "";
  }
  const GrupoFiltros& g = *GrupoDa(linha);
  if (coluna == 0) return marcas_[static_cast<std::size_t>(linha)] ? kMarca : "";
  if (coluna == 1) return g.Classes[linha - g.Primeira];
  // The merged cells hold their text in the group's first row.
  if (linha != g.Primeira) return {};
  if (coluna == 2) return g.Elemento;
  if (coluna == 3) return Fixo(g.Velocidade, 1);
  return Inteiro(g.Quedas[static_cast<std::size_t>(coluna - 4)]);
}

void TabelaFiltros::Clicar(int linha) {
  if (linha >= kPrimeiraLinhaClasse && linha <= kUltimaLinhaClasse)
    marcas_[static_cast<std::size_t>(linha)] = !marcas_[static_cast<std::size_t>(linha)];
}

bool TabelaFiltros::Marcada(int linha) const {
  return linha >= 0 && linha < kLinhasFiltros && marcas_[static_cast<std::size_t>(linha)];
}

QuedasPressao TabelaFiltros::Totais() const {
  QuedasPressao t{};
  for (int linha = kPrimeiraLinhaClasse; linha <= kUltimaLinhaClasse; ++linha) {
    if (!Marcada(linha)) continue;
    for (std::size_t k = 0; k < t.size(); ++k) t[k] += GrupoDa(linha)->Quedas[k];
  }
  return t;
}

std::pair<int, int> TabelaFiltros::Grupo(int linha) {
  const GrupoFiltros* g = GrupoDa(linha);
  return g ? std::pair{g->Primeira, g->Ultima} : std::pair{linha, linha};
}

}  // namespace selecao
