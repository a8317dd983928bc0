#include "ui/tfrm_tool_tip.h"

#include <QPixmap>
#include <QVBoxLayout>

namespace selecao::ui {

TfrmToolTip::TfrmToolTip(QWidget* parent) : QWidget(parent, Qt::ToolTip | Qt::FramelessWindowHint) {
  setObjectName("frmToolTip");
  setFixedSize(302, 121);
  setAttribute(Qt::WA_ShowWithoutActivating);
  setAutoFillBackground(true);
  setStyleSheet("QWidget#frmToolTip { background: white; border: 1px solid #909090; }");
  auto* l = new QVBoxLayout(this);
  l->setContentsMargins(4, 4, 4, 4);
  l->setSpacing(2);
  lbTitulo = new QLabel(this);
  lbTitulo->setObjectName("lbTitulo");
  lbTitulo->setAlignment(Qt::AlignCenter);
  lbTitulo->setWordWrap(true);
  QFont f = lbTitulo->font();
  f.setBold(true);
  lbTitulo->setFont(f);
  imModelo = new QLabel(this);
  imModelo->setObjectName("imModelo");
  imModelo->setAlignment(Qt::AlignCenter);
  l->addWidget(lbTitulo);
  l->addWidget(imModelo, 1);
}

void TfrmToolTip::Mostrar(const QString& titulo, const QString& figura, const QPoint& posicao) {
  lbTitulo->setText(titulo);
  const QPixmap p(figura);
  imModelo->setPixmap(p.isNull() ? QPixmap()
                                 : p.scaled(80, 80, Qt::KeepAspectRatio, Qt::SmoothTransformation));
  move(posicao);
  show();
  raise();
}

}  // namespace selecao::ui
