#pragma once
// Text of the charts: a point, an alignment and an optional rotation, with the
// point at the top of the text as the charts place their labels.

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QString>

namespace selecao {

enum class Alinhamento { Esquerda, Direita, Centro };

// The painter's font with its metrics, switched as the chart draws.
class TextoGrafico {
 public:
  explicit TextoGrafico(QPainter& p) : p_(p), metricas_(p.font()) {}

  void DefinirFonte(int alturaPixels, bool negrito);
  int Altura() const { return altura_; }
  bool Negrito() const { return negrito_; }
  void DefinirNegrito(bool negrito) { DefinirFonte(altura_, negrito); }
  void DefinirAltura(int altura) { DefinirFonte(altura, negrito_); }

  double Largura(const QString& s) const { return metricas_.horizontalAdvance(s); }
  double AlturaTexto() const { return metricas_.height(); }
  // Height of the digits' glyphs (the cap height), for labels stacked on an axis.
  double AlturaDigitos() const { return metricas_.capHeight(); }

  // Text with its top at y; `decimos` tenths of a degree counter-clockwise about (x, y).
  void Escrever(double x, double y, const QString& s, const QColor& cor,
                Alinhamento a = Alinhamento::Esquerda, int decimos = 0);
  // Text on a white-ish box of its extent, shrunk 1 px left and right and 2 px top
  // and bottom, so it stays readable over the curves.
  void EscreverComHalo(double x, double y, const QString& s, const QColor& cor, const QColor& halo);

 private:
  QPainter& p_;
  QFontMetricsF metricas_;
  int altura_ = 0;
  bool negrito_ = false;
};

}  // namespace selecao
