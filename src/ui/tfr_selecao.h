#pragma once
// The selection stage (fselecao): the model buttons, the candidate grid of the
// pressed model with its commands, and the performance chart of the current
// candidate. It works on the item of the current row of the item grid.

#include <QColor>
#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QWidget>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/fluxo_selecao.h"
#include "engine/melhores.h"
#include "selection/programa.h"

namespace selecao::ui {

class TfrDados;
class TfArranjos;
class TfSelMotor;
class TfrmToolTip;
class TfPrincipal;
class InteracaoSelecao;

// Alternate rows of the stage's grids.
inline const QColor kCorCreme{0xFF, 0xFB, 0xF0};

class TfrSelecao : public QWidget {
  Q_OBJECT
 public:
  TfrSelecao(Programa& p, TfrDados* dados, QWidget* parent = nullptr);
  ~TfrSelecao() override;

  // Distance box, row titles and model buttons; the grid reduced to its titles.
  void PrepararFrame();
  // A new or opened selection: no candidates, no chart, commands disabled.
  void ReiniciarFrame();
  // The grid shows candidates (or the fan of an item).
  bool ComResultado() const { return sgSel->columnCount() > 1; }
  // The fan of item `item` (state 5 or 10) as the grid's only column.
  void MostrarVentiladorItem(int item);
  // Blade filter of the HVB search: 0 every rotor, 1..3 one rotor.
  void FiltroPas(int indice);

  // Handlers.
  void btModeloClick(int numero);
  // The ranking of every model for the current item's duty; a row chosen there opens
  // its model's candidates with that candidate under the cursor.
  void btMelhoresClick();
  void btSelecionaClick();
  void btRendimentoClick();
  void btRotacaoClick();
  void btVoltarClick();
  void btMotorClick();
  void cbFreqChange(int indice);
  void cbLWAChange(int indice);
  void sgSelSelection(int coluna);
  void sgSelHeaderClick(int linha, int coluna);
  void imGrpClick();

  // A click on the chart: the chart page shows it enlarged.
  std::function<void()> AoClicarGrafico;

  ContextoSelecao& Engine();
  GraficoCurvas& Grafico() { return p_.Grafico; }
  bool GraficoMostrado() const { return graficoMostrado_; }
  // The chart of candidate c, `tamanho` pixels, with its operating point (and the
  // point at a new speed); its chart tables are computed again. Throws when they
  // or the catalogue data cannot be read.
  QImage ImagemGraficoCandidato(int c, const QSize& tamanho);
  // Text of cell (linha, coluna) of the candidate grid, line breaks as "\r\n".
  std::string Celula(int linha, int coluna) const;

  QWidget* fp;
  std::vector<QPushButton*> BotoesModelo;
  QPushButton* btMelhores;
  QWidget* pnSelecao;
  QTableWidget* sgSel;
  QPushButton* btSeleciona;
  QPushButton* btRendimento;
  QPushButton* btRotacao;
  QPushButton* btVoltar;
  QComboBox* cbLWA;
  QComboBox* cbFreq;
  QPushButton* btMotor;
  QPushButton* btExportar;
  QPushButton* btComparar;
  QLabel* Label1;  // the footnote under the chart: where the sound pressure is taken
  QWidget* pnGrp;
  QLabel* imGrp;
  QLabel* lbPos;
  QLabel* lbCliqueGrp;
  TfArranjos* fArranjos;
  TfSelMotor* fSelMotor;
  TfrmToolTip* frmToolTip;

 protected:
  bool eventFilter(QObject* objeto, QEvent* evento) override;
  void resizeEvent(QResizeEvent* evento) override;

 private:
  void CriarControles();
  void CriarBotoesModelo();
  void fpResize();
  void pnGrpResize();
  void btMouseEnter(QPushButton* b);
  void btMouseLeave();
  // Grid reduced to the title column, chart cleared, commands disabled.
  void LimparCandidatos();
  void HabilitarComandos(bool acoplamentoDireto);
  // One column per valid candidate, as after a model click.
  void MostrarCandidatos();
  void PreencherColuna(int c);
  void MostrarColuna(int c, const ColunaCandidato& col);
  void DefinirCelula(int linha, int coluna, const std::string& texto);
  int ItemAtual() const;
  int ColunaAtual() const;
  void DesenharGraficoCandidato(int c);
  void LimparGrafico();
  void LinhaDadosMudou(int linha);
  void AbrirLinhaMelhores(const LinhaMelhores& l);
  // "Comparar" of the ranking: rows `posicoes` of linhasMelhores_ for item `linha`.
  void CompararMelhores(int linha, const std::vector<int>& posicoes);
  void RecarregarCandidatoAtual();
  std::string ArquivoMelhores() const;
  // The candidates shown, under the selection's heading and the item's reference.
  void btExportarClick();
  // The candidates of the grid side by side, the current one ticked.
  void btCompararClick();

  Programa& p_;
  TfrDados* dados_;
  std::unique_ptr<InteracaoSelecao> ui_;
  std::unique_ptr<MotorSelecao> motor_;
  // The ranking searches on an engine state of its own, so that the grid's
  // candidates stay as they are when no row is chosen.
  std::unique_ptr<Selecionador> selMelhores_;
  std::vector<LinhaMelhores> linhasMelhores_;
  bool AtualizandoSel = false;
  bool graficoMostrado_ = false;
  int colunaGrafico_ = 0;
  int linhaBusca_ = 0;          // item whose candidates the grid shows
  bool mostrandoItem_ = false;  // the grid shows the fan of an item
  std::string designacao_;
};

// Puts the selection stage and the dialogs of the selection into the main window.
void InstalarEtapaSelecao(TfPrincipal& janela);

}  // namespace selecao::ui
