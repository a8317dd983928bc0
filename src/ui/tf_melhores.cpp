/*
 * Shows the ranking of the best fans for a duty point. The list can be filtered by family and by
 * four optional limits and sorted by up to two keys, and these settings are kept in an INI file.
 * The constructor builds the controls, reads the saved settings, then calls Atualizar. Every later
 * change to a filter or to the order saves the settings and calls Atualizar again. Atualizar
 * recomputes mostradas_, the indices into linhas_ in display order, through FiltrarMelhores and
 * rewrites the grid. Grid rows map to linhas_ only through mostradas_, so Abrir stores a linhas_
 * index in escolhida_, and Comparar hands the linhas_ indices of up to three selected rows to the
 * Comparar callback.
 */
#include "ui/tf_melhores.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QSettings>
#include <QVBoxLayout>
#include <algorithm>

#include "engine/formatacao.h"
#include "ui/interacao_qt.h"
#include "ui/tf_comparar.h"
#include "ui/tfr_selecao.h"

namespace selecao::ui {

namespace {

// The colour of the grid's warnings: an index below the reference fan's.
const QColor kCorAbaixoReferencia(0xFF, 0x20, 0x20);
// The family checkboxes are laid out eight to a grid row. For example, the tenth family (i = 9)
// goes to row 1, column 1.
constexpr int kFamiliasPorLinha = 8;

// Keys of the settings file.
const char* const kChaveFamiliasFora = "Filtros/FamiliasExcluidas";
const char* const kChaveLpAMax = "Filtros/LpAMaxima";
const char* const kChaveRotacaoMax = "Filtros/RotacaoMaxima";
const char* const kChaveRendimentoMin = "Filtros/RendimentoMinimo";
const char* const kChaveVdMax = "Filtros/VelocidadeDescargaMaxima";
// Each entry is a column number followed by its direction. For example, column 5 descending then
// column 2 ascending are stored as "5-", "2+".
const char* const kChaveOrdem = "Ordem/Colunas";  // "coluna+" or "coluna-", first key first

// An empty field means no limit. Otherwise the limit is whatever LerNumero gives for the text.
std::optional<double> Limite(const QLineEdit* e) {
  const QString t = e->text().trimmed();
  if (t.isEmpty()) return std::nullopt;
  return LerNumero(t.toStdString());
}

QStringList TextoOrdem(const std::vector<ChaveOrdem>& ordem) {
  QStringList r;
  for (const ChaveOrdem& k : ordem)
    r << QString::number(static_cast<int>(k.Coluna)) + (k.Crescente ? "+" : "-");
  return r;
}

std::vector<ChaveOrdem> LerOrdem(const QStringList& texto) {
  std::vector<ChaveOrdem> r;
  for (const QString& t : texto) {
    bool ok = false;
    // The last character is the direction mark, and everything before it must be a column number
    // in range. Any bad entry throws away the whole saved order in favour of the default, and so
    // does an empty list. A last character other than '+' means descending.
    const int c = t.left(t.size() - 1).toInt(&ok);
    if (!ok || c < 0 || c >= kNumColunasMelhores || t.isEmpty()) return OrdemPadraoMelhores();
    r.push_back({static_cast<ColunaMelhores>(c), t.endsWith('+')});
  }
  return r.empty() ? OrdemPadraoMelhores() : r;
}

}  // namespace

TfMelhores::TfMelhores(const std::vector<LinhaMelhores>& linhas,
                       const std::vector<std::string>& familias,
                       const std::string& arquivoPreferencias, const std::string& distancia,
                       QWidget* parent)
    : QDialog(parent),
      linhas_(linhas),
      arquivo_(QString::fromStdString(arquivoPreferencias)),
      ordem_(OrdemPadraoMelhores()) {
  setObjectName("fMelhores");
  setWindowTitle("Melhores ventiladores para o ponto");
  CriarControles(familias, distancia);
  LerPreferencias();
  Atualizar();
  resize(980, 600);
}

// Clicking the column that is already the first key only flips its direction. Clicking another
// column makes it the first key with its default direction and keeps the old first key as the
// second, dropping any keys beyond that. For example, from {A+, B-}, clicking C (not an efficiency
// or FEI column) gives {C+, A+}, and clicking C again gives {C-, A+}.
void TfMelhores::OrdenarPor(int coluna) {
  const auto k = static_cast<ColunaMelhores>(coluna);
  if (!ordem_.empty() && ordem_.front().Coluna == k) {
    ordem_.front().Crescente = !ordem_.front().Crescente;
  } else {
    // When ordem_ is empty, anterior is the clicked column itself, so the check below keeps it
    // from being added twice.
    const ChaveOrdem anterior = ordem_.empty() ? ChaveOrdem{k, true} : ordem_.front();
    // Efficiencies and the index read best from the top down.
    const bool crescente = k != ColunaMelhores::Rendimento && k != ColunaMelhores::RendEstatico &&
                           k != ColunaMelhores::RendTotal && k != ColunaMelhores::Fei;
    ordem_ = {{k, crescente}};
    if (anterior.Coluna != k) ordem_.push_back(anterior);
  }
  GravarPreferencias();
  Atualizar();
}

void TfMelhores::CriarControles(const std::vector<std::string>& familias,
                                const std::string& distancia) {
  auto* geral = new QVBoxLayout(this);

  auto* grupoFamilias = new QGroupBox("Famílias", this);
  auto* lf = new QGridLayout(grupoFamilias);
  for (std::size_t i = 0; i < familias.size(); ++i) {
    auto* cb = new QCheckBox(QString::fromStdString(familias[i]), grupoFamilias);
    cb->setObjectName(QStringLiteral("cbFamilia") + cb->text());
    cb->setChecked(true);
    // lendo_ is set while LerPreferencias ticks the boxes from the file. Without it, each toggle
    // would save half-read settings back to the file and refresh the grid once per family.
    connect(cb, &QCheckBox::toggled, this, [this] {
      if (lendo_) return;
      GravarPreferencias();
      Atualizar();
    });
    lf->addWidget(cb, static_cast<int>(i) / kFamiliasPorLinha,
                  static_cast<int>(i) % kFamiliasPorLinha);
    cbFamilias.push_back(cb);
  }
  geral->addWidget(grupoFamilias);

  auto* limites = new QHBoxLayout;
  const auto campo = [&](QLineEdit*& e, const char* nome, const char* rotulo, const char* dica) {
    limites->addWidget(new QLabel(QString::fromUtf8(rotulo), this));
    e = CampoLimite(nome, dica);
    limites->addWidget(e);
  };
  campo(edLpAMax, "edLpAMax", "LpA máx. (dBA)", "Pressão sonora máxima; vazio: sem limite");
  campo(edRotacaoMax, "edRotacaoMax", "Rotação máx. (rpm)", "Rotação máxima; vazio: sem limite");
  campo(edRendimentoMin, "edRendimentoMin", "Rend. mín. (%)",
        "Rendimento mínimo; vazio: sem limite");
  campo(edVdMax, "edVdMax", "Vd máx. (m/s)", "Velocidade de descarga máxima; vazio: sem limite");
  limites->addStretch(1);
  geral->addLayout(limites);

  sgMelhores = new QTableWidget(0, kNumColunasMelhores, this);
  sgMelhores->setObjectName("sgMelhores");
  QStringList titulos;
  for (int c = 0; c < kNumColunasMelhores; ++c)
    titulos << TextoTela(TituloColunaMelhores(static_cast<ColunaMelhores>(c), distancia));
  sgMelhores->setHorizontalHeaderLabels(titulos);
  sgMelhores->verticalHeader()->setVisible(false);
  sgMelhores->setEditTriggers(QAbstractItemView::NoEditTriggers);
  sgMelhores->setSelectionBehavior(QAbstractItemView::SelectRows);
  // Ctrl+click picks up to three rows to compare.
  sgMelhores->setSelectionMode(QAbstractItemView::ExtendedSelection);
  sgMelhores->setAlternatingRowColors(true);
  sgMelhores->setStyleSheet(
      QStringLiteral("QTableWidget { alternate-background-color: %1; }").arg(kCorCreme.name()));
  sgMelhores->horizontalHeader()->setSectionsClickable(true);
  sgMelhores->horizontalHeader()->setSortIndicatorShown(true);
  connect(sgMelhores->horizontalHeader(), &QHeaderView::sectionClicked, this,
          &TfMelhores::OrdenarPor);
  // A double click acts like Abrir on the current row.
  connect(sgMelhores, &QTableWidget::cellDoubleClicked, this, [this] { btAbrirClick(); });
  geral->addWidget(sgMelhores, 1);

  auto* rodape = new QHBoxLayout;
  lbTotal = new QLabel(this);
  lbTotal->setObjectName("lbTotal");
  rodape->addWidget(lbTotal, 1);
  auto* nota = new QLabel("FEI em vermelho: abaixo do ventilador de referência (AMCA 208)", this);
  QFont fi = nota->font();
  fi.setItalic(true);
  nota->setFont(fi);
  rodape->addWidget(nota);
  btAbrir = new QPushButton("Abrir", this);
  btAbrir->setObjectName("btAbrir");
  btAbrir->setToolTip("Mostra os candidatos do modelo com este candidato selecionado");
  btAbrir->setDefault(true);
  btComparar = new QPushButton("Comparar", this);
  btComparar->setObjectName("btComparar");
  btComparar->setToolTip("Compara até três candidatos selecionados (Ctrl+clique)");
  btComparar->setAutoDefault(false);
  btFechar = new QPushButton("Fechar", this);
  btFechar->setObjectName("btFechar");
  rodape->addWidget(btComparar);
  rodape->addWidget(btAbrir);
  rodape->addWidget(btFechar);
  geral->addLayout(rodape);
  connect(btAbrir, &QPushButton::clicked, this, &TfMelhores::btAbrirClick);
  connect(btComparar, &QPushButton::clicked, this, &TfMelhores::btCompararClick);
  // The Comparar button follows the number of selected rows, as SelecaoMudou decides.
  connect(sgMelhores->selectionModel(), &QItemSelectionModel::selectionChanged, this,
          &TfMelhores::SelecaoMudou);
  connect(btFechar, &QPushButton::clicked, this, &QDialog::reject);
}

QLineEdit* TfMelhores::CampoLimite(const char* nome, const char* dica) {
  auto* e = new QLineEdit(this);
  e->setObjectName(nome);
  e->setToolTip(QString::fromUtf8(dica));
  e->setMaximumWidth(70);
  // editingFinished fires on Enter or when the field loses focus, so the grid is not refiltered on
  // every keystroke.
  connect(e, &QLineEdit::editingFinished, this, [this] {
    GravarPreferencias();
    Atualizar();
  });
  return e;
}

void TfMelhores::LerPreferencias() {
  // Missing keys read as empty, so a fresh file leaves every limit empty (no limit) and every
  // family ticked. The order changes only when its key is present.
  const QSettings s(arquivo_, QSettings::IniFormat);
  lendo_ = true;
  const QStringList fora = s.value(kChaveFamiliasFora).toStringList();
  for (QCheckBox* cb : cbFamilias) cb->setChecked(!fora.contains(cb->text()));
  edLpAMax->setText(s.value(kChaveLpAMax).toString());
  edRotacaoMax->setText(s.value(kChaveRotacaoMax).toString());
  edRendimentoMin->setText(s.value(kChaveRendimentoMin).toString());
  edVdMax->setText(s.value(kChaveVdMax).toString());
  if (s.contains(kChaveOrdem)) ordem_ = LerOrdem(s.value(kChaveOrdem).toStringList());
  lendo_ = false;
}

// Every key is written each time, so the file always holds the whole current state, not just the
// control that changed.
void TfMelhores::GravarPreferencias() const {
  QSettings s(arquivo_, QSettings::IniFormat);
  QStringList fora;
  for (const QCheckBox* cb : cbFamilias)
    if (!cb->isChecked()) fora << cb->text();
  s.setValue(kChaveFamiliasFora, fora);
  s.setValue(kChaveLpAMax, edLpAMax->text().trimmed());
  s.setValue(kChaveRotacaoMax, edRotacaoMax->text().trimmed());
  s.setValue(kChaveRendimentoMin, edRendimentoMin->text().trimmed());
  s.setValue(kChaveVdMax, edVdMax->text().trimmed());
  s.setValue(kChaveOrdem, TextoOrdem(ordem_));
}

// When every family is ticked, the list is emptied, so no family filter applies. When none is
// ticked, a list holding one empty name is passed instead, so the grid shows nothing.
FiltroMelhores TfMelhores::Filtro() const {
  FiltroMelhores f;
  bool todas = true;
  for (const QCheckBox* cb : cbFamilias) {
    if (cb->isChecked())
      f.Familias.push_back(cb->text().toStdString());
    else
      todas = false;
  }
  if (todas) f.Familias.clear();
  // No family ticked shows nothing, not everything.
  if (!todas && f.Familias.empty()) f.Familias.push_back({});
  f.LpAMax = Limite(edLpAMax);
  f.RotacaoMax = Limite(edRotacaoMax);
  f.RendimentoMin = Limite(edRendimentoMin);
  f.VelDescargaMax = Limite(edVdMax);
  return f;
}

void TfMelhores::Atualizar() {
  // Grid items are reused across refreshes and created only where they are missing; rows beyond
  // the new count are dropped by setRowCount.
  mostradas_ = FiltrarMelhores(linhas_, Filtro(), ordem_);
  sgMelhores->setRowCount(static_cast<int>(mostradas_.size()));
  for (int r = 0; r < static_cast<int>(mostradas_.size()); ++r) {
    const LinhaMelhores& l = linhas_[static_cast<std::size_t>(mostradas_[r])];
    for (int c = 0; c < kNumColunasMelhores; ++c) {
      const auto k = static_cast<ColunaMelhores>(c);
      QTableWidgetItem* it = sgMelhores->item(r, c);
      if (!it) {
        it = new QTableWidgetItem;
        sgMelhores->setItem(r, c, it);
      }
      it->setText(TextoTela(TextoCelulaMelhores(l, k)));
      // The columns up to and including Tamanho are left-aligned, and the numeric ones after it
      // are right-aligned.
      it->setTextAlignment(c <= static_cast<int>(ColunaMelhores::Tamanho)
                               ? Qt::AlignLeft | Qt::AlignVCenter
                               : Qt::AlignRight | Qt::AlignVCenter);
      // Only the FEI cell of a row that AbaixoDaReferencia flags turns red. Every other cell gets
      // the default brush again, which matters because items reused from an earlier refresh may
      // still be red.
      const bool alerta = k == ColunaMelhores::Fei && AbaixoDaReferencia(l);
      it->setForeground(alerta ? QBrush(kCorAbaixoReferencia) : QBrush());
    }
  }
  sgMelhores->resizeColumnsToContents();
  // The current cell is moved to the first row so Abrir works at once. SelecaoMudou is called
  // explicitly so the Comparar button matches the new rows.
  if (!mostradas_.empty()) sgMelhores->setCurrentCell(0, 0);
  btAbrir->setEnabled(!mostradas_.empty());
  SelecaoMudou();
  lbTotal->setText(
      QStringLiteral("%1 de %2 candidatos").arg(mostradas_.size()).arg(linhas_.size()));
  MarcarOrdem();
}

void TfMelhores::MarcarOrdem() {
  if (ordem_.empty()) return;
  sgMelhores->horizontalHeader()->setSortIndicator(
      static_cast<int>(ordem_.front().Coluna),
      ordem_.front().Crescente ? Qt::AscendingOrder : Qt::DescendingOrder);
}

void TfMelhores::btAbrirClick() {
  const int r = sgMelhores->currentRow();
  // Returns without accepting when there is no current row or it is out of range. escolhida_
  // receives the row's index in linhas_, not the grid row.
  if (r < 0 || r >= static_cast<int>(mostradas_.size())) return;
  escolhida_ = mostradas_[static_cast<std::size_t>(r)];
  accept();
}

std::vector<int> TfMelhores::Selecionadas() const {
  std::vector<int> r;
  // The rows are sorted in grid order before being mapped to linhas_ indices, so candidates go out
  // in display order rather than in the order they were clicked.
  for (const QModelIndex& i : sgMelhores->selectionModel()->selectedRows())
    if (i.row() < static_cast<int>(mostradas_.size())) r.push_back(i.row());
  std::sort(r.begin(), r.end());
  for (int& i : r) i = mostradas_[static_cast<std::size_t>(i)];
  return r;
}

void TfMelhores::SelecaoMudou() {
  const std::size_t n = Selecionadas().size();
  // Comparar is enabled for one to kMaximoComparados (three) selected rows; with none or more than
  // three it is disabled.
  btComparar->setEnabled(n >= 1 && n <= static_cast<std::size_t>(kMaximoComparados));
}

void TfMelhores::btCompararClick() {
  const std::vector<int> r = Selecionadas();
  // When no Comparar callback is set, or the selection count is out of range, the click does
  // nothing.
  if (r.empty() || r.size() > static_cast<std::size_t>(kMaximoComparados) || !Comparar) return;
  Comparar(r);
}

}  // namespace selecao::ui
