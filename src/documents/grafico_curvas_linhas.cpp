// Axis titles, efficiency lines, speed curves, tip-speed scale, operating curve,
// iso-lines with their legends and the point markers of the performance chart.

#include <QPolygonF>
#include <QString>
#include <algorithm>
#include <cmath>
#include <vector>

#include "documents/grafico_curvas_desenho.h"
#include "engine/curva_sistema.h"
#include "engine/textos.h"

namespace selecao {

namespace {

constexpr const char* kTituloRotacoes = "N rpm";
constexpr const char* kTituloPeriferica = "vp m/s";
constexpr const char* kLegendaPotencia = "Potência absorvida (CV) ⮕";
constexpr const char* kLegendaRuido = "Potência sonora (dBA) ⮕";

int DecimosDeGrau(const QPointF& a, const QPointF& b) {
  const double graus = std::atan2(a.y() - b.y(), b.x() - a.x()) * 180 / 3.14159265358979323846;
  return static_cast<int>(std::trunc(graus * 10));
}

}  // namespace

void DesenhoCurvas::TitulosEixos() {
  texto_.DefinirNegrito(true);
  const QString pressao = QString::fromUtf8(kTituloEixoPressao);
  texto_.Escrever(0, (B_ - T_) / 2 + texto_.Largura(pressao) / 2, pressao, cores_.TextoEixo,
                  Alinhamento::Esquerda, 900);
  if (!e_.Compacto) {
    const QString vazao = QString::fromUtf8(kTituloEixoVazao);
    texto_.Escrever(L_ + (R_ - L_) / 2 - texto_.Largura(vazao) / 2, B_ + AC_ / 3 + AC_, vazao,
                    cores_.TextoEixo);
  }
  texto_.DefinirNegrito(false);
}

void DesenhoCurvas::LinhasRendimento() {
  const int m = UltimaRotacaoRendimento();
  for (int i = 1; i <= kPosicoesCurva; i += 3) {
    const QPointF a = Ponto(i, 1);
    const QPointF b = Ponto(i, m);
    Linha(a.x(), a.y(), b.x(), b.y(), cores_.LinhaRendimento, tam_.LarguraRendimento);
    texto_.Escrever(b.x(), b.y() - AC_, QString("%1%").arg(t_.CurvaVazao[0][i]),
                    cores_.LinhaRendimento, Alinhamento::Esquerda, 450);
  }
}

void DesenhoCurvas::CurvasRotacao() {
  p_.setBrush(Qt::NoBrush);
  const int n = t_.NumRotacoesCurva;
  for (int j = 1; j <= n; ++j) {
    QPolygonF curva;
    for (int i = 1; i <= kPosicoesCurva; ++i) curva << Ponto(i, j);
    p_.setPen(
        QPen(cores_.CurvaRotacao, tam_.LarguraRotacao, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p_.drawPolyline(curva);
    if (e_.Compacto) {
      const QPointF fim = curva.back();
      Linha(fim.x(), fim.y(), R_ + LC_ / 2, fim.y(), cores_.CurvaRotacao, tam_.LarguraRotacao);
    }
  }
  if (n >= 1) yUltimoRotuloRotacao_ = Ponto(19, n).y() - AC_ / 2;
  // Labels from the fastest curve down; one that would cover a label already written
  // is left out (the maximum speed and a standard speed just below it end close).
  std::vector<QRectF> escritos;
  for (int j = n; j >= 1; --j) {
    const QPointF fim = Ponto(19, j);
    const QString r = e_.Compacto ? QString::number(t_.CurvaRotacao[j])
                                  : QString("%1 rpm").arg(t_.CurvaRotacao[j]);
    // Normal form: kept inside the frame, as the fastest curves end near its right edge.
    const QPointF canto =
        e_.Compacto ? QPointF(R_ + LC_ / 2 + LC_, fim.y() - AC_ / 2)
                    : QPointF(std::min(fim.x(), R_ - LC_ / 2 - texto_.Largura(r)), fim.y());
    const QRectF caixa(canto, QSizeF(texto_.Largura(r), texto_.AlturaTexto()));
    if (std::any_of(escritos.begin(), escritos.end(),
                    [&](const QRectF& e) { return e.intersects(caixa); }))
      continue;
    escritos.push_back(caixa);
    if (e_.Compacto)
      texto_.EscreverComHalo(canto.x(), canto.y(), r, cores_.CurvaRotacao, cores_.Halo);
    else
      texto_.Escrever(canto.x(), canto.y(), r, cores_.CurvaRotacao);
  }
}

void DesenhoCurvas::EscalaPeriferica() {
  texto_.Escrever(R_ + LC_ / 2 + LC_, B_ - AC_ / 2, kTituloRotacoes, cores_.CurvaRotacao);
  const double x = R_ + 7 * LC_ + LC_ / 2;
  Linha(x, yUltimoRotuloRotacao_, x, B_, cores_.CurvaRotacao, 1);
  const auto& valores = t_.EscalaPerifericaValores;
  const auto& pressoes = t_.EscalaPerifericaPressoes;
  for (std::size_t k = 0; k < valores.size() && k < pressoes.size(); ++k) {
    const double y = Y(pressoes[k]);
    Linha(x, y, x + LC_ / 2, y, cores_.CurvaRotacao, 1);
    texto_.Escrever(x + LC_, y - AC_ / 2, QString::number(valores[k]), cores_.CurvaRotacao);
  }
  // Kept inside the picture when the right margin is narrow.
  const double largura = texto_.Largura(kTituloPeriferica);
  const double xTitulo = std::min<double>(R_ + 8 * LC_, e_.Tamanho.width() - largura - 2);
  texto_.Escrever(xTitulo, B_ - AC_ / 2, kTituloPeriferica, cores_.CurvaRotacao);
}

void DesenhoCurvas::CurvaOperacao() {
  if (t_.CurvaRotacao[0] == 0 || !DentroDasFaixas(e_.Operacao)) return;
  QPolygonF curva;
  for (int i = 1; i <= kPosicoesCurva; ++i) curva << Ponto(i, 0);
  p_.setPen(QPen(CorOperacao(), tam_.LarguraOperacao, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p_.setBrush(Qt::NoBrush);
  p_.drawPolyline(curva);
  resumo_.CurvaOperacao = true;
}

// P = Pop·(Q/Qop)² is a straight line of slope 2 on the logarithmic axes: drawn
// across the whole flow range and clipped to the plot.
void DesenhoCurvas::CurvaSistema() {
  if (!DentroDasFaixas(e_.Operacao)) return;
  const PontoSistema operacao{e_.Operacao[0], e_.Operacao[1], 0};
  const auto ponto = [&](double vazao) {
    return QPointF(X(vazao), Y(PressaoSistema(vazao, operacao)));
  };
  p_.save();
  p_.setClipRect(QRectF(L_, T_, R_ - L_, B_ - T_));
  p_.setPen(QPen(cores_.CurvaSistema, tam_.LarguraOperacao, Qt::DashLine, Qt::FlatCap));
  p_.drawLine(ponto(e_.VazaoMin / 10.0), ponto(e_.VazaoMax * 10.0));
  p_.restore();
  LegendaCurvaSistema();
  resumo_.CurvaSistema = true;
}

// A short sample of the line and its name in the plot's top left corner, where the
// curves (falling to the right) leave room.
void DesenhoCurvas::LegendaCurvaSistema() {
  const QString nome = QString::fromUtf8(kLegendaCurvaSistema);
  const double x = L_ + LC_;
  const double y = T_ + AC_;
  const double amostra = 3 * LC_;
  const QRectF caixa(x - LC_ / 2, y - AC_ / 2, amostra + LC_ + texto_.Largura(nome) + LC_, 2 * AC_);
  p_.fillRect(caixa, cores_.Halo);
  Linha(x, y + AC_ / 2, x + amostra, y + AC_ / 2, cores_.CurvaSistema, tam_.LarguraOperacao,
        Qt::DashLine);
  texto_.Escrever(x + amostra + LC_, y, nome, cores_.CurvaSistema);
}

void DesenhoCurvas::LinhasIso() {
  for (int k = 1; k <= kLinhasIsoPotencia; ++k)
    if (t_.IsoRuidoVazao[0][k] != 0)
      LinhaIso(t_.IsoRuidoVazao[k], t_.IsoRuidoPressao[k], cores_.LinhaRuido, 3, false,
               t_.IsoRuidoVazao[0][k]);
  for (int k = 1; k <= kLinhasIsoPotencia; ++k)
    if (t_.IsoPotenciaVazao[0][k] != 0)
      LinhaIso(t_.IsoPotenciaVazao[k], t_.IsoPotenciaPressao[k], cores_.LinhaPotencia, 4, true,
               t_.IsoPotenciaVazao[0][k]);
}

// A line is drawn segment by segment; a point of flow 0 ends a segment.
void DesenhoCurvas::LinhaIso(const double vazao[], const double pressao[], const QColor& cor,
                             int minimo, bool potencia, double nivel) {
  p_.setPen(QPen(cor, 1));
  p_.setBrush(Qt::NoBrush);
  QPolygonF segmento;
  bool desenhada = false;
  QPointF primeiro;
  auto desenhar = [&](int pontosMinimos) {
    if (segmento.size() >= pontosMinimos) {
      p_.drawPolyline(segmento);
      if (!desenhada) primeiro = segmento.front();
      desenhada = true;
    }
  };
  for (int i = 1; i <= kPontosLinhaIso; ++i) {
    if (vazao[i] == 0) {
      desenhar(minimo);
      segmento.clear();
      continue;
    }
    segmento << QPointF(X(vazao[i]), Y(pressao[i]));
  }
  desenhar(potencia ? minimo : 2);
  const QString rotulo = QString::fromStdString(TextoNumero(static_cast<float>(nivel)));
  if (!potencia) {
    if (segmento.size() >= 5) RotuloLinhaRuido(segmento, rotulo, cor);
    return;
  }
  if (desenhada && primeiro.x() < Ponto(1, UltimaRotacaoRendimento()).x())
    texto_.Escrever(primeiro.x() - 8, primeiro.y() - AC_ / 2, rotulo, cores_.OperacaoLenta,
                    Alinhamento::Direita);
}

// The dB label goes by the line's last point inside the plot: right of it when it
// fits there, else left of it. (Each line ends at the last position of the fan map,
// so a label kept to the left of that position was never drawn.)
void DesenhoCurvas::RotuloLinhaRuido(const QPolygonF& linha, const QString& rotulo,
                                     const QColor& cor) {
  const double largura = texto_.Largura(rotulo);
  for (auto i = linha.size() - 1; i >= 0; --i) {
    const QPointF p = linha[i];
    if (p.x() < L_ || p.x() > R_ || p.y() < T_ + AC_ || p.y() > B_ - AC_) continue;
    double x = p.x() + LC_;
    if (x + largura > R_) x = p.x() - LC_ - largura;
    if (x < L_) continue;
    const double y = p.y() - AC_ / 2;
    texto_.EscreverComHalo(x, y, rotulo, cor, cores_.Halo);
    resumo_.RotulosRuido.push_back(QRectF(x, y, largura, AC_).toRect());
    return;
  }
}

void DesenhoCurvas::Legendas() {
  const int m = UltimaRotacaoRendimento();
  const struct {
    int Posicao;
    const char* Texto;
    QColor Cor;
    double Deslocamento;
  } legendas[] = {{1, kLegendaPotencia, cores_.OperacaoLenta, -6.0 * LC_},
                  {19, kLegendaRuido, cores_.LinhaRuido, 4.0 * LC_}};
  for (const auto& l : legendas) {
    const QPointF a = Ponto(l.Posicao, 1);
    const QPointF b = Ponto(l.Posicao, m);
    const QPointF meio = (a + b) / 2;
    texto_.Escrever(meio.x() + l.Deslocamento, meio.y(), QString::fromUtf8(l.Texto), l.Cor,
                    Alinhamento::Centro, DecimosDeGrau(a, b));
  }
}

void DesenhoCurvas::Marcadores() {
  if (e_.Operacao[0] != 0 || e_.Operacao[1] != 0) Marcador(e_.Operacao);
  if (DentroDasFaixas(e_.Segundo)) Marcador(e_.Segundo);
}

void DesenhoCurvas::Marcador(const float ponto[2]) {
  const double px = std::trunc(X(ponto[0]));
  // A point below the ranges stays on the bottom of the plot.
  const double py = std::min(std::trunc(Y(ponto[1])), static_cast<double>(B_));
  const QColor cor = CorOperacao();
  const double raio = LC_ / 2;
  p_.setPen(Qt::NoPen);
  p_.setBrush(cor);
  p_.drawEllipse(QPointF(px, py), raio, raio);
  p_.setBrush(Qt::NoBrush);
  Linha(px, py + raio, px, B_ + AC_ / 3, cor, tam_.LarguraOperacao);
  Linha(px - raio, py, L_, py, cor, tam_.LarguraOperacao);
  resumo_.Marcadores.push_back(QPoint(static_cast<int>(px), static_cast<int>(py)));
}

}  // namespace selecao
