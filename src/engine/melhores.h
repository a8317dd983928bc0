#pragma once
// The best fans for one duty across the catalogue: one row per candidate of every
// offered model (the axial families with belt drive and on the motor shaft, as their
// buttons offer), with its energy index; filters and an order by any column.

#include <optional>
#include <string>
#include <vector>

#include "engine/candidatos.h"
#include "engine/indice_energia.h"

namespace selecao {

enum class ColunaMelhores {
  Modelo,
  Tamanho,
  Rotacao,
  Rendimento,
  RendEstatico,
  RendTotal,
  Potencia,
  Motor,
  VelDescarga,
  Ruido,
  Fei,
};
inline constexpr int kNumColunasMelhores = 11;

// Title of a column; the sound column's ends in the distance text given.
std::string TituloColunaMelhores(ColunaMelhores k, const std::string& distancia);

struct LinhaMelhores {
  int ModeloNum = 0;
  std::string Familia;  // the model button's name: PDI and PDIDX stay apart
  bool Axial = false;   // offered with both drives
  bool Direto = false;  // an axial fan on the motor shaft
  int Coluna = 0;       // its column in the model's candidate grid
  std::string Tamanho;  // size (/blade angle)/class, as the grid's title
  double Diametro = 0;
  double Rotacao = 0;
  double Rendimento = 0;
  double Potencia = 0;  // absorbed at operation, CV
  double MotorCV = 0;
  int Polos = 0;
  std::string Motor;  // "CV/poles", as the grid shows it
  double VelDescarga = 0;
  double LpA = 0;  // at the search's observer distance
  EnergiaCandidato Energia;
};

struct FiltroMelhores {
  std::vector<std::string> Familias;  // empty: every family
  std::optional<double> LpAMax;
  std::optional<double> RotacaoMax;
  std::optional<double> RendimentoMin;
  std::optional<double> VelDescargaMax;
};

struct ChaveOrdem {
  ColunaMelhores Coluna = ColunaMelhores::Potencia;
  bool Crescente = true;
};
// The row of candidate `cand` of family `familia`; where it came from (model number,
// drive, grid column) is left to the caller.
LinhaMelhores LinhaDoCandidato(const TItem& cand, const std::string& familia);

// What a cell of the ranking shows.
std::string TextoCelulaMelhores(const LinhaMelhores& l, ColunaMelhores k);
// The energy index is below the reference fan's.
bool AbaixoDaReferencia(const LinhaMelhores& l);

// Lowest absorbed power first, then highest efficiency.
std::vector<ChaveOrdem> OrdemPadraoMelhores();

// Every candidate of every offered model for `item`, at the observer distance of
// x.Busca(). The searches run on x.Sel, which is left holding the last model's
// candidates; their questions and messages are not shown. `linhas` keeps its
// storage between calls. Returns the number of rows.
int BuscarMelhores(ContextoSelecao& x, const TItem& item, std::vector<LinhaMelhores>& linhas);

// The candidate of ranking row `l` for `item`, searched again on x.Sel, which is left
// holding that model's candidates (so the chart tables of column l.Coluna can be
// read); nothing when the search no longer gives it.
std::optional<TItem> CandidatoDaLinha(ContextoSelecao& x, const TItem& item,
                                      const LinhaMelhores& l);

// Positions in `linhas` of the rows the filter lets through, in the order of the keys
// (later keys break ties of earlier ones; rows equal in every key keep their order).
std::vector<int> FiltrarMelhores(const std::vector<LinhaMelhores>& linhas, const FiltroMelhores& f,
                                 const std::vector<ChaveOrdem>& ordem);

// The family names of the models a user can search, in record order.
std::vector<std::string> FamiliasOferecidas(const TCatalogo& cat);

}  // namespace selecao
