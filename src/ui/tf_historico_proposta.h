#pragma once
// "Histórico da proposta": who changed the proposal, when, and the revision
// memos, as the shared registry keeps them.

#include <QDialog>
#include <QTableWidget>
#include <vector>

#include "bancos/registro_compartilhado.h"

namespace selecao::ui {

class TfHistoricoProposta : public QDialog {
  Q_OBJECT
 public:
  explicit TfHistoricoProposta(QWidget* parent = nullptr);

  // The lines of proposal `numero`, oldest first.
  void Mostrar(const std::string& numero, const std::vector<EntradaHistorico>& linhas);

  QTableWidget* sgHistorico;
};

}  // namespace selecao::ui
