#include "documents/grafico_texto.h"

#include "documents/grafico_estilo.h"

namespace selecao {

void TextoGrafico::DefinirFonte(int alturaPixels, bool negrito) {
  if (alturaPixels == altura_ && negrito == negrito_) return;
  altura_ = alturaPixels;
  negrito_ = negrito;
  const QFont f = FonteTextoGrafico(alturaPixels, negrito);
  p_.setFont(f);
  metricas_ = QFontMetricsF(f);
}

void TextoGrafico::Escrever(double x, double y, const QString& s, const QColor& cor, Alinhamento a,
                            int decimos) {
  double dx = 0;
  if (a == Alinhamento::Direita) dx = -Largura(s);
  if (a == Alinhamento::Centro) dx = -Largura(s) / 2;
  p_.setPen(cor);
  if (decimos == 0) {
    p_.drawText(QPointF(x + dx, y + metricas_.ascent()), s);
    return;
  }
  p_.save();
  p_.translate(x, y);
  p_.rotate(-decimos / 10.0);
  p_.drawText(QPointF(dx, metricas_.ascent()), s);
  p_.restore();
}

void TextoGrafico::EscreverComHalo(double x, double y, const QString& s, const QColor& cor,
                                   const QColor& halo) {
  const QRectF caixa(x + 1, y + 2, Largura(s) - 2, AlturaTexto() - 4);
  p_.fillRect(caixa, halo);
  Escrever(x, y, s, cor);
}

}  // namespace selecao
