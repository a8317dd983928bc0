#pragma once
// The catalogue stage (fcatalogo): any catalogue model and size without a duty
// point, shown as a catalogue sheet (the maker's picture, title and chart) beside
// the model picture and the outlet dimensions. A click on the sheet writes it as a
// one-page PDF.

#include <QComboBox>
#include <QLabel>
#include <QScrollArea>
#include <QTabWidget>
#include <QTableWidget>
#include <QWidget>
#include <string>
#include <vector>

#include "documents/catalogo_pdf.h"
#include "selection/programa.h"

namespace selecao::ui {

class TfrDados;
class TfPrincipal;

class TfrCatalogo : public QWidget {
  Q_OBJECT
 public:
  TfrCatalogo(Programa& p, TfrDados* dados, QWidget* parent = nullptr);

  // One grid row per catalogue model; the density panel hidden.
  void PreencherCatalogo();
  // The "Catálogo" command: the model and size of the fan of the current item, when
  // it has one.
  void SincronizarCatalogo();

  // Handlers.
  void sgClick();
  void cbDiametroChange();
  void cbPasChange();
  void cbRotacaoChange();
  void sbResize();
  void imClick();

  const FolhaCatalogo& Folha() const { return folha_; }
  bool CatalogoDesenhado() const { return catalogoDesenhado_; }
  // The PDF of the last click on the sheet (empty before).
  const std::string& UltimoPdf() const { return ultimoPdf_; }
  // Tests switch the viewer off.
  bool AbrirAoGravar = true;

  QLabel* StaticText1;
  QTableWidget* sg;
  QComboBox* cbDiametro;
  QWidget* pnRotacao;
  QComboBox* cbRotacao;
  QComboBox* cbPas;
  QWidget* pnDensidade;
  QComboBox* cbDensidade;
  QLabel* imr;
  QLabel *lbD, *lbAD, *lbAB, *lbAAB;
  QTabWidget* PageControl1;
  QWidget* TabSheet1;
  QWidget* TabSheet2;
  QScrollArea* sb;
  QLabel* im;

 protected:
  bool eventFilter(QObject* objeto, QEvent* evento) override;

 private:
  void CriarControles();
  QWidget* CriarPainelEscolha();
  QWidget* CriarPainelFolha();
  void ModeloCatalogoEscolhido();
  // The sheet of the chosen size; false when it cannot be drawn.
  bool AtualizarCatalogoFrame();
  void MostrarDimensoes();
  void RedesenharCatalogo();
  // Chooses the model of grid row `linha` (0-based) and the first size.
  void EscolherLinha(int linha);

  Programa& p_;
  TfrDados* dados_;
  FolhaCatalogo folha_;
  std::vector<TamanhoCatalogo> tamanhos_;  // the size of each cbDiametro entry
  bool catalogoDesenhado_ = false;
  bool atualizando_ = false;  // controls being filled: their change handlers do nothing
  std::string ultimoPdf_;
};

// Puts the catalogue stage on its page of the main window.
void InstalarEtapaCatalogo(TfPrincipal& janela);

}  // namespace selecao::ui
