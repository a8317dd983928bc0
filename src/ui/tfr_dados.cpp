#include "ui/tfr_dados.h"

#include <QApplication>
#include <QClipboard>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QStyledItemDelegate>
#include <QVBoxLayout>

#include "registros/erros.h"
#include "selection/gravacao_segura.h"
#include "selection/importacao_pontos.h"
#include "selection/planilhas_selecao.h"
#include "ui/exportacao_planilha.h"
#include "ui/interacao_qt.h"
#include "ui/tf_importar_pontos.h"

namespace selecao::ui {

// The grid's cells seen by the rules: grid row r is table row r - 1 (the title
// row is the header); grid column c is table column c.
class CelulasTabela : public CelulasGrade {
 public:
  CelulasTabela(QTableWidget* t, TSelecao& s) : t_(t), s_(s) {}

  int Linhas() const override { return t_->rowCount() + 1; }
  std::string Celula(int linha, int coluna) const override {
    const QTableWidgetItem* it = t_->item(linha - 1, coluna);
    return it ? it->text().toStdString() : std::string();
  }
  void DefinirCelula(int linha, int coluna, const std::string& texto) override {
    if (linha < 1 || linha > t_->rowCount()) return;
    Item(linha - 1, coluna)->setText(QString::fromStdString(texto));
  }
  void InserirLinha(int linha) override {
    t_->insertRow(linha - 1);
    for (int c = 0; c < kNumColunasGrade; ++c) Item(linha - 1, c);
  }
  void RemoverLinha(int linha) override { t_->removeRow(linha - 1); }
  void PosicionarCursor(int linha, int coluna) override {
    if (linha < 1 || linha > t_->rowCount()) return;
    if (coluna < 0) coluna = t_->currentColumn() > 0 ? t_->currentColumn() : kColVazao;
    t_->setCurrentCell(linha - 1, coluna);
  }
  void RedesenharLinha(int linha) override {
    if (linha < 1 || linha > t_->rowCount() || linha >= s_.Alocados()) return;
    const std::uint32_t cor = CorEstado(s_.Item(linha));
    Item(linha - 1, kColMarcador)->setBackground(QColor::fromRgb(cor));
  }

 private:
  QTableWidgetItem* Item(int linhaTabela, int coluna) {
    QTableWidgetItem* it = t_->item(linhaTabela, coluna);
    if (!it) {
      it = new QTableWidgetItem;
      const auto& def = ColunasGrade()[coluna];
      it->setTextAlignment(
          Qt::AlignVCenter |
          (def.Alinhamento == AlinhamentoColuna::Centro ? Qt::AlignHCenter : Qt::AlignLeft));
      if (coluna == kColMarcador || coluna == kColOculta || ColunaResultado(coluna))
        it->setFlags(it->flags() & ~Qt::ItemIsEditable);
      t_->setItem(linhaTabela, coluna, it);
    }
    return it;
  }

  QTableWidget* t_;
  TSelecao& s_;
};

// Edits go through the rules before they reach the cell; Enter acts as Tab.
class DelegadoGrade : public QStyledItemDelegate {
 public:
  explicit DelegadoGrade(TfrDados* frame) : QStyledItemDelegate(frame), frame_(frame) {}

  void setModelData(QWidget* editor, QAbstractItemModel* model,
                    const QModelIndex& index) const override {
    auto* linha = qobject_cast<QLineEdit*>(editor);
    if (!linha) return QStyledItemDelegate::setModelData(editor, model, index);
    const QString antigo = index.data().toString();
    frame_->EditarCelula(index.row() + 1, index.column(), linha->text(), antigo);
  }

 protected:
  bool eventFilter(QObject* objeto, QEvent* evento) override {
    if (evento->type() == QEvent::KeyPress) {
      auto* tecla = static_cast<QKeyEvent*>(evento);
      const int k = tecla->key();
      if (k == Qt::Key_Tab || k == Qt::Key_Return || k == Qt::Key_Enter) {
        auto* editor = qobject_cast<QWidget*>(objeto);
        emit const_cast<DelegadoGrade*>(this)->commitData(editor);
        emit const_cast<DelegadoGrade*>(this)->closeEditor(editor, QAbstractItemDelegate::NoHint);
        QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
        QApplication::sendEvent(frame_->sg, &tab);
        return true;
      }
    }
    return QStyledItemDelegate::eventFilter(objeto, evento);
  }

 private:
  TfrDados* frame_;
};

namespace {

QToolButton* Botao(const QString& texto, const QString& dica, QWidget* pai) {
  auto* b = new QToolButton(pai);
  b->setText(texto);
  b->setToolTip(dica);
  b->setAutoRaise(false);
  b->setMinimumSize(28, 26);
  return b;
}

}  // namespace

TfrDados::TfrDados(Programa& p, QWidget* parent) : QWidget(parent), p_(p) {
  setObjectName("fdados");
  sg = new QTableWidget(0, kNumColunasGrade, this);
  sg->setObjectName("sg");
  sg->setToolTip("Pressione F5 para calcular");
  sg->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                      QAbstractItemView::AnyKeyPressed);
  sg->setSelectionMode(QAbstractItemView::SingleSelection);
  sg->setItemDelegate(new DelegadoGrade(this));
  sg->verticalHeader()->setDefaultSectionSize(22);
  sg->verticalHeader()->setSectionsMovable(true);
  sg->verticalHeader()->setMinimumWidth(30);
  sg->horizontalHeader()->setMinimumHeight(38);
  sg->horizontalHeader()->setDefaultAlignment(Qt::AlignCenter);
  sg->setAlternatingRowColors(false);
  sg->installEventFilter(this);
  const auto& colunas = ColunasGrade();
  for (int c = 0; c < kNumColunasGrade; ++c) {
    auto* titulo = new QTableWidgetItem(TextoTela(colunas[c].Titulo));
    sg->setHorizontalHeaderItem(c, titulo);
    sg->setColumnWidth(c, colunas[c].Largura);
  }
  sg->setColumnHidden(0, true);  // the row numbers are the vertical header
  sg->setColumnHidden(kColOculta, true);
  celulas_ = std::make_unique<CelulasTabela>(sg, p_.Selecao);
  grade_ = std::make_unique<GradeItens>(p_.Selecao, *celulas_, p_.Ui);

  btAdiciona = Botao("+", "Duplicar linha atual", this);
  btAdiciona->setObjectName("btAdiciona");
  btRemove = Botao("−", "Excluir linha atual", this);
  btRemove->setObjectName("btRemove");
  btFiltros = Botao("Filtros", "Tabela de filtros", this);
  btFiltros->setObjectName("btFiltros");
  btExportar = Botao("Exportar", "Exporta os itens para uma planilha", this);
  btExportar->setObjectName("btExportar");
  btImportarPontos = Botao("Importar pontos", "Acrescenta pontos de um arquivo CSV", this);
  btImportarPontos->setObjectName("btImportarPontos");
  ComboBox1 = new QComboBox(this);
  ComboBox1->addItems({"0 todos", "6 pás", "9 pás", "12 pás"});
  ComboBox1->setVisible(false);
  ckAltitude = new QCheckBox("Pressão barométrica (mmHg)   ", this);
  ckAltitude->setObjectName("ckAltitude");

  pmDadosUsuario = new QMenu(this);
  mnuDadosUsuario = pmDadosUsuario->addAction("Informar dados");
  sg->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(sg, &QWidget::customContextMenuRequested, this, [this](const QPoint& pos) {
    if (pmDadosUsuario) pmDadosUsuario->exec(sg->viewport()->mapToGlobal(pos));
  });
  connect(mnuDadosUsuario, &QAction::triggered, this, [this] {
    if (AoInformarDados) AoInformarDados(LinhaAtual());
  });

  auto* painel = new QHBoxLayout;
  painel->setContentsMargins(4, 2, 4, 2);
  painel->addWidget(btAdiciona);
  painel->addWidget(btRemove);
  painel->addSpacing(12);
  painel->addWidget(btFiltros);
  painel->addWidget(ComboBox1);
  painel->addSpacing(12);
  painel->addWidget(btImportarPontos);
  painel->addWidget(btExportar);
  painel->addStretch(1);
  painel->addWidget(ckAltitude);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(2);
  layout->addWidget(sg, 1);
  layout->addLayout(painel);

  connect(btAdiciona, &QToolButton::clicked, this, &TfrDados::DuplicarLinha);
  connect(btRemove, &QToolButton::clicked, this, &TfrDados::ExcluirLinha);
  connect(btFiltros, &QToolButton::clicked, this, [this] {
    if (AoAbrirFiltros) AoAbrirFiltros();
  });
  connect(btExportar, &QToolButton::clicked, this, &TfrDados::ExportarItens);
  connect(btImportarPontos, &QToolButton::clicked, this, &TfrDados::ImportarPontos);
  connect(ComboBox1, &QComboBox::currentIndexChanged, this, &TfrDados::FiltroPas);
  connect(ckAltitude, &QCheckBox::clicked, this, &TfrDados::ckAltitudeClick);
  connect(sg, &QTableWidget::currentCellChanged, this,
          [this](int linha, int, int, int) { AtualizarBotoes(linha + 1); });
  connect(sg, &QTableWidget::cellClicked, this,
          [this](int linha, int) { AtualizarBotoes(linha + 1); });
  connect(sg->verticalHeader(), &QHeaderView::sectionMoved, this,
          [this](int, int de, int para) { LinhaMovida(de + 1, para + 1); });
}

TfrDados::~TfrDados() = default;

void TfrDados::InicializarGrade() {
  linhaTeclas_ = -1;
  grade_->InicializarGrade();
  MostrarModo();
  ColunasEntradaDados();
}

void TfrDados::CarregarGrade(int n) { grade_->CarregarGrade(n); }

bool TfrDados::ValidarGrade(bool exigirItens) { return grade_->ValidarGrade(exigirItens); }

void TfrDados::MostrarResultado(int item, const TItem& candidato,
                                const std::function<void(TItem&)>& acessoriosIniciais) {
  grade_->MostrarResultado(item, candidato, p_.Catalogo.Diversos.LimiteCarcaca, acessoriosIniciais);
  AtualizarBotoes(LinhaAtual());
}

void TfrDados::AtualizarMotor(int item) { grade_->AtualizarMotor(item); }

void TfrDados::AtualizarBotoes(int linha) {
  const TSelecao& s = p_.Selecao;
  bool comVentilador = false;
  bool selecionado = false;
  if (linha >= 1 && linha < Linhas() && linha < s.Alocados()) {
    const auto estado = s.Item(linha).Estado;
    selecionado = estado == kItemSelecionado;
    comVentilador = selecionado || estado == kItemValoresEditados;
  }
  mnuDadosUsuario->setEnabled(selecionado);
  emit BotoesItem(comVentilador);
  if (comVentilador) emit ItemComVentilador(linha);
}

bool TfrDados::AdicionarLinha() {
  if (p_.Selecao.Carregando) return false;
  const bool ok = grade_->AdicionarLinha(LinhaAtual());
  if (ok) sg->scrollToBottom();
  return ok;
}

void TfrDados::DuplicarLinha() {
  const int r = LinhaAtual();
  if (r < 1 || sg->currentRow() < 0) {
    p_.Ui.Erro(kMensagemSelecioneItem);
    return;
  }
  grade_->DuplicarLinha(r, sg->currentColumn() > 0 ? sg->currentColumn() : kColVazao);
}

void TfrDados::ExcluirLinha() {
  const int r = LinhaAtual();
  if (r < 1 || sg->currentRow() < 0) {
    p_.Ui.Erro(kMensagemSelecioneItem);
    return;
  }
  grade_->ExcluirLinha(r);
  AtualizarBotoes(LinhaAtual());
}

void TfrDados::ColunasEntradaDados() {
  for (int c = kColVelocidade; c <= kColRuido; ++c) sg->setColumnHidden(c, true);
  sg->setColumnHidden(kColModelo, true);
  sg->setColumnWidth(kColRef, ColunasGrade()[kColRef].Largura);
  sg->setColumnHidden(kColDescricao, !p_.MostrarDescricaoGrade);
  sg->setSelectionBehavior(QAbstractItemView::SelectItems);
  sg->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                      QAbstractItemView::AnyKeyPressed);
}

void TfrDados::ColunasSelecao() {
  for (int c = kColVelocidade; c <= kColRuido; ++c) sg->setColumnHidden(c, false);
  sg->setColumnHidden(kColModelo, false);
  sg->setColumnWidth(kColRef, 60);
  sg->setColumnHidden(kColDescricao, true);
  sg->setSelectionBehavior(QAbstractItemView::SelectRows);
  sg->setEditTriggers(QAbstractItemView::NoEditTriggers);
}

void TfrDados::AplicarMostrarDescricao(bool mostrar) {
  p_.MostrarDescricaoGrade = mostrar;
  if (sg->editTriggers() != QAbstractItemView::NoEditTriggers)
    sg->setColumnHidden(kColDescricao, !mostrar);
}

void TfrDados::MostrarModo() {
  sg->horizontalHeaderItem(kColAltitude)
      ->setText(TextoTela(TituloColunaAltitude(p_.Selecao.ModoAltitude)));
  const bool antes = p_.Selecao.Atualizando;
  p_.Selecao.Atualizando = true;
  ckAltitude->setChecked(!p_.Selecao.ModoAltitude);
  p_.Selecao.Atualizando = antes;
}

void TfrDados::ReescreverDutosSelecionados() { grade_->ReescreverDutosSelecionados(); }

void TfrDados::ckAltitudeClick(bool marcado) {
  if (p_.Selecao.Atualizando) return;
  grade_->AlternarModo(!marcado);
  MostrarModo();
}

void TfrDados::EditarCelula(int linha, int coluna, const QString& novo, const QString& antigo) {
  grade_->EditarCelula(linha, coluna, novo.toStdString(), antigo.toStdString());
  AtualizarBotoes(linha);
}

void TfrDados::LinhaMovida(int de, int para) {
  // The header moved only its section: undo that and move the row itself.
  QHeaderView* h = sg->verticalHeader();
  const QSignalBlocker bloqueio(h);
  h->moveSection(para - 1, de - 1);
  grade_->MoverLinha(de, para);
  PosicionarCursor(para, -1);
}

void TfrDados::ColarAreaTransferencia() {
  const QString texto = QApplication::clipboard()->text();
  if (texto.isEmpty()) return;
  int linha = std::max(LinhaAtual(), 1);
  const int coluna0 = std::max(sg->currentColumn(), static_cast<int>(kColRef));
  QStringList linhas = texto.split('\n');
  while (!linhas.isEmpty() && linhas.last().trimmed().isEmpty()) linhas.removeLast();
  for (const QString& l : linhas) {
    if (linha >= Linhas() && !grade_->AdicionarLinha(linha - 1)) break;
    const QStringList campos = QString(l).remove('\r').split('\t');
    int coluna = coluna0;
    for (const QString& campo : campos) {
      while (coluna < kNumColunasGrade && (sg->isColumnHidden(coluna) || ColunaResultado(coluna)))
        ++coluna;
      if (coluna > kColDensidade) break;
      EditarCelula(linha, coluna, campo, QString::fromStdString(celulas_->Celula(linha, coluna)));
      ++coluna;
    }
    ++linha;
  }
}

void TfrDados::ExportarItens() {
  // The items hold their duty once the grid is validated, as for the selection stage.
  if (!ValidarGrade(true)) return;
  p_.Selecao.DefinirNumItens(Linhas() - 1);
  ExportarPlanilha(this, p_.Ui, {TabelaItens(p_.Selecao)}, "itens.xlsx");
}

void TfrDados::ImportarPontos() {
  if (!grade_->PermitirAdicionar) return;
  QFileDialog d(this, QString::fromUtf8(kTituloImportarPontos), QString(),
                QString::fromUtf8(kFiltrosPontos));
  d.setObjectName("dlgImportarPontos");
  d.setOption(QFileDialog::DontUseNativeDialog);
  d.setFileMode(QFileDialog::ExistingFile);
  if (d.exec() != QDialog::Accepted || d.selectedFiles().isEmpty()) return;
  ImportarPontosDe(d.selectedFiles().front());
}

bool TfrDados::ImportarPontosDe(const QString& arquivo) {
  if (!grade_->PermitirAdicionar) return false;
  ImportacaoPontos leitura;
  try {
    leitura = LerPontosCsv(LerArquivoInteiro(arquivo.toStdString(), kMaximoArquivoLido),
                           p_.Selecao.ModoAltitude, p_.Ui);
  } catch (const ErroPrograma& e) {
    p_.Ui.Erro(e.what());
    return false;
  }
  if (!leitura.Erro.empty()) {
    p_.Ui.Erro(leitura.Erro);
    return false;
  }
  TfImportarPontos dialogo(leitura, arquivo, p_.Selecao.ModoAltitude, this);
  if (dialogo.exec() != QDialog::Accepted) return false;
  for (const PontoImportado& ponto : leitura.Pontos)
    grade_->AcrescentarPonto(ponto.Ref, ponto.Descricao, ponto.Celulas, ponto.DensidadeDada);
  PosicionarCursor(Linhas() - 1, kColVazao);
  return !leitura.Pontos.empty();
}

int TfrDados::LinhaAtual() const { return sg->rowCount() == 0 ? 0 : sg->currentRow() + 1; }
int TfrDados::Linhas() const { return sg->rowCount() + 1; }
void TfrDados::PosicionarCursor(int linha, int coluna) {
  celulas_->PosicionarCursor(linha, coluna);
}
void TfrDados::DefinirPermitirAdicionar(bool permitir) { grade_->PermitirAdicionar = permitir; }
bool TfrDados::PermitirAdicionar() const { return grade_->PermitirAdicionar; }

bool TfrDados::eventFilter(QObject* objeto, QEvent* evento) {
  if (objeto != sg || evento->type() != QEvent::KeyPress || p_.Selecao.Carregando)
    return QWidget::eventFilter(objeto, evento);
  auto* tecla = static_cast<QKeyEvent*>(evento);
  const int k = tecla->key();
  const int linha = LinhaAtual();
  const int coluna = sg->currentColumn();
  const bool ultima = linha == Linhas() - 1;
  if ((k == Qt::Key_V && tecla->modifiers() & Qt::ControlModifier) ||
      (k == Qt::Key_Insert && tecla->modifiers() & Qt::ShiftModifier)) {
    ColarAreaTransferencia();
    return true;
  }
  if (k == Qt::Key_Left && coluna == kColRef) return true;
  if (k == Qt::Key_Down && ultima) {
    AdicionarLinha();
    return true;
  }
  if (k == Qt::Key_Tab || k == Qt::Key_Return || k == Qt::Key_Enter) {
    if (sg->editTriggers() == QAbstractItemView::NoEditTriggers) return false;
    if (coluna == kColDensidade && ultima) {
      AdicionarLinha();
      return true;
    }
    int proxima = coluna + 1;
    while (proxima < kNumColunasGrade && sg->isColumnHidden(proxima)) ++proxima;
    if (proxima >= kNumColunasGrade || proxima > kColDensidade) {
      // Past the last duty column: the next row, on its flow.
      if (!ultima) PosicionarCursor(linha + 1, kColVazao);
    } else {
      PosicionarCursor(linha, proxima);
    }
    linhaTeclas_ = LinhaAtual();
    return true;
  }
  return QWidget::eventFilter(objeto, evento);
}

}  // namespace selecao::ui
