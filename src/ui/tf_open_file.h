#pragma once
// The open-selection dialog (uOpenFile): the proposals of the proposal index,
// filtered by number and customer, with the history file and folder of a row.
// With the team's shared registry it can list the team's proposals instead.

#include <QCheckBox>
#include <QDialog>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QStatusBar>
#include <QTableWidget>
#include <functional>
#include <string>
#include <vector>

#include "bancos/consulta_pedidos.h"
#include "selection/programa.h"

namespace selecao {
class RegistroEquipe;
}  // namespace selecao

namespace selecao::ui {

class TfOpenFile : public QDialog {
  Q_OBJECT
 public:
  explicit TfOpenFile(Programa& p, QWidget* parent = nullptr);

  // Filters emptied, the rows with status above 0 listed (the team's list when
  // it was chosen and the registry answers).
  void Preparar();

  void btAtualizarClick();
  void btOkClick();
  void mnuAbrirClick();
  void mnuHistoricoClick();
  void mnuPastaClick();

  // The choice after "Abrir".
  int Id = 0;
  std::string ArquivoAtual;

  QLineEdit* edComplemento;
  QLineEdit* edCliente;
  QCheckBox* ckEquipe;  // "Propostas da equipe": shown only with a configured registry
  QPushButton* btAtualizar;
  QTableWidget* dgPedidos;
  QPushButton* btOk;
  QPushButton* btCancelar;
  QStatusBar* sb;
  QMenu* pmPedidos;
  QAction* mnuAbrir;
  QAction* mnuHistorico;
  QAction* mnuPasta;

  // The team's registry; unset or not configured: the local index only.
  std::function<RegistroEquipe*()> Equipe;

  const std::vector<LinhaPedido>& Linhas() const { return linhas_; }

 private:
  void Mostrar(QSqlQuery consulta);
  void Mostrar(std::vector<LinhaPedido> linhas, const std::vector<std::string>& orcamentistas);
  // The team's proposals with the filter, or the local index's when the registry
  // cannot be read.
  void MostrarEquipe(const FiltroPedidos& filtro);
  bool ComEquipe() const;
  // The row under the cursor; nothing without rows.
  const LinhaPedido* LinhaAtual() const;

  Programa& p_;
  std::vector<LinhaPedido> linhas_;
};

}  // namespace selecao::ui
