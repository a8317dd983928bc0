#pragma once
// "Comparar": up to three candidates of a model's grid, or of rows of the ranking,
// side by side: every value the chart page lists (the system curve's crossings
// included), with the best of each comparable row marked, and one chart of their
// curves at their operating speeds with the system curves; printed to PDF on request.

#include <QDialog>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "documents/comparacao_pdf.h"
#include "registros/item.h"
#include "selection/programa.h"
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

// The rows of the comparison: the value list with units, the model row naming the
// size. `sistema[k]` holds the system-curve rows of candidate k (ValoresCurvaSistema,
// from its own chart tables); the energy rows come last.
std::vector<LinhaComparacao> CompararCandidatos(
    const std::vector<const TItem*>& candidatos,
    const std::vector<std::vector<LinhaValorGrafico>>& sistema, bool modoAltitude,
    const CustoEnergia& custo);

// What a candidate's own chart tables give the comparison: its crossings with the
// system curve and its curve at the operating speed.
struct SistemaCandidato {
  std::vector<LinhaValorGrafico> Linhas;
  CaracteristicaRotacao Curva;
};
// The chart's entry of a candidate: its name, curve and charted operating point.
CurvaComparada CurvaDoCandidato(const TItem& candidato, const CaracteristicaRotacao& curva);

class TfComparar : public QDialog {
  Q_OBJECT
 public:
  struct Candidato {
    int Coluna;  // its grid column, or its place among the ranking's rows compared
    const TItem* Item;
  };
  // `sistema` gives what the chart tables of the candidate of a grid column give.
  using LinhasSistema = std::function<SistemaCandidato(int coluna)>;

  // The candidates of item `item` of the open selection, those of the columns
  // `marcadas` ticked; `ajustes`: the settings file that keeps the hours and the tariff.
  TfComparar(Programa& p, int item, std::vector<Candidato> candidatos,
             const std::vector<int>& marcadas, LinhasSistema sistema, QString ajustes,
             QWidget* parent = nullptr);

  QListWidget* lbCandidatos;  // ticked: compared (three at most)
  QTableWidget* sgComparar;
  QLabel* lbDica;
  QDoubleSpinBox* edHoras;   // hours of operation a year
  QDoubleSpinBox* edTarifa;  // R$/kWh
  QLabel* imGrafico;         // the curves of the ticked candidates
  QPushButton* btImprimir;
  // Tests switch the PDF viewer off.
  bool AbrirAoGravar = true;

  // The rows and the chart's curves of the ticked candidates, as shown.
  const std::vector<LinhaComparacao>& Linhas() const { return linhas_; }
  const std::vector<CurvaComparada>& Curvas() const { return curvas_; }

 protected:
  void resizeEvent(QResizeEvent* e) override;

 private:
  void Marcado(QListWidgetItem* item);
  void Preencher();
  void PreencherTabela();
  void DesenharGrafico();
  void GuardarCusto();
  void btImprimirClick();
  // A candidate's chart tables are read once, when first ticked.
  const SistemaCandidato& Sistema(std::size_t i);

  Programa& p_;
  int item_;
  std::vector<Candidato> candidatos_;
  LinhasSistema sistema_;
  std::vector<std::optional<SistemaCandidato>> lidos_;
  QString ajustes_;
  std::vector<LinhaComparacao> linhas_;
  std::vector<CurvaComparada> curvas_;
};

}  // namespace selecao::ui
