#pragma once
// The print stage (fimpressao): the print options, the preview of the proposal
// and "Imprimir", which writes and opens "proposta.pdf" in the proposal's folder.

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QWidget>
#include <functional>

#include "documents/proposta_pdf.h"
#include "selection/programa.h"

namespace selecao::ui {

class TfPrincipal;

inline constexpr const char* kSelecaoFechada = "Seleção fechada. Não pode ser alterada.";

class TfrImpressao : public QWidget {
  Q_OBJECT
 public:
  explicit TfrImpressao(Programa& p, QWidget* parent = nullptr);

  // Clears and disables the price, accessory, total and motor boxes, the factors
  // and "Editar"; prices, accessories and the grand total are off again.
  void ReiniciarOpcoesImpressao();
  // Draws the preview of the open selection with the current options.
  void DesenharVisualizacao();

  // Handlers.
  void ckPrecosChange();
  void ckVplusAChange();
  void ckTotaisChange(QCheckBox* caixa);
  void ckMotoresChange();
  void cbFormaChange(int indice);
  void btEditarClick();
  void btImprimeClick();

  // The item value table ("Alteração de valores") on items primeiro..ultimo; true
  // when a value changed. The main window sets it.
  std::function<bool(int primeiro, int ultimo)> EditarValores;
  // Tests switch the PDF viewer off.
  bool AbrirAoGravar = true;

  Programa& Prog() { return p_; }
  const OpcoesProposta& Opcoes() const { return opcoes_; }
  bool OpcaoTotalGeral = false;
  bool OpcaoSemTotais = false;
  bool OpcaoMotores = false;

  QCheckBox *ckPrecos, *ckVplusA, *ckTotais, *ckSTotais, *ckMotores;
  QLabel* lbFatores;
  QComboBox *cbFatores, *cbForma;
  QPushButton *btEditar, *btImprime;
  QScrollArea* scVisualizacao;
  QLabel* imVisualizacao;

 private:
  Programa& p_;
  OpcoesProposta opcoes_;
  bool preenchendo_ = false;
  int resumoAplicado_ = -1;

  void CriarControles();
  // The print form follows the preference whenever the preference changed.
  void AplicarPreferencias();
  bool SelecaoFechada() const;
};

// Puts the print stage on its page of the main window and answers "Proposta".
void InstalarEtapaImpressao(TfPrincipal& janela);

}  // namespace selecao::ui
