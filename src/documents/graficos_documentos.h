#pragma once
// The charts the documents place: the performance chart of a datasheet item and the
// chart of a catalogue sheet, drawn by the chart layer into the temporary folder.

#include "documents/catalogo_pdf.h"
#include "documents/folha_dados.h"

namespace selecao {

// Picture size of the catalogue sheet's chart, pixels. Placed at 0.41 point per
// pixel from y 50 mm it ends above the dimension block at 240 mm.
inline constexpr int kLarguraGraficoCatalogo = 1200;
inline constexpr int kAlturaGraficoCatalogo = 1300;
// Datasheet chart: no target, 1000 × 1000, normal mode.
inline constexpr int kLadoGraficoFolha = 1000;

// "curva" + n + ".png" of a calculated item with its operating point. A chart that
// cannot be drawn leaves no file (the page keeps its place empty).
void DesenharGraficoItem(Programa& p, int item, int numero);
// "curva0.png" of a catalogue sheet: compact chart with iso-lines, or the axial chart.
bool DesenharGraficoFolhaCatalogo(Programa& p, const FolhaCatalogo& f);

}  // namespace selecao
