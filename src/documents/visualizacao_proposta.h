#pragma once
// The on-screen preview of the proposal: the proposal block of the page header
// and the proposal's tables for every item of the selection, drawn into a picture
// with the rows, texts and rules of the PDF.

#include <QImage>

#include "documents/proposta_pdf.h"

namespace selecao {

inline constexpr int kLarguraVisualizacao = 1600;

// 96 × max(n, 7) + 248 pixels for n items with a fan (state 5 or 10).
int AlturaVisualizacao(const TSelecao& s);

// Draws the preview of items 1..NumItens. The picture is 1600 pixels wide and
// AlturaVisualizacao high, or higher when the rows need more room (a long
// accessory list), so that no row is cut. Keeps the rounded fan and motor prices
// in the items, as the PDF does. Needs a QGuiApplication (fonts).
QImage DesenharVisualizacao(Programa& p, const OpcoesProposta& opcoes, FonteAcessorios* acessorios);

}  // namespace selecao
