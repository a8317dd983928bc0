// The maker's identity: the logo of the documents and the header picture of
// the catalogue sheet, both a fan mark beside the BRISATECH wordmark, and the
// program's icon, the fan mark alone.

#include <QLinearGradient>
#include <QtMath>
#include <cmath>

#include "imagens.h"
#include "imagens_desenho.h"

namespace selecao::gerador {

namespace {

void MarcaVentilador(QPainter& p, QPointF centro, double raio);
void Palavra(QPainter& p, const QRectF& caixa, const QString& texto, const QFont& fonte,
             const QColor& cor, double espacamento = 0);

}  // namespace

// The page header places the logo at 0.2 pt per pixel, 10 mm from the top, inside a
// frame 2 mm larger on every side that must end above the page frame at 20 mm: at
// most 113 pixels high. The drawing is laid out on 560 × 140 and drawn at 3/4, 420 × 105
// (7.4 mm high, its frame ending at 19.4 mm).
constexpr int kLarguraLogotipo = 420;
constexpr int kAlturaLogotipo = 105;
constexpr double kEscalaLogotipo = kAlturaLogotipo / 140.0;

QImage DesenharLogotipo() {
  QImage imagem = NovaImagem(kLarguraLogotipo, kAlturaLogotipo);
  QPainter p(&imagem);
  PrepararPintor(p);
  p.scale(kEscalaLogotipo, kEscalaLogotipo);
  MarcaVentilador(p, QPointF(70, 70), 58);
  Palavra(p, QRectF(146, 14, 410, 76), QStringLiteral("BRISATECH"), Fonte(70, true), kAzulMarca, 2);
  p.fillRect(QRectF(150, 94, 400, 3), kAzulClaro);
  Palavra(p, QRectF(150, 100, 410, 32), QStringLiteral("VENTILAÇÃO INDUSTRIAL"), Fonte(24),
          kCinzaMarca, 5.2);
  return imagem;
}

QImage DesenharCabecalho() {
  QImage imagem = NovaImagem(270, 78);
  QPainter p(&imagem);
  PrepararPintor(p);
  MarcaVentilador(p, QPointF(37, 39), 31);
  Palavra(p, QRectF(76, 8, 192, 38), QStringLiteral("BRISATECH"), Fonte(35, true), kAzulMarca, 1);
  p.fillRect(QRectF(78, 48, 188, 2), kAzulClaro);
  Palavra(p, QRectF(78, 52, 192, 18), QStringLiteral("VENTILADORES INDUSTRIAIS"), Fonte(12.5),
          kCinzaMarca, 1.6);
  return imagem;
}

QImage DesenharIcone(int tamanho) {
  QImage imagem(tamanho, tamanho, QImage::Format_ARGB32);
  imagem.fill(Qt::transparent);
  QPainter p(&imagem);
  PrepararPintor(p);
  // A white tile, so that the mark reads on dark and light panels alike.
  const double borda = tamanho / 32.0;
  p.setPen(QPen(kAzulMarca, borda));
  p.setBrush(Qt::white);
  p.drawRoundedRect(QRectF(borda / 2, borda / 2, tamanho - borda, tamanho - borda), tamanho * 0.18,
                    tamanho * 0.18);
  MarcaVentilador(p, QPointF(tamanho / 2.0, tamanho / 2.0), tamanho * 0.4);
  return imagem;
}

namespace {

// A ring around four swept blades, in the corporate teal.
void MarcaVentilador(QPainter& p, QPointF centro, double raio) {
  p.save();
  p.translate(centro);
  QLinearGradient gradiente(QPointF(-raio, -raio), QPointF(raio, raio));
  gradiente.setColorAt(0, kAzulClaro);
  gradiente.setColorAt(1, kAzulMarca);
  p.setPen(QPen(QBrush(gradiente), raio * 0.12));
  p.setBrush(Qt::NoBrush);
  p.drawEllipse(QPointF(0, 0), raio * 0.93, raio * 0.93);
  p.setPen(Qt::NoPen);
  p.setBrush(gradiente);
  for (int i = 0; i < 4; ++i) {
    p.save();
    p.rotate(i * 90.0);
    QPainterPath pa(QPointF(0, -raio * 0.16));
    pa.cubicTo(QPointF(raio * 0.25, -raio * 0.30), QPointF(raio * 0.62, -raio * 0.58),
               QPointF(raio * 0.30, -raio * 0.78));
    pa.cubicTo(QPointF(raio * 0.05, -raio * 0.66), QPointF(-raio * 0.10, -raio * 0.40),
               QPointF(-raio * 0.14, -raio * 0.12));
    pa.closeSubpath();
    p.drawPath(pa);
    p.restore();
  }
  p.setBrush(Qt::white);
  p.setPen(QPen(kAzulMarca, raio * 0.07));
  p.drawEllipse(QPointF(0, 0), raio * 0.2, raio * 0.2);
  p.restore();
}

void Palavra(QPainter& p, const QRectF& caixa, const QString& texto, const QFont& fonte,
             const QColor& cor, double espacamento) {
  TextoAjustado(p, caixa, texto, fonte, cor, Qt::AlignLeft | Qt::AlignVCenter, espacamento);
}

}  // namespace

}  // namespace selecao::gerador
