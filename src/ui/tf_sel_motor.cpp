#include "ui/tf_sel_motor.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "engine/formatacao.h"
#include "engine/textos.h"
#include "ui/interacao_qt.h"

namespace selecao::ui {

TfSelMotor::TfSelMotor(const TCatalogo& catalogo, QWidget* parent)
    : QDialog(parent), cat_(catalogo) {
  setObjectName("fSelMotor");
  setWindowTitle("Seleção de motor especial");
  setModal(true);
  auto* l = new QVBoxLayout(this);
  auto* f = new QFormLayout;
  cbFrequencia = new QComboBox(this);
  cbFrequencia->setObjectName("cbFrequencia");
  cbFrequencia->addItems({"50", "60"});
  cbFrequencia->setCurrentIndex(1);
  cbPolos = new QComboBox(this);
  cbPolos->setObjectName("cbPolos");
  cbPolos->addItems({"2", "4", "6", "8"});
  cbPolos->setCurrentIndex(2);
  cbCV = new QComboBox(this);
  cbCV->setObjectName("cbCV");
  f->addRow("Frequência (Hz)", cbFrequencia);
  f->addRow("Polos", cbPolos);
  f->addRow("Potência (CV)", cbCV);
  l->addLayout(f);
  lbAviso = new QLabel(TextoTela("Atenção: A possibilidade de utilização do motor\r\n"
                                 "selecionado dependerá da área técnica da BRISATECH.\r\n"
                                 "Selecione os itens na sequência (frequência, polos e potência)"),
                       this);
  lbAviso->setObjectName("lbAviso");
  l->addWidget(lbAviso);
  auto* b = new QHBoxLayout;
  btOK = new QPushButton("OK", this);
  btOK->setObjectName("btOK");
  btOK->setDefault(true);
  btCancela = new QPushButton("Cancelar", this);
  btCancela->setObjectName("btCancela");
  b->addStretch(1);
  b->addWidget(btOK);
  b->addWidget(btCancela);
  l->addLayout(b);
  connect(btOK, &QPushButton::clicked, this, &QDialog::accept);
  connect(btCancela, &QPushButton::clicked, this, &QDialog::reject);
  connect(cbFrequencia, &QComboBox::currentIndexChanged, this, [this] { PreencherPotencias(); });
  connect(cbPolos, &QComboBox::currentIndexChanged, this, [this] { PreencherPotencias(); });
  PreencherPotencias();
}

void TfSelMotor::PreencherPotencias() {
  cbCV->clear();
  for (const std::string& t :
       PotenciasMotorEspecial(cat_, cbFrequencia->currentIndex() + 1, cbPolos->currentIndex() + 1))
    cbCV->addItem(QString::fromStdString(t));
  cbCV->setCurrentIndex(cbCV->count() > 0 ? 0 : -1);
}

void TfSelMotor::Preparar(int freqIdx, int polos, double cv) {
  if (freqIdx == 1 || freqIdx == 2) cbFrequencia->setCurrentIndex(freqIdx - 1);
  if (polos >= 2 && polos <= 8) cbPolos->setCurrentIndex(polos / 2 - 1);
  PreencherPotencias();
  const int i = cbCV->findText(QString::fromStdString(TextoNumero(static_cast<float>(cv))));
  if (i >= 0) cbCV->setCurrentIndex(i);
}

EscolhaMotorEspecial TfSelMotor::Escolha() const {
  EscolhaMotorEspecial e{};
  e.FreqIdx = cbFrequencia->currentIndex() + 1;
  e.Polos = 2 * cbPolos->currentIndex() + 2;
  e.CV = LerNumero(cbCV->currentText().toStdString()).value_or(0);
  return e;
}

std::optional<EscolhaMotorEspecial> TfSelMotor::Escolher(int freqIdx, int polos, double cv) {
  Preparar(freqIdx, polos, cv);
  if (exec() != QDialog::Accepted || cbCV->currentIndex() < 0) return std::nullopt;
  return Escolha();
}

}  // namespace selecao::ui
