#include "ui/tfr_selecao.h"

#include <QApplication>
#include <QClipboard>
#include <QEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QMouseEvent>
#include <QResizeEvent>
#include <QScrollBar>
#include <QVBoxLayout>
#include <algorithm>
#include <exception>

#include "configuration/acessorios.h"
#include "documents/grafico_curvas.h"
#include "documents/grafico_estilo.h"
#include "engine/busca.h"
#include "engine/desempenho.h"
#include "engine/formatacao.h"
#include "engine/motor.h"
#include "engine/ruido.h"
#include "engine/textos.h"
#include "registros/erros.h"
#include "selection/aceitacao.h"
#include "selection/grade_itens.h"
#include "selection/planilhas_selecao.h"
#include "ui/exportacao_planilha.h"
#include "ui/interacao_qt.h"
#include "ui/tf_arranjos.h"
#include "ui/tf_comparar.h"
#include "ui/tf_melhores.h"
#include "ui/tf_open_file.h"
#include "ui/tf_principal.h"
#include "ui/tf_sel_motor.h"
#include "ui/tfr_dados.h"
#include "ui/tfr_grafico.h"
#include "ui/tfrm_tool_tip.h"

namespace selecao::ui {

// The engine's questions reach the user through the program's boxes, except the
// arrangement question of the axial search, which is the arrangement dialog.
class InteracaoSelecao : public Interacao {
 public:
  InteracaoSelecao(Interacao& base, TfArranjos*& arranjos) : base_(base), arranjos_(arranjos) {}

  void Mensagem(const std::string& titulo, const std::string& texto) override {
    base_.Mensagem(titulo, texto);
  }
  bool Pergunta(const std::string& titulo, const std::string& texto) override {
    return base_.Pergunta(titulo, texto);
  }
  int Escolha(const std::string& titulo, const std::string& texto,
              const std::vector<std::string>& botoes) override {
    if (titulo == kTituloArranjo && AcionamentoFixo) return *AcionamentoFixo ? 0 : 1;
    if (titulo != kTituloArranjo || !arranjos_ || !Busca)
      return base_.Escolha(titulo, texto, botoes);
    // Axial search: arrangement 3 (direct drive) or 5 (belts).
    TfArranjos& d = *arranjos_;
    d.FamiliaHVB = Busca->FamiliaHVB;
    d.FamiliaHVM = Busca->FamiliaHVM;
    d.MarcaArranjo = false;
    d.ArranjoDisponivel = {false, false, true, false, true};
    d.ArranjoEspecial = -1;
    d.PrepararPolos(0);
    const int r = d.Executar();
    if (r != TfArranjos::kResultadoEscolha && r != TfArranjos::kResultadoOk) {
      Cancelado = true;
      return -1;
    }
    return d.ArranjoEscolhido == 3 ? 0 : 1;
  }
  std::optional<std::string> Entrada(const std::string& titulo, const std::string& rotulo,
                                     const std::string& inicial) override {
    return base_.Entrada(titulo, rotulo, inicial);
  }
  void Status(const std::string& texto) override { base_.Status(texto); }

  const EstadoBusca* Busca = nullptr;
  bool Cancelado = false;
  // The drive of an axial search already decided (a row of the ranking): true for
  // direct drive.
  std::optional<bool> AcionamentoFixo;

 private:
  Interacao& base_;
  TfArranjos*& arranjos_;
};

namespace {

constexpr int kAlturaBotaoModelo = 30;
// Warning colour of the grid: a motor power rounded beyond the motor table, an energy
// index below the reference fan.
const QColor kCorMotorArredondado(0xFF, 0x20, 0x20);
const QColor kCorFixa(0xF0, 0xF0, 0xF0);

QString TextoCelula(const std::string& t) { return TextoTela(t); }

// What candidate `c` of x's grid gives the comparison from its own chart tables.
SistemaCandidato SistemaDoCandidato(ContextoSelecao& x, GraficoCurvas& g, int c) {
  try {
    PrepararGraficoCandidato(x, g, c);
    return {ValoresCurvaSistema(x.C().Ler(c), g.Tabelas), CaracteristicaOperacao(g.Tabelas)};
  } catch (const ErroPrograma&) {
    return {};  // no tables: no crossings, no curve
  }
}

}  // namespace

TfrSelecao::TfrSelecao(Programa& p, TfrDados* dados, QWidget* parent)
    : QWidget(parent), p_(p), dados_(dados) {
  setObjectName("frSelecao");
  fArranjos = new TfArranjos(p_.Ui, p_.Pastas.Imagens() + "arranjos" + kSeparador, this);
  fSelMotor = new TfSelMotor(p_.Catalogo, this);
  frmToolTip = new TfrmToolTip(this);
  ui_ = std::make_unique<InteracaoSelecao>(p_.Ui, fArranjos);
  motor_ = std::make_unique<MotorSelecao>(p_.Catalogo, *ui_);
  ui_->Busca = &motor_->Contexto().Sel.Busca;
  CriarControles();
  if (dados_) {
    connect(dados_->sg, &QTableWidget::currentCellChanged, this,
            [this](int r, int, int rAntes, int) {
              if (r != rAntes) LinhaDadosMudou(r + 1);
            });
  }
}

TfrSelecao::~TfrSelecao() = default;

ContextoSelecao& TfrSelecao::Engine() { return motor_->Contexto(); }

void TfrSelecao::CriarControles() {
  auto* geral = new QVBoxLayout(this);
  geral->setContentsMargins(2, 2, 2, 2);
  geral->setSpacing(2);

  fp = new QWidget(this);
  fp->setObjectName("fp");
  fp->setFixedHeight(2 * kAlturaBotaoModelo);
  fp->installEventFilter(this);
  auto* topo = new QHBoxLayout;
  topo->setSpacing(2);
  topo->addWidget(fp, 1);
  btMelhores = new QPushButton("Melhores", this);
  btMelhores->setObjectName("btMelhores");
  btMelhores->setToolTip(
      "Os candidatos de todos os modelos para o item atual, com o índice de energia (FEI)");
  btMelhores->setFixedSize(90, 2 * kAlturaBotaoModelo);
  btMelhores->setAutoDefault(false);
  topo->addWidget(btMelhores);
  geral->addLayout(topo);

  auto* corpo = new QHBoxLayout;
  corpo->setSpacing(4);
  geral->addLayout(corpo, 1);

  pnSelecao = new QWidget(this);
  pnSelecao->setObjectName("pnSelecao");
  auto* ls = new QVBoxLayout(pnSelecao);
  ls->setContentsMargins(0, 0, 0, 0);
  ls->setSpacing(2);
  sgSel = new QTableWidget(kLinhasGradeSelecao, 1, pnSelecao);
  sgSel->setObjectName("sgSel");
  sgSel->horizontalHeader()->setVisible(false);
  sgSel->verticalHeader()->setVisible(false);
  sgSel->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  sgSel->verticalHeader()->setDefaultSectionSize(35);
  sgSel->horizontalHeader()->setDefaultSectionSize(74);
  sgSel->setEditTriggers(QAbstractItemView::NoEditTriggers);
  sgSel->setSelectionMode(QAbstractItemView::SingleSelection);
  sgSel->setWordWrap(true);
  sgSel->setStyleSheet(
      QStringLiteral("QTableWidget { alternate-background-color: %1; }").arg(kCorCreme.name()));
  sgSel->setAlternatingRowColors(true);
  sgSel->setColumnWidth(0, 78);
  // All nine rows stay in sight; the candidates scroll sideways.
  sgSel->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  sgSel->setMinimumHeight(kLinhasGradeSelecao * 35 +
                          sgSel->horizontalScrollBar()->sizeHint().height() +
                          2 * sgSel->frameWidth());
  ls->addWidget(sgSel, 1);

  auto* comandos = new QHBoxLayout;
  comandos->setSpacing(3);
  const auto botao = [&](QPushButton*& b, const char* nome, const char* texto, const char* dica) {
    b = new QPushButton(QString::fromUtf8(texto), pnSelecao);
    b->setObjectName(nome);
    b->setToolTip(QString::fromUtf8(dica));
    b->setAutoDefault(false);
    comandos->addWidget(b);
  };
  botao(btSeleciona, "btSeleciona", "Selecionar", "Seleciona item atual");
  botao(btRendimento, "btRendimento", "Rend.", "Posiciona item de melhor rendimento");
  botao(btRotacao, "btRotacao", "Nova Rot.", "Nova rotação do motor");
  botao(btVoltar, "btVoltar", "Rot.Calc.", "Nova rotação do motor");
  cbLWA = new QComboBox(pnSelecao);
  cbLWA->setObjectName("cbLWA");
  for (const char* d : TextosDistanciaLpA()) cbLWA->addItem(QString::fromUtf8(d));
  cbLWA->setToolTip("Distância (pressão sonora)");
  comandos->addWidget(cbLWA);
  cbFreq = new QComboBox(pnSelecao);
  cbFreq->setObjectName("cbFreq");
  cbFreq->addItems({"50 Hz", "60 Hz"});
  cbFreq->setCurrentIndex(1);
  cbFreq->setToolTip("Frequência do motor");
  comandos->addWidget(cbFreq);
  botao(btMotor, "btMotor", "Mot.Esp.", "Motor especial");
  botao(btExportar, "btExportar", "Exportar", "Exporta os candidatos para uma planilha");
  botao(btComparar, "btComparar", "Comparar", "Compara até três candidatos");
  comandos->addStretch(1);
  ls->addLayout(comandos);

  Label1 = new QLabel("  ¹Pressão sonora no duto de aspiração ou descarga.", pnSelecao);
  Label1->setObjectName("Label1");
  QFont fi = Label1->font();
  fi.setItalic(true);
  Label1->setFont(fi);
  ls->addWidget(Label1);
  corpo->addWidget(pnSelecao, 1);

  pnGrp = new QWidget(this);
  pnGrp->setObjectName("pnGrp");
  auto* lg = new QVBoxLayout(pnGrp);
  lg->setContentsMargins(0, 0, 0, 0);
  lg->setSpacing(1);
  lbCliqueGrp = new QLabel("Clique no gráfico para aumentar", pnGrp);
  lbCliqueGrp->setObjectName("lbCliqueGrp");
  lbCliqueGrp->setAlignment(Qt::AlignCenter);
  QFont fb = lbCliqueGrp->font();
  fb.setBold(true);
  lbCliqueGrp->setFont(fb);
  lbCliqueGrp->setVisible(false);
  imGrp = new QLabel(pnGrp);
  imGrp->setObjectName("imGrp");
  imGrp->setAlignment(Qt::AlignCenter);
  imGrp->setMinimumSize(120, 120);
  imGrp->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
  imGrp->setStyleSheet("background: white;");
  imGrp->installEventFilter(this);
  lbPos = new QLabel(pnGrp);
  lbPos->setObjectName("lbPos");
  lbPos->setAlignment(Qt::AlignCenter);
  lg->addWidget(lbCliqueGrp);
  lg->addWidget(imGrp, 1);
  lg->addWidget(lbPos);
  corpo->addWidget(pnGrp);

  connect(btMelhores, &QPushButton::clicked, this, &TfrSelecao::btMelhoresClick);
  connect(btSeleciona, &QPushButton::clicked, this, &TfrSelecao::btSelecionaClick);
  connect(btRendimento, &QPushButton::clicked, this, &TfrSelecao::btRendimentoClick);
  connect(btRotacao, &QPushButton::clicked, this, &TfrSelecao::btRotacaoClick);
  connect(btVoltar, &QPushButton::clicked, this, &TfrSelecao::btVoltarClick);
  connect(btMotor, &QPushButton::clicked, this, &TfrSelecao::btMotorClick);
  connect(btExportar, &QPushButton::clicked, this, &TfrSelecao::btExportarClick);
  connect(btComparar, &QPushButton::clicked, this, &TfrSelecao::btCompararClick);
  connect(cbFreq, &QComboBox::currentIndexChanged, this, &TfrSelecao::cbFreqChange);
  connect(cbLWA, &QComboBox::currentIndexChanged, this, &TfrSelecao::cbLWAChange);
  connect(sgSel, &QTableWidget::currentCellChanged, this, [this](int r, int c, int, int) {
    if (r >= 1 && c >= 1) sgSelSelection(c);
  });
  connect(sgSel, &QTableWidget::cellClicked, this, [this](int r, int c) {
    if (r == 0 || c == 0) sgSelHeaderClick(r, c);
  });

  ReiniciarFrame();
}

void TfrSelecao::DefinirCelula(int linha, int coluna, const std::string& texto) {
  QTableWidgetItem* it = sgSel->item(linha, coluna);
  if (!it) {
    it = new QTableWidgetItem;
    it->setTextAlignment(Qt::AlignCenter);
    if (linha == 0 || coluna == 0) it->setBackground(kCorFixa);
    // Sizes of candidate columns are written in "Times New Roman".
    if (linha == 0 && coluna >= 1) {
      QFont f("Times New Roman");
      f.setBold(true);
      it->setFont(f);
    }
    sgSel->setItem(linha, coluna, it);
  }
  it->setText(TextoCelula(texto));
}

std::string TfrSelecao::Celula(int linha, int coluna) const {
  const QTableWidgetItem* it = sgSel->item(linha, coluna);
  if (!it) return {};
  QString t = it->text();
  t.replace("\n", "\r\n");
  return t.toStdString();
}

void TfrSelecao::ReiniciarFrame() {
  const int idx = IndiceDistanciaGravada(p_.Selecao.Cabecalho.DistanciaIdx) - 1;
  Engine().Busca().DistanciaAtualIdx = idx + 1;
  AtualizandoSel = true;
  cbLWA->setCurrentIndex(idx);
  cbFreq->setCurrentIndex(1);
  AtualizandoSel = false;
  for (int r = 1; r < kLinhasGradeSelecao; ++r)
    DefinirCelula(r, 0, TituloLinhaSelecao(r, TextosDistanciaLpA()[static_cast<std::size_t>(idx)]));
  LimparCandidatos();
}

void TfrSelecao::PrepararFrame() {
  const int idx = std::clamp(Engine().Busca().DistanciaAtualIdx - 1, 0, 7);
  AtualizandoSel = true;
  cbLWA->setCurrentIndex(idx);
  AtualizandoSel = false;
  for (int r = 1; r < kLinhasGradeSelecao; ++r)
    DefinirCelula(r, 0, TituloLinhaSelecao(r, TextosDistanciaLpA()[static_cast<std::size_t>(idx)]));
  CriarBotoesModelo();
  if (p_.Selecao.NumItens() > 0 && !mostrandoItem_) LimparCandidatos();
}

void TfrSelecao::LimparCandidatos() {
  sgSel->setColumnCount(1);
  DefinirCelula(0, 0, "");
  for (QPushButton* b : {btSeleciona, btRendimento, btRotacao, btVoltar}) b->setEnabled(false);
  cbLWA->setEnabled(false);
  cbFreq->setEnabled(false);
  btMotor->setVisible(false);
  LimparGrafico();
  linhaBusca_ = 0;
  mostrandoItem_ = false;
}

void TfrSelecao::CriarBotoesModelo() {
  if (BotoesModelo.empty()) {
    for (int n : ModelosOferecidos(p_.Catalogo)) {
      const TModelo& m = p_.Catalogo.Modelos[static_cast<std::size_t>(n - 1)];
      auto* b = new QPushButton(QString::fromStdString(m.Nome.Valor()), fp);
      b->setObjectName(QStringLiteral("btModelo%1").arg(n));
      b->setProperty("modelo", n);
      b->setProperty("dica", QString::fromStdString(m.Descricao.Valor()));
      b->setAutoDefault(false);
      b->installEventFilter(this);
      connect(b, &QPushButton::clicked, this, [this, n] { btModeloClick(n); });
      b->show();
      BotoesModelo.push_back(b);
    }
  }
  fpResize();
}

void TfrSelecao::fpResize() {
  const int v = std::max(1, p_.Catalogo.NumModelos - p_.Catalogo.NumSemBotao);
  const int h = (v + 1) / 2;
  const int largura = fp->width() / h;
  for (std::size_t i = 0; i < BotoesModelo.size(); ++i) {
    const int col = static_cast<int>(i) % h;
    const int lin = static_cast<int>(i) / h;
    BotoesModelo[i]->setGeometry(col * largura, lin * kAlturaBotaoModelo, largura,
                                 kAlturaBotaoModelo);
  }
}

void TfrSelecao::pnGrpResize() {
  const int lado = std::max(160, pnSelecao->height());
  pnGrp->setFixedWidth(std::min(lado, width() / 2));
}

void TfrSelecao::resizeEvent(QResizeEvent* evento) {
  QWidget::resizeEvent(evento);
  pnGrpResize();
}

bool TfrSelecao::eventFilter(QObject* objeto, QEvent* evento) {
  if (objeto == fp && evento->type() == QEvent::Resize) {
    fpResize();
  } else if (objeto == imGrp && evento->type() == QEvent::MouseButtonRelease) {
    imGrpClick();
  } else if (objeto == imGrp && evento->type() == QEvent::Resize) {
    // The chart follows the size of its picture.
    if (graficoMostrado_) DesenharGraficoCandidato(colunaGrafico_);
  } else if (auto* b = qobject_cast<QPushButton*>(objeto); b && b->parent() == fp) {
    if (evento->type() == QEvent::Enter) btMouseEnter(b);
    if (evento->type() == QEvent::Leave) btMouseLeave();
  }
  return QWidget::eventFilter(objeto, evento);
}

void TfrSelecao::btMouseEnter(QPushButton* b) {
  const int n = b->property("modelo").toInt();
  const TModelo& m = p_.Catalogo.Modelos[static_cast<std::size_t>(n - 1)];
  const QString figura = QString::fromStdString(p_.Pastas.Imagens() + "modelos" + kSeparador +
                                                std::to_string(m.Imagem) + ".png");
  frmToolTip->Mostrar(b->text() + " - " + b->property("dica").toString(), figura,
                      b->mapToGlobal(QPoint(0, b->height())));
}

void TfrSelecao::btMouseLeave() { frmToolTip->hide(); }

int TfrSelecao::ItemAtual() const { return dados_ ? dados_->LinhaAtual() : 0; }

int TfrSelecao::ColunaAtual() const {
  const int c = sgSel->currentColumn();
  return c >= 1 && c < sgSel->columnCount() ? c : 0;
}

void TfrSelecao::LinhaDadosMudou(int linha) {
  // Candidates belong to the duty of the item they were searched for: another
  // item without a fan starts from an empty grid.
  if (linha == linhaBusca_ || !ComResultado()) return;
  const TSelecao& s = p_.Selecao;
  const bool comVentilador =
      linha >= 1 && linha < s.Alocados() &&
      (s.Item(linha).Estado == kItemSelecionado || s.Item(linha).Estado == kItemValoresEditados);
  if (!comVentilador) LimparCandidatos();
}

void TfrSelecao::btModeloClick(int numero) {
  TSelecao& s = p_.Selecao;
  const int linha = ItemAtual();
  if (linha <= 0 || linha >= s.Alocados()) {
    p_.Ui.Erro(kMensagemSemItemAtual);
    return;
  }
  {
    TItem& item = s.Item(linha);
    if (item.Estado == kItemSelecionado || item.Estado == kItemValoresEditados) {
      if (!p_.Ui.Pergunta(kTituloDados, kPerguntaItemCalculado)) return;
      // The row loses its results.
      for (int c : {int(kColModelo), int(kColVelocidade), int(kColRotacao), int(kColRendimento),
                    int(kColPotOp), int(kColPotStd), int(kColMotor), int(kColRuido)})
        if (QTableWidgetItem* it = dados_->sg->item(linha - 1, c)) it->setText("");
    } else if (item.Estado == kItemNovo) {
      // A row changed since the last validation is validated again first.
      if (!dados_->ValidarGrade(true)) return;
    }
  }
  const int linhaItem = ItemAtual();
  if (linhaItem <= 0 || linhaItem >= s.Alocados()) return;
  TItem& item = s.Item(linhaItem);
  item.Estado = 1;
  LimparCandidatos();
  p_.Ui.Status("");
  AtualizandoSel = true;
  cbFreq->setCurrentIndex(1);
  AtualizandoSel = false;

  const TModelo& m = p_.Catalogo.Modelos[static_cast<std::size_t>(numero - 1)];
  designacao_ = m.Nome.Valor();
  ContextoSelecao& x = Engine();
  x.ModoAltitude = s.ModoAltitude;
  ui_->Cancelado = false;
  QApplication::setOverrideCursor(Qt::WaitCursor);
  bool ok = false;
  try {
    ok = BuscarModelo(x, item, numero, designacao_);
  } catch (const ErroPrograma& e) {
    // A damaged or missing catalogue file ends the search, never the program.
    QApplication::restoreOverrideCursor();
    p_.Ui.Mensagem(kTituloPrograma, e.what());
    return;
  }
  QApplication::restoreOverrideCursor();
  if (ui_->Cancelado) return;
  const EstadoBusca& b = x.Busca();
  const bool direto = (b.FamiliaHVB || b.FamiliaHVM) && b.AcoplamentoDireto;
  // A direct-drive duty that no 60 Hz fan meets may be met at 50 Hz: the frequency
  // box stays within reach, and the item takes the searched model, whatever the
  // search found.
  cbFreq->setEnabled(direto);
  if (ok || direto) {
    item.Modelo.Definir(b.FamiliaPDI ? "PDI" : designacao_);
    item.ModeloDoc.Definir(m.Tipo.Valor());
    linhaBusca_ = linhaItem;
  }
  if (!ok) {
    const auto cel = [&](int c) {
      const QTableWidgetItem* it = dados_->sg->item(linhaItem - 1, c);
      return it ? it->text().toStdString() : std::string();
    };
    p_.Ui.Erro(TextoBuscaSemCandidatos(
        {cel(kColVazao), cel(kColPressao), cel(kColTemperatura), cel(kColAltitude)},
        s.ModoAltitude));
    return;
  }
  HabilitarComandos(direto);
  MostrarCandidatos();
}

void TfrSelecao::btMelhoresClick() {
  TSelecao& s = p_.Selecao;
  const int linha = ItemAtual();
  if (linha <= 0 || linha >= s.Alocados()) {
    p_.Ui.Erro(kMensagemSemItemAtual);
    return;
  }
  // A row changed since the last validation is validated again first.
  if (s.Item(linha).Estado == kItemNovo && !dados_->ValidarGrade(true)) return;
  const int linhaItem = ItemAtual();
  if (linhaItem <= 0 || linhaItem >= s.Alocados()) return;

  ContextoSelecao& x = Engine();
  if (!selMelhores_) selMelhores_ = std::make_unique<Selecionador>();
  const int distancia = std::clamp(x.Busca().DistanciaAtualIdx, 1, 8);
  selMelhores_->Busca.DistanciaAtualIdx = distancia;
  ContextoSelecao y{x.Catalogo, x.Ui, x.Fonte, *selMelhores_, s.ModoAltitude};
  QApplication::setOverrideCursor(Qt::WaitCursor);
  try {
    BuscarMelhores(y, s.Item(linhaItem), linhasMelhores_);
  } catch (const ErroPrograma& e) {
    QApplication::restoreOverrideCursor();
    p_.Ui.Mensagem(kTituloPrograma, e.what());
    return;
  }
  QApplication::restoreOverrideCursor();
  if (linhasMelhores_.empty()) {
    p_.Ui.Erro(kMensagemNenhumModeloAtende);
    return;
  }
  TfMelhores d(linhasMelhores_, FamiliasOferecidas(p_.Catalogo), ArquivoMelhores(),
               TextosDistanciaLpA()[static_cast<std::size_t>(distancia - 1)], this);
  d.Comparar = [this, linhaItem](const std::vector<int>& posicoes) {
    CompararMelhores(linhaItem, posicoes);
  };
  const bool escolheu = d.exec() == QDialog::Accepted && d.Escolhida() >= 0;
  if (escolheu)
    AbrirLinhaMelhores(linhasMelhores_[static_cast<std::size_t>(d.Escolhida())]);
  else
    RecarregarCandidatoAtual();
}

void TfrSelecao::AbrirLinhaMelhores(const LinhaMelhores& l) {
  ui_->AcionamentoFixo = l.Direto;
  btModeloClick(l.ModeloNum);
  ui_->AcionamentoFixo.reset();
  // The search may not have run (the recalculation of a selected item refused).
  const EstadoBusca& b = Engine().Busca();
  const bool aberto = ComResultado() && !mostrandoItem_ && b.ModeloAtual == l.ModeloNum &&
                      b.AcoplamentoDireto == l.Direto && Engine().C().Valido(l.Coluna);
  if (aberto)
    sgSel->setCurrentCell(kLinhaRendimento, l.Coluna);
  else
    RecarregarCandidatoAtual();
}

void TfrSelecao::CompararMelhores(int linha, const std::vector<int>& posicoes) {
  ContextoSelecao& x = Engine();
  ContextoSelecao y{x.Catalogo, x.Ui, x.Fonte, *selMelhores_, p_.Selecao.ModoAltitude};
  // Each row's model is searched again; the candidates and what their chart tables
  // give are kept while the comparison is open.
  std::vector<TItem> itens;
  std::vector<SistemaCandidato> sistemas;
  QApplication::setOverrideCursor(Qt::WaitCursor);
  for (int i : posicoes) {
    const LinhaMelhores& l = linhasMelhores_[static_cast<std::size_t>(i)];
    std::optional<TItem> cand = CandidatoDaLinha(y, p_.Selecao.Item(linha), l);
    if (!cand) continue;
    itens.push_back(*cand);
    sistemas.push_back(SistemaDoCandidato(y, p_.Grafico, l.Coluna));
  }
  QApplication::restoreOverrideCursor();
  std::vector<TfComparar::Candidato> candidatos;
  std::vector<int> marcadas;
  for (std::size_t k = 0; k < itens.size(); ++k) {
    candidatos.push_back({static_cast<int>(k), &itens[k]});
    marcadas.push_back(static_cast<int>(k));
  }
  if (candidatos.empty()) return;
  TfComparar d(
      p_, linha, std::move(candidatos), marcadas,
      [&sistemas](int k) { return sistemas[static_cast<std::size_t>(k)]; },
      QString::fromStdString(ArquivoMelhores()), this);
  d.exec();
}

void TfrSelecao::RecarregarCandidatoAtual() {
  // Other searches loaded other models' tables: the candidate under the cursor gets
  // its own back, as a click on it does.
  const int c = ColunaAtual();
  if (!mostrandoItem_ && c >= 1 && Engine().C().Valido(c)) DesenharGraficoCandidato(c);
}

// Beside selecao.cnf: the user's folder of an installed program.
std::string TfrSelecao::ArquivoMelhores() const { return p_.Pastas.Usuario + "melhores.ini"; }

// The commands of a grid with candidates; a new speed is for belt drive only.
void TfrSelecao::HabilitarComandos(bool acoplamentoDireto) {
  btRotacao->setEnabled(!acoplamentoDireto);
  for (QPushButton* b : {btSeleciona, btRendimento}) b->setEnabled(true);
  cbLWA->setEnabled(true);
}

void TfrSelecao::MostrarCandidatos() {
  const EstadoBusca& b = Engine().Busca();
  sgSel->setColumnCount(1);
  DefinirCelula(0, 0, b.FamiliaPDI ? "PDI" : designacao_);
  int n = 0;
  while (Engine().C().Valido(n + 1)) ++n;
  sgSel->setColumnCount(1 + n);
  for (int c = 1; c <= n; ++c) PreencherColuna(c);
  btRendimentoClick();
}

void TfrSelecao::PreencherColuna(int c) {
  const ListaCandidatos& lista = Engine().C();
  const bool configurado = lista.Ler(1).Estado == kItemValoresEditados;
  const ColunaCandidato col = PreencherColunaCandidato(
      lista.Ler(c), {.PontoConfigurado = configurado, .VariasColunas = sgSel->columnCount() > 2});
  MostrarColuna(c, col);
}

void TfrSelecao::MostrarColuna(int c, const ColunaCandidato& col) {
  for (int r = 0; r < kLinhasGradeSelecao; ++r)
    DefinirCelula(r, c, col.Celulas[static_cast<std::size_t>(r)]);
  const auto aviso = [](bool ligado) { return ligado ? QBrush(kCorMotorArredondado) : QBrush(); };
  sgSel->item(kLinhaMotor, c)->setForeground(aviso(col.MotorVermelho));
  sgSel->item(kLinhaFei, c)->setForeground(aviso(col.FeiBaixo));
}

void TfrSelecao::btRendimentoClick() {
  const int n = sgSel->columnCount() - 1;
  std::vector<double> rendimentos;
  for (int c = 1; c <= n; ++c)
    rendimentos.push_back(
        PreencherColunaCandidato(Engine().C().Ler(c), {.VariasColunas = n > 1}).Rendimento);
  const int coluna = n >= 1 ? ColunaMelhorRendimento(rendimentos) : 0;
  if (coluna == sgSel->currentColumn() && sgSel->currentRow() == kLinhaRendimento && coluna >= 1)
    sgSelSelection(coluna);
  else
    sgSel->setCurrentCell(kLinhaRendimento, coluna);
}

void TfrSelecao::sgSelSelection(int coluna) {
  const TSelecao& s = p_.Selecao;
  const int linha = ItemAtual();
  const bool temItem = linha >= 1 && linha < s.Alocados();
  const int estado = temItem ? s.Item(linha).Estado : 0;
  btMotor->setVisible(estado == kItemSelecionado || estado == kItemValoresEditados);
  if (estado == kItemValoresEditados) return;
  if (coluna < 1 || !Engine().C().Valido(coluna)) return;
  DesenharGraficoCandidato(coluna);
}

void TfrSelecao::LimparGrafico() {
  graficoMostrado_ = false;
  colunaGrafico_ = 0;
  imGrp->clear();
  lbCliqueGrp->setVisible(false);
  lbPos->clear();
}

// The performance chart of candidate c drawn into imGrp.
void TfrSelecao::DesenharGraficoCandidato(int c) {
  QImage imagem;
  try {
    imagem = ImagemGraficoCandidato(c, imGrp->size());
  } catch (const ErroPrograma& e) {
    // Chart tables or catalogue data that cannot be read: no chart, a message.
    LimparGrafico();
    p_.Ui.Erro(e.what());
    return;
  }
  imGrp->setPixmap(QPixmap::fromImage(imagem));
  graficoMostrado_ = true;
  colunaGrafico_ = c;
  lbPos->setText(QString::fromStdString(Celula(0, c)));
  lbCliqueGrp->setVisible(true);
}

QImage TfrSelecao::ImagemGraficoCandidato(int c, const QSize& tamanho) {
  ContextoSelecao& x = Engine();
  PrepararGraficoCandidato(x, p_.Grafico, c);
  RegistrarFontesGrafico(p_.Pastas.Fontes());
  const TItem& cand = x.C().Ler(c);
  const TPonto& ponto = PontoDoGrafico(cand);
  GraficoDesempenho grafico(p_.Grafico.Tabelas);
  grafico.CurvaSistema = true;
  const QSize lado = tamanho.boundedTo(QSize(4000, 4000)).expandedTo(QSize(120, 120));
  grafico.DefinirAreaGrafico(nullptr, QRect(QPoint(0, 0), lado), false);
  grafico.PrepararEscalasGrafico(cand.AreaDescargaC);
  grafico.DefinirPontoGrafico(QualPonto::Operacao, ponto.Vazao, ponto.PTotOp);
  if (cand.UsaNovaRotacao)
    grafico.DefinirPontoGrafico(QualPonto::Segundo, cand.Ponto2.Vazao, cand.Ponto2.PTotOp);
  return grafico.Renderizar();
}

void TfrSelecao::btRotacaoClick() {
  const int c = ColunaAtual();
  if (c < 1 || !Engine().C().Valido(c)) return;
  const auto n = PerguntarNovaRotacao(p_.Ui, Engine().C().Ler(c));
  if (!n) return;
  NovaRotacao(Engine(), c, *n);
  PreencherColuna(c);
  btVoltar->setEnabled(true);
  sgSelSelection(c);
  sgSel->setFocus();
}

void TfrSelecao::btVoltarClick() {
  const int c = ColunaAtual();
  if (c < 1 || !Engine().C().Valido(c)) return;
  Engine().C()[c].UsaNovaRotacao = false;
  PreencherColuna(c);
  cbLWA->setEnabled(true);
  sgSelSelection(c);
  sgSel->setFocus();
}

void TfrSelecao::cbFreqChange(int indice) {
  if (AtualizandoSel || indice < 0) return;
  ContextoSelecao& x = Engine();
  if (!RebuscarFrequencia(x, indice)) {
    const int linha = linhaBusca_;
    LimparCandidatos();
    linhaBusca_ = linha;
    cbFreq->setEnabled(true);  // the other frequency stays within reach
    p_.Ui.Erro(kMensagemNenhumModeloAtende);
    return;
  }
  HabilitarComandos(x.Busca().AcoplamentoDireto);
  MostrarCandidatos();
}

void TfrSelecao::cbLWAChange(int indice) {
  if (AtualizandoSel || indice < 0) return;
  MudarDistanciaCandidatos(Engine(), indice);
  for (int c = 1; c < sgSel->columnCount(); ++c)
    if (Engine().C().Valido(c)) PreencherColuna(c);
  DefinirCelula(kLinhaRuido, 0,
                TituloLinhaSelecao(kLinhaRuido, TextoDistancia(DistanciaLpA(indice + 1))));
}

void TfrSelecao::btSelecionaClick() {
  const int c = ColunaAtual();
  TSelecao& s = p_.Selecao;
  const int linha = ItemAtual();
  if (c < 1 || mostrandoItem_ || linha != linhaBusca_ || linha < 1 || linha >= s.Alocados() ||
      !Engine().C().Valido(c))
    return;
  ContextoSelecao& x = Engine();
  const auto perguntar = [this](const PedidoArranjo& pedido) {
    TfArranjos& d = *fArranjos;
    d.FamiliaHVB = pedido.FamiliaHVB;
    d.FamiliaHVM = pedido.FamiliaHVM;
    d.MarcaArranjo = pedido.MarcaArranjo;
    d.ArranjoDisponivel = pedido.Disponivel;
    d.ArranjoEspecial = pedido.Especial;
    d.PrepararPolos(pedido.DiametroPolos);
    const int r = d.Executar();
    if (r != TfArranjos::kResultadoOk && r != TfArranjos::kResultadoEscolha)
      return std::optional<RespostaArranjo>();
    return std::optional<RespostaArranjo>(RespostaArranjo{
        d.ArranjoEscolhido, d.AcionamentoDireto, d.IndiceFrequencia() + 1, d.IndicePolos()});
  };
  const auto acessorios = AcessoriosIniciaisDoPrograma(p_);
  // The item grid accepts the candidate and writes the row's results.
  const auto aceitar = [this, &acessorios](int r, const TItem& candidato) {
    dados_->MostrarResultado(r, candidato, acessorios);
  };
  if (!SelecionarCandidato(x, c, s, linha, perguntar, acessorios, aceitar)) {
    // The candidate may have been recomputed at its duty.
    if (x.C().Valido(c)) PreencherColuna(c);
    return;
  }
  LimparGrafico();
  // The candidates were used: the grid is emptied.
  LimparCandidatos();
  if (linha < dados_->Linhas() - 1) {
    dados_->PosicionarCursor(linha + 1, kColRef);
    dados_->sg->setFocus();
  } else {
    MostrarVentiladorItem(linha);
  }
  dados_->AtualizarBotoes(ItemAtual());
}

void TfrSelecao::MostrarVentiladorItem(int item) {
  const TSelecao& s = p_.Selecao;
  if (item < 1 || item >= s.Alocados()) return;
  const TItem& it = s.Item(item);
  if (it.Estado != kItemSelecionado && it.Estado != kItemValoresEditados) return;
  LimparCandidatos();
  ContextoSelecao& x = Engine();
  TItem& cand = x.C()[1];
  cand = it;
  x.C().Liberar(2);
  // The grid shows the fan as a valid candidate; the item keeps its own state.
  const bool configurado = it.Estado == kItemValoresEditados;
  cand.Estado = kCandidatoValido;
  sgSel->setColumnCount(2);
  DefinirCelula(0, 0, it.Modelo.Valor());
  const ColunaCandidato col = PreencherColunaCandidato(cand, {.PontoConfigurado = configurado});
  MostrarColuna(1, col);
  if (configurado) cand.Estado = kItemValoresEditados;
  mostrandoItem_ = true;
  linhaBusca_ = item;
  btMotor->setVisible(true);
  if (sgSel->currentColumn() == 1 && sgSel->currentRow() == kLinhaRendimento)
    sgSelSelection(1);
  else
    sgSel->setCurrentCell(kLinhaRendimento, 1);
}

void TfrSelecao::btExportarClick() {
  std::vector<const TItem*> candidatos;
  for (int c = 1; c < sgSel->columnCount(); ++c)
    if (Engine().C().Valido(c)) candidatos.push_back(&Engine().C().Ler(c));
  if (candidatos.empty()) return;
  TabelaPlanilha t = TabelaCandidatos(candidatos);
  t.Cabecalho = CabecalhoPlanilha(p_.Selecao);
  const int linha = linhaBusca_;
  if (linha >= 1 && linha < p_.Selecao.Alocados()) {
    bool longa = false;
    const std::string ref = TextoReferencia(p_.Selecao.Item(linha), longa);
    t.Cabecalho.push_back("Item " + std::to_string(linha) + (ref.empty() ? "" : ": " + ref));
  }
  ExportarPlanilha(this, p_.Ui, {t}, "candidatos.xlsx");
}

void TfrSelecao::btCompararClick() {
  std::vector<TfComparar::Candidato> candidatos;
  for (int c = 1; c < sgSel->columnCount(); ++c)
    if (Engine().C().Valido(c)) candidatos.push_back({c, &Engine().C().Ler(c)});
  if (candidatos.empty()) return;
  const auto sistema = [this](int c) { return SistemaDoCandidato(Engine(), p_.Grafico, c); };
  TfComparar d(p_, linhaBusca_, std::move(candidatos), {ColunaAtual()}, sistema,
               QString::fromStdString(ArquivoMelhores()), this);
  d.exec();
  // The tables of the charted candidate again.
  if (graficoMostrado_) DesenharGraficoCandidato(colunaGrafico_);
}

void TfrSelecao::btMotorClick() {
  TSelecao& s = p_.Selecao;
  const int linha = ItemAtual();
  if (linha < 1 || linha >= s.Alocados()) return;
  TItem& item = s.Item(linha);
  if (item.Estado != kItemSelecionado && item.Estado != kItemValoresEditados) return;
  const TPonto& ponto = PontoEmVigor(item);
  const auto escolha = fSelMotor->Escolher(ponto.FreqIdx, ponto.Polos, ponto.MotorCV);
  if (!escolha) return;
  EscolherMotorEspecial(p_.Catalogo, item, escolha);
  ReconstruirTextosMotor(item);
  dados_->AtualizarMotor(linha);
  MarcarAlterado(s, true);
  MostrarVentiladorItem(linha);
}

void TfrSelecao::sgSelHeaderClick(int linha, int coluna) {
  if (linha == 0 && coluna == 0) {
    std::vector<std::vector<std::string>> linhas;
    for (int r = 0; r < sgSel->rowCount(); ++r) {
      std::vector<std::string> l;
      for (int c = 0; c < sgSel->columnCount(); ++c) l.push_back(Celula(r, c));
      linhas.push_back(std::move(l));
    }
    QApplication::clipboard()->setText(QString::fromStdString(TextoPlanilha(linhas)));
    p_.Ui.Mensagem(kTituloPrograma, kMensagemPlanilhaCopiada);
    return;
  }
  if (linha == 0) {
    sgSel->setCurrentCell(std::max(1, sgSel->currentRow()), coluna);
  } else {
    const int c =
        sgSel->currentColumn() >= 1 ? sgSel->currentColumn() : (sgSel->columnCount() > 1 ? 1 : 0);
    sgSel->setCurrentCell(linha, c);
  }
}

void TfrSelecao::imGrpClick() {
  if (graficoMostrado_ && AoClicarGrafico) AoClicarGrafico();
}

void TfrSelecao::FiltroPas(int indice) {
  EstadoBusca& b = Engine().Busca();
  if (indice >= 1 && indice <= 3) {
    b.VarianteMin = indice;
    b.VarianteMax = indice;
  } else {
    b.VarianteMin = 1;
    b.VarianteMax = 3;
  }
}

void InstalarEtapaSelecao(TfPrincipal& janela) {
  Programa& p = janela.Prog();
  auto* frame = new TfrSelecao(p, janela.Dados());
  janela.DefinirFrameSelecao(frame);
  auto* abrir = new TfOpenFile(p, &janela);
  abrir->Equipe = [&janela] { return &janela.Equipe(); };
  GanchosPrincipal& g = janela.Ganchos;
  g.ReiniciarSelecao = [frame] { frame->ReiniciarFrame(); };
  g.PrepararSelecao = [frame] { frame->PrepararFrame(); };
  g.SelecaoComResultado = [frame] { return frame->ComResultado(); };
  g.MostrarVentiladorItem = [frame](int item) { frame->MostrarVentiladorItem(item); };
  g.FiltroPas = [frame](int i) { frame->FiltroPas(i); };
  g.DialogoAbertura = [abrir]() -> std::optional<EscolhaAbertura> {
    abrir->Preparar();
    if (abrir->exec() != QDialog::Accepted) return std::nullopt;
    return EscolhaAbertura{abrir->Id, abrir->ArquivoAtual};
  };
}

}  // namespace selecao::ui
