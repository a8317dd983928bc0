// Back to a saved proposal in a freshly started program, the "Sim" that must never
// lose unsaved work, and what the selection stage shows of accepted items: their
// point in force, their own chart, a window that keeps its size.

#include <QDialogButtonBox>
#include <QPushButton>
#include <QRadioButton>
#include <filesystem>
#include <fstream>

#include "apoio_ui.h"
#include "engine/formatacao.h"
#include "engine/textos.h"
#include "selection/arquivo_selecao.h"
#include "selection/grade_itens.h"
#include "ui/tf_open_file.h"
#include "ui/tf_sel_datasheet.h"
#include "ui/tfr_cliente.h"
#include "ui/tfrm_revisao.h"

using namespace selecao;
using selecao::teste::BotaoModelo;
using selecao::teste::JanelaTeste;
using selecao::teste::QuandoAbrir;
using selecao::ui::TfArranjos;
using selecao::ui::TfrSelecao;

namespace {

// The current item gets the best HVB candidate on belts.
void AceitarHvbCorreias(JanelaTeste& t) {
  TfrSelecao* f = t.Selecao();
  QuandoAbrir<TfArranjos>([](TfArranjos* d) { QTest::mouseClick(d->spArr[4], Qt::LeftButton); });
  QPushButton* b = BotaoModelo(f, "HVB");
  QVERIFY(b);
  QTest::mouseClick(b, Qt::LeftButton);
  QVERIFY(f->ComResultado());
  QTest::mouseClick(f->btSeleciona, Qt::LeftButton);
}

// A new selection "OBRA A" with an RLS on item 1 and an HVB on item 2, saved as
// proposal 000001.
bool GravarPropostaComVentiladores(JanelaTeste& t) {
  auto& j = *t.janela;
  t.NovaComPontos({{"10000", "50", "1.205"}, {"80000", "40"}});
  QTest::keyClicks(j.Cliente()->edObra, "obra a");
  QTest::mouseClick(j.btBCSelecao, Qt::LeftButton);
  if (!j.EtapaSelecaoVisivel()) return false;
  t.AceitarModelo("RLS");
  AceitarHvbCorreias(t);
  const TSelecao& s = t.p->Selecao;
  if (s.NumItens() != 2 || s.Item(1).Estado != kItemSelecionado ||
      s.Item(2).Estado != kItemSelecionado)
    return false;
  QTest::mouseClick(j.btBCGravar, Qt::LeftButton);
  return s.Cabecalho.Id == 1 && !s.Alterado;
}

// "Abrir", proposal 000001 chosen in the open dialog.
void AbrirProposta1(JanelaTeste& t) {
  bool escolhida = false;
  QuandoAbrir<ui::TfOpenFile>([&escolhida](ui::TfOpenFile* d) {
    QTableWidget* g = d->dgPedidos;
    QCOMPARE(g->rowCount(), 1);
    g->setCurrentCell(0, 1);
    escolhida = true;
    QTest::mouseClick(d->btOk, Qt::LeftButton);
  });
  QTest::mouseClick(t.janela->btBCAbrir, Qt::LeftButton);
  QVERIFY(escolhida);
}

// The chart shown on the selection stage, as pixels.
QImage GraficoMostrado(TfrSelecao* f) { return f->imGrp->pixmap().toImage(); }

// Pixels of two pictures of one size that differ by more than glyph-edge noise (the
// watermark's anti-aliasing varies by a few levels between draws).
int PixelsDiferentes(const QImage& a, const QImage& b) {
  const QImage x = a.convertToFormat(QImage::Format_RGB32);
  const QImage y = b.convertToFormat(QImage::Format_RGB32);
  int n = 0;
  for (int l = 0; l < x.height(); ++l)
    for (int c = 0; c < x.width(); ++c) {
      const QRgb p = x.pixel(c, l);
      const QRgb q = y.pixel(c, l);
      if (std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) +
              std::abs(qBlue(p) - qBlue(q)) >
          60)
        ++n;
    }
  return n;
}

// The result cells of item row `linha`.
QStringList Resultados(JanelaTeste& t, int linha) {
  QStringList r;
  for (int c :
       {int(kColVazao), int(kColPressao), int(kColVelocidade), int(kColRotacao),
        int(kColRendimento), int(kColPotOp), int(kColPotStd), int(kColMotor), int(kColRuido)})
    r << t.Celula(linha, c);
  return r;
}

}  // namespace

class RetornoTeste : public QObject {
  Q_OBJECT
 private slots:
  void propostaReabertaNaEtapaDeSelecao();
  void simQueNaoGravaNaoDescarta_data();
  void simQueNaoGravaNaoDescarta();
  void linhaMostraOPontoAceito();
  void graficoDoItemDepoisDaFolhaDeDados();
  void janelaMantemOTamanho();
};

// Save, start the program again, open the proposal: the selection stage with the
// item's fan and chart; one item gets another fan and a revision is saved.
void RetornoTeste::propostaReabertaNaEtapaDeSelecao() {
  JanelaTeste t;
  QVERIFY(t.Iniciar());
  QVERIFY(GravarPropostaComVentiladores(t));
  const std::string modeloRls = TextoModeloTamanho(t.p->Selecao.Item(1));

  QVERIFY(t.Reiniciar());
  auto& j = *t.janela;
  AbrirProposta1(t);
  QVERIFY(j.SelecaoAberta());
  QCOMPARE(j.Etapa(), int(ui::kPaginaSelecao));
  QVERIFY(j.EtapaSelecaoVisivel());
  TfrSelecao* f = t.Selecao();
  QVERIFY(f->isVisible());
  // Both items have fans: the cursor rests on the last one, whose fan is shown.
  QCOMPARE(t.Grade()->currentRow(), 1);
  QCOMPARE(f->sgSel->columnCount(), 2);
  QVERIFY(f->Celula(0, 1).rfind("1", 0) == 0);  // an HVB size of 1000 mm or more
  QVERIFY(f->GraficoMostrado());
  QVERIFY(!GraficoMostrado(f).isNull());

  // "Dados" with the cursor on a fan, then "Seleção" again: the stage is reached.
  QTest::mouseClick(j.btBCDados, Qt::LeftButton);
  QVERIFY(!j.EtapaSelecaoVisivel());
  t.Grade()->setCurrentCell(0, kColRef);
  QTest::mouseClick(j.btBCSelecao, Qt::LeftButton);
  QVERIFY(j.EtapaSelecaoVisivel());
  QVERIFY(f->isVisible());
  // The menu entry reaches it too.
  QTest::mouseClick(j.btBCDados, Qt::LeftButton);
  j.mnuEtapaSelecao->trigger();
  QVERIFY(j.EtapaSelecaoVisivel());

  // Item 1 gets an AFS instead of its RLS (the recalculation is confirmed).
  t.Grade()->setCurrentCell(0, kColRef);
  t.ui.RespostasPergunta.push_back(true);
  t.AceitarModelo("AFS");
  QVERIFY(t.Mostrou(kPerguntaItemCalculado));
  const TItem& item1 = t.p->Selecao.Item(1);
  QCOMPARE(QString::fromStdString(item1.Modelo.Valor()), QString("AFS"));
  QCOMPARE(item1.Estado, int(kItemSelecionado));
  QVERIFY(t.p->Selecao.Alterado);

  // Saved as revision 1 through the revision dialog.
  QuandoAbrir<ui::TfrmRevisao>([](ui::TfrmRevisao* d) {
    d->ckRevisao->setChecked(true);
    d->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
  });
  QTest::mouseClick(j.btBCGravar, Qt::LeftButton);
  teste::EsperarDialogos();
  QCOMPARE(t.p->Selecao.Cabecalho.Revisao, 1);
  QVERIFY(!t.p->Selecao.Alterado);
  TSelecao lida;
  lida.ArquivoAtual = t.p->Selecao.ArquivoAtual;
  QCOMPARE(LerSelecao(lida, AjustesCargaDoPrograma(*t.p), t.ui), 2);
  QCOMPARE(QString::fromStdString(lida.Item(1).Modelo.Valor()), QString("AFS"));
  QVERIFY(TextoModeloTamanho(lida.Item(1)) != modeloRls);
  QCOMPARE(QString::fromStdString(lida.Item(2).Modelo.Valor()), QString("HVB"));
}

// "Dados alterados. Deseja Gravar antes?" answered "Sim": when the save does not
// happen, the work stays open and unchanged, on "Nova" and on "Abrir".
void RetornoTeste::simQueNaoGravaNaoDescarta_data() {
  QTest::addColumn<QString>("comando");
  QTest::addColumn<QString>("falha");
  for (const char* comando : {"Nova", "Abrir"})
    for (const char* falha : {"sem obra", "revisao cancelada", "pasta impossivel"})
      QTest::newRow(QByteArray(comando) + ", " + falha) << QString(comando) << QString(falha);
}

void RetornoTeste::simQueNaoGravaNaoDescarta() {
  QFETCH(QString, comando);
  QFETCH(QString, falha);
  JanelaTeste t;
  QVERIFY(t.Iniciar());
  auto& j = *t.janela;
  TSelecao& s = t.p->Selecao;
  t.NovaComPontos({{"12000", "45"}});
  if (falha == "revisao cancelada") {
    QTest::keyClicks(j.Cliente()->edObra, "obra b");
    QTest::mouseClick(j.btBCGravar, Qt::LeftButton);
    QCOMPARE(s.Cabecalho.Id, 1);
    QTest::mouseClick(j.btBCDados, Qt::LeftButton);
    t.Digitar(1, kColRef, "EXAUSTOR 1");
    QuandoAbrir<ui::TfrmRevisao>([](ui::TfrmRevisao* d) { d->reject(); });
  } else if (falha == "pasta impossivel") {
    // A file where the proposals' folder should be: the first save cannot create
    // the proposal's folder.
    QTest::keyClicks(j.Cliente()->edObra, "obra c");
    std::filesystem::remove_all(s.PastaBase);
    std::ofstream(s.PastaBase) << "x";
  }
  QVERIFY(s.Alterado);
  const int idAntes = s.Cabecalho.Id;

  bool dialogoAbertura = false;
  j.Ganchos.DialogoAbertura = [&dialogoAbertura]() -> std::optional<ui::EscolhaAbertura> {
    dialogoAbertura = true;
    return std::nullopt;
  };
  t.ui.RespostasEscolha.push_back(0);  // "Sim"
  QTest::mouseClick(comando == "Nova" ? j.btBCNova : j.btBCAbrir, Qt::LeftButton);
  teste::EsperarDialogos();
  QVERIFY(t.Mostrou("Dados alterados. Deseja Gravar antes?"));
  QVERIFY(!dialogoAbertura);
  QVERIFY(j.SelecaoAberta());
  QVERIFY(s.Alterado);
  QCOMPARE(s.Cabecalho.Id, idAntes);
  QCOMPARE(t.Celula(1, kColVazao), QString("12000"));
  QCOMPARE(s.Item(1).Vazao, 12000.0);
}

// Accepted on the motor shaft (arrangement 4, 60 Hz, 6 poles), the item row shows at
// once the point and motor that "Dados" → "Seleção" and the documents show.
void RetornoTeste::linhaMostraOPontoAceito() {
  JanelaTeste t;
  QVERIFY(t.Iniciar());
  auto& j = *t.janela;
  t.NovaComPontos({{"20000", "60"}});
  QTest::mouseClick(j.btBCSelecao, Qt::LeftButton);
  TfrSelecao* f = t.Selecao();
  QTest::mouseClick(BotaoModelo(f, "RLS"), Qt::LeftButton);
  QVERIFY(f->ComResultado());
  // The first candidate that turns at a 6-pole motor's speed.
  int coluna = 0;
  for (int c = 1; c < f->sgSel->columnCount() && coluna == 0; ++c)
    if (f->Engine().C().Ler(c).RotMaxC >= 1200) coluna = c;
  QVERIFY(coluna > 0);
  f->sgSel->setCurrentCell(kLinhaRendimento, coluna);
  QuandoAbrir<TfArranjos>([](TfArranjos* d) {
    QVERIFY(d->spArr[3]->isEnabled());
    QTest::mouseClick(d->spArr[3], Qt::LeftButton);                  // arrangement 4
    d->findChildren<QRadioButton*>()[1]->setChecked(true);           // 60 Hz
    d->rbPolos->findChildren<QRadioButton*>()[2]->setChecked(true);  // 6 poles
    QTest::mouseClick(d->btOK, Qt::LeftButton);
  });
  QTest::mouseClick(f->btSeleciona, Qt::LeftButton);
  teste::EsperarDialogos();
  const TItem& item = t.p->Selecao.Item(1);
  QCOMPARE(item.Estado, int(kItemSelecionado));
  QVERIFY(static_cast<bool>(item.UsaRotacaoMotor));
  QCOMPARE(item.Arranjo, 4);
  QCOMPARE(int(item.PontoFinal.Polos), 6);
  QCOMPARE(item.PontoFinal.Rotacao, item.PontoFinal.RotacaoMotor);
  const QStringList aceito = Resultados(t, 1);
  QCOMPARE(aceito[3], QString::fromStdString(Fixo(item.PontoFinal.Rotacao, 0)));
  QVERIFY(aceito[7].endsWith("/6"));

  QTest::mouseClick(j.btBCDados, Qt::LeftButton);
  QTest::mouseClick(j.btBCSelecao, Qt::LeftButton);
  QCOMPARE(Resultados(t, 1), aceito);
}

// After "Folha dados" (which loads other fans' records to draw its charts) a click
// on an HVB item draws that item's own chart again.
void RetornoTeste::graficoDoItemDepoisDaFolhaDeDados() {
  JanelaTeste t;
  QVERIFY(t.Iniciar());
  auto& j = *t.janela;
  t.NovaComPontos({{"80000", "40", "1.205"}, {"10000", "50"}});
  QTest::mouseClick(j.btBCSelecao, Qt::LeftButton);
  AceitarHvbCorreias(t);
  t.AceitarModelo("RLS");
  TfrSelecao* f = t.Selecao();
  t.Grade()->setCurrentCell(0, kColRef);
  QTRY_VERIFY(f->GraficoMostrado());
  const QImage antes = GraficoMostrado(f);
  QVERIFY(!antes.isNull());

  auto* d = j.findChild<ui::TfSelDatasheet*>();
  QVERIFY(d);
  d->AbrirAoGravar = false;
  QuandoAbrir<ui::TfSelDatasheet>(
      [](ui::TfSelDatasheet* d) { QTest::mouseClick(d->btOK, Qt::LeftButton); });
  QTest::mouseClick(j.btBCDataSheet, Qt::LeftButton);
  teste::EsperarDialogos();
  QVERIFY(QFile::exists(QString::fromStdString(t.p->Pastas.Usuario + "folha_de_dados.pdf")));

  t.Grade()->setCurrentCell(1, kColRef);
  t.Grade()->setCurrentCell(0, kColRef);
  QTRY_VERIFY(f->GraficoMostrado());
  const QImage depois = GraficoMostrado(f);
  QCOMPARE(depois.size(), antes.size());
  QCOMPARE(PixelsDiferentes(depois, antes), 0);
}

// The window keeps the size it starts with through the stages (it must fit a
// 768-pixel screen).
void RetornoTeste::janelaMantemOTamanho() {
  JanelaTeste t;
  QVERIFY(t.Iniciar());
  auto& j = *t.janela;
  const QSize inicial = j.size();
  t.NovaComPontos({{"10000", "50"}});
  QCOMPARE(j.size(), inicial);
  QTest::mouseClick(j.btBCSelecao, Qt::LeftButton);
  QVERIFY(j.EtapaSelecaoVisivel());
  QApplication::processEvents();
  QCOMPARE(j.size(), inicial);
  QTest::mouseClick(j.btBCDados, Qt::LeftButton);
  QApplication::processEvents();
  QCOMPARE(j.size(), inicial);
  QTest::mouseClick(j.btBCSelecao, Qt::LeftButton);
  t.ui.RespostasEscolha.push_back(1);  // "Não": the changes are dropped
  QTest::mouseClick(j.btBCNova, Qt::LeftButton);
  QApplication::processEvents();
  QCOMPARE(j.size(), inicial);

  // A saved proposal with fans, reopened in a fresh program, then its data stage.
  QVERIFY(GravarPropostaComVentiladores(t));
  QVERIFY(t.Reiniciar());
  auto& k = *t.janela;
  const QSize novo = k.size();
  AbrirProposta1(t);
  // The window idles as it does before the user's next click: every posted layout
  // request is handled.
  QCoreApplication::sendPostedEvents();
  QApplication::processEvents();
  QCOMPARE(k.size(), novo);
  QTest::mouseClick(k.btBCDados, Qt::LeftButton);
  QApplication::processEvents();
  QCOMPARE(k.size(), novo);
  QTest::mouseClick(k.btBCSelecao, Qt::LeftButton);
  QApplication::processEvents();
  QCOMPARE(k.size(), novo);
}

QTEST_MAIN(RetornoTeste)
#include "retorno_test.moc"
