#pragma once
// The data-entry frame (fdados): the item grid in which duty points are typed,
// checked and validated, and in which the results of the selected fans appear.

#include <QCheckBox>
#include <QComboBox>
#include <QMenu>
#include <QTableWidget>
#include <QToolButton>
#include <QWidget>
#include <functional>
#include <memory>

#include "selection/grade_itens.h"
#include "selection/programa.h"

namespace selecao::ui {

class CelulasTabela;

class TfrDados : public QWidget {
  Q_OBJECT
 public:
  TfrDados(Programa& p, QWidget* parent = nullptr);
  ~TfrDados() override;

  // First-time set-up and reset: one empty row.
  void InicializarGrade();
  // Rows from items 1..n.
  void CarregarGrade(int n);
  bool ValidarGrade(bool exigirItens);
  // Accepts candidate `candidato` into item `item` (called by the selection frame).
  void MostrarResultado(int item, const TItem& candidato,
                        const std::function<void(TItem&)>& acessoriosIniciais = {});
  void AtualizarMotor(int item);
  void AtualizarBotoes(int linha);
  bool AdicionarLinha();
  void DuplicarLinha();
  void ExcluirLinha();
  // Column sets of the data stage and of the selection stage.
  void ColunasEntradaDados();
  void ColunasSelecao();
  // Title of column 10 and the box follow ModoAltitude.
  void MostrarModo();
  void ReescreverDutosSelecionados();
  void ColarAreaTransferencia();
  // The item grid to a spreadsheet, under the selection's heading.
  void ExportarItens();
  // "Importar pontos": a CSV file chosen, what was read shown, the good rows added.
  void ImportarPontos();
  // The same with the file given; false when nothing was added.
  bool ImportarPontosDe(const QString& arquivo);

  int LinhaAtual() const;  // grid row (1-based), 0 without rows
  int Linhas() const;      // grid rows including the title row
  void PosicionarCursor(int linha, int coluna);
  void DefinirPermitirAdicionar(bool permitir);
  bool PermitirAdicionar() const;
  void AplicarMostrarDescricao(bool mostrar);

  QTableWidget* sg;
  QToolButton* btAdiciona;
  QToolButton* btRemove;
  QToolButton* btFiltros;
  QToolButton* btExportar;
  QToolButton* btImportarPontos;
  QComboBox* ComboBox1;
  QCheckBox* ckAltitude;
  QMenu* pmDadosUsuario;
  QAction* mnuDadosUsuario;

  // "Tabela de filtros" and "Informar dados" open dialogs of other stages.
  std::function<void()> AoAbrirFiltros;
  std::function<void(int)> AoInformarDados;

 signals:
  // The current row's item can (or cannot) go to the datasheet and configuration.
  void BotoesItem(bool habilitar);
  // A row whose item has a fan was selected.
  void ItemComVentilador(int item);
  void FiltroPas(int indice);

 protected:
  bool eventFilter(QObject* objeto, QEvent* evento) override;

 private:
  friend class DelegadoGrade;
  void EditarCelula(int linha, int coluna, const QString& novo, const QString& antigo);
  void ckAltitudeClick(bool marcado);
  void LinhaMovida(int de, int para);

  Programa& p_;
  std::unique_ptr<CelulasTabela> celulas_;
  std::unique_ptr<GradeItens> grade_;
  int linhaTeclas_ = -1;  // row last seen by the key handler
};

}  // namespace selecao::ui
