// Dimension drawings of the catalogue sheet, in the folder "dim". The file
// name is "AB" (rectangular outlet, first drawing) or "D" (round outlet) and
// an ending: "S" single-inlet and "D" double-inlet centrifugal fans, "A" axial
// and tubular fans, "PF" plug fans. The first drawing is 110 px high and the
// second 78 px, so both fit under the chart; a drawing that is alone on the
// sheet may be 150 px high.

#include <QPolygonF>
#include <map>
#include <stdexcept>

#include "imagens.h"
#include "imagens_desenho.h"

namespace selecao::gerador {

namespace {

constexpr int kLargura = 460;

void SaidaRetangular(QPainter& p, bool dupla);
void SaidaCircular(QPainter& p, bool dupla);
void Tubular(QPainter& p);
void RotorLivre(QPainter& p);

struct Dimensional {
  int Altura;
  void (*Desenhar)(QPainter&);
};

const std::map<std::string, Dimensional>& Dimensionais() {
  static const std::map<std::string, Dimensional> dimensionais = {
      {"ABS.png", {110, [](QPainter& p) { SaidaRetangular(p, false); }}},
      {"ABD.png", {110, [](QPainter& p) { SaidaRetangular(p, true); }}},
      {"DS.png", {78, [](QPainter& p) { SaidaCircular(p, false); }}},
      {"DD.png", {78, [](QPainter& p) { SaidaCircular(p, true); }}},
      {"DA.png", {150, Tubular}},
      {"DPF.png", {150, RotorLivre}},
  };
  return dimensionais;
}

void VistaLateral(QPainter& p, QPointF centro, double r, bool dupla);
void VistaFrontal(QPainter& p, double xCentro, double largura, double topo, double fundo,
                  double yEixo, bool dupla);
void FlangeRetangular(QPainter& p, QPointF centro, double a, double b);
void Rotulo(QPainter& p, double xCentro, double y, const char* texto);

}  // namespace

std::vector<std::string> NomesDimensionais() {
  std::vector<std::string> nomes;
  for (const auto& [nome, dimensional] : Dimensionais()) nomes.push_back(nome);
  return nomes;
}

QImage DesenharDimensional(const std::string& nome) {
  const auto encontrado = Dimensionais().find(nome);
  if (encontrado == Dimensionais().end())
    throw std::invalid_argument("desenho dimensional desconhecido: " + nome);
  QImage imagem = NovaImagem(kLargura, encontrado->second.Altura);
  QPainter p(&imagem);
  PrepararPintor(p);
  encontrado->second.Desenhar(p);
  return imagem;
}

namespace {

// Side view with the outlet height A, front view with the outlet width B and
// the outlet flange A x B.
void SaidaRetangular(QPainter& p, bool dupla) {
  constexpr double r = 22;
  const QPointF centro(78, 66);
  VistaLateral(p, centro, r, dupla);
  const double topo = centro.y() - 1.75 * r, lingua = centro.y() - 0.98 * r;
  const double xSaida = centro.x() + 1.35 * r;
  Cota(p, QPointF(xSaida + 2, topo), QPointF(xSaida + 2, lingua), 12, QStringLiteral("A"));

  const double largura = dupla ? 58 : 40;
  VistaFrontal(p, 222, largura, topo, centro.y() + 1.38 * r, centro.y(), dupla);
  Cota(p, QPointF(222 - largura / 2, topo - 3), QPointF(222 + largura / 2, topo - 3), 9,
       QStringLiteral("B"));

  FlangeRetangular(p, QPointF(375, 60), 40, dupla ? 84 : 56);
  Rotulo(p, centro.x(), 104, "VISTA LATERAL");
  Rotulo(p, 222, 104, "VISTA FRONTAL");
  Rotulo(p, 375, 104, "FLANGE DE DESCARGA");
}

// Transition from the rectangular outlet to a round flange of diameter D:
// side view, view along its axis, round flange.
void SaidaCircular(QPainter& p, bool dupla) {
  constexpr double y = 38, a = 46, d = 36;
  p.setPen(PenaContorno());
  p.setBrush(Qt::NoBrush);
  const double x1 = 60, x2 = 140;
  p.drawPolygon(QPolygonF{{x1, y - a / 2}, {x2, y - d / 2}, {x2, y + d / 2}, {x1, y + a / 2}});
  p.setBrush(QColor(236, 240, 243));
  p.drawRect(QRectF(x1 - 4, y - a / 2 - 5, 4, a + 10));
  p.drawRect(QRectF(x2, y - d / 2 - 5, 4, d + 10));
  p.setPen(PenaCentro());
  p.drawLine(QPointF(x1 - 12, y), QPointF(x2 + 14, y));
  Cota(p, QPointF(x1 - 4, y + a / 2), QPointF(x1 - 4, y - a / 2), 12, QStringLiteral("A"));
  Cota(p, QPointF(x2 + 4, y - d / 2), QPointF(x2 + 4, y + d / 2), 14, QStringLiteral("ØD"));

  // Along the axis: the rectangle seen through the round end.
  const QPointF meio(250, y);
  const double b = dupla ? 84 : 58;
  const QRectF retangulo(meio.x() - b / 2, y - a / 2, b, a);
  p.setPen(PenaContorno());
  p.setBrush(Qt::NoBrush);
  p.drawRect(retangulo);
  p.drawEllipse(meio, d / 2, d / 2);
  p.setPen(PenaFina());
  const double c = d / 2 * 0.7071;
  p.drawLine(retangulo.topLeft(), meio + QPointF(-c, -c));
  p.drawLine(retangulo.topRight(), meio + QPointF(c, -c));
  p.drawLine(retangulo.bottomLeft(), meio + QPointF(-c, c));
  p.drawLine(retangulo.bottomRight(), meio + QPointF(c, c));
  LinhasCentro(p, meio, b / 2, a / 2);

  const QPointF flange(385, y);
  Flange(p, flange, 31, d / 2 + 6, 8);
  LinhasCentro(p, flange, 31);
  CotaDiametro(p, flange, d / 2 + 6, 60, QStringLiteral("D"));
}

// Tubular casing between two round flanges of diameter D.
void Tubular(QPainter& p) {
  constexpr double y = 72, raio = 38;
  const double x1 = 44, x2 = 190;
  p.setPen(PenaContorno());
  p.setBrush(Qt::NoBrush);
  p.drawRect(QRectF(x1, y - raio, x2 - x1, 2 * raio));
  p.setBrush(QColor(236, 240, 243));
  p.drawRect(QRectF(x1 - 4, y - raio - 7, 4, 2 * raio + 14));
  p.drawRect(QRectF(x2, y - raio - 7, 4, 2 * raio + 14));
  // Feet to the floor.
  p.setBrush(Qt::NoBrush);
  for (double x : {70.0, 150.0}) {
    p.drawLine(QPointF(x, y + raio), QPointF(x - 6, 128));
    p.drawLine(QPointF(x + 14, y + raio), QPointF(x + 20, 128));
    p.drawLine(QPointF(x - 10, 128), QPointF(x + 24, 128));
  }
  // Impeller and motor inside, hidden.
  p.setPen(PenaOculta());
  p.drawRect(QRectF(100, y - 16, 62, 32));
  p.drawPolygon(QPolygonF{{74, y - 8}, {86, y - 8}, {89, y - raio + 3}, {71, y - raio + 3}});
  p.drawPolygon(QPolygonF{{74, y + 8}, {86, y + 8}, {89, y + raio - 3}, {71, y + raio - 3}});
  p.drawRect(QRectF(72, y - 8, 28, 16));
  p.setPen(PenaCentro());
  p.drawLine(QPointF(x1 - 14, y), QPointF(x2 + 14, y));
  Cota(p, QPointF(x2 + 4, y - raio), QPointF(x2 + 4, y + raio), 16, QStringLiteral("ØD"));

  const QPointF frente(340, y - 4);
  Rotor(p, frente, 40, TipoRotor::Axial, QColor(226, 232, 236));
  Flange(p, frente, 50, 40, 12);
  LinhasCentro(p, frente, 50);
  CotaDiametro(p, frente, 40, 55, QStringLiteral("D"));
  Rotulo(p, (x1 + x2) / 2, 140, "VISTA LATERAL");
  Rotulo(p, frente.x(), 140, "VISTA DA ASPIRAÇÃO");
}

// Plug fan: inlet panel with the inlet cone of diameter D, open impeller and
// motor on its base.
void RotorLivre(QPainter& p) {
  constexpr double y = 66, raio = 40, boca = 26;
  const double xPainel = 60;
  p.setPen(PenaContorno());
  p.setBrush(QColor(236, 240, 243));
  p.drawRect(QRectF(xPainel - 4, 12, 4, 112));
  // Inlet cone, impeller shroud, back plate.
  QPainterPath cone(QPointF(xPainel - 4, y - boca - 8));
  cone.quadTo(QPointF(xPainel + 4, y - boca), QPointF(xPainel + 14, y - boca));
  cone.lineTo(xPainel + 14, y + boca);
  cone.quadTo(QPointF(xPainel + 4, y + boca), QPointF(xPainel - 4, y + boca + 8));
  p.setBrush(Qt::NoBrush);
  p.drawPath(cone);
  const double xFundo = xPainel + 54;
  QPainterPath rotor(QPointF(xPainel + 10, y - boca - 2));
  rotor.quadTo(QPointF(xPainel + 20, y - raio), QPointF(xFundo - 14, y - raio));
  rotor.lineTo(xFundo, y - raio);
  rotor.moveTo(xPainel + 10, y + boca + 2);
  rotor.quadTo(QPointF(xPainel + 20, y + raio), QPointF(xFundo - 14, y + raio));
  rotor.lineTo(xFundo, y + raio);
  p.drawPath(rotor);
  p.drawRect(QRectF(xFundo, y - raio, 3, 2 * raio));
  p.setPen(PenaFina());
  for (double f : {-0.85, -0.55, 0.55, 0.85})
    p.drawLine(QPointF(xPainel + 24, y + f * raio * 0.92), QPointF(xFundo, y + f * raio));
  Motor(p, QRectF(xFundo + 18, y - 17, 70, 34), true);
  p.setPen(PenaContorno());
  p.drawLine(QPointF(xFundo + 3, y), QPointF(xFundo + 8, y));
  p.drawRect(QRectF(xFundo + 24, y + 23, 58, 101 - y));
  p.drawLine(QPointF(20, 124), QPointF(xFundo + 110, 124));
  p.setPen(PenaCentro());
  p.drawLine(QPointF(xPainel - 20, y), QPointF(xFundo + 100, y));
  Cota(p, QPointF(xPainel + 14, y + boca), QPointF(xPainel + 14, y - boca), 34,
       QStringLiteral("ØD"));

  const QPointF frente(350, y);
  p.setPen(PenaContorno());
  p.setBrush(Qt::NoBrush);
  p.drawRect(QRectF(frente.x() - 56, y - 56, 112, 112));
  p.setPen(PenaOculta());
  p.drawEllipse(frente, raio + 6, raio + 6);
  Flange(p, frente, boca + 10, boca, 8);
  LinhasCentro(p, frente, boca + 10);
  CotaDiametro(p, frente, boca, 50, QStringLiteral("D"));
  Rotulo(p, 110, 140, "VISTA LATERAL");
  Rotulo(p, frente.x(), 140, "VISTA DA ASPIRAÇÃO");
}

// Scroll seen from the inlet side: inlet ring, shaft, centre lines; a
// double-inlet fan shows the bearing arms across its inlet.
void VistaLateral(QPainter& p, QPointF centro, double r, bool dupla) {
  p.save();
  p.setPen(PenaContorno());
  p.setBrush(Qt::NoBrush);
  p.drawPath(Voluta(centro, r, 1.35 * r));
  const double xSaida = centro.x() + 1.35 * r;
  p.drawRect(QRectF(xSaida, centro.y() - 1.75 * r - 3, 3, 0.77 * r + 6));
  p.drawEllipse(centro, 0.95 * r, 0.95 * r);
  p.setPen(PenaFina());
  p.drawEllipse(centro, 0.75 * r, 0.75 * r);
  if (dupla) {
    for (double a : {90.0, 210.0, 330.0}) {
      QLineF braco(centro, centro + QPointF(0.75 * r, 0));
      braco.setAngle(a);
      p.drawLine(braco);
    }
  }
  p.setPen(PenaContorno(1.0));
  p.drawEllipse(centro, 0.16 * r, 0.16 * r);
  p.restore();
  LinhasCentro(p, centro, 1.1 * r, 0.95 * r);
}

// The housing from the front: scroll width, outlet flange, inlet cone on one
// or both sides, shaft end.
void VistaFrontal(QPainter& p, double xCentro, double largura, double topo, double fundo,
                  double yEixo, bool dupla) {
  const double x1 = xCentro - largura / 2, x2 = xCentro + largura / 2;
  p.save();
  p.setPen(PenaContorno());
  p.setBrush(Qt::NoBrush);
  p.drawRect(QRectF(x1, topo, largura, fundo - topo));
  p.drawRect(QRectF(x1 - 3, topo - 3, largura + 6, 3));
  const auto cone = [&](double x, double sentido) {
    p.drawPolygon(QPolygonF{{x, yEixo - 13},
                            {x + 8 * sentido, yEixo - 17},
                            {x + 8 * sentido, yEixo + 17},
                            {x, yEixo + 13}});
  };
  cone(x1, -1);
  if (dupla)
    cone(x2, 1);
  else
    p.drawRect(QRectF(x2, yEixo - 2.5, 22, 5));
  p.restore();
  p.save();
  p.setPen(PenaCentro());
  p.drawLine(QPointF(x1 - 16, yEixo), QPointF(x2 + (dupla ? 16 : 30), yEixo));
  p.drawLine(QPointF(xCentro, topo - 4), QPointF(xCentro, fundo + 1));
  p.restore();
}

// Outlet flange face: opening A x B inside a flange with bolt holes.
void FlangeRetangular(QPainter& p, QPointF centro, double a, double b) {
  const QRectF abertura(centro.x() - b / 2, centro.y() - a / 2, b, a);
  const QRectF externa = abertura.adjusted(-9, -9, 9, 9);
  p.save();
  p.setPen(PenaContorno());
  p.setBrush(Qt::NoBrush);
  p.drawRect(externa);
  p.drawRect(abertura);
  p.setPen(PenaFina());
  const auto furos = [&](QPointF de, QPointF ate, int n) {
    for (int i = 0; i <= n; ++i) p.drawEllipse(de + (ate - de) * (double(i) / n), 1.6, 1.6);
  };
  const QRectF linhaFuros = abertura.adjusted(-4.5, -4.5, 4.5, 4.5);
  furos(linhaFuros.topLeft(), linhaFuros.topRight(), b > 70 ? 6 : 4);
  furos(linhaFuros.bottomLeft(), linhaFuros.bottomRight(), b > 70 ? 6 : 4);
  furos(linhaFuros.topLeft(), linhaFuros.bottomLeft(), 3);
  furos(linhaFuros.topRight(), linhaFuros.bottomRight(), 3);
  p.restore();
  LinhasCentro(p, centro, b / 2 + 4, a / 2 + 4);
  Cota(p, QPointF(externa.left(), abertura.bottom()), QPointF(externa.left(), abertura.top()), 10,
       QStringLiteral("A"));
  Cota(p, QPointF(abertura.left(), externa.top()), QPointF(abertura.right(), externa.top()), 8,
       QStringLiteral("B"));
}

void Rotulo(QPainter& p, double xCentro, double y, const char* texto) {
  TextoAjustado(p, QRectF(xCentro - 75, y - 6, 150, 12), QString::fromUtf8(texto), Fonte(8.5),
                QColor(40, 40, 40), Qt::AlignCenter, 0.6);
}

}  // namespace

}  // namespace selecao::gerador
