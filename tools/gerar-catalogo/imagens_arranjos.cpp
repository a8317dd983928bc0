// Drive arrangement drawings (204 px wide): side elevations with the shaft
// horizontal, the fan on the left and its drive on the right, on a common base.
// Pictures 0..4 are arrangements 1, 3, 4, 8 and 9 of the general models; 5 and
// 6 replace 4 and 9 for the axial families; 7 and 8 replace them for the fans
// without discharge position (plug fans).

#include <QPolygonF>
#include <functional>

#include "imagens.h"
#include "imagens_desenho.h"

namespace selecao::gerador {

namespace {

constexpr int kLargura = 204, kAltura = 150;
constexpr double kEixo = 68;   // shaft height
constexpr double kBase = 120;  // top of the base frame
constexpr double kPiso = 127;  // floor
constexpr double kRaio = 23;   // impeller radius of the centrifugal housing
const QColor kPreenchimento(236, 240, 243);

void Arranjo1(QPainter& p);
void Arranjo3(QPainter& p);
void Arranjo4(QPainter& p);
void Arranjo8(QPainter& p);
void Arranjo9(QPainter& p);
void AxialDireto(QPainter& p);
void AxialTransmissao(QPainter& p);
void PlugDireto(QPainter& p);
void PlugTransmissao(QPainter& p);

struct Desenho {
  void (*Desenhar)(QPainter&);
  const char* Legenda;
};

// clang-format off
const Desenho kDesenhos[kNumArranjosDesenhados] = {
  {Arranjo1, "ARR. 1 - Transmissão"},
  {Arranjo3, "ARR. 3 - Mancais na carcaça"},
  {Arranjo4, "ARR. 4 - Acionamento direto"},
  {Arranjo8, "ARR. 8 - Acoplamento direto"},
  {Arranjo9, "ARR. 9 - Motor no pedestal"},
  {AxialDireto, "ARR. 4 - Axial, motor interno"},
  {AxialTransmissao, "ARR. 9 - Axial, transmissão"},
  {PlugDireto, "ARR. 4 - Rotor livre, direto"},
  {PlugTransmissao, "ARR. 9 - Rotor livre, correias"},
};
// clang-format on

void Carcaca(QPainter& p, double xFace, double largura);
void Eixo(QPainter& p, double x1, double x2, double y = kEixo);
void BaseEstrutural(QPainter& p, double x1, double x2);
void Pedestal(QPainter& p, double x1, double x2);
void Suporte(QPainter& p, double x1, double x2, double yTopo);
void PoliaLateral(QPainter& p, double x, double y, double raio);
void TransmissaoCorreias(QPainter& p, double x, double yMotor, double raioMotor);
double MotorNaBase(QPainter& p, double xPolia, double largura);
void RotorLivre(QPainter& p, double xEntrada, double raio);
void Tubo(QPainter& p, double x1, double x2, double raio);
void Helice(QPainter& p, double x, double raioCubo, double raio);
void Legenda(QPainter& p, const char* texto);

}  // namespace

QImage DesenharArranjo(int indice) {
  QImage imagem = NovaImagem(kLargura, kAltura);
  QPainter p(&imagem);
  PrepararPintor(p);
  const Desenho& desenho = kDesenhos[indice];
  Piso(p, 8, kLargura - 8, kPiso);
  desenho.Desenhar(p);
  Legenda(p, desenho.Legenda);
  return imagem;
}

namespace {

// Belt drive, overhung impeller, two bearings on a pedestal; motor on the base.
void Arranjo1(QPainter& p) {
  BaseEstrutural(p, 18, 196);
  Eixo(p, 50, 146);
  Pedestal(p, 72, 124);
  Carcaca(p, 24, 30);
  TransmissaoCorreias(p, 140, MotorNaBase(p, 140, 44), 7);
}

// Belt drive, bearings carried by the housing on both sides.
void Arranjo3(QPainter& p) {
  BaseEstrutural(p, 26, 196);
  Eixo(p, 30, 146);
  Carcaca(p, 56, 30);
  // Inlet bearing on an arm off the inlet flange, drive-side bearing on a
  // bracket welded to the housing.
  p.setPen(PenaContorno());
  p.setBrush(kPreenchimento);
  p.drawPolygon(QPolygonF{{86, kEixo - 16}, {104, kEixo + 4}, {104, kEixo + 12}, {86, kEixo + 30}});
  p.drawPolygon(QPolygonF{{28, kEixo + 9},
                          {44, kEixo + 9},
                          {44, kEixo + 24},
                          {40, kEixo + 24},
                          {32, kEixo + 12},
                          {28, kEixo + 12}});
  Mancal(p, QPointF(100, kEixo), 12);
  Mancal(p, QPointF(36, kEixo), 12);
  TransmissaoCorreias(p, 140, MotorNaBase(p, 140, 44), 7);
}

// Direct drive: the impeller on the motor shaft, the motor on a stand.
void Arranjo4(QPainter& p) {
  BaseEstrutural(p, 18, 160);
  Eixo(p, 52, 76);
  Carcaca(p, 26, 30);
  Suporte(p, 80, 140, kEixo + 20);
  Motor(p, QRectF(74, kEixo - 15, 72, 30), true);
}

// Direct drive through a coupling: bearings on a pedestal, motor on the base.
void Arranjo8(QPainter& p) {
  BaseEstrutural(p, 14, 196);
  Eixo(p, 46, 128);
  Pedestal(p, 62, 108);
  Carcaca(p, 20, 30);
  p.setPen(PenaContorno());
  p.setBrush(QColor(200, 206, 212));
  p.drawRect(QRectF(118, kEixo - 10, 6, 20));
  p.drawRect(QRectF(125, kEixo - 10, 6, 20));
  Suporte(p, 140, 186, kEixo + 18);
  Motor(p, QRectF(136, kEixo - 13, 56, 26), true);
}

// Belt drive with the motor bolted to the side of the bearing pedestal.
void Arranjo9(QPainter& p) {
  BaseEstrutural(p, 18, 170);
  Eixo(p, 50, 160);
  Pedestal(p, 72, 134);
  Carcaca(p, 24, 30);
  const QRectF motor(82, kEixo + 20, 44, 20);
  p.setPen(PenaContorno());
  p.setBrush(QColor(200, 206, 212));
  p.drawRect(QRectF(motor.left() + 4, motor.bottom() + 3.6, motor.width() - 8, 4));
  Motor(p, motor, false);
  Eixo(p, motor.right(), 156, motor.center().y());
  TransmissaoCorreias(p, 152, motor.center().y(), 7);
}

// Axial fan, motor inside the casing (casing drawn in section).
void AxialDireto(QPainter& p) {
  BaseEstrutural(p, 30, 176);
  Suporte(p, 50, 66, kEixo + 32);
  Suporte(p, 140, 156, kEixo + 32);
  Tubo(p, 28, 178, 30);
  Motor(p, QRectF(94, kEixo - 14, 56, 28), true);
  p.setPen(PenaContorno());
  p.drawLine(QPointF(110, kEixo + 17), QPointF(110, kEixo + 28));
  p.drawLine(QPointF(134, kEixo + 17), QPointF(134, kEixo + 28));
  Eixo(p, 72, 88);
  Helice(p, 70, 10, 27);
}

// Axial fan with belt drive: bearings inside a fairing, motor on the casing.
void AxialTransmissao(QPainter& p) {
  BaseEstrutural(p, 30, 176);
  Suporte(p, 50, 66, kEixo + 32);
  Suporte(p, 140, 156, kEixo + 32);
  Tubo(p, 28, 178, 30);
  p.setPen(PenaContorno());
  p.setBrush(kPreenchimento);
  p.drawRect(QRectF(84, kEixo - 7, 64, 14));
  Eixo(p, 72, 160);
  Mancal(p, QPointF(96, kEixo), 10);
  Mancal(p, QPointF(134, kEixo), 10);
  Helice(p, 70, 10, 27);
  // Motor on a plate on top of the casing, belts through a fairing.
  p.setPen(PenaContorno());
  p.setBrush(QColor(200, 206, 212));
  p.drawRect(QRectF(112, kEixo - 34, 56, 4));
  const QRectF motor(118, kEixo - 55, 40, 17);
  Motor(p, motor, true);
  PoliaLateral(p, 162, kEixo, 9);
  PoliaLateral(p, 162, motor.center().y(), 6);
  Eixo(p, 158, 166, motor.center().y());
  p.setPen(PenaContorno(1.0));
  p.setBrush(QColor(80, 86, 92));
  p.drawRect(QRectF(160.5, motor.center().y(), 3, kEixo - motor.center().y()));
}

// Free-running (plug) impeller on the motor shaft behind an inlet panel.
void PlugDireto(QPainter& p) {
  BaseEstrutural(p, 22, 172);
  RotorLivre(p, 34, 30);
  Eixo(p, 76, 92);
  Suporte(p, 100, 156, kEixo + 22);
  Motor(p, QRectF(92, kEixo - 16, 72, 32), true);
}

// Free-running impeller on a bearing pedestal, belt driven from the base.
void PlugTransmissao(QPainter& p) {
  BaseEstrutural(p, 22, 196);
  Eixo(p, 76, 146);
  Pedestal(p, 84, 126);
  RotorLivre(p, 34, 30);
  TransmissaoCorreias(p, 140, MotorNaBase(p, 140, 44), 7);
}

// The housing seen edge-on: scroll width, outlet flange on top, inlet cone on
// the left, legs to the base.
void Carcaca(QPainter& p, double xFace, double largura) {
  const double topo = kEixo - 1.75 * kRaio, fundo = kEixo + 1.38 * kRaio;
  p.save();
  p.setPen(PenaContorno());
  p.setBrush(kPreenchimento);
  p.drawRect(QRectF(xFace + 3, fundo, 4, kBase - fundo));
  p.drawRect(QRectF(xFace + largura - 7, fundo, 4, kBase - fundo));
  p.drawRect(QRectF(xFace, topo, largura, fundo - topo));
  p.drawRect(QRectF(xFace - 3, topo - 4, largura + 6, 4));
  p.drawPolygon(QPolygonF{{xFace, kEixo - 0.62 * kRaio},
                          {xFace - 9, kEixo - 0.8 * kRaio},
                          {xFace - 9, kEixo + 0.8 * kRaio},
                          {xFace, kEixo + 0.62 * kRaio}});
  p.drawRect(QRectF(xFace - 12, kEixo - 0.95 * kRaio, 3, 1.9 * kRaio));
  // The impeller inside, in hidden lines.
  p.setPen(PenaOculta());
  p.setBrush(Qt::NoBrush);
  p.drawRect(QRectF(xFace + 6, kEixo - kRaio, largura - 12, 2 * kRaio));
  p.restore();
}

void Eixo(QPainter& p, double x1, double x2, double y) {
  p.save();
  p.setPen(PenaContorno(1.0));
  p.setBrush(QColor(190, 196, 202));
  p.drawRect(QRectF(x1, y - 2.5, x2 - x1, 5));
  p.setPen(PenaCentro());
  p.drawLine(QPointF(x1 - 4, y), QPointF(x2 + 4, y));
  p.restore();
}

void BaseEstrutural(QPainter& p, double x1, double x2) {
  p.save();
  p.setPen(PenaContorno());
  p.setBrush(QColor(120, 128, 136));
  p.drawRect(QRectF(x1, kBase, x2 - x1, kPiso - kBase));
  p.restore();
}

// Bearing pedestal with a bearing at each end.
void Pedestal(QPainter& p, double x1, double x2) {
  p.save();
  p.setPen(PenaContorno());
  p.setBrush(kPreenchimento);
  const double topo = kEixo + 9;
  p.drawPolygon(QPolygonF{{x1 + 4, topo}, {x2 - 4, topo}, {x2, kBase}, {x1, kBase}});
  p.setPen(PenaFina());
  p.drawLine(QPointF(x1 + 10, topo + 6), QPointF(x2 - 10, topo + 6));
  p.restore();
  Mancal(p, QPointF(x1 + 10, kEixo), 12);
  Mancal(p, QPointF(x2 - 10, kEixo), 12);
}

// Stand that raises a motor or a casing from the base to `yTopo`.
void Suporte(QPainter& p, double x1, double x2, double yTopo) {
  p.save();
  p.setPen(PenaContorno());
  p.setBrush(kPreenchimento);
  p.drawRect(QRectF(x1, yTopo, x2 - x1, kBase - yTopo));
  p.setPen(PenaFina());
  p.drawLine(QPointF(x1, yTopo), QPointF(x2, kBase));
  p.drawLine(QPointF(x2, yTopo), QPointF(x1, kBase));
  p.restore();
}

// Pulley seen from the side: its width and its grooves.
void PoliaLateral(QPainter& p, double x, double y, double raio) {
  p.save();
  p.setPen(PenaContorno());
  p.setBrush(QColor(200, 206, 212));
  p.drawRect(QRectF(x - 4, y - raio, 8, 2 * raio));
  p.setPen(PenaFina());
  p.drawLine(QPointF(x - 1.3, y - raio), QPointF(x - 1.3, y + raio));
  p.drawLine(QPointF(x + 1.3, y - raio), QPointF(x + 1.3, y + raio));
  p.restore();
}

// Fan pulley on the shaft, motor pulley below, belts between them and the
// guard around them.
void TransmissaoCorreias(QPainter& p, double x, double yMotor, double raioMotor) {
  constexpr double kRaioPolia = 12;
  p.save();
  p.setPen(PenaContorno(1.0));
  p.setBrush(QColor(80, 86, 92));
  p.drawRect(QRectF(x - 1.5, kEixo, 3, yMotor - kEixo));
  PoliaLateral(p, x, kEixo, kRaioPolia);
  PoliaLateral(p, x, yMotor, raioMotor);
  p.setPen(PenaOculta());
  p.setBrush(Qt::NoBrush);
  p.drawRoundedRect(QRectF(x - 8, kEixo - kRaioPolia - 4, 16, yMotor - kEixo + kRaioPolia + 12), 6,
                    6);
  p.restore();
}

// Motor on slide rails on the base, facing left to its pulley at `xPolia`;
// returns the height of its shaft.
double MotorNaBase(QPainter& p, double xPolia, double largura) {
  constexpr double kAlturaMotor = 18, kTrilho = 3;
  const double topo = kBase - kTrilho - kAlturaMotor * 1.18;
  const QRectF corpo(xPolia + 10, topo, largura, kAlturaMotor);
  p.save();
  p.setPen(PenaContorno());
  p.setBrush(QColor(200, 206, 212));
  p.drawRect(QRectF(corpo.left(), kBase - kTrilho, largura, kTrilho));
  p.restore();
  Motor(p, corpo, true);
  Eixo(p, xPolia, corpo.left(), corpo.center().y());
  return corpo.center().y();
}

// Plug fan: inlet panel with its cone and the open impeller seen from the side.
void RotorLivre(QPainter& p, double xEntrada, double raio) {
  p.save();
  p.setPen(PenaContorno());
  p.setBrush(QColor(214, 220, 226));
  p.drawRect(QRectF(xEntrada - 4, 14, 4, kBase - 14));
  // Inlet cone, shroud, blades and back plate.
  const double xFundo = xEntrada + 38;
  QPainterPath rotor(QPointF(xEntrada + 6, kEixo - raio * 0.55));
  rotor.quadTo(QPointF(xEntrada + 14, kEixo - raio), QPointF(xFundo - 12, kEixo - raio));
  rotor.lineTo(xFundo, kEixo - raio);
  rotor.lineTo(xFundo, kEixo + raio);
  rotor.lineTo(xFundo - 12, kEixo + raio);
  rotor.quadTo(QPointF(xEntrada + 14, kEixo + raio), QPointF(xEntrada + 6, kEixo + raio * 0.55));
  rotor.closeSubpath();
  p.setBrush(kPreenchimento);
  p.drawPath(rotor);
  p.setPen(PenaFina());
  for (double f : {-0.8, -0.45, 0.45, 0.8})
    p.drawLine(QPointF(xEntrada + 18, kEixo + f * raio * 0.9), QPointF(xFundo, kEixo + f * raio));
  p.setPen(PenaContorno());
  p.setBrush(QColor(200, 206, 212));
  p.drawRect(QRectF(xFundo, kEixo - raio, 3, 2 * raio));
  p.drawPolygon(QPolygonF{{xEntrada - 4, kEixo - raio * 0.62},
                          {xEntrada + 8, kEixo - raio * 0.5},
                          {xEntrada + 8, kEixo + raio * 0.5},
                          {xEntrada - 4, kEixo + raio * 0.62}});
  p.drawRect(QRectF(xFundo + 3, kEixo - 6, 6, 12));
  p.restore();
}

// Cylindrical casing in section: hatched walls, flanges at both ends.
void Tubo(QPainter& p, double x1, double x2, double raio) {
  p.save();
  for (double lado : {-1.0, 1.0}) {
    const double y = kEixo + lado * raio;
    const QRectF parede(x1, lado < 0 ? y - 3 : y, x2 - x1, 3);
    p.setPen(PenaContorno(1.0));
    p.setBrush(QBrush(Qt::black, Qt::BDiagPattern));
    p.drawRect(parede);
    p.setBrush(kPreenchimento);
    const double yFlange = lado < 0 ? y - 8 : y;
    p.drawRect(QRectF(x1 - 3, yFlange, 4, 8));
    p.drawRect(QRectF(x2 - 1, yFlange, 4, 8));
  }
  p.restore();
}

// Axial impeller seen from the side: hub with its nose and blades at a pitch.
void Helice(QPainter& p, double x, double raioCubo, double raio) {
  p.save();
  p.setPen(PenaContorno());
  p.setBrush(QColor(200, 206, 212));
  for (double lado : {-1.0, 1.0}) {
    p.drawPolygon(QPolygonF{{x - 5, kEixo + lado * raioCubo},
                            {x + 7, kEixo + lado * raioCubo},
                            {x + 10, kEixo + lado * raio},
                            {x - 8, kEixo + lado * raio}});
  }
  p.drawRect(QRectF(x - 6, kEixo - raioCubo, 18, 2 * raioCubo));
  QPainterPath nariz(QPointF(x - 6, kEixo - raioCubo));
  nariz.quadTo(QPointF(x - 24, kEixo), QPointF(x - 6, kEixo + raioCubo));
  nariz.closeSubpath();
  p.drawPath(nariz);
  p.restore();
}

void Legenda(QPainter& p, const char* texto) {
  TextoAjustado(p, QRectF(3, kPiso + 7, kLargura - 6, kAltura - kPiso - 7),
                QString::fromUtf8(texto), Fonte(10.5, true), kAzulMarca, Qt::AlignCenter);
}

}  // namespace

}  // namespace selecao::gerador
