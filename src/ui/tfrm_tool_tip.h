#pragma once
// The model hint window (utooltip): a borderless white window with a bold title
// and the picture of the model, shown while the mouse is over a model button.

#include <QLabel>
#include <QWidget>

namespace selecao::ui {

class TfrmToolTip : public QWidget {
  Q_OBJECT
 public:
  explicit TfrmToolTip(QWidget* parent = nullptr);
  // Title and picture (a missing file shows no picture), then shown at `posicao`
  // (global coordinates).
  void Mostrar(const QString& titulo, const QString& figura, const QPoint& posicao);

  QLabel* lbTitulo;
  QLabel* imModelo;
};

}  // namespace selecao::ui
