#pragma once
// The value table form (uedtitens): "Alteração de valores", one column per item
// in which the document values of its operating point are overridden before the
// documents are produced. The rules live in TabelaValores; this is its grid.

#include <QDialog>
#include <QPushButton>
#include <QTableWidget>

#include "configuration/tabela_valores.h"
#include "selection/programa.h"

namespace selecao::ui {

// Shows the value table of items `primeiro`..`ultimo` modally; true when a value
// of the selection changed (OK with edited columns, or a column undone).
bool EditarValoresItens(Programa& p, int primeiro, int ultimo, QWidget* pai);

class CabecalhoLinhas;

class Tfdtitens : public QDialog {
  Q_OBJECT
 public:
  explicit Tfdtitens(Programa& p, QWidget* parent = nullptr);

  // On show: the rows and one column per item `primeiro`..`ultimo`.
  void Preparar(int primeiro, int ultimo);
  // True once OK wrote an edited column or "Desf.Coluna" changed an item.
  bool Alterou() const { return alterou_; }
  const TabelaValores& Tabela() const { return tabela_; }

  // Handlers.
  void btOKClick();
  void btDesfazerClick();

  QPushButton* btOK;
  QPushButton* btCancelar;
  QPushButton* btDesfazer;
  QTableWidget* sg;  // item columns only: number, label and unit are its row header

 private:
  friend class DelegadoValores;
  // An edited cell committed with `texto` (row and item column of the grid).
  void EditarCelula(int linha, int coluna, const QString& texto);
  // The column's cells and colour as the table holds them.
  void MostrarColuna(int coluna);

  Programa& p_;
  TabelaValores tabela_;
  CabecalhoLinhas* cabecalho_;
  bool alterou_ = false;
  bool validando_ = false;
};

}  // namespace selecao::ui
