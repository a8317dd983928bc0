#include "ui/tfr_catalogo.h"

#include <QEvent>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QMouseEvent>
#include <QVBoxLayout>
#include <cmath>

#include "documents/documento_pdf.h"
#include "documents/folha_catalogo.h"
#include "documents/graficos_documentos.h"
#include "engine/arquivo_catalogo.h"
#include "engine/formatacao.h"
#include "registros/erros.h"
#include "registros/item.h"
#include "ui/tf_principal.h"
#include "ui/tfr_dados.h"

namespace selecao::ui {

namespace {

// Entries of "Rotação", in the order of kRotacoesCatalogo.
const char* const kTextosRotacao[8] = {"60Hz   860 8p",  "60Hz   1160 6p", "60Hz   1760 4p",
                                       "60Hz   3510 2p", "50Hz   720 8p",  "50Hz   960 6p",
                                       "50Hz   1460 4p", "50Hz   2900 2p"};
constexpr int kRotacaoInicial = 2;  // "60Hz   1760 4p"
constexpr int kPasInicial = 2;      // "12"
constexpr int kLarguraEscolha = 290;
constexpr int kLadoImagemModelo = 90;
// The sheet is as wide as the scroll box less 40 pixels and as high as an A4 page
// of the box's width.
constexpr int kFolgaFolha = 40;
constexpr double kProporcaoFolha = 1.414285714;

QLabel* Rotulo(const char* texto, QWidget* pai) {
  return new QLabel(QString::fromUtf8(texto), pai);
}

}  // namespace

TfrCatalogo::TfrCatalogo(Programa& p, TfrDados* dados, QWidget* parent)
    : QWidget(parent), p_(p), dados_(dados) {
  setObjectName("frCatalogo");
  CriarControles();
}

void TfrCatalogo::PreencherCatalogo() {
  const TCatalogo& cat = p_.Catalogo;
  atualizando_ = true;
  sg->setRowCount(cat.NumModelos);
  for (int i = 1; i <= cat.NumModelos; ++i) {
    const TModelo& m = cat.Modelos[static_cast<std::size_t>(i - 1)];
    sg->setItem(i - 1, 0, new QTableWidgetItem(QString::fromStdString(m.Nome.Valor())));
    sg->setItem(i - 1, 1, new QTableWidgetItem(QString::fromStdString(m.Descricao.Valor())));
  }
  sg->clearSelection();
  atualizando_ = false;
  pnDensidade->setVisible(false);
}

void TfrCatalogo::SincronizarCatalogo() {
  if (sg->rowCount() == 0) PreencherCatalogo();
  const int linha = dados_ ? dados_->LinhaAtual() : 0;
  const TSelecao& s = p_.Selecao;
  if (linha < 1 || linha >= s.Alocados()) return;
  const TItem& item = s.Item(linha);
  if (item.Estado != kItemSelecionado) return;
  const QString modelo = QString::fromStdString(item.Modelo.Valor());
  int achada = -1;
  for (int r = 0; r < sg->rowCount(); ++r)
    if (sg->item(r, 0) && sg->item(r, 0)->text() == modelo) achada = r;
  if (achada < 0) return;
  EscolherLinha(achada);
  const std::string tamanho = folha_.Pdi ? item.ModeloComp.Valor() : Fixo(item.Ponto1.Diametro, 0);
  for (int e = 0; e < cbDiametro->count(); ++e)
    if (cbDiametro->itemText(e) == QString::fromStdString(tamanho)) {
      atualizando_ = true;
      cbDiametro->setCurrentIndex(e);
      atualizando_ = false;
    }
  if (AtualizarCatalogoFrame()) RedesenharCatalogo();
}

void TfrCatalogo::sgClick() {
  if (atualizando_ || sg->currentRow() < 0) return;
  EscolherLinha(sg->currentRow());
  if (AtualizarCatalogoFrame()) RedesenharCatalogo();
}

void TfrCatalogo::cbDiametroChange() {
  if (atualizando_ || folha_.Modelo == 0) return;
  if (AtualizarCatalogoFrame()) RedesenharCatalogo();
}

void TfrCatalogo::cbPasChange() {
  // The title carries the blade count: AtualizarCatalogo builds it again.
  cbDiametroChange();
}

void TfrCatalogo::cbRotacaoChange() {
  // The speed of the entry is taken by AtualizarCatalogoFrame.
  cbDiametroChange();
}

void TfrCatalogo::sbResize() {
  const int largura = sb->width();
  im->setFixedSize(std::max(1, largura - kFolgaFolha),
                   static_cast<int>(std::lround(largura * kProporcaoFolha)));
  if (catalogoDesenhado_) RedesenharCatalogo();
}

void TfrCatalogo::imClick() {
  // Nothing to print before a sheet was drawn.
  if (!catalogoDesenhado_ || folha_.Modelo == 0) return;
  try {
    DocumentoPdf doc(p_);
    doc.AbrirAoGravar = AbrirAoGravar;
    GerarCatalogoPdf(doc, folha_, DesenharGraficoFolhaCatalogo);
    ultimoPdf_ = doc.ArquivoPdf;
  } catch (const ErroPrograma& e) {
    p_.Ui.Erro(e.what());
  }
  if (folha_.Hvb || folha_.Hvm) RedesenharCatalogo();
}

bool TfrCatalogo::eventFilter(QObject* objeto, QEvent* evento) {
  if (objeto == sg->viewport() && evento->type() == QEvent::Wheel) return true;  // no scrolling
  if (objeto == sb && evento->type() == QEvent::Resize) sbResize();
  if (objeto == im && evento->type() == QEvent::MouseButtonRelease &&
      static_cast<QMouseEvent*>(evento)->button() == Qt::LeftButton)
    imClick();
  return QWidget::eventFilter(objeto, evento);
}

// ---- controls ----

void TfrCatalogo::CriarControles() {
  auto* l = new QHBoxLayout(this);
  l->setContentsMargins(4, 4, 4, 4);
  l->setSpacing(6);
  l->addWidget(CriarPainelEscolha());
  l->addWidget(CriarPainelFolha(), 1);
}

QWidget* TfrCatalogo::CriarPainelEscolha() {
  auto* painel = new QWidget(this);
  painel->setFixedWidth(kLarguraEscolha);
  auto* l = new QVBoxLayout(painel);
  l->setContentsMargins(0, 0, 0, 0);
  StaticText1 = Rotulo("Selecione o modelo de ventilador", painel);
  StaticText1->setObjectName("StaticText1");
  l->addWidget(StaticText1);

  sg = new QTableWidget(0, 2, painel);
  sg->setObjectName("sg");
  sg->horizontalHeader()->setVisible(false);
  sg->verticalHeader()->setVisible(false);
  sg->horizontalHeader()->setStretchLastSection(true);
  sg->setColumnWidth(0, 60);
  sg->verticalHeader()->setDefaultSectionSize(20);
  sg->setSelectionBehavior(QAbstractItemView::SelectRows);
  sg->setSelectionMode(QAbstractItemView::SingleSelection);
  sg->setEditTriggers(QAbstractItemView::NoEditTriggers);
  sg->viewport()->installEventFilter(this);
  connect(sg, &QTableWidget::currentCellChanged, this, [this](int r, int, int rAntes, int) {
    if (r != rAntes) sgClick();
  });
  l->addWidget(sg, 1);

  auto* escolhas = new QFormLayout;
  cbDiametro = new QComboBox(painel);
  cbDiametro->setObjectName("cbDiametro");
  cbDiametro->setEnabled(false);
  connect(cbDiametro, &QComboBox::currentIndexChanged, this, [this] { cbDiametroChange(); });
  escolhas->addRow(Rotulo("Diâmetro", painel), cbDiametro);
  l->addLayout(escolhas);

  pnRotacao = new QWidget(painel);
  pnRotacao->setObjectName("pnRotacao");
  auto* lr = new QFormLayout(pnRotacao);
  lr->setContentsMargins(0, 0, 0, 0);
  cbRotacao = new QComboBox(pnRotacao);
  cbRotacao->setObjectName("cbRotacao");
  for (const char* t : kTextosRotacao) cbRotacao->addItem(QString::fromUtf8(t));
  cbRotacao->setCurrentIndex(kRotacaoInicial);
  connect(cbRotacao, &QComboBox::currentIndexChanged, this, [this] { cbRotacaoChange(); });
  cbPas = new QComboBox(pnRotacao);
  cbPas->setObjectName("cbPas");
  for (int pas : kPasCatalogo) cbPas->addItem(QString::number(pas));
  cbPas->setCurrentIndex(kPasInicial);
  connect(cbPas, &QComboBox::currentIndexChanged, this, [this] { cbPasChange(); });
  lr->addRow(Rotulo("Rotação", pnRotacao), cbRotacao);
  lr->addRow(Rotulo("Pás", pnRotacao), cbPas);
  pnRotacao->setEnabled(false);
  l->addWidget(pnRotacao);

  pnDensidade = new QWidget(painel);
  pnDensidade->setObjectName("pnDensidade");
  auto* ld = new QFormLayout(pnDensidade);
  ld->setContentsMargins(0, 0, 0, 0);
  cbDensidade = new QComboBox(pnDensidade);
  cbDensidade->setObjectName("cbDensidade");
  cbDensidade->addItem("1.205");
  ld->addRow(Rotulo("Denside", pnDensidade), cbDensidade);
  l->addWidget(pnDensidade);

  auto* dimensoes = new QHBoxLayout;
  imr = new QLabel(painel);
  imr->setObjectName("imr");
  imr->setFixedSize(kLadoImagemModelo, kLadoImagemModelo);
  imr->setScaledContents(true);
  dimensoes->addWidget(imr);
  auto* rotulos = new QVBoxLayout;
  for (auto [rotulo, nome] : {std::pair{&lbD, "lbD"}, std::pair{&lbAD, "lbAD"},
                              std::pair{&lbAB, "lbAB"}, std::pair{&lbAAB, "lbAAB"}}) {
    *rotulo = new QLabel(painel);
    (*rotulo)->setObjectName(nome);
    (*rotulo)->setVisible(false);
    rotulos->addWidget(*rotulo);
  }
  rotulos->addStretch(1);
  dimensoes->addLayout(rotulos, 1);
  l->addLayout(dimensoes);
  return painel;
}

QWidget* TfrCatalogo::CriarPainelFolha() {
  PageControl1 = new QTabWidget(this);
  PageControl1->setObjectName("PageControl1");
  TabSheet1 = new QWidget;
  TabSheet1->setObjectName("TabSheet1");
  auto* l = new QVBoxLayout(TabSheet1);
  l->setContentsMargins(0, 0, 0, 0);
  sb = new QScrollArea(TabSheet1);
  sb->setObjectName("sb");
  sb->setWidgetResizable(false);
  // The sheet is always narrower than the box: only its height scrolls.
  sb->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  sb->setBackgroundRole(QPalette::Base);
  im = new QLabel;
  im->setObjectName("im");
  im->setCursor(Qt::PointingHandCursor);
  im->setToolTip(QString::fromUtf8("Clique para gerar o PDF"));
  im->installEventFilter(this);
  sb->setWidget(im);
  sb->installEventFilter(this);
  l->addWidget(sb);
  TabSheet2 = new QWidget;
  TabSheet2->setObjectName("TabSheet2");
  PageControl1->addTab(TabSheet1, "Curvas");
  PageControl1->addTab(TabSheet2, "Dimensionais");
  return PageControl1;
}

// ---- the chosen model and size ----

void TfrCatalogo::EscolherLinha(int linha) {
  atualizando_ = true;
  if (sg->currentRow() != linha) sg->setCurrentCell(linha, 0);
  atualizando_ = false;
  ModeloCatalogoEscolhido();
}

void TfrCatalogo::ModeloCatalogoEscolhido() {
  tamanhos_ = EscolherModeloCatalogo(p_.Catalogo, folha_, sg->currentRow() + 1);
  atualizando_ = true;
  cbPas->setEnabled(folha_.Hvb);
  cbDiametro->setEnabled(true);
  cbDiametro->clear();
  for (const TamanhoCatalogo& t : tamanhos_) cbDiametro->addItem(QString::fromStdString(t.Texto));
  if (!tamanhos_.empty()) cbDiametro->setCurrentIndex(0);
  pnRotacao->setEnabled(folha_.Hvb);
  atualizando_ = false;
}

bool TfrCatalogo::AtualizarCatalogoFrame() {
  const int entrada = cbDiametro->currentIndex();
  if (entrada < 0 || entrada >= static_cast<int>(tamanhos_.size())) return false;
  folha_.Tamanho = tamanhos_[static_cast<std::size_t>(entrada)];
  folha_.Pas = kPasCatalogo[std::max(0, cbPas->currentIndex())];
  folha_.Rotacao = kRotacoesCatalogo[std::max(0, cbRotacao->currentIndex())];
  bool ok = false;
  try {
    ok = AtualizarCatalogo(p_, folha_);
  } catch (const ErroCatalogo& e) {
    p_.Ui.Erro(e.what());
  }
  cbRotacao->setEnabled(folha_.Hvb);
  if (!ok) {
    // No sheet: a resize must not draw the refused size again.
    im->clear();
    catalogoDesenhado_ = false;
    return false;
  }
  MostrarDimensoes();
  return true;
}

// Outlet dimensions and model picture; without a dimension record no label is left
// from the previous sheet.
void TfrCatalogo::MostrarDimensoes() {
  const TDimensao& d = folha_.Dimensao;
  const bool achada = folha_.DimensaoEncontrada;
  const bool retangular = achada && d.AreaAB > 0;
  lbD->setText(QString::fromStdString("D = " + Inteiro(d.DimD) + " mm"));
  lbAD->setText(QString::fromStdString("Área = " + Fixo(d.AreaD, 4) + " m²"));
  lbAB->setText(
      QString::fromStdString("A x B = " + Inteiro(d.DimA) + " x " + Inteiro(d.DimB) + " mm"));
  lbAAB->setText(QString::fromStdString("Área = " + Fixo(d.AreaAB, 4) + " m²"));
  lbD->setVisible(achada);
  lbAD->setVisible(achada);
  lbAB->setVisible(retangular);
  lbAAB->setVisible(retangular);
  if (!achada) {
    imr->clear();
    return;
  }
  imr->setPixmap(QPixmap(QString::fromStdString(p_.Pastas.Imagens() + "modelos" + kSeparador +
                                                std::to_string(folha_.ImagemCatalogo) + ".png")));
}

void TfrCatalogo::RedesenharCatalogo() {
  im->setPixmap(QPixmap::fromImage(ImagemFolhaCatalogo(p_, folha_, im->size())));
  catalogoDesenhado_ = true;
}

void InstalarEtapaCatalogo(TfPrincipal& janela) {
  auto* frame = new TfrCatalogo(janela.Prog(), janela.Dados());
  janela.Pagina(kPaginaCatalogo)->layout()->addWidget(frame);
  janela.Ganchos.Catalogo = [frame] { frame->SincronizarCatalogo(); };
}

}  // namespace selecao::ui
