// Frame, logarithmic grids with their masks, watermark and title box of the
// performance chart.

#include <QPolygonF>
#include <QRegion>
#include <QString>
#include <cmath>

#include "documents/grafico_curvas_desenho.h"

namespace selecao {

namespace {

constexpr const char* kMarcaDagua = "Brisatech";
constexpr int kAlturaMarcaDagua = 120;

bool PotenciaDeDez(double v) {
  const double e = std::log10(v);
  return std::abs(e - std::round(e)) < 1e-9;
}

QString TextoInteiro(double v) { return QString::number(static_cast<long long>(std::trunc(v))); }

// Decades are always labelled: a label whose right edge (with its gap) would reach
// the label of decade d, when d is on the chart, is left out.
bool AlcancaDecada(const TextoGrafico& texto, double bordaDireita, double d, double xDecada,
                   double limiteDireito) {
  if (xDecada > limiteDireito) return false;
  return bordaDireita >= xDecada - texto.Largura(TextoInteiro(d)) / 2;
}

// A flow label centred on x is written whole inside the picture, with a 2-pixel
// margin for the glyphs' anti-aliased edges, or not at all: cut at the edge,
// "30000" would read "3000".
bool CabeNaLargura(int largura, double x, double meia) {
  constexpr double kMargem = 2;
  return x - meia >= kMargem && x + meia + kMargem <= largura;
}

}  // namespace

void DesenhoCurvas::MolduraEGrades() {
  const QRectF moldura(L_, T_, R_ - L_, B_ - T_);
  p_.setPen(QPen(Qt::black, tam_.LarguraMoldura));
  p_.setBrush(Qt::NoBrush);
  p_.drawRect(moldura);
  marca_ = e_.Compacto ? 0 : AC_ / 3;
  texto_.DefinirNegrito(true);
  GradePressao();
  GradeVazao();
  // The white mask reaches the right edge: the frame goes over it again.
  p_.setPen(QPen(Qt::black, tam_.LarguraMoldura));
  p_.setBrush(Qt::NoBrush);
  p_.drawRect(moldura);
  if (largo_) MarcaDagua();
  if (e_.Compacto) {
    texto_.DefinirNegrito(false);
    CaixaTitulo();
  }
}

void DesenhoCurvas::GradePressao() {
  const int e0 = static_cast<int>(std::trunc(logPressaoMin_));
  const int e1 = static_cast<int>(std::trunc(logPressaoMax_));
  const double yMax = Y(e_.PressaoMax);
  const double yMin = Y(e_.PressaoMin);
  // Labels need the digits' height plus two pixels between them. Decades are always
  // labelled; on a short axis a value whose label would touch the last one written or
  // the next decade's is left out.
  const double afastamento = texto_.AlturaDigitos() + 2;
  double anterior = 0;
  double yRotulo = 1e9;
  for (int e = e0; e <= e1; ++e) {
    const double passo = std::trunc(std::pow(10.0, e));
    if (passo <= 0) continue;
    const double yDecada = Y(passo * 10);
    for (int k = 1; k <= 9; ++k) {
      const double v = k * passo;
      const double y = Y(v);
      if (y < yMax - 1e-9) break;
      if (y > yMin + 1e-9) continue;
      if (anterior > 0) SubdivisoesPressao(anterior, v);
      LinhaHorizontal(L_ - LC_ / 2, R_, y, cores_.GradePrincipal, p_);
      const bool livre =
          yRotulo - y >= afastamento && (yDecada < yMax - 1e-9 || y - yDecada >= afastamento);
      if (PotenciaDeDez(v) || livre) {
        texto_.Escrever(L_ - LC_, std::trunc(y) - AC_ / 2, TextoInteiro(v), Qt::black,
                        Alinhamento::Direita);
        yRotulo = y;
      }
      anterior = v;
    }
  }
  MascaraPressao();
}

// Horizontal lines stay only where the fan's curves are.
void DesenhoCurvas::MascaraPressao() {
  const int n = t_.NumRotacoesCurva;
  QPolygonF mascara;
  if (Y(t_.CurvaPressao[1][1]) > Y(t_.CurvaPressao[19][1])) {
    for (int i = 1; i <= kPosicoesCurva; ++i) mascara << Ponto(i, 1);
    mascara << Ponto(19, n) << QPointF(R_, Ponto(19, n).y()) << QPointF(R_, Ponto(1, 1).y());
  } else {
    for (int i = 1; i <= kPosicoesCurva; ++i) mascara << Ponto(i, n);
    mascara << Ponto(19, 1) << QPointF(R_, Ponto(19, 1).y()) << QPointF(R_, T_ + 2)
            << QPointF(Ponto(1, n).x(), T_ + 2);
  }
  p_.setPen(Qt::NoPen);
  p_.setBrush(Qt::white);
  p_.drawPolygon(mascara);
  p_.setBrush(Qt::NoBrush);
}

void DesenhoCurvas::GradeVazao() {
  // Drawn through a clip that leaves out the area above the fastest curve: the same
  // picture as a transparent layer with that polygon erased, without a second bitmap.
  p_.save();
  p_.setClipRegion(RegiaoGradeVazao());
  p_.setRenderHint(QPainter::Antialiasing, false);
  QPainter& c = p_;
  TextoGrafico& texto = texto_;

  const int e0 = static_cast<int>(std::trunc(logVazaoMin_));
  const int e1 = static_cast<int>(std::trunc(logVazaoMax_));
  const double xMin = X(e_.VazaoMin);
  const double xMax = X(e_.VazaoMax);
  double anterior = 0;
  double bordaRotulo = -1e9;
  bool fim = false;
  for (int e = e0; e <= e1 && !fim; ++e) {
    const double passo = std::trunc(std::pow(10.0, e));
    if (passo <= 0) continue;
    for (int k = 1; k <= 9; ++k) {
      const double v = k * passo;
      const double x = X(v);
      if (x < L_) continue;
      if (x > R_) {
        if (anterior > 0) SubdivisoesVazao(c, texto, anterior, v, true, bordaRotulo);
        fim = true;
        break;
      }
      if (anterior > 0) SubdivisoesVazao(c, texto, anterior, v, false, bordaRotulo);
      if (xMin <= x + 1e-9 && x <= xMax + 1e-9)
        LinhaVertical(x, T_, B_ + marca_, cores_.GradePrincipal, c);
      else
        LinhaVertical(x, B_ - marca_, B_ + marca_, cores_.GradePrincipal, c);
      if (!e_.Compacto) {
        const QString r = TextoInteiro(v);
        const double meia = texto.Largura(r) / 2;
        const double decada = passo * 10;
        const bool livre = x - meia - LC_ > bordaRotulo &&
                           !AlcancaDecada(texto, x + meia + LC_, decada, X(decada), R_);
        if ((PotenciaDeDez(v) || livre) && CabeNaLargura(imagem_.width(), x, meia)) {
          texto.Escrever(x, B_ + marca_, r, Qt::black, Alinhamento::Centro);
          bordaRotulo = x + meia + LC_;
        }
      }
      anterior = v;
    }
  }
  p_.restore();
}

// Vertical lines show below the fastest speed curve and right of position line 1.
QRegion DesenhoCurvas::RegiaoGradeVazao() const {
  const int n = t_.NumRotacoesCurva;
  QPolygonF area;
  area << Ponto(1, 1) << Ponto(1, n);
  for (int i = 1; i <= kPosicoesCurva; ++i) area << Ponto(i, n);
  area << QPointF(Ponto(19, n).x(), T_) << QPointF(Ponto(1, 1).x(), T_);
  return QRegion(imagem_.rect()).subtracted(QRegion(area.toPolygon()));
}

int DesenhoCurvas::NumeroSubdivisoes(double fracao) const {
  if (fracao > 0.2) return 4;
  if (fracao > 0.04) return 1;
  return 0;
}

void DesenhoCurvas::SubdivisoesPressao(double lo, double hi) {
  // Measured with the horizontal scale over the vertical axis' length.
  const double fracao = (std::log10(hi) - std::log10(lo)) * escalaH_ / (B_ - T_);
  const int n = NumeroSubdivisoes(fracao);
  const Qt::PenStyle estilo = e_.Compacto ? Qt::SolidLine : Qt::DotLine;
  // One-pixel grid lines on whole pixels need no smoothing.
  p_.setRenderHint(QPainter::Antialiasing, false);
  for (int k = 1; k <= n; ++k) {
    const double v = n == 1 ? (lo + hi) / 2 : lo + k * (hi - lo) / 5;
    const double y = std::trunc(Y(v));
    Linha(L_, y, R_, y, cores_.GradeSecundaria, 1, estilo);
  }
  p_.setRenderHint(QPainter::Antialiasing, true);
}

void DesenhoCurvas::SubdivisoesVazao(QPainter& pintor, TextoGrafico& texto, double lo, double hi,
                                     bool rotulos, double& bordaRotulo) {
  const double fracao = (X(hi) - X(lo)) / (R_ - L_);
  const int n = NumeroSubdivisoes(fracao);
  if (n == 0) return;
  const bool negrito = texto.Negrito();
  texto.DefinirNegrito(false);
  pintor.setPen(QPen(cores_.GradeSecundaria, 1, e_.Compacto ? Qt::SolidLine : Qt::DotLine));
  const double xMin = X(e_.VazaoMin);
  const double xMax = X(e_.VazaoMax);
  // The first label is measured against the label of lo.
  double borda = X(lo) + texto.Largura(TextoInteiro(lo)) / 2 + LC_;
  for (int k = 1; k <= n; ++k) {
    const double v = n == 1 ? (lo + hi) / 2 : lo + k * (hi - lo) / 5;
    const double x = X(v);
    if (x < xMin - 1e-9 || x > xMax + 1e-9) continue;
    const double xl = std::trunc(x);
    pintor.drawLine(QPointF(xl, rotulos ? B_ - marca_ : T_), QPointF(xl, B_));
    if (!rotulos || e_.Compacto) continue;
    const QString r = TextoInteiro(v);
    const double meia = texto.Largura(r) / 2;
    if (x - meia - LC_ <= borda || !CabeNaLargura(imagem_.width(), x, meia)) continue;
    if (PotenciaDeDez(hi) && AlcancaDecada(texto, x + meia + LC_, hi, X(hi), R_)) continue;
    const QColor cor = (n == 4 && k == 4) ? cores_.OperacaoLenta : QColor(Qt::black);
    texto.Escrever(x, B_ + AC_ / 3, r, cor, Alinhamento::Centro);
    borda = x + meia + LC_;
    bordaRotulo = borda;
  }
  texto.DefinirNegrito(negrito);
}

void DesenhoCurvas::MarcaDagua() {
  const int altura = texto_.Altura();
  const bool negrito = texto_.Negrito();
  texto_.DefinirFonte(kAlturaMarcaDagua, true);
  texto_.Escrever(L_ + (R_ - L_) / 2, T_ + (B_ - T_) / 2 - kAlturaMarcaDagua, kMarcaDagua,
                  cores_.MarcaDagua, Alinhamento::Centro);
  texto_.DefinirFonte(altura, negrito);
  resumo_.MarcaDagua = true;
}

void DesenhoCurvas::CaixaTitulo() {
  const QString titulo = QString::fromStdString(e_.Titulo);
  const QRectF caixa(L_ + LC_, T_ + LC_, texto_.Largura(titulo) + 2 * LC_,
                     texto_.AlturaTexto() + 2 * LC_);
  p_.setPen(QPen(Qt::black, 2));
  p_.setBrush(Qt::white);
  p_.drawRect(caixa);
  p_.setBrush(Qt::NoBrush);
  texto_.Escrever(caixa.left() + LC_, caixa.top() + LC_, titulo, Qt::black);
}

}  // namespace selecao
