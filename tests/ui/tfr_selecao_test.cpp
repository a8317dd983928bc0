// The selection stage as a user works it in the main window: duty points typed,
// "Seleção", a model button, moving through the candidates, a new speed, the
// acceptance through the arrangement dialog; the messages of the stage, the red
// motor cell, the copy of the grid, the arrangement dialog's poles and the
// open-selection dialog over the proposal index.

#include "ui/tfr_selecao.h"

#include <QApplication>
#include <QClipboard>
#include <QDate>
#include <QRadioButton>
#include <QSqlQuery>
#include <QTimer>
#include <QVariant>
#include <cmath>

#include "apoio_ui.h"
#include "bancos/bancos_locais.h"
#include "engine/busca.h"
#include "engine/fluxo_selecao.h"
#include "engine/formatacao.h"
#include "engine/indice_energia.h"
#include "selection/grade_itens.h"
#include "ui/tf_arranjos.h"
#include "ui/tf_open_file.h"

using namespace selecao;
using selecao::teste::Capturar;
using selecao::teste::JanelaTeste;
using selecao::teste::QuandoAbrir;
using selecao::ui::TfArranjos;
using selecao::ui::TfOpenFile;
using selecao::ui::TfrSelecao;

namespace {

// A selection with two duty points in the selection stage, cursor on item 1.
bool PrepararEtapa(JanelaTeste& t) {
  if (!t.Iniciar()) return false;
  auto& j = *t.janela;
  t.NovaComPontos({{"10000", "50", "1.205"}, {"3000", "80"}});
  QTest::mouseClick(j.btBCSelecao, Qt::LeftButton);
  return j.EtapaSelecaoVisivel() && t.p->Selecao.Item(1).Estado == kItemValidado;
}

TfrSelecao* Frame(JanelaTeste& t) { return t.janela->findChild<TfrSelecao*>(); }

QPushButton* BotaoModelo(TfrSelecao* f, const QString& nome) {
  for (QPushButton* b : f->BotoesModelo)
    if (b->text() == nome) return b;
  return nullptr;
}

std::string Cel(TfrSelecao* f, int r, int c) { return f->Celula(r, c); }

}  // namespace

class TfrSelecaoTeste : public QObject {
  Q_OBJECT
 private slots:
  void selecaoDeUmItem();
  void semItemAtual();
  void recalculoRecusadoDeixaTudoComoEstava();
  void avisosEmVermelho();
  void copiaDaGrade();
  void polosDoArranjo();
  void dialogoAbrirComFiltros();
};

void TfrSelecaoTeste::selecaoDeUmItem() {
  JanelaTeste t;
  QVERIFY(PrepararEtapa(t));
  TfrSelecao* f = Frame(t);
  QVERIFY(f);
  QVERIFY(f->isVisible());
  QVERIFY(!f->BotoesModelo.empty());
  QCOMPARE(t.Grade()->currentRow(), 0);

  // A model button: one column per valid candidate, the cursor on the best
  // efficiency and its chart drawn.
  QPushButton* rls = BotaoModelo(f, "RLS");
  QVERIFY(rls);
  QTest::mouseClick(rls, Qt::LeftButton);
  ContextoSelecao& x = f->Engine();
  int n = 0;
  while (x.C().Valido(n + 1)) ++n;
  QVERIFY(n > 1);
  QCOMPARE(f->sgSel->columnCount(), n + 1);
  QCOMPARE(Cel(f, 0, 0), std::string("RLS"));
  QCOMPARE(t.p->Selecao.Item(1).Estado, 1);
  std::vector<double> rend;
  for (int c = 1; c <= n; ++c) rend.push_back(x.C().Ler(c).Ponto1.Rendimento);
  const int melhor = ColunaMelhorRendimento(rend);
  QCOMPARE(f->sgSel->currentColumn(), melhor);
  QCOMPARE(f->sgSel->currentRow(), kLinhaRendimento);
  QVERIFY(f->GraficoMostrado());
  QVERIFY(!f->imGrp->pixmap().isNull());
  QVERIFY(f->lbCliqueGrp->isVisible());
  QVERIFY(f->btSeleciona->isEnabled());
  QVERIFY(f->btRotacao->isEnabled());
  QCOMPARE(Cel(f, 3, melhor), Fixo(x.C().Ler(melhor).Ponto1.Rotacao, 0));
  Capturar(t.janela.get(), "etapa_selecao");

  // Moving through the candidates charts the candidate under the cursor.
  f->sgSel->setFocus();
  const int outra = melhor == 1 ? 2 : melhor - 1;
  QTest::keyClick(f->sgSel, melhor == 1 ? Qt::Key_Right : Qt::Key_Left);
  QCOMPARE(f->sgSel->currentColumn(), outra);
  QCOMPARE(f->Grafico().Contexto.ItemAtual.Ponto1.Diametro, x.C().Ler(outra).Ponto1.Diametro);

  // A new speed: 90 % of the candidate's, shown under the computed one.
  const auto nova = static_cast<int>(std::lround(x.C().Ler(outra).Ponto1.Rotacao * 0.9));
  t.ui.RespostasEntrada = {std::to_string(nova)};
  QTest::mouseClick(f->btRotacao, Qt::LeftButton);
  QVERIFY(t.ui.RespostasEntrada.empty());
  QVERIFY(x.C().Ler(outra).UsaNovaRotacao);
  QCOMPARE(Cel(f, 3, outra),
           Fixo(x.C().Ler(outra).Ponto1.Rotacao, 0) + "\r\n" + Fixo(nova, 0) + "*");
  QVERIFY(f->btVoltar->isEnabled());

  // "Selecionar": the model offers several arrangements; arrangement "1" closes
  // the dialog at once with belt drive.
  bool dialogo = false;
  QuandoAbrir<TfArranjos>([&dialogo](TfArranjos* d) {
    dialogo = true;
    QVERIFY(d->spArr[0]->isEnabled());
    QVERIFY(!d->btOK->isEnabled());
    QTest::mouseClick(d->spArr[0], Qt::LeftButton);
  });
  QTest::mouseClick(f->btSeleciona, Qt::LeftButton);
  QVERIFY(dialogo);
  const TItem& item = t.p->Selecao.Item(1);
  QCOMPARE(item.Estado, int(kItemSelecionado));
  QCOMPARE(item.Arranjo, 1);
  QVERIFY(!item.UsaRotacaoMotor);
  QVERIFY(!item.UsaNovaRotacao);
  QCOMPARE(item.Ponto1.Rotacao, double(nova));
  // The item grid shows the results and moved to the next item.
  QCOMPARE(t.Celula(1, kColRotacao).toStdString(), Fixo(nova, 0));
  QVERIFY(!t.Celula(1, kColModelo).isEmpty());
  QVERIFY(!t.Celula(1, kColMotor).isEmpty());
  QCOMPARE(t.Grade()->currentRow(), 1);
  QVERIFY(t.p->Selecao.Alterado);
  QVERIFY(!f->ComResultado());

  // Back on item 1 the grid shows its fan, with the special-motor command.
  t.Grade()->setCurrentCell(0, kColRef);
  QVERIFY(f->ComResultado());
  QCOMPARE(Cel(f, 3, 1), Fixo(nova, 0));
  QVERIFY(f->btMotor->isVisible());
}

void TfrSelecaoTeste::semItemAtual() {
  JanelaTeste t;
  QVERIFY(PrepararEtapa(t));
  TfrSelecao* f = Frame(t);
  t.Grade()->setCurrentCell(-1, -1);
  t.ui.Mostrados.clear();
  QTest::mouseClick(BotaoModelo(f, "RLS"), Qt::LeftButton);
  QVERIFY(t.Mostrou(kMensagemSemItemAtual));
  QCOMPARE(t.TituloDe(kMensagemSemItemAtual), std::string(kTituloErro));
  QCOMPARE(f->sgSel->columnCount(), 1);
  QCOMPARE(t.p->Selecao.Item(1).Estado, int(kItemValidado));
}

void TfrSelecaoTeste::recalculoRecusadoDeixaTudoComoEstava() {
  JanelaTeste t;
  QVERIFY(PrepararEtapa(t));
  TfrSelecao* f = Frame(t);
  // Item 2 (the last row) gets a fan, so the grid keeps showing it.
  t.Grade()->setCurrentCell(1, kColRef);
  QTest::mouseClick(BotaoModelo(f, "RLS"), Qt::LeftButton);
  QuandoAbrir<TfArranjos>([](TfArranjos* d) { QTest::mouseClick(d->spArr[4], Qt::LeftButton); });
  QTest::mouseClick(f->btSeleciona, Qt::LeftButton);
  QCOMPARE(t.p->Selecao.Item(2).Estado, int(kItemSelecionado));
  const TItem antes = t.p->Selecao.Item(2);
  const int colunas = f->sgSel->columnCount();
  const std::string tamanho = Cel(f, 0, 1);
  const QString motor = t.Celula(2, kColMotor);

  t.ui.RespostasPergunta = {false};
  t.ui.Mostrados.clear();
  QTest::mouseClick(BotaoModelo(f, "AFS"), Qt::LeftButton);
  QVERIFY(t.Mostrou(kPerguntaItemCalculado));
  QCOMPARE(t.TituloDe(kPerguntaItemCalculado), std::string(kTituloDados));
  const TItem& depois = t.p->Selecao.Item(2);
  QCOMPARE(depois.Estado, int(kItemSelecionado));
  QCOMPARE(std::memcmp(&antes, &depois, sizeof(TItem)), 0);
  QCOMPARE(f->sgSel->columnCount(), colunas);
  QCOMPARE(Cel(f, 0, 1), tamanho);
  QCOMPARE(t.Celula(2, kColMotor), motor);
}

void TfrSelecaoTeste::avisosEmVermelho() {
  JanelaTeste t;
  QVERIFY(PrepararEtapa(t));
  TfrSelecao* f = Frame(t);
  QTest::mouseClick(BotaoModelo(f, "RLS"), Qt::LeftButton);
  ContextoSelecao& x = f->Engine();
  const auto vermelho = [f](int linha, int c) {
    return f->sgSel->item(linha, c)->foreground().color() == QColor(255, 32, 32);
  };
  for (int c = 1; c < f->sgSel->columnCount(); ++c) {
    QCOMPARE(vermelho(kLinhaMotor, c), x.C().Ler(c).Ponto1.MotorIdx == 0);
    QCOMPARE(Cel(f, kLinhaFei, c), TextoFei(x.C().Ler(c)));
    QCOMPARE(vermelho(kLinhaFei, c), EnergiaDoCandidato(x.C().Ler(c)).Fei < 1.0);
  }
  // An item whose motor went beyond the table shows it in red; back in the table,
  // in the usual colour.
  TItem& item = t.p->Selecao.Item(1);
  item = x.C().Ler(1);
  item.Estado = kItemSelecionado;
  item.Ponto1.MotorIdx = 0;
  f->MostrarVentiladorItem(1);
  QCOMPARE(f->sgSel->item(kLinhaMotor, 1)->foreground().color(), QColor(255, 32, 32));
  item.Ponto1.MotorIdx = 5;
  f->MostrarVentiladorItem(1);
  QVERIFY(!vermelho(kLinhaMotor, 1));
  // The energy row turns red when the same duty takes so much more power that the
  // fan falls below the reference fan, and back when it takes much less.
  const double potencia = item.Ponto1.PotOp;
  for (const auto& [fator, baixo] : {std::pair{4.0, true}, std::pair{0.25, false}}) {
    item.Ponto1.PotOp = potencia * fator;
    QCOMPARE(EnergiaDoCandidato(item).Fei < 1.0, baixo);
    f->MostrarVentiladorItem(1);
    QCOMPARE(Cel(f, kLinhaFei, 1), TextoFei(item));
    QCOMPARE(vermelho(kLinhaFei, 1), baixo);
  }
}

void TfrSelecaoTeste::copiaDaGrade() {
  JanelaTeste t;
  QVERIFY(PrepararEtapa(t));
  TfrSelecao* f = Frame(t);
  QTest::mouseClick(BotaoModelo(f, "RLS"), Qt::LeftButton);
  const int colunas = f->sgSel->columnCount();
  QVERIFY(colunas > 1);
  t.ui.Mostrados.clear();
  const QRect r = f->sgSel->visualItemRect(f->sgSel->item(0, 0));
  QTest::mouseClick(f->sgSel->viewport(), Qt::LeftButton, {}, r.center());
  QVERIFY(t.Mostrou(kMensagemPlanilhaCopiada));
  const QString texto = QApplication::clipboard()->text();
  const QStringList linhas = texto.split("\r\n");
  QCOMPARE(linhas.size(), kLinhasGradeSelecao + 1);  // the text ends with "\r\n"
  QVERIFY(linhas.last().isEmpty());
  QVERIFY(linhas[1].startsWith("Vazão m³/h\t"));
  for (int l = 0; l < kLinhasGradeSelecao; ++l) {
    QCOMPARE(linhas[l].count('\t'), colunas);
    QVERIFY(!linhas[l].contains('\n'));
  }
  QVERIFY(linhas[0].startsWith("RLS\t"));
}

void TfrSelecaoTeste::polosDoArranjo() {
  teste::InteracaoRoteirizada ui;
  TfArranjos d(ui, std::string(SELECAO_PASTA_PROGRAMA) + "/imagens/arranjos/");
  const auto habilitados = [&d] {
    std::vector<bool> v;
    for (auto* r : d.itensPolos) v.push_back(r->isEnabled());
    return v;
  };
  d.PrepararPolos(400);
  QCOMPARE(habilitados(), (std::vector<bool>{false, true, true, false}));
  QCOMPARE(d.IndicePolos(), -1);
  d.PrepararPolos(900);
  QCOMPARE(habilitados(), (std::vector<bool>{false, false, false, true}));
  d.PrepararPolos(0);
  QCOMPARE(habilitados(), (std::vector<bool>{true, true, true, true}));

  // Arrangement "4" of an ordinary model waits for frequency and poles; OK without
  // poles tells the user and keeps the dialog open.
  d.ArranjoDisponivel = {true, true, true, true, true};
  d.PrepararPolos(0);
  QuandoAbrir<TfArranjos>([&ui](TfArranjos* a) {
    QTest::mouseClick(a->spArr[2], Qt::LeftButton);
    QVERIFY(a->btOK->isEnabled());
    QVERIFY(a->rbPolos->isEnabled());
    QTest::mouseClick(a->btOK, Qt::LeftButton);
    QVERIFY(a->isVisible());
    QCOMPARE(ui.Mensagens().size(), std::size_t(1));
    QRadioButton* quatro = a->itensPolos[1];
    QTest::mouseClick(quatro, Qt::LeftButton, {}, QPoint(6, quatro->height() / 2));
    QTest::mouseClick(a->btOK, Qt::LeftButton);
  });
  QCOMPARE(d.Executar(), TfArranjos::kResultadoOk);
  QCOMPARE(ui.Mensagens().front(), std::string(kMensagemEscolhaPolos));
  QCOMPARE(d.ArranjoEscolhido, 3);
  QVERIFY(d.AcionamentoDireto);
  QCOMPARE(d.IndicePolos(), 1);

  // For HVB the special arrangement 3 closes the dialog before it is shown.
  d.FamiliaHVB = true;
  d.ArranjoEspecial = 3;
  QCOMPARE(d.Executar(), TfArranjos::kResultadoEscolha);
  QCOMPARE(d.ArranjoEscolhido, 3);
  QVERIFY(d.AcionamentoDireto);
}

void TfrSelecaoTeste::dialogoAbrirComFiltros() {
  JanelaTeste t;
  QVERIFY(t.Iniciar());
  auto* dlg = t.janela->findChild<TfOpenFile*>();
  QVERIFY(dlg);
  dlg->Preparar();
  const int iniciais = dlg->dgPedidos->rowCount();
  QCOMPARE(dlg->sb->currentMessage().toStdString(), TextoContagemPedidos(iniciais));

  QSqlDatabase banco = AbrirBancoLocal(BancoLocal::Pedidos, *t.p);
  QVERIFY(banco.isOpen());
  const struct {
    int Id;
    const char* Numero;
    const char* Cliente;
    const char* Obra;
    int Status;
  } linhas[] = {{901, "12345", "ACME", "GALPAO NORTE", 1},
                {902, "12777", "D'AVILA", "FORNO 2", 1},
                {903, "99001", "BETA", "SECADOR", 1},
                {904, "12999", "OCULTA", "SEM STATUS", 0}};
  for (const auto& l : linhas) {
    QSqlQuery q(banco);
    q.prepare(
        "INSERT INTO PEDIDOS (id, Complemento, Data, Cliente, Revisao, Caminho, Obra, Status, "
        "Tipo) values (?, ?, ?, ?, 0, ?, ?, ?, 0)");
    q.addBindValue(l.Id);
    q.addBindValue(l.Numero);
    q.addBindValue(QDate(2026, 12, 15).toString(Qt::ISODate));
    q.addBindValue(l.Cliente);
    q.addBindValue(t.Caminho(std::to_string(l.Id)));
    q.addBindValue(l.Obra);
    q.addBindValue(l.Status);
    QVERIFY(q.exec());
  }

  // Open: the rows with a status above 0.
  dlg->Preparar();
  QCOMPARE(dlg->dgPedidos->rowCount(), iniciais + 3);
  if (!qgetenv("SELECAO_CAPTURAS").isEmpty()) {
    dlg->show();
    Capturar(dlg, "abrir_selecao");
    dlg->hide();
  }
  QCOMPARE(dlg->sb->currentMessage().toStdString(), TextoContagemPedidos(iniciais + 3));
  // "12*" keeps the numbers beginning with 12, whatever their status.
  QTest::keyClicks(dlg->edComplemento, "12*");
  QTest::mouseClick(dlg->btAtualizar, Qt::LeftButton);
  QStringList numeros;
  for (int r = 0; r < dlg->dgPedidos->rowCount(); ++r)
    numeros << dlg->dgPedidos->item(r, 1)->text();
  numeros.sort();
  QCOMPARE(numeros, (QStringList{"12345", "12777", "12999"}));
  // A customer text with an apostrophe is matched as typed.
  dlg->edComplemento->clear();
  QTest::keyClicks(dlg->edCliente, "D'AVILA");
  QTest::mouseClick(dlg->btAtualizar, Qt::LeftButton);
  QCOMPARE(dlg->dgPedidos->rowCount(), 1);
  QCOMPARE(dlg->dgPedidos->item(0, 3)->text(), QString("FORNO 2"));
  QCOMPARE(dlg->dgPedidos->item(0, 2)->text(), QString("15/12/2026"));
  // "Abrir" hands back the identifier and the selection file of the row.
  dlg->dgPedidos->setCurrentCell(0, 1);
  QTest::mouseClick(dlg->btOk, Qt::LeftButton);
  QCOMPARE(dlg->result(), int(QDialog::Accepted));
  QCOMPARE(dlg->Id, 902);
  QCOMPARE(QString::fromStdString(dlg->ArquivoAtual), t.Caminho("902/selecao.slpj"));
}

QTEST_MAIN(TfrSelecaoTeste)
#include "tfr_selecao_test.moc"
