#include "documents/folha_catalogo.h"

#include <QFontMetrics>
#include <QString>
#include <memory>

#include "documents/grafico_axial.h"
#include "documents/grafico_curvas.h"
#include "documents/grafico_estilo.h"
#include "engine/arquivo_catalogo.h"
#include "engine/grafico_tabelas.h"

namespace selecao {

namespace {

constexpr int kMargem = 10;
// The maker's picture is a 270 × 78 picture drawn at 40 %.
constexpr int kLarguraMarca = 270, kAlturaMarca = 78;
constexpr double kEscalaMarca = 0.4;
// Title in bold 16 points and text in 13 points, as pixels of a 96 dpi screen.
constexpr int kAlturaFonteTitulo = 21;
constexpr int kAlturaFonteTexto = 17;
// Below this the chart has no room for its margins and scales.
constexpr int kLadoMinimoGrafico = 200;

QRect DesenharMarca(const Programa& p, QPainter& tela);
QRect DesenharTitulo(const FolhaCatalogo& f, QPainter& tela, int largura);
QRect AreaGrafico(QSize tamanho, int alturaMarca);
bool DesenharGraficoFolha(Programa& p, FolhaCatalogo& f, QPainter& tela, const QRect& area);

}  // namespace

bool DesenharFolhaCatalogo(Programa& p, FolhaCatalogo& f, QPainter& tela, QSize tamanho,
                           LeiauteFolhaCatalogo* leiaute) {
  RegistrarFontesGrafico(p.Pastas.Fontes());
  const QRect folha(QPoint(0, 0), tamanho);
  tela.save();
  // The charts copy a picture as large as their rectangle's right and bottom to its
  // corner: it would run past the sheet.
  tela.setClipRect(folha, Qt::IntersectClip);
  tela.fillRect(folha, Qt::white);
  LeiauteFolhaCatalogo l;
  l.Marca = DesenharMarca(p, tela);
  l.Titulo = DesenharTitulo(f, tela, tamanho.width());
  l.Grafico = AreaGrafico(tamanho, l.Marca.height());
  bool desenhado = false;
  if (l.Grafico.width() >= kLadoMinimoGrafico && l.Grafico.height() >= kLadoMinimoGrafico)
    desenhado = DesenharGraficoFolha(p, f, tela, l.Grafico);
  tela.restore();
  if (leiaute) *leiaute = l;
  return desenhado;
}

QImage ImagemFolhaCatalogo(Programa& p, FolhaCatalogo& f, QSize tamanho,
                           LeiauteFolhaCatalogo* leiaute) {
  if (tamanho.isEmpty()) return {};
  QImage imagem(tamanho, QImage::Format_ARGB32_Premultiplied);
  imagem.fill(Qt::white);
  QPainter tela(&imagem);
  DesenharFolhaCatalogo(p, f, tela, tamanho, leiaute);
  return imagem;
}

// ---- helpers ----

namespace {

QRect AreaMarca() {
  return QRect(kMargem, 0, static_cast<int>(kLarguraMarca * kEscalaMarca),
               static_cast<int>(kAlturaMarca * kEscalaMarca));
}

QRect DesenharMarca(const Programa& p, QPainter& tela) {
  const QRect area = AreaMarca();
  const QImage marca(QString::fromStdString(p.Pastas.Imagens() + "cabecalho.png"));
  if (!marca.isNull()) tela.drawImage(area, marca);  // a missing picture leaves its place empty
  return area;
}

QRect DesenharTitulo(const FolhaCatalogo& f, QPainter& tela, int largura) {
  tela.setFont(FonteTextoGrafico(kAlturaFonteTitulo, true));
  tela.setPen(Qt::black);
  const QString titulo = QString::fromStdString(f.TituloCatalogo);
  const QFontMetrics medida(tela.font());
  const int w = medida.horizontalAdvance(titulo);
  const QRect area((largura - 2 * kMargem) / 2 - w / 2, 0, w, medida.height());
  tela.drawText(area, Qt::AlignLeft | Qt::AlignTop, titulo);
  return area;
}

// The chart takes the sheet from under the maker's picture, one text line lower, to
// the margins.
QRect AreaGrafico(QSize tamanho, int alturaMarca) {
  const int h = QFontMetrics(FonteTextoGrafico(kAlturaFonteTexto, false)).height();
  const int topo = alturaMarca + h;
  return QRect(kMargem, topo, tamanho.width() - 2 * kMargem, tamanho.height() - kMargem - topo);
}

// The search state the chart tables are computed with, for the sheet's model.
EstadoBusca BuscaDaFolha(const TCatalogo& cat, const FolhaCatalogo& f) {
  EstadoBusca b;
  b.ModeloAtual = f.Modelo;
  b.FamiliaPDI = f.Pdi;
  b.FamiliaPDIDX = f.Pdi && cat.PdiDx;
  b.FamiliaHVB = f.Hvb;
  b.FamiliaHVM = f.Hvm;
  b.PrimeiroAngulo = f.PrimeiroAngulo;
  b.VarianteAtual = f.Hvb ? VarianteHvb(f.Pas) : 0;
  return b;
}

void DesenharGraficoAxialFolha(Programa& p, const FolhaCatalogo& f, ContextoGrafico& contexto,
                               QPainter& tela, const QRect& area) {
  const DadosGraficoAxial dados =
      PrepararGraficoAxial(p.Catalogo, f.PrimeiroAngulo, contexto, f.Rotacao);
  GraficoAxial grafico(dados);
  grafico.DesenharGraficoAxial(&tela, area, false);
}

void DesenharGraficoCompacto(Programa& p, const FolhaCatalogo& f, GraficoCurvas& g, QPainter& tela,
                             const QRect& area) {
  const TCatalogo& cat = p.Catalogo;
  const EstadoBusca b = BuscaDaFolha(cat, f);
  const FonteGrafico fonte{cat, b};
  CalcularCurvasRotacao(fonte, g, 0, f.DiametroGrafico, 0);
  CalcularLinhasIsoPotencia(fonte, g);
  CalcularLinhasIsoRuido(fonte, g);
  GraficoDesempenho grafico(g.Tabelas);
  grafico.DefinirAreaGrafico(&tela, area, true);
  grafico.Titulo = kTituloGraficoCatalogo;
  const int k = f.Tamanho.K;
  grafico.PrepararEscalasGrafico(f.Pdi ? cat.Pdi.AreaDescarga[k - 1]
                                       : cat.Ventilador.Diam[k - 1].AreaDescarga);
  grafico.DesenharGrafico(false);
}

bool DesenharGraficoFolha(Programa& p, FolhaCatalogo& f, QPainter& tela, const QRect& area) {
  try {
    CarregarRegistrosFolha(p.Catalogo, f);
    auto g = std::make_unique<GraficoCurvas>();
    g->Contexto.IndiceDiametroGrafico = f.Tamanho.K;
    g->Contexto.DiametroGrafico = f.DiametroGrafico;
    g->Contexto.DensidadeGrafico = kDensidadeFolhaCatalogo;
    g->Contexto.ItemAtual.Densidade = kDensidadeFolhaCatalogo;
    g->Contexto.LinhasIsoPotencia = g->Contexto.LinhasIsoRuido = true;
    if (f.Hvb || f.Hvm)
      DesenharGraficoAxialFolha(p, f, g->Contexto, tela, area);
    else
      DesenharGraficoCompacto(p, f, *g, tela, area);
    return true;
  } catch (const ErroCatalogo& e) {
    p.Ui.Status(e.what());
  } catch (const ErroGrafico& e) {
    p.Ui.Status(e.what());
  }
  return false;
}

}  // namespace

}  // namespace selecao
