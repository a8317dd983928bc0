#pragma once
// The datasheet: one A4 page per chosen item with the maker's header, the proposal
// block, the item's identification, operating point, sound spectrum and chart.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "documents/documento_pdf.h"

namespace selecao {

inline constexpr const char* kNomeFolhaDados = "folha_de_dados";
inline constexpr const char* kItensNaoCalculados =
    "Itens não calculados não serão mostrados. Continuar?";

// One entry of the item chooser ("1 - RLA 450").
struct EntradaFolhaDados {
  int Item = 0;
  std::string Texto;
};

// The calculated items offered by the chooser. Tells the user when there is none
// or asks whether to go on when some were left out; nothing when the command stops.
std::optional<std::vector<EntradaFolhaDados>> ItensFolhaDados(Programa& p);

// Draws the chart of item `item` into "curva" + numero + ".png" of the temporary
// folder (the chart layer's work). Without it a chart file left there is used.
using DesenharCurvaItem = std::function<void(Programa& p, int item, int numero)>;

// The folder a selection's documents go to: the proposal folder of a saved
// selection, else the user's folder (with separator).
std::string PastaDocumentos(const Programa& p);
// The file the datasheet goes to, in PastaDocumentos.
std::string ArquivoFolhaDados(const Programa& p);

// Writes and opens the datasheet of the chosen entries, in their order.
// `progresso` (when given) is told after each page how many of the pages are done;
// its false cancels: nothing is written (Cancelado).
using ProgressoDocumento = std::function<bool(int feitas, int total)>;
ResultadoGravacao GerarFolhaDados(DocumentoPdf& doc,
                                  const std::vector<EntradaFolhaDados>& escolhidos,
                                  bool condicoesStd, const DesenharCurvaItem& desenhar,
                                  const ProgressoDocumento& progresso = {});

// The item part of a datasheet page (identification, operating point, spectrum).
void PdfFolhaDadosItem(DocumentoPdf& doc, int item);

// Model and size as the datasheet writes it (the double-inlet PDI as "PDIDX").
std::string ModeloTamanhoFolha(const TCatalogo& cat, const TItem& item);
// The proposal folder of a saved selection (with separator); empty when unsaved.
std::string PastaProposta(const TSelecao& s);

}  // namespace selecao
