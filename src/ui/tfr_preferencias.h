#pragma once
// The preferences frame (fpreferencias): edits the program configuration.

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QWidget>
#include <functional>

#include "selection/programa.h"

namespace selecao::ui {

class TfrPreferencias : public QWidget {
  Q_OBJECT
 public:
  TfrPreferencias(Programa& p, QWidget* parent = nullptr);

  void MostrarPreferencias();
  void CampoAlterado();
  void btGravarClick();
  void btCancelarClick();

  QLineEdit *edCliente, *edEndereco, *edCidade, *edContato, *edFone, *edEmail, *edCEP;
  QComboBox* pDistancia;
  QSpinBox* pTemperatura;
  QComboBox* pAltitude;
  QCheckBox *ckGrade, *ckShowDesc;
  QComboBox *cbFrete, *cbICMS;
  QComboBox* cbResumo;
  QCheckBox *ckVplusA, *ckPrecos, *ckTotais;
  QSpinBox *sePrazo, *seValidade;
  QLineEdit *edOrcamentista, *DirectoryEdit1;
  QComboBox* cbRepresentante;
  QLabel* lbRepresentante;
  QLineEdit *edCbFone, *edCBEmail;
  QCheckBox* ckPendentes;
  QPushButton *btGravar, *btCancelar;
  QGroupBox *gbCliente, *gbPadroes, *gbBases, *gbImpressao, *gbPrazos, *gbPrograma, *gbCabecalho;

  // "Mostar coluna Descrição" applies to the item grid at once.
  std::function<void(bool)> AoMostrarDescricao;
  // The print options apply to the printing stage at once.
  std::function<void()> AoMudarImpressao;

 private:
  // Groups and boxes the program does not offer.
  void OcultarNaoOferecidos();

  Programa& p_;
  bool preenchido_ = false;
};

}  // namespace selecao::ui
