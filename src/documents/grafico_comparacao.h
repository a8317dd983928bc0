#pragma once
// The comparison chart: each compared candidate's curve at its operating speed, its
// operating point and the system curve through that point, on linear axes from zero
// so the candidates' curves can be read against each other.

#include <QColor>
#include <QImage>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <string>
#include <vector>

#include "engine/curva_sistema.h"

namespace selecao {

struct CurvaComparada {
  std::string Nome;             // model and size, as the legend names it
  CaracteristicaRotacao Curva;  // at the operating speed; empty without chart tables
  double Vazao = 0;             // operating point, m³/h
  double Pressao = 0;           // mmCA, the chart's own pressure
};

// What the drawing did, for the callers and the tests.
struct ResumoComparacao {
  QRect Plot;
  double VazaoMax = 0;         // end of the flow axis, m³/h
  double PressaoMax = 0;       // end of the pressure axis, mmCA
  std::vector<QPoint> Pontos;  // centres of the operating-point markers
  int CurvasDesenhadas = 0;    // speed curves drawn
};

// Colour of the k-th compared candidate (curve, marker, system curve, legend).
QColor CorComparada(int k);

// Renders the chart at `tamanho` pixels.
QImage GraficoComparacao(const std::vector<CurvaComparada>& curvas, QSize tamanho,
                         ResumoComparacao* resumo = nullptr);

}  // namespace selecao
