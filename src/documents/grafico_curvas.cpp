/*
 * Wraps one performance chart's inputs and its rendering. GraficoDesempenho keeps the target
 * painter, area, ranges and two points. Renderizar copies these into an EntradaDesenho and runs
 * one DesenhoCurvas on a fresh white image. DesenharGrafico either saves that image as PNG or
 * paints it onto the target. PrepararEscalasGrafico clears the points, so it must come before
 * DefinirPontoGrafico. DesenhoCurvas::Desenhar fixes the font, character size and margins first,
 * because the log mappings and every later layer depend on them.
 */
#include "documents/grafico_curvas.h"

#include <QString>
#include <algorithm>
#include <cmath>

#include "documents/grafico_curvas_desenho.h"
#include "engine/formatacao.h"
#include "registros/erros.h"

namespace selecao {

void GraficoDesempenho::DefinirAreaGrafico(QPainter* alvo, const QRect& area, bool compacto) {
  alvo_ = alvo;
  origem_ = area.topLeft();
  // The caller's right and bottom are the picture's size.
  tamanho_ = QSize(area.left() + area.width(), area.top() + area.height());
  compacto_ = compacto;
}

void GraficoDesempenho::PrepararEscalasGrafico(double areaDescarga) {
  // Clearing first leaves any point not set afterwards at zero, which fails DentroDasFaixas'
  // positive test.
  operacao_[0] = operacao_[1] = 0;
  segundo_[0] = segundo_[1] = 0;
  areaDescarga_ = areaDescarga;
  // The tables are indexed from 1; the ranges start at the first sample, so no sentinel value is
  // needed.
  vazaoMin_ = vazaoMax_ = t_.CurvaVazao[1][1];
  pressaoMin_ = pressaoMax_ = t_.CurvaPressao[1][1];
  // Speed columns are capped at kMaxRotacoesCurva so the loop stays inside the tables.
  const int n = std::min(t_.NumRotacoesCurva, kMaxRotacoesCurva);
  for (int i = 1; i <= kPosicoesCurva; ++i)
    for (int j = 1; j <= n; ++j) {
      vazaoMin_ = std::min(vazaoMin_, t_.CurvaVazao[i][j]);
      vazaoMax_ = std::max(vazaoMax_, t_.CurvaVazao[i][j]);
      pressaoMin_ = std::min(pressaoMin_, t_.CurvaPressao[i][j]);
      pressaoMax_ = std::max(pressaoMax_, t_.CurvaPressao[i][j]);
    }
}

void GraficoDesempenho::DefinirPontoGrafico(QualPonto qual, double vazao, double pressao) {
  float* p = qual == QualPonto::Operacao ? operacao_ : segundo_;
  p[0] = static_cast<float>(vazao);
  p[1] = static_cast<float>(pressao);
}

QImage GraficoDesempenho::Renderizar() {
  QImage imagem(tamanho_, QImage::Format_ARGB32_Premultiplied);
  imagem.fill(Qt::white);
  // Reset so the summary describes only this drawing.
  resumo_ = ResumoGrafico{};
  EntradaDesenho e{t_,
                   tamanho_,
                   compacto_,
                   {operacao_[0], operacao_[1]},
                   {segundo_[0], segundo_[1]},
                   areaDescarga_,
                   vazaoMin_,
                   vazaoMax_,
                   pressaoMin_,
                   pressaoMax_,
                   Titulo,
                   CurvaSistema};
  // Desenhar ends its painter before the image is returned.
  DesenhoCurvas(e, imagem, resumo_).Desenhar();
  return imagem;
}

void GraficoDesempenho::DesenharGrafico(bool salvar) {
  const QImage imagem = Renderizar();
  if (salvar) {
    // Example: PastaTemp "/tmp/" and NumeroGrafico 3 give "/tmp/curva3.png".
    const std::string arquivo = PastaTemp + "curva" + std::to_string(NumeroGrafico) + ".png";
    if (!imagem.save(QString::fromStdString(arquivo), "PNG"))
      throw ErroEntradaSaida("Não foi possível gravar " + arquivo);
    return;
  }
  // With no target painter and no saving, the call leaves only the refreshed summary.
  if (alvo_ == nullptr) return;
  alvo_->save();
  // Source mode replaces the target's pixels instead of blending them. save and restore keep the
  // caller's painter state.
  alvo_->setCompositionMode(QPainter::CompositionMode_Source);
  alvo_->drawImage(origem_, imagem);
  alvo_->restore();
}

// ---- one drawing ----

DesenhoCurvas::DesenhoCurvas(const EntradaDesenho& e, QImage& imagem, ResumoGrafico& resumo)
    : e_(e),
      t_(e.Tabelas),
      imagem_(imagem),
      resumo_(resumo),
      p_(&imagem),
      texto_(p_),
      cores_(IniciarCoresGrafico()),
      tam_(TamanhosGraficoPorLargura(e.Tamanho.width())) {
  // The painter begins on the image at construction and Desenhar ends it, so each object draws
  // once.
  p_.setRenderHint(QPainter::Antialiasing);
  p_.setRenderHint(QPainter::TextAntialiasing);
}

void DesenhoCurvas::Desenhar() {
  // Images wider than 400 px get the watermark.
  largo_ = e_.Tamanho.width() > 400;
  texto_.DefinirFonte(tam_.AlturaFonte, false);
  // Character size is measured before Margens, which builds every margin from LC_ and AC_.
  LC_ = static_cast<int>(texto_.Largura("O"));
  AC_ = static_cast<int>(texto_.AlturaTexto());
  margemInterna_ = 4 * LC_;
  Margens();
  resumo_.Plot = QRect(QPoint(L_, T_), QPoint(R_, B_));
  resumo_.AlturaFonte = tam_.AlturaFonte;
  resumo_.LarguraMoldura = tam_.LarguraMoldura;

  MolduraEGrades();
  TitulosEixos();
  LinhasRendimento();
  CurvasRotacao();
  if (e_.Compacto) EscalaPeriferica();
  CurvaOperacao();
  if (e_.Compacto) {
    LinhasIso();
    Legendas();
    EscalasSecundarias();  // last: they replace the horizontal scale
  } else {
    if (e_.CurvaSistema) CurvaSistema();
    Marcadores();
  }
  p_.end();
}

void DesenhoCurvas::Margens() {
  R_ = e_.Tamanho.width();
  // The compact plot is square: its height is taken from the width.
  B_ = e_.Compacto ? R_ : e_.Tamanho.height();
  // The left margin fits the largest pressure written with two decimals.
  const int s = static_cast<int>(texto_.Largura(QString::fromStdString(Fixo(e_.PressaoMax, 2))));
  const int margemEsquerda = 4 * LC_ + s;
  // Margins are added to the zero-initialised edges, so this must run only once per object.
  T_ += 4 * LC_;
  if (e_.Compacto) {
    L_ += margemEsquerda;
    R_ -= 8 * AC_;
    B_ -= 9 * AC_;
  } else {
    L_ += margemEsquerda - 3 * LC_;
    R_ -= LC_;
    B_ -= 4 * AC_;
  }
  // Limits are clamped before log10 so a zero flow or pressure still gives a finite logarithm:
  // flow is at least 1 and pressure at least 1e-9.
  logVazaoMin_ = std::log10(std::max(e_.VazaoMin, 1));
  logVazaoMax_ = std::log10(std::max(e_.VazaoMax, 1));
  logPressaoMin_ = std::log10(std::max(e_.PressaoMin, 1e-9));
  logPressaoMax_ = std::log10(std::max(e_.PressaoMax, 1e-9));
  // A single flow or pressure gives no range: one decade keeps the scales finite.
  const double faixaH = std::max(logVazaoMax_ - logVazaoMin_, 1e-9);
  const double faixaV = std::max(logPressaoMax_ - logPressaoMin_, 1e-9);
  // Pixels per decade inside the inner margins: a 1000 px span with margemInterna_ 40 over two
  // decades gives 460.
  escalaH_ = (R_ - L_ - 2 * margemInterna_) / faixaH;
  escalaV_ = (B_ - T_ - 2 * margemInterna_) / faixaV;
}

double DesenhoCurvas::X(double vazao) const {
  // X(VazaoMin) falls on L_ + margemInterna_, and each decade adds escalaH_ pixels.
  return (std::log10(vazao) - logVazaoMin_) * escalaH_ + L_ + margemInterna_;
}

double DesenhoCurvas::Y(double pressao) const {
  // Pressure grows upward from B_ − margemInterna_.
  return (B_ - margemInterna_) - (std::log10(pressao) - logPressaoMin_) * escalaV_;
}

QPointF DesenhoCurvas::Ponto(int i, int j) const {
  return {X(t_.CurvaVazao[i][j]), Y(t_.CurvaPressao[i][j])};
}

// Last speed column that the efficiency lines reach: the series' last speed when it
// is not below the one before it.
int DesenhoCurvas::UltimaRotacaoRendimento() const {
  const int n = t_.NumRotacoesCurva;
  // Example: n = 5, with speed 4 at 1200 and speed 5 at 900, stops the lines at column 4.
  return (n >= 2 && t_.CurvaRotacao[n - 1] > t_.CurvaRotacao[n]) ? n - 1 : n;
}

QColor DesenhoCurvas::CorOperacao() const {
  // Uses the slow colour when entry 0 of CurvaRotacao is below entry 1, and the fast colour
  // otherwise.
  return t_.CurvaRotacao[0] < t_.CurvaRotacao[1] ? cores_.OperacaoLenta : cores_.OperacaoRapida;
}

bool DesenhoCurvas::DentroDasFaixas(const float ponto[2]) const {
  // Only lower bounds are checked; both coordinates must also be positive so that log10 in X and Y
  // is defined.
  return ponto[0] >= static_cast<double>(e_.VazaoMin) && ponto[1] >= e_.PressaoMin &&
         ponto[0] > 0 && ponto[1] > 0;
}

void DesenhoCurvas::Linha(double x1, double y1, double x2, double y2, const QColor& cor,
                          double largura, Qt::PenStyle estilo) {
  p_.setPen(QPen(cor, largura, estilo, Qt::FlatCap));
  p_.drawLine(QPointF(x1, y1), QPointF(x2, y2));
}

// One-pixel grid lines on whole pixels, without smoothing.
void DesenhoCurvas::LinhaHorizontal(double x1, double x2, double y, const QColor& cor,
                                    QPainter& p) {
  const int xa = static_cast<int>(std::lround(x1));
  const int xb = static_cast<int>(std::lround(x2));
  // The width counts both rounded ends: x1 10.4 and x2 20.6 fill columns 10 through 21, 12 px. y
  // is truncated to its pixel row.
  p.fillRect(QRect(xa, static_cast<int>(std::trunc(y)), xb - xa + 1, 1), cor);
}

void DesenhoCurvas::LinhaVertical(double x, double y1, double y2, const QColor& cor, QPainter& p) {
  const int ya = static_cast<int>(std::lround(y1));
  const int yb = static_cast<int>(std::lround(y2));
  p.fillRect(QRect(static_cast<int>(std::trunc(x)), ya, 1, yb - ya + 1), cor);
}

}  // namespace selecao
