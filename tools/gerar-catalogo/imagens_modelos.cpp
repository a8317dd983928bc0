// Model pictures (90 x 90): the fan of each family as the catalogue shows it,
// centrifugal fans from the inlet side, tubular fans from the side and axial
// fans from the front.

#include <QLinearGradient>
#include <QPolygonF>
#include <QRadialGradient>

#include "imagens.h"
#include "imagens_desenho.h"

namespace selecao::gerador {

namespace {

constexpr int kLado = 90;
const QColor kChapa(168, 192, 204);

void DesenharCentrifugo(QPainter& p, TipoRotor rotor, bool descargaVertical, bool duplaAspiracao);
void DesenharTubular(QPainter& p);
void DesenharAxial(QPainter& p);
void DesenharPlug(QPainter& p);
void DesenharGabinete(QPainter& p);
void DesenharExaustor(QPainter& p);
QBrush Chapa(const QRectF& area, const QColor& cor);
TipoRotor RotorDaFamilia(const std::string& familia);

}  // namespace

QImage DesenharModelo(const ModeloImagem& modelo) {
  QImage imagem = NovaImagem(kLado, kLado);
  QPainter p(&imagem);
  PrepararPintor(p);
  // Models of one family alternate between top-horizontal and upblast outlets,
  // so pictures of neighbouring models are told apart.
  const bool vertical = modelo.Imagem % 2 == 0;
  if (modelo.Tipo == "Plug fan")
    DesenharPlug(p);
  else if (modelo.Tipo == "Gabinete")
    DesenharGabinete(p);
  else if (modelo.Tipo == "Exaustor")
    DesenharExaustor(p);
  else if (modelo.Familia == "inline")
    DesenharTubular(p);
  else if (modelo.Familia == "axial")
    DesenharAxial(p);
  else
    DesenharCentrifugo(p, RotorDaFamilia(modelo.Familia), vertical, modelo.Familia == "pdi");
  return imagem;
}

namespace {

TipoRotor RotorDaFamilia(const std::string& familia) {
  if (familia == "aerofolio" || familia == "pdi") return TipoRotor::Aerofolio;
  if (familia == "radial") return TipoRotor::Radial;
  if (familia == "sirocco") return TipoRotor::Sirocco;
  return TipoRotor::Limite;
}

// Sheet steel lit from the upper left.
QBrush Chapa(const QRectF& area, const QColor& cor) {
  QLinearGradient gradiente(area.topLeft(), area.bottomRight());
  gradiente.setColorAt(0, cor.lighter(125));
  gradiente.setColorAt(1, cor.darker(115));
  return QBrush(gradiente);
}

void DesenharCentrifugo(QPainter& p, TipoRotor rotor, bool descargaVertical, bool duplaAspiracao) {
  constexpr double r = 22;
  const QPointF centro(47, 46);
  // Legs and base plate first: the scroll covers their upper ends.
  p.setPen(PenaContorno(1.0));
  p.setBrush(QColor(70, 78, 86));
  p.drawRect(QRectF(centro.x() - 17, 74, 5, 9));
  p.drawRect(QRectF(centro.x() + 11, 74, 5, 9));
  p.drawRect(QRectF(centro.x() - 24, 82, 46, 4));

  p.save();
  if (descargaVertical) {
    // Upblast: the same housing turned a quarter to the left, outlet upwards.
    p.translate(centro);
    p.rotate(-90);
    p.translate(-centro);
  }
  const QPainterPath voluta = Voluta(centro, r, 1.35 * r);
  p.setPen(PenaContorno(1.2));
  p.setBrush(Chapa(voluta.boundingRect(), kChapa));
  p.drawPath(voluta);
  p.setBrush(kCinzaMarca);
  p.drawRect(QRectF(centro.x() + 1.35 * r - 2.5, centro.y() - 1.75 * r - 2, 3.5, 0.78 * r + 4));
  p.restore();

  // Inlet cone with its flange, the impeller seen through it.
  p.setPen(PenaContorno(1.0));
  p.setBrush(QColor(84, 96, 106));
  p.drawEllipse(centro, r * 0.98, r * 0.98);
  Rotor(p, centro, r * 0.82, rotor, kAzulMarca.lighter(120));
  if (duplaAspiracao) {
    // The bearing of a double-inlet fan hangs in the inlet on three arms.
    p.setPen(PenaContorno(2.2));
    for (double a : {0.0, 120.0, 240.0}) {
      QLineF braco(centro, centro + QPointF(0, -r * 0.98));
      braco.setAngle(90 + a);
      p.drawLine(braco);
    }
    p.setPen(PenaContorno(1.0));
    p.setBrush(QColor(60, 66, 72));
    p.drawEllipse(centro, r * 0.26, r * 0.26);
  }
}

void DesenharTubular(QPainter& p) {
  const QRectF tubo(12, 42, 66, 34);
  QLinearGradient cilindro(tubo.topLeft(), tubo.bottomLeft());
  cilindro.setColorAt(0, kChapa.lighter(125));
  cilindro.setColorAt(0.35, kChapa.lighter(110));
  cilindro.setColorAt(1, kChapa.darker(125));
  p.setPen(PenaContorno(1.2));
  p.setBrush(cilindro);
  p.drawRect(tubo);
  // Flanges at both ends and the inlet cone seen through the casing.
  p.setBrush(kCinzaMarca);
  p.drawRect(QRectF(tubo.left() - 4, tubo.top() - 4, 4, tubo.height() + 8));
  p.drawRect(QRectF(tubo.right(), tubo.top() - 4, 4, tubo.height() + 8));
  p.setPen(PenaOculta());
  p.setBrush(Qt::NoBrush);
  p.drawLine(QPointF(tubo.left() + 4, tubo.top() + 5), QPointF(tubo.left() + 22, tubo.top() + 12));
  p.drawLine(QPointF(tubo.left() + 4, tubo.bottom() - 5),
             QPointF(tubo.left() + 22, tubo.bottom() - 12));
  p.drawRect(QRectF(tubo.left() + 24, tubo.top() + 6, 14, tubo.height() - 12));
  // Motor on its plate above the casing, belt guard down the side.
  p.setPen(PenaContorno(1.0));
  p.setBrush(kCinzaMarca);
  p.drawRect(QRectF(28, 36, 40, 6));
  Motor(p, QRectF(32, 20, 30, 14), false);
  p.setBrush(Chapa(QRectF(62, 22, 12, 40), QColor(236, 196, 64)));
  QPolygonF protetor{{64, 20}, {73, 20}, {73, 60}, {68, 60}};
  p.drawPolygon(protetor);
}

void DesenharAxial(QPainter& p) {
  const QPointF centro(45, 45);
  QRadialGradient anel(centro, 43);
  anel.setColorAt(0.75, kChapa.lighter(115));
  anel.setColorAt(1, kChapa.darker(120));
  p.setPen(PenaContorno(1.2));
  p.setBrush(anel);
  p.drawEllipse(centro, 42, 42);
  Flange(p, centro, 42, 35, 12);
  p.setBrush(QColor(50, 58, 66));
  p.setPen(PenaContorno(0.8));
  p.drawEllipse(centro, 35, 35);
  Rotor(p, centro, 33, TipoRotor::Axial, kAzulMarca.lighter(150));
}

// Plug fan from the inlet side: the open impeller behind the inlet panel.
void DesenharPlug(QPainter& p) {
  const QPointF centro(45, 45);
  const QRectF painel(6, 6, 78, 78);
  p.setPen(PenaContorno(1.2));
  p.setBrush(Chapa(painel, kChapa));
  p.drawRect(painel);
  p.setBrush(QColor(70, 78, 86));
  for (QPointF canto :
       {painel.topLeft() + QPointF(5, 5), painel.topRight() + QPointF(-5, 5),
        painel.bottomLeft() + QPointF(5, -5), painel.bottomRight() + QPointF(-5, -5)})
    p.drawEllipse(canto, 1.8, 1.8);
  Flange(p, centro, 34, 30, 12);
  p.setBrush(QColor(84, 96, 106));
  p.drawEllipse(centro, 30, 30);
  Rotor(p, centro, 27, TipoRotor::Limite, kAzulMarca.lighter(120));
}

// Cabinet fan: a box with its filter section, inspection door and round outlet.
void DesenharGabinete(QPainter& p) {
  const QRectF frente(8, 32, 56, 50);
  const QPointF profundidade(18, -14);
  p.setPen(PenaContorno(1.2));
  p.setBrush(QColor(150, 176, 190));
  p.drawPolygon(QPolygonF{frente.topRight(), frente.topRight() + profundidade,
                          frente.bottomRight() + profundidade, frente.bottomRight()});
  p.setBrush(kChapa.lighter(118));
  p.drawPolygon(QPolygonF{frente.topLeft(), frente.topLeft() + profundidade,
                          frente.topRight() + profundidade, frente.topRight()});
  p.setBrush(Chapa(frente, kChapa));
  p.drawRect(frente);
  // Filter grille on the left, door with two handles on the right.
  const QRectF grade(frente.left() + 5, frente.top() + 6, 22, frente.height() - 12);
  p.setBrush(QColor(230, 234, 238));
  p.drawRect(grade);
  p.setPen(PenaFina());
  for (double y = grade.top() + 4; y < grade.bottom(); y += 4)
    p.drawLine(QPointF(grade.left() + 2, y), QPointF(grade.right() - 2, y));
  p.setPen(PenaContorno(1.0));
  p.setBrush(kChapa.lighter(108));
  const QRectF porta(frente.left() + 32, frente.top() + 6, 19, frente.height() - 12);
  p.drawRect(porta);
  p.setBrush(QColor(60, 66, 72));
  p.drawRect(QRectF(porta.right() - 5, porta.top() + 8, 2.5, 7));
  p.drawRect(QRectF(porta.right() - 5, porta.bottom() - 15, 2.5, 7));
  // Round outlet on the top face.
  const QPointF saida = frente.topLeft() + profundidade * 0.5 + QPointF(frente.width() * 0.55, 0);
  p.setBrush(QColor(84, 96, 106));
  p.drawEllipse(saida, 13, 5);
  p.setBrush(kChapa);
  p.drawRect(QRectF(saida.x() - 11, saida.y() - 12, 22, 12));
  p.drawEllipse(QPointF(saida.x(), saida.y() - 12), 11, 4);
}

// Roof exhauster: curb on the roof, bird screen, wind band and the hood.
void DesenharExaustor(QPainter& p) {
  p.setPen(PenaContorno(1.0));
  p.setBrush(QColor(150, 150, 140));
  p.drawPolygon(QPolygonF{{2, 84}, {88, 84}, {88, 88}, {2, 88}});
  p.setBrush(Chapa(QRectF(22, 66, 46, 18), kChapa));
  p.drawPolygon(QPolygonF{{26, 66}, {64, 66}, {70, 84}, {20, 84}});
  p.setBrush(QBrush(QColor(60, 66, 72), Qt::DiagCrossPattern));
  p.drawRect(QRectF(24, 50, 42, 16));
  p.setBrush(Chapa(QRectF(10, 16, 70, 36), kChapa));
  QPainterPath cupula(QPointF(8, 52));
  cupula.cubicTo(QPointF(10, 28), QPointF(30, 18), QPointF(45, 18));
  cupula.cubicTo(QPointF(60, 18), QPointF(80, 28), QPointF(82, 52));
  cupula.closeSubpath();
  p.drawPath(cupula);
  p.setPen(PenaFina());
  p.drawLine(QPointF(12, 44), QPointF(78, 44));
  p.setPen(PenaContorno(1.0));
  p.setBrush(QColor(70, 78, 86));
  p.drawRect(QRectF(39, 12, 12, 7));
}

}  // namespace

}  // namespace selecao::gerador
