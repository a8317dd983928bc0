#pragma once
// The import form (uimportar): "Importar dados de processo antigo". The folder of
// an old process, its files and the log of the import; the import itself (file
// choice, reading, registration of the new proposal) is ImportarProcesso.

#include <QDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QToolButton>
#include <functional>

#include "selection/programa.h"

namespace selecao {
class RegistroEquipe;
}  // namespace selecao

namespace selecao::ui {

class TfPrincipal;

class TfImportar : public QDialog {
  Q_OBJECT
 public:
  explicit TfImportar(Programa& p, QWidget* parent = nullptr);

  // On show: the log emptied and the file list refreshed.
  void Preparar();
  // True once an import succeeded: the imported selection is the open one.
  bool Importou() const { return importou_; }

  // Handlers.
  void btOKClick();
  void btPastaClick();
  void deChange();

  QLineEdit* de;  // folder of the old process
  QToolButton* btPasta;
  QListWidget* flb;  // files of that folder
  QPushButton* btOK;
  QPushButton* btCancelar;
  QPlainTextEdit* m;  // import log
  // The team's registry, through which the imported process is registered;
  // unset: the local index only.
  std::function<RegistroEquipe*()> Equipe;

 private:
  void MostrarLog(const std::vector<std::string>& linhas);

  Programa& p_;
  bool importou_ = false;
};

// "Importar" in the menu of the "Dados" button.
void InstalarImportar(TfPrincipal& janela);

}  // namespace selecao::ui
