#include "ui/tfdtitens.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QPainter>
#include <QScopedValueRollback>
#include <QStyledItemDelegate>
#include <QVBoxLayout>
#include <algorithm>

namespace selecao::ui {

namespace {

constexpr int kLarguraNumero = 26;
constexpr int kLarguraRotulo = 140;
constexpr int kLarguraUnidade = 25;
constexpr int kLarguraItem = 112;
constexpr int kAlturaLinha = 20;
const QColor kCorEditada(255, 224, 224);
constexpr int kMargemTexto = 3;

}  // namespace

// The three fixed columns (row number, label, unit) drawn as the grid's row
// header, so that they stay in place while the item columns scroll.
class CabecalhoLinhas : public QHeaderView {
 public:
  CabecalhoLinhas(const TabelaValores& tabela, QWidget* pai)
      : QHeaderView(Qt::Vertical, pai), tabela_(tabela) {
    setSectionResizeMode(QHeaderView::Fixed);
    setDefaultSectionSize(kAlturaLinha);
    Ajustar();
  }
  // Label and unit columns at least as wide as their longest text, so that no
  // text is cut.
  void Ajustar();

 protected:
  void paintSection(QPainter* pintor, const QRect& r, int linha) const override;

 private:
  const TabelaValores& tabela_;
  int larguraRotulo_ = kLarguraRotulo;
  int larguraUnidade_ = kLarguraUnidade;
};

// Edits go through the table's rules before they reach the cell.
class DelegadoValores : public QStyledItemDelegate {
 public:
  explicit DelegadoValores(Tfdtitens* form) : QStyledItemDelegate(form), form_(form) {}

  void setModelData(QWidget* editor, QAbstractItemModel* model,
                    const QModelIndex& index) const override {
    auto* linha = qobject_cast<QLineEdit*>(editor);
    if (!linha) return QStyledItemDelegate::setModelData(editor, model, index);
    form_->EditarCelula(index.row(), index.column(), linha->text());
  }

 private:
  Tfdtitens* form_;
};

bool EditarValoresItens(Programa& p, int primeiro, int ultimo, QWidget* pai) {
  Tfdtitens form(p, pai);
  form.Preparar(primeiro, ultimo);
  form.exec();
  return form.Alterou();
}

Tfdtitens::Tfdtitens(Programa& p, QWidget* parent)
    : QDialog(parent), p_(p), tabela_(p.Selecao, p.Ui) {
  setObjectName("fdtitens");
  setWindowTitle("Alteração de valores");
  setModal(true);
  resize(898, 512);
  auto* l = new QVBoxLayout(this);
  l->setContentsMargins(0, 0, 0, 0);
  l->setSpacing(0);

  auto* painel = new QWidget(this);
  painel->setObjectName("Panel1");
  auto* lp = new QHBoxLayout(painel);
  lp->setContentsMargins(6, 6, 6, 6);
  btOK = new QPushButton("OK", painel);
  btOK->setObjectName("btOK");
  btOK->setDefault(true);
  btCancelar = new QPushButton("Cancelar", painel);
  btCancelar->setObjectName("btCancelar");
  btDesfazer = new QPushButton("Desf.Coluna", painel);
  btDesfazer->setObjectName("btDesfazer");
  btDesfazer->setToolTip("Desfaz as alterações do item da coluna atual");
  for (QPushButton* b : {btOK, btCancelar, btDesfazer}) {
    b->setAutoDefault(false);
    lp->addWidget(b);
  }
  btOK->setDefault(true);
  lp->addStretch(1);
  l->addWidget(painel);

  sg = new QTableWidget(this);
  sg->setObjectName("sg");
  cabecalho_ = new CabecalhoLinhas(tabela_, sg);
  sg->setVerticalHeader(cabecalho_);
  sg->setItemDelegate(new DelegadoValores(this));
  sg->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                      QAbstractItemView::AnyKeyPressed);
  sg->setSelectionMode(QAbstractItemView::SingleSelection);
  sg->horizontalHeader()->setDefaultAlignment(Qt::AlignCenter);
  sg->horizontalHeader()->setDefaultSectionSize(kLarguraItem);
  sg->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  sg->setCornerButtonEnabled(false);
  l->addWidget(sg, 1);

  connect(btOK, &QPushButton::clicked, this, &Tfdtitens::btOKClick);
  connect(btCancelar, &QPushButton::clicked, this, &QDialog::reject);
  connect(btDesfazer, &QPushButton::clicked, this, &Tfdtitens::btDesfazerClick);
}

void Tfdtitens::Preparar(int primeiro, int ultimo) {
  alterou_ = false;
  tabela_.Preencher(primeiro, ultimo);
  cabecalho_->Ajustar();
  const auto& colunas = tabela_.Colunas();
  sg->clear();
  sg->setRowCount(tabela_.NumLinhas());
  sg->setColumnCount(static_cast<int>(colunas.size()));
  for (int c = 0; c < sg->columnCount(); ++c) {
    sg->setHorizontalHeaderItem(
        c, new QTableWidgetItem(QString::number(colunas[static_cast<std::size_t>(c)].Item)));
    MostrarColuna(c);
  }
  if (sg->columnCount() > 0) sg->setCurrentCell(0, 0);
}

void Tfdtitens::btOKClick() {
  const auto& colunas = tabela_.Colunas();
  alterou_ = alterou_ || std::any_of(colunas.begin(), colunas.end(),
                                     [](const TabelaValores::Coluna& c) { return c.Editada; });
  tabela_.Gravar();
  accept();
}

void Tfdtitens::btDesfazerClick() {
  const int coluna = sg->currentColumn();
  if (coluna < 0) return;
  // An item leaving its overridden values is a change of the selection to save.
  const int item = tabela_.Colunas()[static_cast<std::size_t>(coluna)].Item;
  const bool estavaEditado = p_.Selecao.Item(item).Estado == kItemValoresEditados;
  tabela_.DesfazerColuna(coluna);
  if (estavaEditado) {
    MarcarAlterado(p_.Selecao, true);
    alterou_ = true;
  }
  MostrarColuna(coluna);
}

void Tfdtitens::EditarCelula(int linha, int coluna, const QString& texto) {
  // A refusal shows a box; the editor losing focus to it commits again, which
  // must not validate (and show the box) a second time.
  if (validando_) return;
  const QScopedValueRollback guarda(validando_, true);
  const auto& c = tabela_.Colunas().at(static_cast<std::size_t>(coluna));
  if (texto.toStdString() == c.Celulas.at(static_cast<std::size_t>(linha))) return;
  tabela_.ValidarCelula(coluna, linha, texto.toStdString());
  MostrarColuna(coluna);
}

void Tfdtitens::MostrarColuna(int coluna) {
  const TabelaValores::Coluna& c = tabela_.Colunas().at(static_cast<std::size_t>(coluna));
  for (int linha = 0; linha < sg->rowCount(); ++linha) {
    auto* celula =
        new QTableWidgetItem(QString::fromStdString(c.Celulas.at(static_cast<std::size_t>(linha))));
    celula->setTextAlignment(Qt::AlignCenter);
    if (c.Editada) celula->setBackground(kCorEditada);
    sg->setItem(linha, coluna, celula);
  }
}

void CabecalhoLinhas::Ajustar() {
  const QFontMetrics fm(font());
  larguraRotulo_ = kLarguraRotulo;
  larguraUnidade_ = kLarguraUnidade;
  for (int linha = 0; linha < tabela_.NumLinhas(); ++linha) {
    const auto largura = [&fm](const std::string& t) {
      return fm.horizontalAdvance(QString::fromStdString(t)) + 2 * kMargemTexto + 2;
    };
    larguraRotulo_ = std::max(larguraRotulo_, largura(tabela_.Rotulo(linha)));
    larguraUnidade_ = std::max(larguraUnidade_, largura(tabela_.Unidade(linha)));
  }
  setFixedWidth(kLarguraNumero + larguraRotulo_ + larguraUnidade_);
}

void CabecalhoLinhas::paintSection(QPainter* pintor, const QRect& r, int linha) const {
  QStyleOptionHeader op;
  initStyleOption(&op);
  op.rect = r;
  op.section = linha;
  op.position = QStyleOptionHeader::Middle;
  style()->drawControl(QStyle::CE_HeaderSection, &op, pintor, this);
  const QRect numero(r.left(), r.top(), kLarguraNumero, r.height());
  const QRect rotulo(numero.right() + 1, r.top(), larguraRotulo_, r.height());
  const QRect unidade(rotulo.right() + 1, r.top(), larguraUnidade_, r.height());
  pintor->save();
  pintor->setPen(palette().color(QPalette::Mid));
  pintor->drawLine(rotulo.topLeft(), rotulo.bottomLeft());
  pintor->drawLine(unidade.topLeft(), unidade.bottomLeft());
  pintor->setPen(palette().color(QPalette::ButtonText));
  const int m = kMargemTexto;
  pintor->drawText(numero.adjusted(m, 0, -m, 0), Qt::AlignRight | Qt::AlignVCenter,
                   QString::number(linha + 1));
  pintor->drawText(rotulo.adjusted(m, 0, -m, 0), Qt::AlignLeft | Qt::AlignVCenter,
                   QString::fromStdString(tabela_.Rotulo(linha)));
  pintor->drawText(unidade.adjusted(m, 0, -m, 0), Qt::AlignLeft | Qt::AlignVCenter,
                   QString::fromStdString(tabela_.Unidade(linha)));
  pintor->restore();
}

}  // namespace selecao::ui
