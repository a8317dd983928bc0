#include "ui/tfrm_revisao.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QVBoxLayout>

namespace selecao::ui {

TfrmRevisao::TfrmRevisao(QWidget* parent) : QDialog(parent) {
  setObjectName("frmRevisao");
  setWindowTitle("Histórico");
  resize(420, 300);
  ckRevisao = new QCheckBox(this);
  ckRevisao->setObjectName("ckRevisao");
  Memo1 = new QPlainTextEdit(this);
  Memo1->setObjectName("Memo1");
  grupoMotivos = new QGroupBox(this);
  auto* lg = new QVBoxLayout(grupoMotivos);
  for (const char* m : {"Preço", "Prazo", "Fidelidade", "Outros"})
    lg->addWidget(new QCheckBox(QString::fromUtf8(m), grupoMotivos));
  grupoMotivos->setVisible(false);
  auto* botoes = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  auto* l = new QVBoxLayout(this);
  l->addWidget(ckRevisao);
  l->addWidget(new QLabel("Informações", this));
  l->addWidget(Memo1, 1);
  l->addWidget(grupoMotivos);
  l->addWidget(botoes);
  connect(botoes, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(botoes, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

bool TfrmRevisao::Mostrar(DadosRevisao& dados) {
  ckRevisao->setText(QString::fromStdString(dados.TextoCaixa));
  ckRevisao->setChecked(dados.ParaRevisao);
  Memo1->setPlainText(QString::fromStdString(dados.Informacoes));
  if (exec() != QDialog::Accepted) return false;
  dados.ParaRevisao = ckRevisao->isChecked();
  dados.Informacoes = Memo1->toPlainText().toStdString();
  return true;
}

}  // namespace selecao::ui
