#pragma once
// The ranking dialog of the selection stage ("Melhores"): the candidates of every
// model for the current item's duty, filtered and sorted by the column headers. The
// filters and the order are kept in a settings file of their own beside selecao.cnf.

#include <QCheckBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <functional>
#include <string>
#include <vector>

#include "engine/melhores.h"

namespace selecao::ui {

class TfMelhores : public QDialog {
  Q_OBJECT
 public:
  // `arquivoPreferencias`: the INI file of the filters; `distancia`: the text of the
  // observer distance of the sound column.
  TfMelhores(const std::vector<LinhaMelhores>& linhas, const std::vector<std::string>& familias,
             const std::string& arquivoPreferencias, const std::string& distancia,
             QWidget* parent = nullptr);

  // Position in the rows given of the row chosen; −1 when none was.
  int Escolhida() const { return escolhida_; }
  const std::vector<LinhaMelhores>& Linhas() const { return linhas_; }
  // Rows shown, top to bottom, as positions in the rows given.
  const std::vector<int>& Mostradas() const { return mostradas_; }
  const std::vector<ChaveOrdem>& Ordem() const { return ordem_; }
  // Positions in the rows given of the rows selected, top to bottom.
  std::vector<int> Selecionadas() const;

  // "Comparar" with up to three rows selected: the caller compares them (positions in
  // the rows given) while the ranking stays open.
  std::function<void(const std::vector<int>&)> Comparar;

  // A click on a column title: that column first (again: the other direction), the
  // previous first key second.
  void OrdenarPor(int coluna);

  std::vector<QCheckBox*> cbFamilias;
  QLineEdit* edLpAMax;
  QLineEdit* edRotacaoMax;
  QLineEdit* edRendimentoMin;
  QLineEdit* edVdMax;
  QTableWidget* sgMelhores;
  QLabel* lbTotal;
  QPushButton* btAbrir;
  QPushButton* btComparar;
  QPushButton* btFechar;

 private:
  void CriarControles(const std::vector<std::string>& familias, const std::string& distancia);
  QLineEdit* CampoLimite(const char* nome, const char* dica);
  void LerPreferencias();
  void GravarPreferencias() const;
  FiltroMelhores Filtro() const;
  void Atualizar();
  void MarcarOrdem();
  void btAbrirClick();
  void btCompararClick();
  void SelecaoMudou();

  const std::vector<LinhaMelhores>& linhas_;
  QString arquivo_;
  std::vector<ChaveOrdem> ordem_;
  std::vector<int> mostradas_;
  int escolhida_ = -1;
  bool lendo_ = false;
};

}  // namespace selecao::ui
