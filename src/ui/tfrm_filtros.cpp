#include "ui/tfrm_filtros.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QVBoxLayout>

#include "ui/tf_principal.h"

namespace selecao::ui {

namespace {

constexpr int kLargurasColunas[kColunasFiltros] = {20, 75, 120, 80, 70, 70, 70};
constexpr int kAlturaLinha = 24;
const QColor kCorTitulo(0xF0, 0xF0, 0xF0);
const QColor kCorMarcada(0xFF, 0xF2, 0xCC);

// Merged cells: the two title rows, and within each group the element, velocity
// and pressure drops over the group's rows.
void MesclarCelulas(QTableWidget* sg) {
  for (int c = 0; c < 4; ++c) sg->setSpan(0, c, 2, 1);
  sg->setSpan(0, 4, 1, 3);
  sg->setSpan(kLinhaTotais, 1, 1, 3);
  for (int linha = kPrimeiraLinhaClasse; linha <= kUltimaLinhaClasse;) {
    const auto [primeira, ultima] = TabelaFiltros::Grupo(linha);
    if (ultima > primeira)
      for (int c = 2; c < kColunasFiltros; ++c) sg->setSpan(primeira, c, ultima - primeira + 1, 1);
    linha = ultima + 1;
  }
}

}  // namespace

void InstalarFiltros(TfPrincipal& janela) {
  auto* filtros = new TfrmFiltros(&janela);
  janela.Ganchos.Filtros = [filtros] { filtros->exec(); };
}

TfrmFiltros::TfrmFiltros(QWidget* parent) : QDialog(parent) {
  setObjectName("frmFiltros");
  setWindowTitle("FILTROS DE AR");
  setModal(true);
  resize(551, 375);
  auto* l = new QVBoxLayout(this);

  sg = new QTableWidget(kLinhasFiltros, kColunasFiltros, this);
  sg->setObjectName("sg");
  sg->horizontalHeader()->hide();
  sg->verticalHeader()->hide();
  sg->verticalHeader()->setDefaultSectionSize(kAlturaLinha);
  sg->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  sg->setEditTriggers(QAbstractItemView::NoEditTriggers);
  sg->setSelectionMode(QAbstractItemView::NoSelection);
  sg->setFocusPolicy(Qt::NoFocus);
  sg->setWordWrap(true);
  sg->horizontalHeader()->setMinimumSectionSize(kLargurasColunas[0]);
  for (int c = 0; c < kColunasFiltros; ++c) sg->setColumnWidth(c, kLargurasColunas[c]);
  MesclarCelulas(sg);
  // The grid is exactly as large as its cells: no empty band below or beside them.
  int largura = 2 * sg->frameWidth();
  for (const int w : kLargurasColunas) largura += w;
  sg->setFixedSize(largura, kLinhasFiltros * kAlturaLinha + 2 * sg->frameWidth());
  sg->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  sg->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  l->addWidget(sg, 1, Qt::AlignHCenter);

  auto* b = new QHBoxLayout;
  lbStatus = new QLabel(kStatusFiltros, this);
  lbStatus->setObjectName("lbStatus");
  btOK = new QPushButton("OK", this);
  btOK->setObjectName("btOK");
  btOK->setDefault(true);
  b->addWidget(lbStatus, 1);
  b->addWidget(btOK);
  l->addLayout(b);

  connect(btOK, &QPushButton::clicked, this, &QDialog::accept);
  connect(sg, &QTableWidget::cellClicked, this, [this](int linha, int) { sgClick(linha); });
  MostrarCelulas();
}

void TfrmFiltros::sgClick(int linha) {
  tabela_.Clicar(linha);
  MostrarCelulas();
}

void TfrmFiltros::MostrarCelulas() {
  for (int linha = 0; linha < kLinhasFiltros; ++linha) {
    for (int c = 0; c < kColunasFiltros; ++c) {
      auto* celula = new QTableWidgetItem(QString::fromStdString(tabela_.Celula(linha, c)));
      celula->setTextAlignment(Qt::AlignCenter);
      const bool titulo = linha < kPrimeiraLinhaClasse || linha == kLinhaTotais;
      if (titulo) {
        QFont f = celula->font();
        f.setBold(true);
        celula->setFont(f);
        celula->setBackground(kCorTitulo);
      } else if (c < 2 && tabela_.Marcada(linha)) {
        celula->setBackground(kCorMarcada);
      }
      sg->setItem(linha, c, celula);
    }
  }
}

}  // namespace selecao::ui
