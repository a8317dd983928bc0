// The ranking of the selection stage as a user works it: "Melhores" for an item's
// duty, the order by two column titles, a family taken out, a row opened in its
// model's grid and accepted with "Selecionar", a row refused over a selected item;
// the filters kept for the next time.

#include "engine/melhores.h"

#include <QCheckBox>
#include <QHeaderView>
#include <QSettings>

#include "apoio_ui.h"
#include "ui/tf_arranjos.h"
#include "ui/tf_melhores.h"

using namespace selecao;
using selecao::teste::Capturar;
using selecao::teste::JanelaTeste;
using selecao::teste::QuandoAbrir;
using selecao::ui::TfArranjos;
using selecao::ui::TfMelhores;
using selecao::ui::TfrSelecao;

namespace {

// A selection with one duty point in the selection stage, cursor on item 1.
bool PrepararEtapa(JanelaTeste& t) {
  if (!t.Iniciar()) return false;
  t.NovaComPontos({{"20000", "40", "1.205"}});
  QTest::mouseClick(t.janela->btBCSelecao, Qt::LeftButton);
  return t.janela->EtapaSelecaoVisivel() && t.p->Selecao.Item(1).Estado == kItemValidado;
}

void ClicarTitulo(TfMelhores* d, ColunaMelhores k) {
  QHeaderView* h = d->sgMelhores->horizontalHeader();
  const int c = static_cast<int>(k);
  QTest::mouseClick(h->viewport(), Qt::LeftButton, {},
                    QPoint(h->sectionViewportPosition(c) + h->sectionSize(c) / 2, h->height() / 2));
}

QCheckBox* Familia(TfMelhores* d, const QString& nome) {
  for (QCheckBox* cb : d->cbFamilias)
    if (cb->text() == nome) return cb;
  return nullptr;
}

// The first row shown that `quer` accepts, as its table row; −1 when none.
template <typename F>
int PrimeiraMostrada(TfMelhores* d, F quer) {
  for (std::size_t r = 0; r < d->Mostradas().size(); ++r)
    if (quer(d->Linhas()[static_cast<std::size_t>(d->Mostradas()[r])])) return static_cast<int>(r);
  return -1;
}

void Abrir(TfMelhores* d, int linha) {
  d->sgMelhores->setCurrentCell(linha, 0);
  QTest::mouseClick(d->btAbrir, Qt::LeftButton);
}

}  // namespace

class MelhoresTeste : public QObject {
  Q_OBJECT
 private slots:
  void rankingAteSelecionar();
};

void MelhoresTeste::rankingAteSelecionar() {
  JanelaTeste t;
  QVERIFY(PrepararEtapa(t));
  auto* f = t.janela->findChild<TfrSelecao*>();
  QVERIFY(f && f->btMelhores->isVisible());

  LinhaMelhores direta;
  bool abriu = false;
  QuandoAbrir<TfMelhores>([&](TfMelhores* d) {
    abriu = true;
    const auto& linhas = d->Linhas();
    QVERIFY(d->sgMelhores->rowCount() > 20);
    QCOMPARE(d->sgMelhores->rowCount(), static_cast<int>(linhas.size()));
    // Lowest absorbed power first; equal powers, best efficiency first.
    for (std::size_t i = 1; i < d->Mostradas().size(); ++i) {
      const LinhaMelhores& a = linhas[d->Mostradas()[i - 1]];
      const LinhaMelhores& b = linhas[d->Mostradas()[i]];
      QVERIFY(a.Potencia <= b.Potencia);
      if (a.Potencia == b.Potencia) QVERIFY(a.Rendimento >= b.Rendimento);
    }
    Capturar(d, "melhores_padrao");

    // FEI, then the model: by model, each model's rows by FEI, best first.
    ClicarTitulo(d, ColunaMelhores::Fei);
    ClicarTitulo(d, ColunaMelhores::Modelo);
    QCOMPARE(d->Ordem().size(), std::size_t{2});
    QVERIFY(d->Ordem()[0].Coluna == ColunaMelhores::Modelo && d->Ordem()[0].Crescente);
    QVERIFY(d->Ordem()[1].Coluna == ColunaMelhores::Fei && !d->Ordem()[1].Crescente);
    const int colFei = static_cast<int>(ColunaMelhores::Fei);
    for (std::size_t i = 1; i < d->Mostradas().size(); ++i) {
      const LinhaMelhores& a = linhas[d->Mostradas()[i - 1]];
      const LinhaMelhores& b = linhas[d->Mostradas()[i]];
      QVERIFY(a.Familia <= b.Familia);
      if (a.Familia == b.Familia && a.Direto == b.Direto) QVERIFY(a.Energia.Fei >= b.Energia.Fei);
      QCOMPARE(d->sgMelhores->item(static_cast<int>(i), colFei)->text().toStdString(),
               TextoCelulaMelhores(b, ColunaMelhores::Fei));
    }

    // PDI and PDIDX are told apart: PDIDX out, PDI stays.
    QCheckBox* pdidx = Familia(d, "PDIDX");
    QVERIFY(pdidx && pdidx->isChecked());
    QVERIFY(PrimeiraMostrada(d, [](const LinhaMelhores& l) { return l.Familia == "PDIDX"; }) >= 0);
    QTest::mouseClick(pdidx, Qt::LeftButton);
    QCOMPARE(PrimeiraMostrada(d, [](const LinhaMelhores& l) { return l.Familia == "PDIDX"; }), -1);
    QVERIFY(PrimeiraMostrada(d, [](const LinhaMelhores& l) { return l.Familia == "PDI"; }) >= 0);
    int semPdidx = 0;
    for (const LinhaMelhores& l : linhas) semPdidx += l.Familia != "PDIDX" ? 1 : 0;
    QCOMPARE(d->sgMelhores->rowCount(), semPdidx);
    Capturar(d, "melhores_filtro");

    // An axial fan on the motor shaft opens on direct drive, with no question.
    const int r = PrimeiraMostrada(d, [](const LinhaMelhores& l) { return l.Direto; });
    QVERIFY(r >= 0);
    direta = linhas[d->Mostradas()[r]];
    Abrir(d, r);
  });
  QTest::mouseClick(f->btMelhores, Qt::LeftButton);
  QVERIFY(abriu);
  ContextoSelecao& x = f->Engine();
  QCOMPARE(f->Celula(0, 0), direta.Familia);
  QVERIFY(x.Busca().AcoplamentoDireto);
  QCOMPARE(f->sgSel->currentColumn(), direta.Coluna);
  QCOMPARE(x.C().Ler(direta.Coluna).Ponto3.Diametro, direta.Diametro);
  QCOMPARE(x.C().Ler(direta.Coluna).Ponto3.PotOp, direta.Potencia);
  QVERIFY(!f->btRotacao->isEnabled());

  // Next time the filter and the order are as they were left; an RLS row is chosen
  // and accepted.
  LinhaMelhores rls;
  QuandoAbrir<TfMelhores>([&](TfMelhores* d) {
    QVERIFY(!Familia(d, "PDIDX")->isChecked());
    QVERIFY(Familia(d, "PDI")->isChecked());
    QVERIFY(d->Ordem()[0].Coluna == ColunaMelhores::Modelo);
    const int r = PrimeiraMostrada(d, [](const LinhaMelhores& l) { return l.Familia == "RLS"; });
    QVERIFY(r >= 0);
    rls = d->Linhas()[d->Mostradas()[r]];
    Abrir(d, r);
  });
  QTest::mouseClick(f->btMelhores, Qt::LeftButton);
  QCOMPARE(f->Celula(0, 0), std::string("RLS"));
  QCOMPARE(f->sgSel->currentColumn(), rls.Coluna);
  QVERIFY(f->GraficoMostrado());
  QuandoAbrir<TfArranjos>([](TfArranjos* d) { QTest::mouseClick(d->spArr[0], Qt::LeftButton); });
  QTest::mouseClick(f->btSeleciona, Qt::LeftButton);
  const TItem& item = t.p->Selecao.Item(1);
  QCOMPARE(item.Estado, int(kItemSelecionado));
  QCOMPARE(item.Modelo.Valor(), std::string("RLS"));
  QCOMPARE(item.Ponto1.Diametro, rls.Diametro);
  QCOMPARE(item.Ponto1.Rotacao, rls.Rotacao);

  // A row chosen for the item that has its fan, and the recalculation refused: the
  // item and the grid stay as they were.
  QuandoAbrir<TfMelhores>([&](TfMelhores* d) {
    const int r = PrimeiraMostrada(d, [](const LinhaMelhores& l) { return l.Familia != "RLS"; });
    QVERIFY(r >= 0);
    Abrir(d, r);
  });
  t.ui.RespostasPergunta = {false};
  const std::string cabecalho = f->Celula(0, 1);
  QTest::mouseClick(f->btMelhores, Qt::LeftButton);
  QVERIFY(t.ui.RespostasPergunta.empty());
  QCOMPARE(item.Estado, int(kItemSelecionado));
  QCOMPARE(item.Modelo.Valor(), std::string("RLS"));
  QCOMPARE(f->Celula(0, 1), cabecalho);
  QCOMPARE(f->sgSel->columnCount(), 2);

  // The filters live in a file of their own beside selecao.cnf.
  const QSettings ini(t.Caminho("melhores.ini"), QSettings::IniFormat);
  QCOMPARE(ini.value("Filtros/FamiliasExcluidas").toStringList(), QStringList{"PDIDX"});
  QVERIFY(QFile::exists(t.Caminho("selecao.cnf")));
}

QTEST_MAIN(MelhoresTeste)
#include "melhores_test.moc"
