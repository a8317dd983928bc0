#pragma once
// The catalogue sheet on screen: the maker's picture, the title of the model and
// size, and the chart of that size, which is the compact performance chart with its
// iso-lines or, for HVB and HVM, the axial chart.

#include <QImage>
#include <QPainter>
#include <QRect>
#include <QSize>

#include "documents/catalogo_pdf.h"

namespace selecao {

// Where the parts of the last sheet went.
struct LeiauteFolhaCatalogo {
  QRect Marca;    // the maker's picture
  QRect Titulo;   // the title text
  QRect Grafico;  // the rectangle handed to the chart
};

// Draws the sheet of `f` (after AtualizarCatalogo) on `tela`, inside (0, 0) and
// `tamanho`; nothing lands outside. The sheet's records are loaded again first. False when
// the chart could not be computed (told on the status line) or has no room: the sheet
// then has its picture and title only.
bool DesenharFolhaCatalogo(Programa& p, FolhaCatalogo& f, QPainter& tela, QSize tamanho,
                           LeiauteFolhaCatalogo* leiaute = nullptr);

// The sheet as a picture of `tamanho` (a null picture for an empty size).
QImage ImagemFolhaCatalogo(Programa& p, FolhaCatalogo& f, QSize tamanho,
                           LeiauteFolhaCatalogo* leiaute = nullptr);

}  // namespace selecao
