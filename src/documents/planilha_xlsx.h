#pragma once
// Spreadsheet tables written as an Excel workbook (libxlsxwriter): one sheet per
// table, its heading lines on top, the column titles with their units in bold,
// numbers stored as numbers with the column's decimals.

#include <string>
#include <vector>

#include "selection/planilha.h"

namespace selecao {

// Written safely over `arquivo`; ErroEntradaSaida when it cannot be.
void GravarXlsx(const std::string& arquivo, const std::vector<TabelaPlanilha>& tabelas);

// `arquivo` ends in ".xlsx" (any case): the callers choose the writer by it.
bool ArquivoXlsx(const std::string& arquivo);

}  // namespace selecao
