#include "documents/visualizacao_proposta.h"

#include <QFont>
#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QString>
#include <algorithm>
#include <cmath>

#include "documents/documento_pdf.h"

namespace selecao {

namespace {

using Tipo = LinhaProposta::TipoLinha;

constexpr int kMargem = 12;
constexpr double kPixelsPorPonto = 1.625;  // 8-point labels become 13 pixels
constexpr double kReducaoValorLargo = 0.7;
constexpr int kColunaEmLetras = 12;  // item columns are 12 widths of "p" apart

// Where the columns of the preview fall, in pixels.
struct Grade {
  double Rotulo = kMargem;
  double Unidade = 0;
  double PrimeiraColuna = 0;  // left edge of item column 1
  double Passo = 0;           // width of an item column
  double Direita = 0;         // right end of bands and rules
  double Letra = 0;           // width of "p"
  double AlturaLinha = 0;
  double BordaColuna(int k) const { return PrimeiraColuna + Passo * k; }
};

class Desenho {
 public:
  explicit Desenho(QPainter* pintor) : p_(pintor) {}

  QFont Fonte(EstiloFonte estilo, double tamanhoPt) const;
  double Largura(const QString& texto, const QFont& fonte) const {
    return QFontMetricsF(fonte).horizontalAdvance(texto);
  }
  Grade Medir(const std::vector<LinhaProposta>& linhas, int itens) const;
  // Height of the header block and the rows, pixels.
  double Altura(const std::vector<LinhaProposta>& linhas, const Grade& g) const;

  // The logo on the left and the maker block on the right, as the PDF's header.
  void BlocoFabricante(const Programa& p, const Grade& g);
  void Cabecalho(const TCabecalho& c, const Grade& g);
  void Linha(const LinhaProposta& l, const Grade& g);
  void Regua(const Grade& g);
  void Espaco(const Grade& g) { y_ += g.AlturaLinha; }

 private:
  QPainter* p_;
  double y_ = kMargem;  // top of the next line

  void Texto(double x, const QString& texto, const QFont& fonte, const Grade& g);
};

constexpr int kLinhasCabecalho = 5;
constexpr double kAlturaRegua = 5;
constexpr int kAlturaFabricante = 105;  // pixels of the logo and maker band
constexpr double kAlturaLogo = 80;
constexpr double kRecuoRegua = 2;

}  // namespace

int AlturaVisualizacao(const TSelecao& s) {
  int n = 0;
  for (int i = 1; i <= s.NumItens(); ++i)
    if (ItemComPreco(s.Item(i))) ++n;
  return 96 * std::max(n, 7) + 248 + kAlturaFabricante;
}

QImage DesenharVisualizacao(Programa& p, const OpcoesProposta& opcoes,
                            FonteAcessorios* acessorios) {
  const int itens = p.Selecao.NumItens();
  const auto linhas = ConteudoProposta(p, opcoes, acessorios, 1, itens);
  const Desenho medida(nullptr);
  const Grade g = medida.Medir(linhas, itens);
  const int altura = std::max(AlturaVisualizacao(p.Selecao),
                              static_cast<int>(std::ceil(medida.Altura(linhas, g))) + 2 * kMargem);

  QImage im(kLarguraVisualizacao, altura, QImage::Format_RGB32);
  im.fill(Qt::white);
  QPainter pintor(&im);
  pintor.setRenderHint(QPainter::TextAntialiasing);
  Desenho d(&pintor);
  d.BlocoFabricante(p, g);
  d.Cabecalho(p.Selecao.Cabecalho, g);
  for (const auto& l : linhas) {
    switch (l.Tipo) {
      case Tipo::Texto:
        d.Linha(l, g);
        break;
      case Tipo::Regua:
        d.Regua(g);
        break;
      case Tipo::Espaco:
        d.Espaco(g);
        break;
    }
  }
  return im;
}

namespace {

QFont Desenho::Fonte(EstiloFonte estilo, double tamanhoPt) const {
  // Helvetica, as in the PDF; the system gives its metric twin when it lacks it.
  QFont f("Helvetica");
  f.setStyleHint(QFont::SansSerif);
  f.setPixelSize(std::max(1, static_cast<int>(std::lround(tamanhoPt * kPixelsPorPonto))));
  f.setBold(estilo == EstiloFonte::Negrito);
  f.setItalic(estilo == EstiloFonte::Italico);
  return f;
}

// The unit column follows the widest row label, the item columns the widest unit;
// the columns are narrowed when the items would not fit in the picture.
Grade Desenho::Medir(const std::vector<LinhaProposta>& linhas, int itens) const {
  Grade g;
  const QFont normal = Fonte(EstiloFonte::Normal, 8);
  g.Letra = Largura("p", normal);
  // Lines 1.15 × the 8-point size apart, as in the PDF.
  g.AlturaLinha = std::round(1.15 * normal.pixelSize());
  double rotulos = 0, unidades = 0, titulos = 0;
  for (const auto& l : linhas) {
    if (l.Tipo != Tipo::Texto) continue;
    const double largura =
        Largura(QString::fromStdString(l.Rotulo), Fonte(l.EstiloRotulo, l.TamanhoRotulo));
    if (l.RotuloNaColunaUnidade)
      unidades = std::max(unidades, largura);
    else if (l.Valores.empty() && l.Unidade.empty())
      titulos = std::max(titulos, largura);
    else
      rotulos = std::max(rotulos, largura);
    unidades = std::max(unidades, Largura(QString::fromStdString(l.Unidade), normal));
  }
  g.Unidade = g.Rotulo + rotulos + 2 * g.Letra;
  g.PrimeiraColuna = g.Unidade + unidades + g.Letra;
  const double disponivel = kLarguraVisualizacao - kMargem - g.PrimeiraColuna;
  g.Passo = kColunaEmLetras * g.Letra;
  if (itens > 0) g.Passo = std::min(g.Passo, disponivel / itens);
  g.Direita = std::min<double>(kLarguraVisualizacao - kMargem,
                               std::max(g.BordaColuna(itens) + g.Letra, g.Rotulo + titulos));
  return g;
}

double Desenho::Altura(const std::vector<LinhaProposta>& linhas, const Grade& g) const {
  double altura = kAlturaFabricante + kLinhasCabecalho * g.AlturaLinha + kAlturaRegua;
  for (const auto& l : linhas) altura += l.Tipo == Tipo::Regua ? kAlturaRegua : g.AlturaLinha;
  return altura;
}

void Desenho::BlocoFabricante(const Programa& p, const Grade& g) {
  const QImage logo(QString::fromStdString(p.Pastas.Doc() + "brisatech.png"));
  const double topo = y_;
  if (!logo.isNull())
    p_->drawImage(QRectF(g.Rotulo, topo, kAlturaLogo * logo.width() / logo.height(), kAlturaLogo),
                  logo);
  const double direita = kLarguraVisualizacao - kMargem;
  const QFont nome = Fonte(EstiloFonte::Negrito, 12), normal = Fonte(EstiloFonte::Normal, 8);
  const auto aDireita = [&](const std::string& texto, const QFont& fonte) {
    const QString t = QString::fromStdString(texto);
    Texto(direita - Largura(t, fonte), t, fonte, g);
    y_ += g.AlturaLinha;
  };
  aDireita(kNomeFabricante, nome);
  for (const std::string& linha : LinhasFabricante(p)) aDireita(linha, normal);
  y_ = topo + kAlturaFabricante;
}

void Desenho::Cabecalho(const TCabecalho& c, const Grade& g) {
  const QFont negrito = Fonte(EstiloFonte::Negrito, 8), normal = Fonte(EstiloFonte::Normal, 8);
  for (const auto& [rotulo, valor] : LinhasBlocoProposta(c)) {
    const QString r = QString::fromStdString(rotulo);
    Texto(g.Rotulo, r, negrito, g);
    Texto(g.Rotulo + Largura(r, negrito) + g.Letra / 2, QString::fromStdString(valor), normal, g);
    y_ += g.AlturaLinha;
  }
  Regua(g);
}

void Desenho::Linha(const LinhaProposta& l, const Grade& g) {
  if (l.Faixa)
    p_->fillRect(QRectF(g.Rotulo - 2, y_, g.Direita - g.Rotulo + 4, g.AlturaLinha),
                 QColor(kCorFaixa.R, kCorFaixa.G, kCorFaixa.B));
  const QFont rotulo = Fonte(l.EstiloRotulo, l.TamanhoRotulo);
  Texto(l.RotuloNaColunaUnidade ? g.Unidade : g.Rotulo, QString::fromStdString(l.Rotulo), rotulo,
        g);
  if (!l.Unidade.empty())
    Texto(g.Unidade, QString::fromStdString(l.Unidade), Fonte(EstiloFonte::Normal, 8), g);
  const QFont valor = Fonte(l.EstiloValores, l.TamanhoValores);
  const QFont reduzido = Fonte(l.EstiloValores, l.TamanhoValores * kReducaoValorLargo);
  for (std::size_t k = 0; k < l.Valores.size(); ++k) {
    QString texto = QString::fromStdString(l.Valores[k]);
    // A value too wide for its column is drawn smaller, and cut when it still
    // would run into its neighbour.
    const double largura = g.Passo - g.Letra / 2;
    const QFont& f = Largura(texto, valor) > largura ? reduzido : valor;
    if (Largura(texto, f) > largura)
      texto = QFontMetricsF(f).elidedText(texto, Qt::ElideRight, largura);
    Texto(g.BordaColuna(static_cast<int>(k) + 1) - Largura(texto, f), texto, f, g);
  }
  y_ += g.AlturaLinha;
}

void Desenho::Regua(const Grade& g) {
  const double y = y_ + kRecuoRegua;
  p_->setPen(QPen(QColor(kCorMoldura.R, kCorMoldura.G, kCorMoldura.B), 1));
  p_->drawLine(QPointF(g.Rotulo, y + 0.5), QPointF(g.Direita, y + 0.5));
  y_ += kAlturaRegua;
}

// Texts sit on the line's baseline, centred in the line height.
void Desenho::Texto(double x, const QString& texto, const QFont& fonte, const Grade& g) {
  if (texto.isEmpty()) return;
  const QFontMetricsF m(fonte);
  const double base = y_ + (g.AlturaLinha + m.ascent() - m.descent()) / 2;
  p_->setFont(fonte);
  p_->setPen(Qt::black);
  p_->drawText(QPointF(x, base), texto);
}

}  // namespace

}  // namespace selecao
