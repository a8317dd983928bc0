#include "ui/tf_open_file.h"

#include <QDateTime>
#include <QDesktopServices>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QSignalBlocker>
#include <QUrl>
#include <QVBoxLayout>

#include "bancos/bancos_locais.h"
#include "bancos/indice_propostas.h"
#include "bancos/registro_equipe.h"
#include "registros/erros.h"
#include "selection/historico.h"

namespace selecao::ui {

namespace {

enum ColunaPedidos {
  kColId = 0,
  kColNumero,
  kColData,
  kColObra,
  kColOrcamentista,
  kNumColunasPedidos
};

LinhaPedido LinhaDaEquipe(const PropostaCompartilhada& p) {
  LinhaPedido l;
  l.Id = p.Id;
  l.Complemento = p.Complemento;
  l.Data = p.Data;
  l.Cliente = p.Cliente;
  l.Revisao = p.Revisao;
  l.Caminho = p.Caminho;
  l.Obra = p.Obra;
  l.Status = 1;
  l.Tipo = p.Tipo;
  return l;
}

}  // namespace

TfOpenFile::TfOpenFile(Programa& p, QWidget* parent) : QDialog(parent), p_(p) {
  setObjectName("fOpenFile");
  setWindowTitle("Abrir Seleção");
  setModal(true);
  resize(520, 460);
  auto* l = new QVBoxLayout(this);
  l->setContentsMargins(6, 6, 6, 0);

  auto* filtros = new QHBoxLayout;
  edComplemento = new QLineEdit(this);
  edComplemento->setObjectName("edComplemento");
  edCliente = new QLineEdit(this);
  edCliente->setObjectName("edCliente");
  btAtualizar = new QPushButton("Atualizar", this);
  btAtualizar->setObjectName("btAtualizar");
  btAtualizar->setDefault(true);
  btAtualizar->setAutoDefault(true);
  filtros->addWidget(new QLabel("Número", this));
  filtros->addWidget(edComplemento, 1);
  filtros->addWidget(new QLabel("Obra", this));
  filtros->addWidget(edCliente, 2);
  filtros->addWidget(btAtualizar);
  l->addLayout(filtros);
  ckEquipe = new QCheckBox("Propostas da equipe", this);
  ckEquipe->setObjectName("ckEquipe");
  ckEquipe->setVisible(false);
  l->addWidget(ckEquipe);

  dgPedidos = new QTableWidget(0, kNumColunasPedidos, this);
  dgPedidos->setObjectName("dgPedidos");
  dgPedidos->setHorizontalHeaderLabels({"id", "Número", "Data", "Obra", "Orçamentista"});
  dgPedidos->setEditTriggers(QAbstractItemView::NoEditTriggers);
  dgPedidos->setSelectionBehavior(QAbstractItemView::SelectRows);
  dgPedidos->setSelectionMode(QAbstractItemView::SingleSelection);
  dgPedidos->verticalHeader()->setVisible(false);
  dgPedidos->verticalHeader()->setDefaultSectionSize(22);
  dgPedidos->setColumnHidden(kColId, true);
  dgPedidos->setColumnWidth(kColNumero, 85);
  dgPedidos->setColumnWidth(kColData, 80);
  dgPedidos->setColumnWidth(kColObra, 300);
  dgPedidos->setColumnHidden(kColOrcamentista, true);
  dgPedidos->horizontalHeader()->setStretchLastSection(true);
  dgPedidos->setAlternatingRowColors(true);
  l->addWidget(dgPedidos, 1);

  auto* botoes = new QHBoxLayout;
  btOk = new QPushButton("Abrir", this);
  btOk->setObjectName("btOk");
  btOk->setAutoDefault(false);
  btCancelar = new QPushButton("Cancelar", this);
  btCancelar->setObjectName("btCancelar");
  btCancelar->setAutoDefault(false);
  botoes->addStretch(1);
  botoes->addWidget(btOk);
  botoes->addWidget(btCancelar);
  l->addLayout(botoes);
  sb = new QStatusBar(this);
  sb->setObjectName("sb");
  sb->setSizeGripEnabled(false);
  l->addWidget(sb);

  pmPedidos = new QMenu(this);
  mnuAbrir = pmPedidos->addAction("Abrir seleção");
  mnuHistorico = pmPedidos->addAction("Abrir histórico.txt");
  mnuPasta = pmPedidos->addAction("Abrir pasta");
  dgPedidos->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(dgPedidos, &QWidget::customContextMenuRequested, this, [this](const QPoint& pos) {
    // The menu is offered only while the grid lists proposals.
    if (linhas_.empty()) return;
    pmPedidos->popup(dgPedidos->viewport()->mapToGlobal(pos));
  });
  connect(mnuAbrir, &QAction::triggered, this, &TfOpenFile::mnuAbrirClick);
  connect(mnuHistorico, &QAction::triggered, this, &TfOpenFile::mnuHistoricoClick);
  connect(mnuPasta, &QAction::triggered, this, &TfOpenFile::mnuPastaClick);
  connect(btAtualizar, &QPushButton::clicked, this, &TfOpenFile::btAtualizarClick);
  connect(ckEquipe, &QCheckBox::toggled, this, &TfOpenFile::btAtualizarClick);
  connect(btOk, &QPushButton::clicked, this, &TfOpenFile::btOkClick);
  connect(btCancelar, &QPushButton::clicked, this, &QDialog::reject);
  connect(dgPedidos, &QTableWidget::cellDoubleClicked, this, [this] { btOkClick(); });
}

void TfOpenFile::Mostrar(QSqlQuery consulta) { Mostrar(LinhasPedidos(consulta), {}); }

void TfOpenFile::Mostrar(std::vector<LinhaPedido> linhas,
                         const std::vector<std::string>& orcamentistas) {
  linhas_ = std::move(linhas);
  // The team's list also names the estimator, in the width the job name gives up.
  const bool daEquipe = !orcamentistas.empty() || ComEquipe();
  dgPedidos->setColumnHidden(kColOrcamentista, !daEquipe);
  dgPedidos->setColumnWidth(kColObra, daEquipe ? 190 : 300);
  dgPedidos->setColumnWidth(kColOrcamentista, 110);
  dgPedidos->setRowCount(static_cast<int>(linhas_.size()));
  for (int r = 0; r < static_cast<int>(linhas_.size()); ++r) {
    const auto i = static_cast<std::size_t>(r);
    const LinhaPedido& l = linhas_[i];
    const QString textos[kNumColunasPedidos] = {
        QString::number(l.Id), QString::fromStdString(l.Complemento),
        QString::fromStdString(l.Data), QString::fromStdString(l.Obra),
        i < orcamentistas.size() ? QString::fromStdString(orcamentistas[i]) : QString()};
    for (int c = 0; c < kNumColunasPedidos; ++c) {
      auto* it = new QTableWidgetItem(textos[c]);
      dgPedidos->setItem(r, c, it);
    }
  }
  if (!linhas_.empty()) dgPedidos->setCurrentCell(0, kColNumero);
  sb->showMessage(QString::fromStdString(TextoContagemPedidos(static_cast<int>(linhas_.size()))));
}

void TfOpenFile::MostrarEquipe(const FiltroPedidos& filtro) {
  const auto propostas = Equipe()->Propostas(filtro);
  if (!propostas) {
    const QSignalBlocker semRecarga(ckEquipe);
    ckEquipe->setChecked(false);
    Mostrar(ConsultaPedidosFiltrada(AbrirBancoLocal(BancoLocal::Pedidos, p_), filtro));
    return;
  }
  std::vector<LinhaPedido> linhas;
  std::vector<std::string> orcamentistas;
  for (const PropostaCompartilhada& p : *propostas) {
    linhas.push_back(LinhaDaEquipe(p));
    orcamentistas.push_back(p.NomeOrcamentista);
  }
  Mostrar(std::move(linhas), orcamentistas);
}

bool TfOpenFile::ComEquipe() const {
  return ckEquipe->isChecked() && Equipe && Equipe()->Configurado();
}

void TfOpenFile::Preparar() {
  edComplemento->clear();
  edCliente->clear();
  Id = 0;
  ArquivoAtual.clear();
  ckEquipe->setVisible(Equipe && Equipe()->Configurado());
  if (ComEquipe()) return MostrarEquipe({});
  Mostrar(ConsultaPedidosInicial(AbrirBancoLocal(BancoLocal::Pedidos, p_)));
}

void TfOpenFile::btAtualizarClick() {
  const FiltroPedidos filtro{edComplemento->text().toStdString(), edCliente->text().toStdString()};
  if (ComEquipe()) return MostrarEquipe(filtro);
  Mostrar(ConsultaPedidosFiltrada(AbrirBancoLocal(BancoLocal::Pedidos, p_), filtro));
}

const LinhaPedido* TfOpenFile::LinhaAtual() const {
  const int r = dgPedidos->currentRow();
  if (r < 0 || r >= static_cast<int>(linhas_.size())) return nullptr;
  return &linhas_[static_cast<std::size_t>(r)];
}

void TfOpenFile::btOkClick() {
  const LinhaPedido* l = LinhaAtual();
  if (!l) return;
  Id = l->Id;
  ArquivoAtual = ArquivoDaLinha(*l);
  accept();
}

void TfOpenFile::mnuAbrirClick() { btOkClick(); }

void TfOpenFile::mnuHistoricoClick() {
  const LinhaPedido* l = LinhaAtual();
  if (!l) return;
  const std::string arquivo = PastaDoArquivo(ArquivoDaLinha(*l)) + kArquivoHistorico;
  try {
    EscreverHistorico(arquivo, l->Complemento, l->Cliente,
                      QDateTime::currentDateTime().toString("dd/MM/yyyy HH:mm").toStdString());
  } catch (const ErroEntradaSaida& e) {
    p_.Ui.Mensagem(kTituloPrograma, e.what());
    return;
  }
  QDesktopServices::openUrl(QUrl::fromLocalFile(QString::fromStdString(arquivo)));
}

void TfOpenFile::mnuPastaClick() {
  const LinhaPedido* l = LinhaAtual();
  if (!l) return;
  QDesktopServices::openUrl(
      QUrl::fromLocalFile(QString::fromStdString(PastaDoArquivo(ArquivoDaLinha(*l)))));
}

}  // namespace selecao::ui
