#include "ui/tf_comparar.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QVBoxLayout>
#include <algorithm>

#include "engine/fluxo_selecao.h"
#include "engine/textos.h"
#include "ui/interacao_qt.h"

namespace selecao::ui {

namespace {

const QColor kCorMelhor(0xC8, 0xF0, 0xC8);

// Rows of the value list where one candidate is better than another, and by which
// figure of its charted point. Energy figures (yearly consumption and cost) belong
// here, as further rows, once the drive and motor efficiencies are known.
struct Criterio {
  int Linha;
  bool Maior;  // the largest value is the best
  double (*Valor)(const TItem&);
};
const Criterio kCriterios[] = {
    {16, false, [](const TItem& c) { return PontoDoGrafico(c).PotOp; }},
    {18, false, [](const TItem& c) { return PontoDoGrafico(c).Pot20; }},
    {19, false, [](const TItem& c) { return PontoDoGrafico(c).VelPeriferica; }},
    {20, true, [](const TItem& c) { return PontoDoGrafico(c).Rendimento; }},
    {22, false, [](const TItem& c) { return PontoDoGrafico(c).Ruido.LpDistancia; }},
};

// The best candidate by `c`; −1 when they are all equal (nothing to choose).
int Melhor(const std::vector<const TItem*>& candidatos, const Criterio& c) {
  if (candidatos.size() < 2) return -1;
  std::vector<double> v;
  for (const TItem* t : candidatos) v.push_back(c.Valor(*t));
  const auto it =
      c.Maior ? std::max_element(v.begin(), v.end()) : std::min_element(v.begin(), v.end());
  if (std::all_of(v.begin(), v.end(), [&](double x) { return x == *it; })) return -1;
  return static_cast<int>(it - v.begin());
}

}  // namespace

std::vector<LinhaComparacao> CompararCandidatos(
    const std::vector<const TItem*>& candidatos,
    const std::vector<std::vector<LinhaValorGrafico>>& sistema, bool modoAltitude) {
  std::vector<LinhaComparacao> linhas;
  for (std::size_t k = 0; k < candidatos.size(); ++k) {
    const ValoresGrafico v = ValoresCandidatoGrafico(*candidatos[k], modoAltitude);
    std::vector<LinhaValorGrafico> todas(v.begin(), v.end());
    if (k < sistema.size()) todas.insert(todas.end(), sistema[k].begin(), sistema[k].end());
    if (linhas.size() < todas.size()) linhas.resize(todas.size());
    for (std::size_t r = 0; r < todas.size(); ++r) {
      linhas[r].Rotulo = todas[r].Rotulo;
      linhas[r].Valores.resize(candidatos.size());
      linhas[r].Valores[k] = todas[r].Valor;
    }
  }
  for (const Criterio& c : kCriterios)
    if (static_cast<std::size_t>(c.Linha) < linhas.size())
      linhas[static_cast<std::size_t>(c.Linha)].Melhor = Melhor(candidatos, c);
  return linhas;
}

TfComparar::TfComparar(std::vector<Candidato> candidatos, int marcado, LinhasSistema sistema,
                       bool modoAltitude, QWidget* parent)
    : QDialog(parent),
      candidatos_(std::move(candidatos)),
      sistema_(std::move(sistema)),
      modoAltitude_(modoAltitude) {
  setObjectName("TfComparar");
  setWindowTitle(QString::fromUtf8(kTituloComparar));
  resize(900, 720);
  auto* geral = new QHBoxLayout(this);
  auto* esquerda = new QVBoxLayout;
  lbDica = new QLabel(QStringLiteral("Marque até %1 candidatos:").arg(kMaximoComparados), this);
  esquerda->addWidget(lbDica);
  lbCandidatos = new QListWidget(this);
  lbCandidatos->setObjectName("lbCandidatos");
  lbCandidatos->setFixedWidth(180);
  for (const Candidato& c : candidatos_) {
    auto* it = new QListWidgetItem(TextoTela(TextoModeloTamanho(*c.Item)), lbCandidatos);
    it->setFlags(Qt::ItemIsUserCheckable | Qt::ItemIsEnabled);
    it->setCheckState(c.Coluna == marcado ? Qt::Checked : Qt::Unchecked);
  }
  esquerda->addWidget(lbCandidatos, 1);
  geral->addLayout(esquerda);
  sgComparar = new QTableWidget(this);
  sgComparar->setObjectName("sgComparar");
  sgComparar->setEditTriggers(QAbstractItemView::NoEditTriggers);
  sgComparar->verticalHeader()->setVisible(false);
  sgComparar->horizontalHeader()->setVisible(false);
  geral->addWidget(sgComparar, 1);
  connect(lbCandidatos, &QListWidget::itemChanged, this, &TfComparar::Marcado);
  Preencher();
}

void TfComparar::Marcado(QListWidgetItem* item) {
  int marcados = 0;
  for (int i = 0; i < lbCandidatos->count(); ++i)
    if (lbCandidatos->item(i)->checkState() == Qt::Checked) ++marcados;
  // A fourth tick is undone.
  if (marcados > kMaximoComparados && item->checkState() == Qt::Checked) {
    const QSignalBlocker bloqueio(lbCandidatos);
    item->setCheckState(Qt::Unchecked);
  }
  Preencher();
}

void TfComparar::Preencher() {
  std::vector<const TItem*> itens;
  std::vector<std::vector<LinhaValorGrafico>> sistema;
  for (int i = 0; i < lbCandidatos->count(); ++i) {
    if (lbCandidatos->item(i)->checkState() != Qt::Checked) continue;
    const Candidato& c = candidatos_[static_cast<std::size_t>(i)];
    itens.push_back(c.Item);
    sistema.push_back(sistema_ ? sistema_(c.Coluna) : std::vector<LinhaValorGrafico>{});
  }
  const auto linhas = CompararCandidatos(itens, sistema, modoAltitude_);
  sgComparar->clear();
  sgComparar->setRowCount(static_cast<int>(linhas.size()));
  sgComparar->setColumnCount(1 + static_cast<int>(itens.size()));
  QFont negrito = sgComparar->font();
  negrito.setBold(true);
  for (int r = 0; r < sgComparar->rowCount(); ++r) {
    const LinhaComparacao& l = linhas[static_cast<std::size_t>(r)];
    sgComparar->setItem(r, 0, new QTableWidgetItem(TextoTela(l.Rotulo)));
    for (std::size_t k = 0; k < l.Valores.size(); ++k) {
      auto* it = new QTableWidgetItem(TextoTela(l.Valores[k]));
      if (static_cast<int>(k) == l.Melhor) {
        it->setBackground(kCorMelhor);
        it->setFont(negrito);
      }
      if (r == 0) it->setFont(negrito);
      sgComparar->setItem(r, 1 + static_cast<int>(k), it);
    }
  }
  sgComparar->resizeColumnsToContents();
}

}  // namespace selecao::ui
