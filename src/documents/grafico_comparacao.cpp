/*
 * Draws the comparison chart into a white RGB32 image. GraficoComparacao creates a
 * DesenhoComparacao over the image and calls Desenhar once. Desenhar sizes the font from the image
 * width, finds the data's extremes and rounds them up to axis ends. It then derives the plot
 * rectangle from label widths and draws the grid, titles, system curves, speed curves, markers and
 * legend in that order. X and Y map flow and pressure linearly from zero to the axis ends, so
 * Margens must follow the axes and every plotted element must follow Margens. A candidate's index
 * picks the one colour its curve, marker, system curve and legend entry share.
 */
#include "documents/grafico_comparacao.h"

#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <algorithm>
#include <array>
#include <cmath>

#include "documents/grafico_estilo.h"
#include "documents/grafico_texto.h"
#include "engine/formatacao.h"

namespace selecao {

namespace {

// The palette CorComparada cycles through by candidate index.
constexpr std::array<QRgb, 3> kCoresComparadas{0xFF1F5FBF, 0xFFD04020, 0xFF209030};
constexpr int kDivisoesEixo = 6;
// Segments per system curve: CurvaSistema samples 61 points, i = 0 through 60.
constexpr int kPontosCurvaSistema = 60;
const QColor kCorGrade(0xD8, 0xD8, 0xD8);

// The axis' end: a round step (1, 2, 2.5 or 5 × 10ⁿ) times the divisions that hold
// `maximo`.
struct Eixo {
  // These defaults of 1 are what EixoAte returns for a non-positive maximum, so X and Y never
  // divide by zero.
  double Passo = 1;
  double Fim = 1;
  // A division's label: whole numbers unless the step is a fraction.
  QString Rotulo(double valor) const {
    return QString::fromStdString(Fixo(valor, Passo < 1 ? 1 : 0));
  }
};
Eixo EixoAte(double maximo);

// The largest flow and pressure any curve or point reaches.
void Extremos(const std::vector<CurvaComparada>& curvas, double& vazao, double& pressao);

class DesenhoComparacao {
 public:
  // Keeps references to the curves, image and summary, so all three must outlive the object. The
  // painter begins on the image here and ends when the object is destroyed.
  DesenhoComparacao(const std::vector<CurvaComparada>& curvas, QImage& imagem,
                    ResumoComparacao& resumo);
  void Desenhar();

 private:
  void Margens();
  void Grade();
  void TitulosEixos();
  void CurvaSistema(const CurvaComparada& c, const QColor& cor);
  void CurvaRotacao(const CurvaComparada& c, const QColor& cor);
  void Marcador(const CurvaComparada& c, const QColor& cor);
  void Legenda();
  double X(double vazao) const;
  double Y(double pressao) const;

  const std::vector<CurvaComparada>& curvas_;
  QImage& imagem_;
  ResumoComparacao& resumo_;
  QPainter p_;
  TextoGrafico texto_;
  // Set by Desenhar before Margens, which sizes the margins from their end labels.
  Eixo vazao_, pressao_;
  // Set by Margens; X and Y map into it.
  QRect plot_;
  // Overwritten in Desenhar from the image width; it also scales pen widths, marker radius and
  // legend spacing.
  int altura_ = 12;  // font height, pixels
};

}  // namespace

QColor CorComparada(int k) {
  // Wraps k modulo the palette size, so candidate 3 takes candidate 0's colour.
  return QColor::fromRgba(kCoresComparadas[static_cast<std::size_t>(k) % kCoresComparadas.size()]);
}

QImage GraficoComparacao(const std::vector<CurvaComparada>& curvas, QSize tamanho,
                         ResumoComparacao* resumo) {
  QImage imagem(tamanho, QImage::Format_RGB32);
  imagem.fill(Qt::white);
  ResumoComparacao r;
  // The drawing object is a temporary, so its painter is destroyed, finishing the painting on
  // imagem, before the image is returned.
  DesenhoComparacao(curvas, imagem, r).Desenhar();
  // The summary is filled in a local and copied out only when the caller asked for it.
  if (resumo) *resumo = r;
  return imagem;
}

namespace {

Eixo EixoAte(double maximo) {
  // The negated test sends zero, negatives and NaN to the default one-unit axis.
  if (!(maximo > 0)) return {};
  const double bruto = maximo / kDivisoesEixo;
  const double potencia = std::pow(10.0, std::floor(std::log10(bruto)));
  // Example: maximo 105 gives bruto 17.5 and potencia 10; 1×10 falls short and 2×10 covers it, so
  // passo is 20. When bruto/potencia is above 5 (e.g. 7), no multiplier fits and the step stays
  // 10×potencia.
  double passo = 10 * potencia;
  for (double m : {1.0, 2.0, 2.5, 5.0})
    if (m * potencia >= bruto) {
      passo = m * potencia;
      break;
    }
  // The 1e-9 keeps an exact multiple from gaining a division: 105 with step 20 ends at
  // ceil(5.25)×20 = 120, and 120 itself also ends at 120, not 140.
  return {passo, std::ceil(maximo / passo - 1e-9) * passo};
}

void Extremos(const std::vector<CurvaComparada>& curvas, double& vazao, double& pressao) {
  // Starting at zero anchors the axes at the origin: negative values never lower the result, and
  // an empty list leaves both at 0.
  vazao = 0;
  pressao = 0;
  for (const CurvaComparada& c : curvas) {
    vazao = std::max(vazao, c.Vazao);
    pressao = std::max(pressao, c.Pressao);
    // Speed-curve samples count as well as the operating point, so the axes cover every curve.
    for (double q : c.Curva.Vazao) vazao = std::max(vazao, q);
    for (double p : c.Curva.Pressao) pressao = std::max(pressao, p);
  }
}

DesenhoComparacao::DesenhoComparacao(const std::vector<CurvaComparada>& curvas, QImage& imagem,
                                     ResumoComparacao& resumo)
    : curvas_(curvas), imagem_(imagem), resumo_(resumo), p_(&imagem), texto_(p_) {}

void DesenhoComparacao::Desenhar() {
  p_.setRenderHint(QPainter::Antialiasing);
  // Font height is a sixtieth of the width, kept between 10 and 28 px: 600 px gives 10, 1200 gives
  // 20, and 2400 would give 40 but is clamped to 28.
  altura_ = std::clamp(imagem_.width() / 60, 10, 28);
  texto_.DefinirFonte(altura_, false);
  double vazao = 0, pressao = 0;
  Extremos(curvas_, vazao, pressao);
  // Room above the highest point and right of the largest flow.
  vazao_ = EixoAte(vazao * 1.05);
  pressao_ = EixoAte(pressao * 1.1);
  // Margens needs the axis ends already set, because it measures their end labels.
  Margens();
  Grade();
  TitulosEixos();
  // Curves and markers are clipped to the plot. The legend comes after clipping is switched off
  // because it sits in the top margin.
  p_.setClipRect(plot_);
  // Three separate passes lay every system curve under every speed curve, with all markers on top,
  // whatever the candidate order.
  for (std::size_t k = 0; k < curvas_.size(); ++k)
    CurvaSistema(curvas_[k], CorComparada(static_cast<int>(k)));
  for (std::size_t k = 0; k < curvas_.size(); ++k)
    CurvaRotacao(curvas_[k], CorComparada(static_cast<int>(k)));
  for (std::size_t k = 0; k < curvas_.size(); ++k)
    Marcador(curvas_[k], CorComparada(static_cast<int>(k)));
  p_.setClipping(false);
  Legenda();
  // Reports the plot rectangle and axis ends that X and Y used.
  resumo_.Plot = plot_;
  resumo_.VazaoMax = vazao_.Fim;
  resumo_.PressaoMax = pressao_.Fim;
}

// Left: the pressure labels and the rotated title; bottom: the flow labels and title;
// top: the legend's line.
void DesenhoComparacao::Margens() {
  // The left margin is the width of the pressure label at the axis end plus two text lines, for
  // the gap and the rotated title.
  const double rotulo = texto_.Largura(pressao_.Rotulo(pressao_.Fim));
  const int linha = static_cast<int>(std::ceil(texto_.AlturaTexto()));
  const int esquerda = static_cast<int>(rotulo) + 2 * linha;
  const int topo = 2 * linha;
  const int base = 3 * linha;
  // The last flow label is centred on the plot's right edge.
  const int direita = static_cast<int>(texto_.Largura(vazao_.Rotulo(vazao_.Fim)) / 2) + linha;
  // Whatever remains inside the four margins becomes the plot.
  plot_ =
      QRect(esquerda, topo, imagem_.width() - esquerda - direita, imagem_.height() - topo - base);
}

void DesenhoComparacao::Grade() {
  const QColor texto = IniciarCoresGrafico().TextoEixo;
  // Half the digit height is the gap between the frame and the labels on both axes.
  const double meia = texto_.AlturaDigitos() / 2;
  // Adding half a step to the bound keeps the last line at Fim even when repeated addition lands
  // slightly above it.
  for (double q = 0; q <= vazao_.Fim + vazao_.Passo / 2; q += vazao_.Passo) {
    p_.setPen(QPen(kCorGrade, 1));
    p_.drawLine(QPointF(X(q), plot_.top()), QPointF(X(q), plot_.bottom()));
    texto_.Escrever(X(q), plot_.bottom() + meia, vazao_.Rotulo(q), texto, Alinhamento::Centro);
  }
  for (double p = 0; p <= pressao_.Fim + pressao_.Passo / 2; p += pressao_.Passo) {
    p_.setPen(QPen(kCorGrade, 1));
    p_.drawLine(QPointF(plot_.left(), Y(p)), QPointF(plot_.right(), Y(p)));
    // Pressure labels are right-aligned left of the plot and raised half a text line, so they
    // centre on their grid line.
    texto_.Escrever(plot_.left() - meia, Y(p) - texto_.AlturaTexto() / 2, pressao_.Rotulo(p), texto,
                    Alinhamento::Direita);
  }
  // The frame is drawn after the grid, over the grid lines' ends.
  p_.setPen(QPen(texto, 1));
  p_.setBrush(Qt::NoBrush);
  p_.drawRect(plot_);
}

void DesenhoComparacao::TitulosEixos() {
  const QColor cor = IniciarCoresGrafico().TextoEixo;
  // The titles are bold; bold is switched off at the end so the legend text is regular.
  texto_.DefinirNegrito(true);
  const QString vazao = QString::fromUtf8(kTituloEixoVazao);
  texto_.Escrever(plot_.center().x(), plot_.bottom() + 1.6 * texto_.AlturaTexto(), vazao, cor,
                  Alinhamento::Centro);
  const QString pressao = QString::fromUtf8(kTituloEixoPressao);
  // The title is written at x = 0 with angle 900 and shifted down by half its width, so the
  // vertical title centres on the plot's middle.
  texto_.Escrever(0, plot_.center().y() + texto_.Largura(pressao) / 2, pressao, cor,
                  Alinhamento::Esquerda, 900);
  texto_.DefinirNegrito(false);
}

// P = Pop·(Q/Qop)² from zero flow to the end of the axis.
void DesenhoComparacao::CurvaSistema(const CurvaComparada& c, const QColor& cor) {
  // Without a positive operating point there is nothing to scale the curve by, so nothing is
  // drawn.
  if (c.Vazao <= 0 || c.Pressao <= 0) return;
  const PontoSistema operacao{c.Vazao, c.Pressao, 0};
  QPolygonF linha;
  for (int i = 0; i <= kPontosCurvaSistema; ++i) {
    // Flow is sampled evenly from 0 to the axis end: with Fim 120, sample i is at 2i m³/h.
    const double q = vazao_.Fim * i / kPontosCurvaSistema;
    linha << QPointF(X(q), Y(PressaoSistema(q, operacao)));
  }
  // Dashed and thinner than the speed curves (height/8 against height/5) so the two kinds stay
  // apart.
  p_.setPen(QPen(cor, std::max(1, altura_ / 8), Qt::DashLine, Qt::FlatCap));
  p_.drawPolyline(linha);
}

void DesenhoComparacao::CurvaRotacao(const CurvaComparada& c, const QColor& cor) {
  // Flow and pressure are paired by index, so only as many points as the shorter list holds are
  // used.
  const std::size_t n = std::min(c.Curva.Vazao.size(), c.Curva.Pressao.size());
  // A single point makes no line, and such a candidate is not counted in CurvasDesenhadas.
  if (n < 2) return;
  QPolygonF linha;
  for (std::size_t i = 0; i < n; ++i) linha << QPointF(X(c.Curva.Vazao[i]), Y(c.Curva.Pressao[i]));
  p_.setPen(QPen(cor, std::max(2, altura_ / 5), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p_.drawPolyline(linha);
  ++resumo_.CurvasDesenhadas;
}

void DesenhoComparacao::Marcador(const CurvaComparada& c, const QColor& cor) {
  // Same test as CurvaSistema: only a positive operating point gets a marker.
  if (c.Vazao <= 0 || c.Pressao <= 0) return;
  const QPointF centro(X(c.Vazao), Y(c.Pressao));
  // The radius is a third of the font height, so at altura_ 12 the marker is 8 px across.
  const double raio = altura_ / 3.0;
  p_.setPen(QPen(Qt::black, 1));
  p_.setBrush(cor);
  p_.drawEllipse(centro, raio, raio);
  p_.setBrush(Qt::NoBrush);
  // Centres are rounded to whole pixels for the summary.
  resumo_.Pontos.push_back(centro.toPoint());
}

// One line above the plot: a sample of each candidate's line with its name, then the
// dashed sample of the system curves.
void DesenhoComparacao::Legenda() {
  // The legend row sits in the top margin, half a text line below the image edge.
  const double y = texto_.AlturaTexto() / 2;
  const double amostra = 2.5 * altura_;
  double x = plot_.left();
  // Captures x by reference. Each entry advances it by the sample, a half-height gap, the name and
  // a 1.5-height spacing, so at altura_ 12 an entry takes 30 + 6 + name width + 18 px.
  const auto entrada = [&](const QString& nome, const QColor& cor, Qt::PenStyle estilo) {
    p_.setPen(QPen(cor, std::max(2, altura_ / 5), estilo, Qt::FlatCap));
    const double meio = y + texto_.AlturaTexto() / 2;
    p_.drawLine(QPointF(x, meio), QPointF(x + amostra, meio));
    x += amostra + altura_ / 2.0;
    texto_.Escrever(x, y, nome, cor);
    x += texto_.Largura(nome) + 1.5 * altura_;
  };
  for (std::size_t k = 0; k < curvas_.size(); ++k)
    entrada(QString::fromStdString(curvas_[k].Nome), CorComparada(static_cast<int>(k)),
            Qt::SolidLine);
  // The system-curve entry is added only when there is at least one candidate.
  if (!curvas_.empty())
    entrada(QString::fromUtf8(kLegendaCurvaSistema), IniciarCoresGrafico().TextoEixo, Qt::DashLine);
}

double DesenhoComparacao::X(double vazao) const {
  // Linear from the plot's left edge: with left 50, width 500 and Fim 120, a flow of 60 m³/h lands
  // at x = 300.
  return plot_.left() + plot_.width() * vazao / vazao_.Fim;
}

double DesenhoComparacao::Y(double pressao) const {
  // Pressure rises upward, so the scaled value is subtracted from the bottom edge, and Fim maps to
  // the top.
  return plot_.bottom() - plot_.height() * pressao / pressao_.Fim;
}

}  // namespace

}  // namespace selecao
