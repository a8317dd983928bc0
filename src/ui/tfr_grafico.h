#pragma once
// The chart page (fgrafico): the performance chart of the selection stage's current
// candidate enlarged, with the candidate's values on the left and its sound
// spectrum below them. A click on the chart goes back to the selection stage.

#include <QLabel>
#include <QTableWidget>
#include <QWidget>
#include <array>
#include <string>
#include <vector>

#include "engine/grafico_tabelas.h"
#include "registros/item.h"

namespace selecao::ui {

class TfPrincipal;
class TfrSelecao;

inline constexpr const char* kDicaDiminuirGrafico = "Clique no gráfico para diminuir";
// Rows of the value list: the model designation, then the quantities 1..23.
inline constexpr int kLinhasValoresGrafico = 24;
inline constexpr int kColunasEspectro = 10;
// Below them: a heading and one row per resistance of the system curve.
inline constexpr int kLinhasSistemaGrafico = 5;
inline constexpr int kLinhasListaGrafico = kLinhasValoresGrafico + kLinhasSistemaGrafico;

struct LinhaValorGrafico {
  std::string Rotulo;
  std::string Valor;
};
using ValoresGrafico = std::array<LinhaValorGrafico, kLinhasValoresGrafico>;
// Row 0 the headings; rows 1 and 2 the charted points (row 2 empty without a new speed).
using EspectroGrafico = std::array<std::array<std::string, kColunasEspectro>, 3>;

// The value list of a candidate: its duty point (Ponto1), and after a slash the
// point at the new speed when it runs at one.
ValoresGrafico ValoresCandidatoGrafico(const TItem& cand, bool modoAltitude);
// Where the charted point's speed curve meets the system curve at 80, 90, 110 and
// 120 % of the system's resistance: "flow / pressure / power", "—" where they do not
// meet on the chart. `tabelas` are the candidate's chart tables.
std::vector<LinhaValorGrafico> ValoresCurvaSistema(const TItem& cand,
                                                   const TabelasGrafico& tabelas);
// The octave bands, total and A-weighted sound power of the same points.
EspectroGrafico EspectroCandidatoGrafico(const TItem& cand);

class TfrGrafico : public QWidget {
  Q_OBJECT
 public:
  TfrGrafico(TfPrincipal& janela, TfrSelecao& selecao, QWidget* parent = nullptr);

  // Fills the lists and draws the chart of the candidate that is current in the
  // selection stage; nothing while that stage shows no chart.
  void Panel1Paint();
  // Back to the selection stage.
  void imClick();

  QWidget* Panel1;
  QTableWidget* vle;
  QTableWidget* sgNR;
  QLabel* Label2;
  QLabel* im;

 protected:
  bool eventFilter(QObject* objeto, QEvent* evento) override;

 private:
  void CriarControles();
  // Current candidate column of the selection stage, 0 when none is charted.
  int CandidatoAtual() const;
  void PreencherValores(const TItem& cand);
  void PreencherEspectro(const TItem& cand);
  void PreencherCurvaSistema(const TItem& cand);
  void DesenharGrafico(int c);
  void DesligarLinhasIso();

  TfPrincipal& janela_;
  TfrSelecao& selecao_;
};

// Puts the chart page and the datasheet command into the main window; the
// selection stage's chart click leads to the page.
void InstalarEtapaGrafico(TfPrincipal& janela);

}  // namespace selecao::ui
