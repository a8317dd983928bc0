#pragma once
// "Comparar": up to three candidates of the selection stage's grid side by side,
// every value the chart page lists (the system curve's crossings included), with
// the best of each comparable row marked.

#include <QDialog>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QListWidget>
#include <QTableWidget>
#include <functional>
#include <string>
#include <vector>

#include "registros/item.h"
#include "ui/tfr_grafico.h"

namespace selecao::ui {

inline constexpr const char* kTituloComparar = "Comparar candidatos";
inline constexpr int kMaximoComparados = 3;

// The yearly use the energy rows are priced at: hours of operation and tariff,
// kept in the ranking's settings file.
struct CustoEnergia {
  double Horas = 4000;   // h/year
  double Tarifa = 0.80;  // R$/kWh
};
// Energy rows after the value list: electrical input power, yearly energy, cost.
inline constexpr int kLinhasEnergiaComparacao = 3;

struct LinhaComparacao {
  std::string Rotulo;
  std::vector<std::string> Valores;  // one per candidate, in the order given
  int Melhor = -1;                   // index of the best value; −1 when not compared
};

// The rows of the comparison. `sistema[k]` holds the system-curve rows of candidate k
// (ValoresCurvaSistema, from its own chart tables); the energy rows come last.
std::vector<LinhaComparacao> CompararCandidatos(
    const std::vector<const TItem*>& candidatos,
    const std::vector<std::vector<LinhaValorGrafico>>& sistema, bool modoAltitude,
    const CustoEnergia& custo);

class TfComparar : public QDialog {
  Q_OBJECT
 public:
  struct Candidato {
    int Coluna;
    const TItem* Item;
  };
  // `sistema` gives the system-curve rows of the candidate of a grid column.
  using LinhasSistema = std::function<std::vector<LinhaValorGrafico>(int coluna)>;

  // `ajustes`: the settings file that keeps the hours and the tariff.
  TfComparar(std::vector<Candidato> candidatos, int marcado, LinhasSistema sistema,
             bool modoAltitude, QString ajustes, QWidget* parent = nullptr);

  QListWidget* lbCandidatos;  // ticked: compared (three at most)
  QTableWidget* sgComparar;
  QLabel* lbDica;
  QDoubleSpinBox* edHoras;   // hours of operation a year
  QDoubleSpinBox* edTarifa;  // R$/kWh

 private:
  void Marcado(QListWidgetItem* item);
  void Preencher();
  void GuardarCusto();

  std::vector<Candidato> candidatos_;
  LinhasSistema sistema_;
  bool modoAltitude_;
  QString ajustes_;
};

}  // namespace selecao::ui
