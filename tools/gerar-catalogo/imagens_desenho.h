#pragma once
// Drawing pieces shared by the maker's pictures: technical pens, dimension
// lines, the fan housing (volute), impellers, motors, bearings and flanges.

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <string>

namespace selecao::gerador {

// Corporate colours: the teal of the printed documents and a steel grey.
inline const QColor kAzulMarca(27, 87, 100);
inline const QColor kAzulClaro(64, 150, 170);
inline const QColor kCinzaMarca(96, 104, 112);

// Blade shapes of the impeller families.
enum class TipoRotor { Limite, Aerofolio, Radial, Sirocco, Axial };

// A white picture and a painter with antialiasing on it.
QImage NovaImagem(int largura, int altura);
void PrepararPintor(QPainter& p);

// Writes the picture as PNG through a temporary file; throws on failure.
void SalvarPng(const QImage& imagem, const std::string& arquivo);

// Pens of a technical drawing: outline, thin, centre line, hidden line.
QPen PenaContorno(double largura = 1.3);
QPen PenaFina();
QPen PenaCentro();
QPen PenaOculta();

QFont Fonte(double pixels, bool negrito = false, bool italico = false);
// Text in a box, its font shrunk until the text fits the box's width.
void TextoAjustado(QPainter& p, const QRectF& caixa, const QString& texto, QFont fonte,
                   const QColor& cor, Qt::Alignment alinhamento, double espacamento = 0);

// Dimension between a and b: extension lines from the points, a dimension line
// `afastamento` pixels away (to the left of a->b), arrows and the letter.
void Cota(QPainter& p, QPointF a, QPointF b, double afastamento, const QString& letra);
// Diameter dimension across a circle, at `angulo` degrees, lettered "ØD".
void CotaDiametro(QPainter& p, QPointF centro, double raio, double angulo, const QString& letra);
// Horizontal and vertical centre lines through `centro`, reaching past the
// half-width `raio` and the half-height `raioVertical` (the same when negative).
void LinhasCentro(QPainter& p, QPointF centro, double raio, double raioVertical = -1);

// Volute seen from the side, impeller radius r, outlet on top running to the
// right (top horizontal discharge) and `saida` pixels long past the centre.
QPainterPath Voluta(QPointF centro, double r, double saida);
// Impeller seen through the inlet.
void Rotor(QPainter& p, QPointF centro, double r, TipoRotor tipo, const QColor& cor);
// Round flange with `furos` bolt holes.
void Flange(QPainter& p, QPointF centro, double raioExterno, double raioInterno, int furos);
// Electric motor seen from the side (shaft to the left when `eixoEsquerda`).
void Motor(QPainter& p, const QRectF& corpo, bool eixoEsquerda);
// Pillow-block bearing on the shaft at `centro`.
void Mancal(QPainter& p, QPointF centro, double tamanho);
// Floor line with hatching under it, from x1 to x2.
void Piso(QPainter& p, double x1, double x2, double y);

}  // namespace selecao::gerador
