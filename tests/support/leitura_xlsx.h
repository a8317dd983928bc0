#pragma once
// A workbook read back from its XML parts (unzip -p): the sheet names and the cells
// of a sheet, with their kind as stored.

#include <map>
#include <string>
#include <vector>

namespace selecao::teste {

struct CelulaXlsx {
  bool Numero = false;  // a number cell; otherwise a shared or inline string
  double Valor = 0;     // the number
  std::string Texto;    // the string, or the number as stored
};

std::vector<std::string> NomesFolhasXlsx(const std::string& arquivo);
// Cells of sheet `folha` (1-based) by reference ("B3"); empty when it cannot be read.
std::map<std::string, CelulaXlsx> LerFolhaXlsx(const std::string& arquivo, int folha);

}  // namespace selecao::teste
