// The ranking of the selection stage as a user works it: "Melhores" for an item's
// duty, the order by two column titles, a family taken out, a row opened in its
// model's grid and accepted with "Selecionar", a row refused over a selected item;
// the filters kept for the next time; three rows of different models compared.

#include "engine/melhores.h"

#include <QCheckBox>
#include <QHeaderView>
#include <QSettings>

#include "apoio_ui.h"
#include "ui/tf_arranjos.h"
#include "ui/tf_comparar.h"
#include "ui/tf_melhores.h"

using namespace selecao;
using selecao::teste::Capturar;
using selecao::teste::JanelaTeste;
using selecao::teste::QuandoAbrir;
using selecao::ui::TfArranjos;
using selecao::ui::TfComparar;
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

// Table rows `linhas` selected, as Ctrl+clicks leave them.
void Selecionar(TfMelhores* d, const std::vector<int>& linhas) {
  QItemSelectionModel* s = d->sgMelhores->selectionModel();
  s->clearSelection();
  for (int r : linhas)
    s->select(d->sgMelhores->model()->index(r, 0),
              QItemSelectionModel::Select | QItemSelectionModel::Rows);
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
  void compararDoRanking();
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

void MelhoresTeste::compararDoRanking() {
  JanelaTeste t;
  QVERIFY(PrepararEtapa(t));
  auto* f = t.janela->findChild<TfrSelecao*>();
  bool comparou = false;
  QuandoAbrir<TfMelhores>([&](TfMelhores* d) {
    // The best row, the best of another model, and an axial fan on the motor shaft.
    const auto& linhas = d->Linhas();
    const auto familia = [&](int r) { return linhas[d->Mostradas()[r]].Familia; };
    const int a = 0;
    const int b = PrimeiraMostrada(d, [&](const LinhaMelhores& l) {
      return l.Familia != familia(a) && !l.Direto && l.Familia != "PDIDX";
    });
    const int c = PrimeiraMostrada(d, [](const LinhaMelhores& l) { return l.Direto; });
    QVERIFY(b > 0 && c > 0);
    Selecionar(d, {a, b, c, c + 1});
    QVERIFY(!d->btComparar->isEnabled());  // four: too many
    Selecionar(d, {a, b, c});
    QVERIFY(d->btComparar->isEnabled());
    std::vector<LinhaMelhores> escolhidas;
    for (int r : {a, b, c}) escolhidas.push_back(linhas[d->Mostradas()[r]]);
    QuandoAbrir<TfComparar>([&](TfComparar* cmp) {
      comparou = true;
      // The three rows, ticked, each the candidate its row ranks.
      QCOMPARE(cmp->lbCandidatos->count(), 3);
      QCOMPARE(cmp->Curvas().size(), std::size_t{3});
      for (int k = 0; k < 3; ++k) {
        const LinhaMelhores& l = escolhidas[static_cast<std::size_t>(k)];
        QCOMPARE(cmp->lbCandidatos->item(k)->checkState(), Qt::Checked);
        QVERIFY2(
            cmp->sgComparar->item(0, 1 + k)->text().startsWith(QString::fromStdString(l.Familia)),
            qPrintable(cmp->sgComparar->item(0, 1 + k)->text()));
        QCOMPARE(cmp->sgComparar->item(23, 1 + k)->text().toStdString(),
                 TextoCelulaMelhores(l, ColunaMelhores::Fei));
        const CurvaComparada& curva = cmp->Curvas()[static_cast<std::size_t>(k)];
        QVERIFY(curva.Curva.Vazao.size() >= 10);
        QVERIFY(curva.Curva.Vazao.front() <= curva.Vazao &&
                curva.Vazao <= curva.Curva.Vazao.back());
      }
      Capturar(cmp, "comparar_melhores");
    });
    QTest::mouseClick(d->btComparar, Qt::LeftButton);
    // The ranking is still open, as it was.
    QVERIFY(d->isVisible());
    QCOMPARE(d->Selecionadas().size(), std::size_t{3});
  });
  QTest::mouseClick(f->btMelhores, Qt::LeftButton);
  QVERIFY(comparou);
}

QTEST_MAIN(MelhoresTeste)
#include "melhores_test.moc"
