#pragma once
// The client frame (fcliente): the customer and job header of the open selection.

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QToolButton>
#include <QWidget>
#include <functional>

#include "selection/programa.h"

namespace selecao::ui {

class TfrCliente : public QWidget {
  Q_OBJECT
 public:
  TfrCliente(Programa& p, QWidget* parent = nullptr);

  // Fills the frame from the header without marking anything changed.
  void MostrarCabecalho();
  // Copies the frame into the header.
  void CampoAlterado();
  void ComplementoAlterado();
  void btCliTarsaClick();
  // Entries "Cod - Nome" of the representative box.
  void CarregarRepresentantes();

  QLineEdit* edComplemento;
  QLineEdit* edNumCliente;
  QLineEdit* edCliente;
  QToolButton* btCliTarsa;
  QLineEdit* edEndereco;
  QLineEdit* edCidade;
  QLineEdit* edObra;
  QLineEdit* edContato;
  QLineEdit* edFone;
  QComboBox* cbRepresentante;
  QLineEdit* edCEP;
  QDateEdit* edData;
  QLineEdit* edID;
  QCheckBox* ckEMATER;

  // Number edits are not reported while the selection is a new one.
  bool SelecaoNova = true;
  // The number was edited: the next save asks whether to save another selection.
  bool NumeroAlterado = false;
  // The window title follows the header.
  std::function<void()> AoMudarTitulo;

 private:
  Programa& p_;
};

// An edit whose text is kept in capitals as it is typed.
QLineEdit* EditMaiusculo(QWidget* pai, int limite);

}  // namespace selecao::ui
