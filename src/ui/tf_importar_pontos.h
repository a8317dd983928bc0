#pragma once
// "Importar pontos": what was read from a CSV file of duty points, before the points
// go into the item grid. The points read, the rows refused with their reasons, and
// how the file was understood (separator, decimal mark, encoding).

#include <QDialog>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>

#include "selection/importacao_pontos.h"

namespace selecao::ui {

inline constexpr const char* kTituloImportarPontos = "Importar pontos";
inline constexpr const char* kFiltrosPontos = "CSV (*.csv *.txt);;Todos os arquivos (*)";

class TfImportarPontos : public QDialog {
  Q_OBJECT
 public:
  // `modoAltitude`: the selection's mode, which names the altitude column.
  TfImportarPontos(const ImportacaoPontos& leitura, const QString& arquivo, bool modoAltitude,
                   QWidget* parent = nullptr);

  QLabel* lbResumo;
  QTableWidget* sgPontos;  // line, reference, quantity and the duty of each point
  QListWidget* lbRecusadas;
  QPushButton* btAcrescentar;
  QPushButton* btCancelar;

 private:
  void PreencherPontos(const ImportacaoPontos& leitura, bool modoAltitude);
};

// The summary line: how many points, how many refused, and how the file was read.
std::string ResumoImportacao(const ImportacaoPontos& leitura);

}  // namespace selecao::ui
