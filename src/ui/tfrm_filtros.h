#pragma once
// The air-filter form (uselfiltro): "FILTROS DE AR", the reference table of
// filter classes and pressure drops in which the user marks filters and reads the
// total pressure drops. The layout, marks and totals live in TabelaFiltros.

#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>

#include "configuration/tabela_filtros.h"

namespace selecao::ui {

class TfPrincipal;

class TfrmFiltros : public QDialog {
  Q_OBJECT
 public:
  explicit TfrmFiltros(QWidget* parent = nullptr);

  const TabelaFiltros& Tabela() const { return tabela_; }

  // A click in a class row toggles its mark (and the totals follow).
  void sgClick(int linha);

  QTableWidget* sg;
  QPushButton* btOK;
  QLabel* lbStatus;

 private:
  void MostrarCelulas();

  TabelaFiltros tabela_;
};

// The item grid's filter-table button shows the form (created once, so its marks
// stay while the program runs).
void InstalarFiltros(TfPrincipal& janela);

}  // namespace selecao::ui
