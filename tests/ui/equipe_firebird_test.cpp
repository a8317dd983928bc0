// The main window with the team's shared registry on the real Firebird server
// (scripts/firebird.sh): a save registers, the status menu changes the shared
// row, the open dialog lists a colleague's proposal and opens it, and its
// history is shown.

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QSqlQuery>
#include <filesystem>
#include <fstream>
#include <random>

#include "apoio_ui.h"
#include "bancos/apoio_firebird.h"
#include "bancos/bancos_locais.h"
#include "bancos/indice_propostas.h"
#include "bancos/registro_equipe.h"
#include "selection/grade_itens.h"
#include "ui/tf_historico_proposta.h"
#include "ui/tf_open_file.h"
#include "ui/tfr_cliente.h"
#include "ui/tfrm_revisao.h"

using namespace selecao;
using selecao::teste::JanelaTeste;
using selecao::teste::QuandoAbrir;

namespace {

namespace fs = std::filesystem;

// What the server holds for a proposal: its status and its history texts.
struct NoServidor {
  int Tipo = -1;
  QStringList Historico;
};

NoServidor LerDoServidor(int id) {
  const teste::ConexaoDireta conexao("teste-janela");
  QSqlDatabase db = conexao.Banco();
  NoServidor n;
  QSqlQuery q(db);
  q.prepare("SELECT TIPO FROM pedidos WHERE ID = ?");
  q.addBindValue(id);
  if (q.exec() && q.next()) n.Tipo = q.value(0).toInt();
  QSqlQuery h(db);
  h.prepare("SELECT OBS FROM historico WHERE ID = ? ORDER BY ORDEM");
  h.addBindValue(id);
  if (h.exec())
    while (h.next()) n.Historico << h.value(0).toString();
  db.commit();
  return n;
}

void NomearServidor(const QString& pasta) {
  std::ofstream(fs::path(pasta.toStdString()) / "implantacao.ini", std::ios::app)
      << "\nFirebirdUsuario=SELECAO\n";
}

}  // namespace

class EquipeFirebirdTeste : public QObject {
  Q_OBJECT
 private slots:
  void gravarStatusEListaDaEquipe();
};

void EquipeFirebirdTeste::gravarStatusEListaDaEquipe() {
  if (!AmbienteFirebirdDefinido()) {
    if (teste::EmCI()) QFAIL("SELECAO_FB_HOST/SELECAO_FB_USUARIO ausentes na CI");
    QSKIP("sem servidor Firebird: rode source scripts/firebird.sh; iniciar_firebird");
  }
  JanelaTeste t;
  QVERIFY(t.Iniciar());
  NomearServidor(t.Caminho());
  QVERIFY(t.Reiniciar());
  auto& j = *t.janela;
  QVERIFY(j.Equipe().Configurado());
  QVERIFY(j.mnuHistoricoProposta->isVisible());

  // Save in the window: the identifier comes from the server and the row is there.
  t.NovaComPontos({{"1500", "50"}});
  QTest::keyClicks(j.Cliente()->edObra, "galpao da equipe");
  t.ui.Mostrados.clear();
  QTest::mouseClick(j.btBCGravar, Qt::LeftButton);
  QVERIFY2(t.ui.Mostrados.empty(), t.ui.Mostrados.empty() ? "" : t.ui.Mostrados[0].Texto.c_str());
  const int id = t.p->Selecao.Cabecalho.Id;
  QVERIFY(id > 0);
  QCOMPARE(LerDoServidor(id).Historico, QStringList{"Início do processo."});

  // Status menu: "Fechada" reaches the shared row and its history.
  j.mnuFechada->trigger();
  QVERIFY2(t.ui.Mostrados.empty(), t.ui.Mostrados.empty() ? "" : t.ui.Mostrados[0].Texto.c_str());
  const NoServidor fechada = LerDoServidor(id);
  QCOMPARE(fechada.Tipo, 4);
  QCOMPARE(fechada.Historico.size(), 2);
  QCOMPARE(fechada.Historico.back(), QString("Status: Pedido."));

  // A colleague, on another machine sharing the data folder, saved a proposal.
  teste::PastaTemporaria outra;
  teste::CopiarPastaPrograma(outra);
  NomearServidor(QString::fromStdString(outra.Caminho()));
  teste::InteracaoRoteirizada uiColega;
  Programa colega(outra.Caminho(), uiColega);
  QVERIFY(IniciarConfiguracao(colega));
  QVERIFY(ReiniciarIndicePedidos(colega.Pastas, uiColega));
  colega.Selecao.PastaBase = t.p->Selecao.PastaBase;
  std::mt19937 gerador{std::random_device{}()};
  const int codigo = std::uniform_int_distribution<int>(100000, 2000000000)(gerador);
  // The estimators of the two machines, as the registry's users know them.
  for (const auto& [cod, nome] : {std::pair{codigo, "JOÃO D'ÁVILA"}, {codigo + 1, "MARIA LUÍSA"}}) {
    const teste::ConexaoDireta conexao("teste-janela");
    QSqlQuery u(conexao.Banco());
    u.prepare("INSERT INTO usuarios (CODIGO, NOME) VALUES (?, ?)");
    u.addBindValue(cod);
    u.addBindValue(QString::fromUtf8(nome));
    QVERIFY(u.exec());
  }
  colega.Configuracao.OrcamentistaCod = codigo;
  t.p->Configuracao.OrcamentistaCod = codigo + 1;
  NovaSelecao(colega.Selecao, colega.Configuracao, Agora());
  colega.Selecao.Cabecalho.Obra = "TORRE DO COLEGA";
  colega.Selecao.DefinirNumItens(1);
  colega.Selecao.Item(1) = t.p->Selecao.Item(1);
  int idColega = 0;
  {
    RegistroEquipe equipeColega(colega, FonteSenhaPadrao(uiColega));
    QVERIFY(equipeColega.GravarNova().Ok);
    idColega = colega.Selecao.Cabecalho.Id;
  }
  QVERIFY(uiColega.Mostrados.empty());
  QVERIFY(idColega > 0 && idColega != id);
  const QString numeroColega = QString::fromStdString(colega.Selecao.Cabecalho.Complemento.Valor());

  // Close, then open the colleague's proposal from the team's list.
  QTest::mouseClick(j.btBCSair, Qt::LeftButton);
  QVERIFY(!j.SelecaoAberta());
  bool listado = false;
  QuandoAbrir<ui::TfOpenFile>([&](ui::TfOpenFile* d) {
    QVERIFY(d->ckEquipe->isVisible());
    // The local index knows only this machine's proposal.
    QCOMPARE(d->dgPedidos->rowCount(), 1);
    d->ckEquipe->setChecked(true);
    d->edComplemento->setText(numeroColega);
    QTest::mouseClick(d->btAtualizar, Qt::LeftButton);
    QTableWidget* g = d->dgPedidos;
    QCOMPARE(g->rowCount(), 1);
    QCOMPARE(g->item(0, 3)->text(), QString("TORRE DO COLEGA"));
    QVERIFY(!g->isColumnHidden(4));
    QCOMPARE(g->item(0, 4)->text(), QString("JOÃO D'ÁVILA"));
    teste::Capturar(d, "abrir_equipe");
    listado = true;
    QTest::mouseClick(d->btOk, Qt::LeftButton);
  });
  QTest::mouseClick(j.btBCAbrir, Qt::LeftButton);
  QVERIFY(listado);
  QVERIFY(j.SelecaoAberta());
  QCOMPARE(t.p->Selecao.Cabecalho.Id, idColega);
  QCOMPARE(j.Cliente()->edObra->text(), QString("TORRE DO COLEGA"));

  // A revision saved here lands in the colleague's proposal's history.
  QTest::mouseClick(j.btBCDados, Qt::LeftButton);
  t.Digitar(1, kColPressao, "70");
  QTimer::singleShot(0, [] {
    auto* d = qobject_cast<ui::TfrmRevisao*>(QApplication::activeModalWidget());
    if (!d) return;
    d->ckRevisao->setChecked(true);
    d->Memo1->setPlainText("Pressão revista.");
    d->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
  });
  t.ui.Mostrados.clear();
  QTest::mouseClick(j.btBCGravar, Qt::LeftButton);
  QVERIFY2(t.ui.Mostrados.empty(), t.ui.Mostrados.empty() ? "" : t.ui.Mostrados[0].Texto.c_str());
  QCOMPARE(LerDoServidor(idColega).Historico,
           (QStringList{"Início do processo.", "REVISÃO DE 0 para 1\nPressão revista."}));

  // "Histórico da proposta" shows who did what.
  bool mostrado = false;
  QuandoAbrir<ui::TfHistoricoProposta>([&](ui::TfHistoricoProposta* d) {
    QTableWidget* g = d->sgHistorico;
    QCOMPARE(g->rowCount(), 2);
    QCOMPARE(g->item(0, 1)->text(), QString("JOÃO D'ÁVILA"));
    QCOMPARE(g->item(0, 4)->text(), QString("Início do processo."));
    QCOMPARE(g->item(1, 1)->text(), QString("MARIA LUÍSA"));
    QCOMPARE(g->item(1, 2)->text(), QString("1"));
    QVERIFY(g->item(1, 4)->text().endsWith("Pressão revista."));
    teste::Capturar(d, "historico_proposta");
    mostrado = true;
  });
  j.mnuHistoricoProposta->trigger();
  QVERIFY(mostrado);
}

QTEST_MAIN(EquipeFirebirdTeste)
#include "equipe_firebird_test.moc"
