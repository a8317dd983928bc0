#include "ui/tf_principal.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDropEvent>
#include <QHBoxLayout>
#include <QMimeData>
#include <QSplitter>
#include <QStatusBar>
#include <QStyle>
#include <QVBoxLayout>

#include "ui/interacao_qt.h"
#include "ui/tcnf_clientes.h"
#include "ui/tf_importar.h"
#include "ui/tfr_catalogo.h"
#include "ui/tfr_cliente.h"
#include "ui/tfr_dados.h"
#include "ui/tfr_grafico.h"
#include "ui/tfr_help.h"
#include "ui/tfr_impressao.h"
#include "ui/tfr_preferencias.h"
#include "ui/tfr_selecao.h"
#include "ui/tfrm_filtros.h"
#include "ui/tfrm_revisao.h"

namespace selecao::ui {

namespace {

QToolButton* BotaoEtapa(QWidget* pai, const char* nome, const char* titulo, const char* dica,
                        QStyle::StandardPixmap icone) {
  auto* b = new QToolButton(pai);
  b->setObjectName(nome);
  b->setText(QString::fromUtf8(titulo));
  b->setToolTip(QString::fromUtf8(dica));
  b->setIcon(pai->style()->standardIcon(icone));
  b->setIconSize(QSize(24, 24));
  b->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
  b->setFixedSize(80, 56);
  b->setAutoRaise(true);
  return b;
}

}  // namespace

TfPrincipal::TfPrincipal(Programa& p, QWidget* parent) : QMainWindow(parent), p_(p) {
  setObjectName("fPrincipal");
  setWindowTitle("Seleção de ventiladores");
  setAcceptDrops(true);
  CriarBarra();
  CriarPaginas();
  CriarStatus();
  LigarFrames();
  InstalarEtapaSelecao(*this);
  InstalarEtapaCatalogo(*this);
  InstalarEtapaImpressao(*this);
  InstalarEtapaConfiguracao(*this);
  InstalarEtapaGrafico(*this);
  InstalarEtapaAjuda(*this);
  InstalarFiltros(*this);
  InstalarImportar(*this);
  frmRevisao = new TfrmRevisao(this);
  rede_ = new QNetworkAccessManager(this);
}

TfPrincipal::~TfPrincipal() { p_.Selecao.AoMudarAlterado = nullptr; }

void TfPrincipal::CriarBarra() {
  auto* pnMenu = new QWidget(this);
  pnMenu->setObjectName("pnMenu");
  pnMenu->setFixedHeight(64);
  auto* l = new QHBoxLayout(pnMenu);
  l->setContentsMargins(4, 4, 4, 4);
  l->setSpacing(2);
  using S = QStyle;
  btBCNova = BotaoEtapa(pnMenu, "btBCNova", "Nova", "Cria uma nova seleção", S::SP_FileIcon);
  btBCAbrir = BotaoEtapa(pnMenu, "btBCAbrir", "Abrir", "Abre uma seleção existente",
                         S::SP_DialogOpenButton);
  btBCGravar = BotaoEtapa(pnMenu, "btBCGravar", "Gravar", "Grava alterações efetuadas",
                          S::SP_DialogSaveButton);
  btBCDados =
      BotaoEtapa(pnMenu, "btBCDados", "Dados", "Entrada de dados", S::SP_FileDialogDetailedView);
  btBCSelecao = BotaoEtapa(pnMenu, "btBCSelecao", "Seleção", "Seleção de ventiladores",
                           S::SP_FileDialogContentsView);
  btBCConfig = BotaoEtapa(pnMenu, "btBCConfig", "Configurar", "Configurar os itens selecionados",
                          S::SP_FileDialogListView);
  btBCDataSheet = BotaoEtapa(pnMenu, "btBCDataSheet", "Folha dados",
                             "Visualiza/imprime a folha de dados", S::SP_FileDialogInfoView);
  btBCCatalogo = BotaoEtapa(pnMenu, "btBCCatalogo", "Catálogo", "Catálogo", S::SP_DirIcon);
  btBCAjuda =
      BotaoEtapa(pnMenu, "btBCAjuda", "Ajuda", "Mostra janela de ajuda", S::SP_DialogHelpButton);
  btBCPreferencias = BotaoEtapa(pnMenu, "btBCPreferencias", "Preferências",
                                "Ver/altgerar preferências", S::SP_ComputerIcon);
  btBCSair = BotaoEtapa(pnMenu, "btBCSair", "Sair", "Encerrar o programa", S::SP_DialogCloseButton);

  pmAbrir = new QMenu(this);
  mnuPasta = pmAbrir->addAction("Pasta");
  mnuHistorico = pmAbrir->addAction("histórico.txt");
  btBCAbrir->setMenu(pmAbrir);
  btBCAbrir->setPopupMode(QToolButton::MenuButtonPopup);
  // The buttons that carry a menu run their own command when pressed; the
  // arrow opens the menu, whose first entry is the command again.
  pmSelecao = new QMenu(this);
  mnuEtapaSelecao = pmSelecao->addAction("Seleção de ventiladores");
  pmSelecao->addSeparator();
  mnuRespondida = pmSelecao->addAction("Respondida");
  mnuFechada = pmSelecao->addAction("Fechada");
  mnuDeclinada = pmSelecao->addAction("Declinada");
  pmSelecao->addSeparator();
  mnuHistoricoProposta = pmSelecao->addAction("Histórico da proposta");
  mnuHistoricoProposta->setVisible(false);  // only with the shared registry
  btBCSelecao->setMenu(pmSelecao);
  btBCSelecao->setPopupMode(QToolButton::MenuButtonPopup);
  pmImprimir = new QMenu(this);
  mnuFolhaDados = pmImprimir->addAction("Folha de dados");
  mnuProposta = pmImprimir->addAction("Proposta");
  btBCDataSheet->setMenu(pmImprimir);
  btBCDataSheet->setPopupMode(QToolButton::MenuButtonPopup);
  pmAjuda = new QMenu(this);
  mnuAjuda = pmAjuda->addAction("Ajuda");
  mnuSobre = pmAjuda->addAction("Sobre");
  btBCAjuda->setMenu(pmAjuda);
  btBCAjuda->setPopupMode(QToolButton::MenuButtonPopup);
  pmSair = new QMenu(this);
  mnuFecharSelecao = pmSair->addAction("Fechar Seleção");
  btBCSair->setMenu(pmSair);
  btBCSair->setPopupMode(QToolButton::MenuButtonPopup);
  for (QToolButton* b : {btBCAbrir, btBCSelecao, btBCDataSheet, btBCAjuda, btBCSair})
    b->setFixedSize(80 + 14, 56);

  for (QToolButton* b : {btBCNova, btBCAbrir, btBCGravar, btBCDados, btBCSelecao, btBCConfig,
                         btBCDataSheet, btBCCatalogo})
    l->addWidget(b);
  l->addStretch(1);
  for (QToolButton* b : {btBCAjuda, btBCPreferencias, btBCSair}) l->addWidget(b);
  setMenuWidget(pnMenu);

  connect(btBCNova, &QToolButton::clicked, this, &TfPrincipal::btNovaClick);
  connect(btBCAbrir, &QToolButton::clicked, this, &TfPrincipal::btAbrirClick);
  connect(btBCGravar, &QToolButton::clicked, this, &TfPrincipal::btGravarClick);
  connect(btBCDados, &QToolButton::clicked, this, &TfPrincipal::btDadosClick);
  connect(btBCSelecao, &QToolButton::clicked, this, &TfPrincipal::btSelecaoClick);
  connect(btBCConfig, &QToolButton::clicked, this, &TfPrincipal::btConfigClick);
  connect(btBCDataSheet, &QToolButton::clicked, this, &TfPrincipal::btDataSheetClick);
  connect(btBCCatalogo, &QToolButton::clicked, this, &TfPrincipal::btCatalogoClick);
  connect(btBCAjuda, &QToolButton::clicked, this, &TfPrincipal::btAjudaClick);
  connect(btBCPreferencias, &QToolButton::clicked, this, &TfPrincipal::btPreferenciasClick);
  connect(btBCSair, &QToolButton::clicked, this, &TfPrincipal::btSairClick);
  connect(mnuPasta, &QAction::triggered, this, &TfPrincipal::pmAbrirPastaClick);
  connect(mnuHistorico, &QAction::triggered, this, &TfPrincipal::pmAbrirHistoricoClick);
  connect(mnuEtapaSelecao, &QAction::triggered, this, &TfPrincipal::btSelecaoClick);
  connect(mnuRespondida, &QAction::triggered, this, [this] { MudarStatus(2); });
  connect(mnuFechada, &QAction::triggered, this, [this] { MudarStatus(4); });
  connect(mnuDeclinada, &QAction::triggered, this, [this] { MudarStatus(99); });
  connect(mnuHistoricoProposta, &QAction::triggered, this, &TfPrincipal::pmHistoricoPropostaClick);
  connect(mnuFolhaDados, &QAction::triggered, this, &TfPrincipal::btDataSheetClick);
  connect(mnuProposta, &QAction::triggered, this, &TfPrincipal::btImprimirClick);
  connect(mnuAjuda, &QAction::triggered, this, &TfPrincipal::btAjudaClick);
  connect(mnuSobre, &QAction::triggered, this, &TfPrincipal::btSobreClick);
  connect(mnuFecharSelecao, &QAction::triggered, this, &TfPrincipal::pmFecharSelecaoClick);
  auto* ajuda = new QAction(this);
  ajuda->setShortcut(QKeySequence::HelpContents);
  addAction(ajuda);
  connect(ajuda, &QAction::triggered, this, &TfPrincipal::btAjudaClick);
}

void TfPrincipal::CriarPaginas() {
  pgEtapa = new QStackedWidget(this);
  pgEtapa->setObjectName("pgEtapa");
  static const char* const nomes[kNumPaginas] = {
      "Grafico",      "&Catálogo", "&Selecao",  "Configuração", "Data Sheet",
      "Preferencias", "Capa",      "Impressao", "Help",         "Sobre"};
  for (int i = 0; i < kNumPaginas; ++i) {
    auto* pagina = new QWidget(pgEtapa);
    pagina->setObjectName(QString::fromUtf8(nomes[i]));
    auto* l = new QVBoxLayout(pagina);
    l->setContentsMargins(0, 0, 0, 0);
    l->setSpacing(0);
    pgEtapa->addWidget(pagina);
  }
  setCentralWidget(pgEtapa);

  // Page 2: client frame, item grid, selection frame.
  frCliente = new TfrCliente(p_);
  pnCliente = frCliente;
  frDados = new TfrDados(p_);
  pnSelecao = new QWidget;
  pnSelecao->setObjectName("pnSelecao");
  auto* ls = new QVBoxLayout(pnSelecao);
  ls->setContentsMargins(0, 0, 0, 0);
  divisor = new QSplitter(Qt::Vertical);
  divisor->addWidget(frDados);
  divisor->addWidget(pnSelecao);
  divisor->setChildrenCollapsible(false);
  pnSelecao->setVisible(false);
  auto* l2 = static_cast<QVBoxLayout*>(Pagina(kPaginaSelecao)->layout());
  l2->addWidget(frCliente);
  l2->addWidget(divisor, 1);

  frPreferencias = new TfrPreferencias(p_);
  Pagina(kPaginaPreferencias)->layout()->addWidget(frPreferencias);

  auto* capa = new QLabel;
  capa->setObjectName("imCapa");
  capa->setAlignment(Qt::AlignCenter);
  const QPixmap logo(QString::fromStdString(p_.Pastas.Doc() + "brisatech.png"));
  capa->setText(QStringLiteral("<div style='color:#1f3b5c'>%1<p style='font-size:26pt; "
                               "font-weight:600'>Seleção de Ventiladores</p></div>")
                    .arg(logo.isNull() ? QString()
                                       : QStringLiteral("<img src='%1'>")
                                             .arg(QString::fromStdString(p_.Pastas.Doc() +
                                                                         "brisatech.png"))));
  capa->setStyleSheet("background: white;");
  Pagina(kPaginaCapa)->layout()->addWidget(capa);
  pgEtapa->setCurrentIndex(kPaginaCapa);
}

void TfPrincipal::CriarStatus() {
  auto* sb = new QStatusBar(this);
  sb->setObjectName("sbMessage");
  sb->setSizeGripEnabled(false);
  sbPainel0 = new QLabel;
  sbPainel0->setObjectName("sbPainel0");
  sbPainel0->setMinimumWidth(300);
  sbPainel0->setStyleSheet("color: red; font-weight: bold;");
  sbPainel1 = new QLabel;
  sbPainel1->setObjectName("sbPainel1");
  sbPainel1->setFixedWidth(100);
  sbPainel1->setAlignment(Qt::AlignCenter);
  auto* p2 = new QLabel;
  p2->setFixedWidth(50);
  auto* p3 = new QLabel;
  p3->setFixedWidth(50);
  sb->addWidget(sbPainel0, 1);
  sb->addPermanentWidget(sbPainel1);
  sb->addPermanentWidget(p2);
  sb->addPermanentWidget(p3);
  setStatusBar(sb);
}

void TfPrincipal::LigarFrames() {
  frCliente->AoMudarTitulo = [this] { AtualizarTitulo(); };
  frPreferencias->AoMostrarDescricao = [this](bool m) { frDados->AplicarMostrarDescricao(m); };
  connect(frDados, &TfrDados::BotoesItem, this, [this](bool h) {
    HabilitarBotao("btBCDataSheet", h && selecaoAberta_);
    HabilitarBotao("btBCConfig", h && selecaoAberta_);
  });
  connect(frDados, &TfrDados::ItemComVentilador, this, [this](int item) {
    if (Ganchos.MostrarVentiladorItem) Ganchos.MostrarVentiladorItem(item);
  });
  connect(frDados, &TfrDados::FiltroPas, this, [this](int i) {
    if (Ganchos.FiltroPas) Ganchos.FiltroPas(i);
  });
  frDados->AoAbrirFiltros = [this] {
    if (Ganchos.Filtros) Ganchos.Filtros();
  };
  frDados->AoInformarDados = [this](int linha) {
    if (Ganchos.InformarDados) Ganchos.InformarDados(linha);
  };
  p_.Selecao.AoMudarAlterado = [this](bool alterado) {
    HabilitarBotao("btBCGravar", alterado && selecaoAberta_);
  };
}

QWidget* TfPrincipal::Pagina(int indice) const { return pgEtapa->widget(indice); }

void TfPrincipal::DefinirFrameSelecao(QWidget* frame) { pnSelecao->layout()->addWidget(frame); }

void TfPrincipal::MostrarMensagem(const std::string& texto) {
  sbPainel0->setText(QString::fromStdString(texto));
}

void TfPrincipal::HabilitarBotao(const QString& nome, bool habilitar) {
  if (auto* b = findChild<QToolButton*>(nome)) b->setEnabled(habilitar);
}

void TfPrincipal::AtualizarTitulo() {
  const TCabecalho& c = p_.Selecao.Cabecalho;
  QString t = "Seleção de Ventiladores - ";
  const std::string numero = c.Complemento.Valor();
  if (!numero.empty()) t += QString::fromStdString(numero) + " : ";
  t += QString::fromStdString(c.Obra.Valor());
  if (p_.Selecao.SoLeitura) t += "  ** só leitura **";
  setWindowTitle(t);
}

void TfPrincipal::MostrarPagina(int pagina) {
  pgEtapa->setCurrentIndex(pagina);
  etapa_ = pagina;
}

void TfPrincipal::closeEvent(QCloseEvent* evento) {
  if (!ConfirmarDescarte("Novo projeto")) {
    evento->ignore();
    return;
  }
  evento->accept();
}

void TfPrincipal::showEvent(QShowEvent* evento) {
  QMainWindow::showEvent(evento);
  if (!ativado_) {
    ativado_ = true;
    PrimeiraAtivacao();
  }
}

void TfPrincipal::changeEvent(QEvent* evento) { QMainWindow::changeEvent(evento); }

void TfPrincipal::keyReleaseEvent(QKeyEvent* evento) {
  if (p_.Selecao.Alterado && selecaoAberta_) HabilitarBotao("btBCGravar", true);
  QMainWindow::keyReleaseEvent(evento);
}

void TfPrincipal::dragEnterEvent(QDragEnterEvent* evento) {
  if (evento->mimeData()->hasUrls()) evento->acceptProposedAction();
}

void TfPrincipal::dropEvent(QDropEvent* evento) {
  for (const QUrl& url : evento->mimeData()->urls())
    p_.Ui.Mensagem(kTituloPrograma, url.toLocalFile().toStdString());
  evento->acceptProposedAction();
}

}  // namespace selecao::ui
