#pragma once
// The comparison of up to three candidates of an item as a PDF page: the page header
// of the datasheet, the value rows side by side with the best of each marked, and the
// chart of their curves with the system curves.

#include <string>
#include <vector>

#include "documents/documento_pdf.h"
#include "documents/grafico_comparacao.h"

namespace selecao {

inline constexpr const char* kTituloComparacao = "Comparação de candidatos";

struct LinhaComparacao {
  std::string Rotulo;
  std::vector<std::string> Valores;  // one per candidate, in the order given
  int Melhor = -1;                   // index of the best value; −1 when not compared
};

// "comparacao_item<n>.pdf" in the proposal folder of a saved selection, else in the
// user's folder, as the datasheet.
std::string ArquivoComparacao(const Programa& p, int item);

// Writes and opens the comparison of item `item` (a line of the selection): rows as
// the comparison dialog shows them, the first naming the candidates, and their curves.
ResultadoGravacao GerarComparacaoPdf(DocumentoPdf& doc, int item,
                                     const std::vector<LinhaComparacao>& linhas,
                                     const std::vector<CurvaComparada>& curvas);

}  // namespace selecao
