#pragma once
// The special-motor form (uselmotor): frequency, poles and power of a motor that
// the user imposes on an item.

#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <optional>

#include "engine/catalogo.h"
#include "engine/motor.h"

namespace selecao::ui {

class TfSelMotor : public QDialog {
  Q_OBJECT
 public:
  TfSelMotor(const TCatalogo& catalogo, QWidget* parent = nullptr);

  // Opens with the frequency index (1, 2), the poles (2..8) and the power of the
  // item's point; the choice after OK, nothing after "Cancelar".
  std::optional<EscolhaMotorEspecial> Escolher(int freqIdx, int polos, double cv);
  // The form set to a frequency index, poles and power, as Escolher opens it.
  void Preparar(int freqIdx, int polos, double cv);
  // The choice the form holds now.
  EscolhaMotorEspecial Escolha() const;

  QComboBox* cbFrequencia;
  QComboBox* cbPolos;
  QComboBox* cbCV;
  QLabel* lbAviso;
  QPushButton* btOK;
  QPushButton* btCancela;

 private:
  // The powers of the motor table for the chosen frequency and poles.
  void PreencherPotencias();

  const TCatalogo& cat_;
};

}  // namespace selecao::ui
