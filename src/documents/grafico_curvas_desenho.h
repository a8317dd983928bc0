/*
 * Holds the state of a single performance-chart drawing. EntradaDesenho carries a snapshot of the
 * chart's inputs, and DesenhoCurvas draws it onto one image with one painter, filling the summary
 * as it goes. Margens derives the plot edges and log scales that X, Y and Ponto use, and every
 * drawing step relies on them. Because those edges accumulate, each object runs Desenhar once.
 */
#pragma once
// Inside of the performance chart: one drawing, step by step. Used only by
// GraficoDesempenho.

#include <QImage>
#include <QPainter>
#include <QPointF>
#include <QPolygonF>
#include <QRegion>
#include <string>

#include "documents/grafico_curvas.h"
#include "documents/grafico_estilo.h"
#include "documents/grafico_texto.h"

namespace selecao {

struct EntradaDesenho {
  const TabelasGrafico& Tabelas;
  QSize Tamanho;
  bool Compacto;
  // Flow and pressure of each point; they are zero when not set.
  float Operacao[2];
  float Segundo[2];
  double AreaDescarga;
  // Ranges from PrepararEscalasGrafico, used as the bounds of both log axes.
  int VazaoMin, VazaoMax;
  double PressaoMin, PressaoMax;
  std::string Titulo;
  bool CurvaSistema;
};

class DesenhoCurvas {
 public:
  DesenhoCurvas(const EntradaDesenho& e, QImage& imagem, ResumoGrafico& resumo);
  void Desenhar();

 private:
  // Set-up and mapping.
  void Margens();
  double X(double vazao) const;
  double Y(double pressao) const;
  QPointF Ponto(int i, int j) const;
  int UltimaRotacaoRendimento() const;
  QColor CorOperacao() const;
  bool DentroDasFaixas(const float ponto[2]) const;

  // Frame and grids.
  void MolduraEGrades();
  void GradePressao();
  void MascaraPressao();
  void GradeVazao();
  QRegion RegiaoGradeVazao() const;
  void MarcaDagua();
  void CaixaTitulo();
  void SubdivisoesPressao(double lo, double hi);
  // Minor flow lines between lo and hi; returns nothing, updates the label edge.
  void SubdivisoesVazao(QPainter& pintor, TextoGrafico& texto, double lo, double hi, bool rotulos,
                        double& bordaRotulo);
  int NumeroSubdivisoes(double fracao) const;

  // Curves and labels.
  void TitulosEixos();
  void LinhasRendimento();
  void CurvasRotacao();
  void EscalaPeriferica();
  void CurvaOperacao();
  void CurvaSistema();
  void LegendaCurvaSistema();
  void LinhasIso();
  void LinhaIso(const double vazao[], const double pressao[], const QColor& cor, int minimo,
                bool potencia, double nivel);
  void Legendas();
  void RotuloLinhaRuido(const QPolygonF& linha, const QString& rotulo, const QColor& cor);
  void EscalasSecundarias();
  void EscalaSecundaria(int y0, const QString& titulo, double lo, double hi);
  void Marcadores();
  void Marcador(const float ponto[2]);

  void Linha(double x1, double y1, double x2, double y2, const QColor& cor, double largura,
             Qt::PenStyle estilo = Qt::SolidLine);
  void LinhaHorizontal(double x1, double x2, double y, const QColor& cor, QPainter& p);
  void LinhaVertical(double x, double y1, double y2, const QColor& cor, QPainter& p);

  const EntradaDesenho& e_;
  const TabelasGrafico& t_;
  QImage& imagem_;
  ResumoGrafico& resumo_;
  QPainter p_;
  TextoGrafico texto_;
  // A reference to the palette returned by IniciarCoresGrafico.
  const CoresGrafico& cores_;
  TamanhosGrafico tam_;
  bool largo_ = false;
  // Plot edges in pixels; Margens adds the margins to these zeros.
  int L_ = 0, T_ = 0, R_ = 0, B_ = 0;
  int LC_ = 0, AC_ = 0;  // width and height of "O"
  int margemInterna_ = 0;
  double logVazaoMin_ = 0, logVazaoMax_ = 0, logPressaoMin_ = 0, logPressaoMax_ = 0;
  // Pixels per decade. EscalaSecundaria overwrites escalaH_, so X is valid only until the
  // secondary scales are drawn.
  double escalaH_ = 0, escalaV_ = 0;
  // Zero in the compact form and a third of a text line otherwise, set in MolduraEGrades.
  int marca_ = 0;  // tick length
  double yUltimoRotuloRotacao_ = 0;
};

}  // namespace selecao
