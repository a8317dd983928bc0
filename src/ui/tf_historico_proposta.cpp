/*
 * Shows a proposal's history as a read-only table, one row per entry, with the date, the
 * estimator's name, the revision, a status text and the notes. The constructor builds the table
 * and a "Fechar" button that rejects the dialog. Mostrar sets the title from the proposal number
 * and rebuilds every row from the list it is given, so the same dialog can be refilled before each
 * showing.
 */
#include "ui/tf_historico_proposta.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QVBoxLayout>

#include "bancos/consulta_pedidos.h"

namespace selecao::ui {

namespace {

// The order here must match the header labels in the constructor and the textos array in Mostrar;
// kNumColunas sizes both the table and that array, so a new column has to be added in all three
// places.
enum ColunaHistorico {
  kColData = 0,
  kColOrcamentista,
  kColRevisao,
  kColStatus,
  kColObs,
  kNumColunas
};

}  // namespace

TfHistoricoProposta::TfHistoricoProposta(QWidget* parent) : QDialog(parent) {
  setObjectName("fHistoricoProposta");
  setModal(true);
  resize(760, 380);
  auto* l = new QVBoxLayout(this);
  sgHistorico = new QTableWidget(0, kNumColunas, this);
  sgHistorico->setObjectName("sgHistorico");
  sgHistorico->setHorizontalHeaderLabels(
      {"Data", "Orçamentista", "Revisão", "Status", "Observações"});
  sgHistorico->setEditTriggers(QAbstractItemView::NoEditTriggers);
  sgHistorico->setSelectionBehavior(QAbstractItemView::SelectRows);
  sgHistorico->verticalHeader()->setVisible(false);
  sgHistorico->setWordWrap(true);
  sgHistorico->setColumnWidth(kColData, 110);
  sgHistorico->setColumnWidth(kColOrcamentista, 140);
  sgHistorico->setColumnWidth(kColRevisao, 60);
  sgHistorico->setColumnWidth(kColStatus, 90);
  // Only the first four columns get fixed widths; the notes column takes whatever width is left.
  sgHistorico->horizontalHeader()->setStretchLastSection(true);
  l->addWidget(sgHistorico, 1);
  auto* botoes = new QHBoxLayout;
  auto* btFechar = new QPushButton("Fechar", this);
  btFechar->setObjectName("btFechar");
  connect(btFechar, &QPushButton::clicked, this, &QDialog::reject);
  botoes->addStretch(1);
  botoes->addWidget(btFechar);
  l->addLayout(botoes);
}

void TfHistoricoProposta::Mostrar(const std::string& numero,
                                  const std::vector<EntradaHistorico>& linhas) {
  setWindowTitle(QStringLiteral("Histórico da proposta %1").arg(QString::fromStdString(numero)));
  // Setting the row count to the list size drops any rows left from an earlier call; an empty list
  // leaves an empty table.
  sgHistorico->setRowCount(static_cast<int>(linhas.size()));
  for (int r = 0; r < static_cast<int>(linhas.size()); ++r) {
    const EntradaHistorico& h = linhas[static_cast<std::size_t>(r)];
    // The status column shows TextoTipo of the entry's type, not a stored text.
    const QString textos[kNumColunas] = {
        QString::fromStdString(h.Data), QString::fromStdString(h.NomeOrcamentista),
        QString::number(h.Revisao), QString::fromStdString(TextoTipo(h.Tipo)),
        QString::fromStdString(h.Obs)};
    for (int c = 0; c < kNumColunas; ++c)
      sgHistorico->setItem(r, c, new QTableWidgetItem(textos[c]));
  }
  // With word wrap on, this lets long notes take several lines instead of being cut off.
  sgHistorico->resizeRowsToContents();
}

}  // namespace selecao::ui
