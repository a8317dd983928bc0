#pragma once
// Duty points read from a spreadsheet's CSV into the item grid ("Importar pontos").
// A title row names the grid's columns: Ref, Qt, Vazão, Pressão, Temperatura,
// Altitude or Pressão barométrica, Densidade; a unit in parentheses is allowed, so
// the grid's own export reads back, and lines above the titles are passed over. Then
// one point per row. The separator (";", tab or ","), the decimal mark and the
// encoding (UTF-8 or Windows-1252) are found from the file itself. Each row goes
// through the grid's checks: a refused row is told with its number and the reason.

#include <string>
#include <string_view>
#include <vector>

#include "selection/grade_itens.h"

namespace selecao {

struct PontoImportado {
  int Linha = 0;  // in the file, 1 = the title row
  std::string Ref;
  std::string Descricao;
  CelulasPonto Celulas;  // in the current decimal separator, as if typed
  bool DensidadeDada = false;
};

struct LinhaRecusada {
  int Linha = 0;
  std::string Motivo;
};

struct ImportacaoPontos {
  std::string Erro;  // the whole file refused (encoding, titles); empty when read
  char Separador = ';';
  char Decimal = ',';
  bool Windows1252 = false;
  std::vector<PontoImportado> Pontos;
  std::vector<LinhaRecusada> Recusadas;
};

// `modoAltitude`: the selection's mode; a file giving the other quantity is refused.
// `ui` is the air computation's, which the checks before it keep silent.
ImportacaoPontos LerPontosCsv(std::string_view bytes, bool modoAltitude, Interacao& ui);

}  // namespace selecao
