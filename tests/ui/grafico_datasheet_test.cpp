// The chart page reached from the selection stage's chart (value list, spectrum,
// the new-speed form, the way back) and the datasheet command with its chooser,
// written into a real PDF read back with qpdf and pdftotext.

#include <QApplication>
#include <QTimer>
#include <cmath>
#include <filesystem>

#include "apoio_ui.h"
#include "documents/folha_dados.h"
#include "engine/fluxo_selecao.h"
#include "engine/formatacao.h"
#include "engine/indice_energia.h"
#include "engine/textos.h"
#include "selection/grade_itens.h"
#include "ui/tf_arranjos.h"
#include "ui/tf_sel_datasheet.h"
#include "ui/tfr_grafico.h"
#include "ui/tfr_selecao.h"

using namespace selecao;
using selecao::teste::BotaoModelo;
using selecao::teste::Capturar;
using selecao::teste::JanelaTeste;
using selecao::teste::QuandoAbrir;
using selecao::ui::TfArranjos;
using selecao::ui::TfrGrafico;
using selecao::ui::TfrSelecao;
using selecao::ui::TfSelDatasheet;

namespace {

TfrGrafico* Grafico(JanelaTeste& t) { return t.janela->findChild<TfrGrafico*>(); }

// Three duty points in the selection stage, cursor on item 1. Item 1's density is
// typed, the others follow from temperature and altitude.
bool PrepararEtapa(JanelaTeste& t) {
  if (!t.Iniciar()) return false;
  auto& j = *t.janela;
  t.NovaComPontos({{"10000", "50", "1.2"}, {"3000", "80", "1.205"}, {"20000", "40"}});
  QTest::mouseClick(j.btBCSelecao, Qt::LeftButton);
  return j.EtapaSelecaoVisivel() && t.p->Selecao.Item(1).Estado == kItemValidado;
}

// The model's candidates for the current item, the best one accepted with the
// first arrangement the dialog offers.
void AceitarCom(JanelaTeste& t, const QString& modelo) {
  TfrSelecao* f = t.Selecao();
  QPushButton* b = BotaoModelo(f, modelo);
  QVERIFY(b);
  QTest::mouseClick(b, Qt::LeftButton);
  QVERIFY(f->ComResultado());
  QuandoAbrir<TfArranjos>([](TfArranjos* d) {
    for (auto* r : d->spArr)
      if (r->isEnabled()) {
        QTest::mouseClick(r, Qt::LeftButton);
        break;
      }
  });
  QTest::mouseClick(f->btSeleciona, Qt::LeftButton);
}

QString Valor(TfrGrafico* g, int linha, int coluna = 1) {
  const QTableWidgetItem* it = g->vle->item(linha, coluna);
  return it ? it->text() : QString();
}
QString Espectro(TfrGrafico* g, int linha, int coluna) {
  const QTableWidgetItem* it = g->sgNR->item(linha, coluna);
  return it ? it->text() : QString();
}
QString Q(const std::string& s) { return QString::fromStdString(s); }

// The system curve's rows: a lighter system lets the fan deliver more flow at less
// pressure, a heavier one less flow at more pressure, each near the duty.
void SistemaDosDoisLados(TfrGrafico* g, const TPonto& p) {
  QCOMPARE(Valor(g, ui::kLinhasValoresGrafico, 0), QString("Curva do sistema"));
  const struct {
    int linha;
    const char* rotulo;
    bool maisVazao;
  } linhas[] = {{ui::kLinhasValoresGrafico + 1, "Resistência 80%", true},
                {ui::kLinhasValoresGrafico + 2, "Resistência 90%", true},
                {ui::kLinhasValoresGrafico + 3, "Resistência 110%", false},
                {ui::kLinhasValoresGrafico + 4, "Resistência 120%", false}};
  for (const auto& l : linhas) {
    QCOMPARE(Valor(g, l.linha, 0), QString(l.rotulo));
    const QStringList partes = Valor(g, l.linha).split(" / ");
    QCOMPARE(partes.size(), 3);
    const auto vazao = LerNumero(partes[0].toStdString());
    const auto pressao = LerNumero(partes[1].toStdString());
    const auto potencia = LerNumero(partes[2].toStdString());
    QVERIFY(vazao && pressao && potencia);
    QCOMPARE(*vazao > p.Vazao, l.maisVazao);
    QCOMPARE(*pressao < p.PTotOp, l.maisVazao);
    QVERIFY(std::abs(*vazao / p.Vazao - 1) < 0.2);
    QVERIFY(std::abs(*potencia / p.PotOp - 1) < 0.3);
  }
}

// Runs the datasheet command through the toolbar, `escolher` acting on the chooser.
template <typename F>
void FolhaDados(JanelaTeste& t, F escolher) {
  auto* d = t.janela->findChild<TfSelDatasheet*>();
  QVERIFY(d);
  d->AbrirAoGravar = false;
  // The button serves an item with a fan under the cursor.
  t.Grade()->setCurrentCell(0, kColRef);
  QVERIFY(t.janela->btBCDataSheet->isEnabled());
  QuandoAbrir<TfSelDatasheet>(escolher);
  QTest::mouseClick(t.janela->btBCDataSheet, Qt::LeftButton);
}

}  // namespace

class GraficoDatasheetTeste : public QObject {
  Q_OBJECT
 private slots:
  void paginaDoGrafico();
  void rotulosEModelos();
  void folhaDeDados();
  void semItensCalculados();
};

void GraficoDatasheetTeste::paginaDoGrafico() {
  JanelaTeste t;
  QVERIFY(PrepararEtapa(t));
  auto& j = *t.janela;
  TfrSelecao* f = t.Selecao();
  TfrGrafico* g = Grafico(t);
  QVERIFY(g);

  // Without a chart the page stays as it is and a click on it does nothing.
  j.MostrarPagina(ui::kPaginaGrafico);
  g->Panel1Paint();
  QVERIFY(Valor(g, 1).isEmpty());
  QTest::mouseClick(g->im, Qt::LeftButton);
  QCOMPARE(j.Etapa(), int(ui::kPaginaGrafico));
  j.MostrarPagina(ui::kPaginaSelecao);

  QTest::mouseClick(BotaoModelo(f, "RLS"), Qt::LeftButton);
  QVERIFY(f->GraficoMostrado());
  const int c = f->sgSel->currentColumn();
  const TItem& cand = f->Engine().C().Ler(c);
  const TPonto& p1 = cand.Ponto1;
  QVERIFY(!cand.DensidadeAuto);

  // The chart click enlarges it.
  QTest::mouseClick(f->imGrp, Qt::LeftButton);
  QCOMPARE(j.Etapa(), int(ui::kPaginaGrafico));
  QVERIFY(g->isVisible());
  QCOMPARE(g->vle->rowCount(), ui::kLinhasListaGrafico);
  QCOMPARE(Valor(g, 0), QString("RLS"));
  const struct {
    int linha;
    const char* rotulo;
    std::string valor;
  } simples[] = {
      {1, "Vazão de ar", Fixo(p1.Vazao, 0)},
      {2, "Pressão estática op", Fixo(p1.PEst, 1)},
      {4, "Altitude", Inteiro(cand.AltitudePressao)},
      {5, "Diametro", Fixo(p1.Diametro, 0)},
      {6, "Classe", "CL" + Inteiro(p1.Classe)},
      {7, "Densidade op", Fixo(p1.DensOp, 3) + "*"},
      {8, "Rotação", Fixo(p1.Rotacao, 0)},
      {12, "Pressão estática a 20°C", Fixo(p1.PEst20, 1)},
      {17, "Potência abs a 20°C", Fixo(cand.Pot20C, 1)},
      {20, "Rendimento", Fixo(p1.Rendimento, 1)},
      {21, "Motor sugerido",
       TextoNumero(static_cast<float>(p1.MotorCV)) + "/" + Inteiro(p1.Polos) + "-" +
           (p1.FreqIdx == 1 ? "50" : "60") + "Hz"},
      {22, "", Fixo(p1.Ruido.LpDistancia, 1)},
      {23, "FEI (AMCA 208)", Fixo(EnergiaDoCandidato(cand).Fei, 2)},
  };
  for (const auto& l : simples) {
    if (*l.rotulo) QCOMPARE(Valor(g, l.linha, 0), QString(l.rotulo));
    QCOMPARE(Valor(g, l.linha), Q(l.valor));
  }
  SistemaDosDoisLados(g, p1);
  QCOMPARE(Espectro(g, 0, 8), QString("Lw"));
  QCOMPARE(Espectro(g, 0, 9), QString("LwA"));
  for (int b = 0; b < 8; ++b) QCOMPARE(Espectro(g, 1, b), Q(Inteiro(p1.Ruido.Bandas[b])));
  QCOMPARE(Espectro(g, 1, 8), Q(Fixo(p1.Ruido.LwTot, 0)));
  QCOMPARE(Espectro(g, 1, 9), Q(Fixo(p1.Ruido.Lw, 0)));
  for (int b = 0; b < 10; ++b) QVERIFY(Espectro(g, 2, b).isEmpty());
  // The enlarged chart fills its picture, larger than the stage's.
  QVERIFY(!g->im->pixmap().isNull());
  QVERIFY(g->im->pixmap().width() > f->imGrp->pixmap().width());
  Capturar(t.janela.get(), "pagina_grafico");

  // A click on the enlarged chart goes back to the selection stage.
  QTest::mouseClick(g->im, Qt::LeftButton);
  QCOMPARE(j.Etapa(), int(ui::kPaginaSelecao));
  QVERIFY(j.EtapaSelecaoVisivel());
  QVERIFY(f->isVisible());

  // At a new speed the rows of the charted point show both values.
  const auto nova = static_cast<int>(p1.Rotacao * 0.9);
  t.ui.RespostasEntrada = {std::to_string(nova)};
  QTest::mouseClick(f->btRotacao, Qt::LeftButton);
  QVERIFY(cand.UsaNovaRotacao);
  const TPonto& p2 = cand.Ponto2;
  QTest::mouseClick(f->imGrp, Qt::LeftButton);
  QCOMPARE(j.Etapa(), int(ui::kPaginaGrafico));
  const struct {
    int linha;
    std::string valor;
  } duplas[] = {
      {1, Fixo(p1.Vazao, 0) + " / " + Fixo(p2.Vazao, 0)},
      {2, Fixo(p1.PEst, 1) + " / " + Fixo(p2.PEst, 1)},
      {3, Fixo(cand.Temperatura, 1)},
      {6, "CL" + Inteiro(p1.Classe) + " / CL" + Inteiro(p2.Classe)},
      {8, Fixo(p1.Rotacao, 0) + " / " + Inteiro(nova)},
      {13, Fixo(p1.PTot20, 1)},
      {16, Fixo(p1.PotOp, 1) + " / " + Fixo(p2.PotOp, 1)},
      // The power at 20 °C at the new speed follows the fan laws (speed cubed).
      {17, Fixo(cand.Pot20C, 1) + " / " + Fixo(cand.Pot20C * std::pow(nova / p1.Rotacao, 3), 1)},
      {21, DescricaoMotor(cand)},
      {22, Fixo(p1.Ruido.LpDistancia, 1) + " / " + Fixo(p2.Ruido.LpDistancia, 1)},
  };
  for (const auto& l : duplas) QCOMPARE(Valor(g, l.linha), Q(l.valor));
  QVERIFY(p2.Vazao < p1.Vazao);
  for (int b = 0; b < 8; ++b) QCOMPARE(Espectro(g, 2, b), Q(Inteiro(p2.Ruido.Bandas[b])));
  QCOMPARE(Espectro(g, 2, 8), Q(Fixo(p2.Ruido.LwTot, 0)));
  Capturar(t.janela.get(), "pagina_grafico_nova_rotacao");
  QTest::mouseClick(g->im, Qt::LeftButton);
  QCOMPARE(j.Etapa(), int(ui::kPaginaSelecao));
}

void GraficoDatasheetTeste::rotulosEModelos() {
  TItem cand{};
  cand.Modelo.Definir("HVB");
  cand.TipoHVB = true;
  cand.AnguloPas = 28;
  const struct {
    double distancia;
    const char* rotulo;
  } casos[] = {{1, "Pressão sonora a 1m"},     {1.5, "Pressão sonora a 1.5m"},
               {2, "Pressão sonora a 2m"},     {5, "Pressão sonora a 5m"},
               {10, "Pressão sonora a 10.0m"}, {20, "Pressão sonora a 20.0m"}};
  for (const auto& caso : casos) {
    cand.DistanciaLpA = caso.distancia;
    const ui::ValoresGrafico v = ui::ValoresCandidatoGrafico(cand, false);
    QCOMPARE(Q(v[22].Rotulo), QString(caso.rotulo));
    QCOMPARE(Q(v[4].Rotulo), QString("Pressão barométrica"));
    QCOMPARE(Q(v[0].Valor), QString("HVB / 28°"));
  }
  // A PDI fan is sized by its second model text, not by a diameter.
  TItem pdi{};
  pdi.Modelo.Definir("PDI");
  pdi.ModeloComp.Definir("22/4");
  pdi.TipoPDI = true;
  pdi.Ponto1.Diametro = 560;
  const ui::ValoresGrafico v = ui::ValoresCandidatoGrafico(pdi, true);
  QCOMPARE(Q(v[0].Valor), QString("PDI"));
  QCOMPARE(Q(v[5].Valor), QString("22/4"));
  QCOMPARE(Q(v[4].Rotulo), QString("Altitude"));
}

void GraficoDatasheetTeste::folhaDeDados() {
  JanelaTeste t;
  QVERIFY(PrepararEtapa(t));
  AceitarCom(t, "RLS");
  AceitarCom(t, "RLS");
  const TSelecao& s = t.p->Selecao;
  QCOMPARE(s.Item(1).Estado, int(kItemSelecionado));
  QCOMPARE(s.Item(2).Estado, int(kItemSelecionado));
  QVERIFY(s.Item(3).Estado != kItemSelecionado);
  const std::string modelo1 = ModeloTamanhoFolha(t.p->Catalogo, s.Item(1));
  const std::string modelo2 = ModeloTamanhoFolha(t.p->Catalogo, s.Item(2));
  QVERIFY(modelo1 != modelo2);
  // An unsaved selection writes into the program folder.
  const QString arquivo = Q(t.p->Pastas.Usuario + "folha_de_dados.pdf");
  QFile::remove(arquivo);

  // "Inverter" on the ticked list leaves none ticked; OK then writes nothing.
  t.ui.RespostasPergunta = {true};
  t.ui.Mostrados.clear();
  QStringList textos;
  bool nenhum = false;
  FolhaDados(t, [&](TfSelDatasheet* d) {
    for (int i = 0; i < d->clItens->count(); ++i) {
      textos << d->clItens->item(i)->text();
      QCOMPARE(d->clItens->item(i)->checkState(), Qt::Checked);
    }
    QTest::mouseClick(d->btInverter, Qt::LeftButton);
    nenhum = d->Marcados().empty();
    QTest::mouseClick(d->btOK, Qt::LeftButton);
  });
  QVERIFY(nenhum);
  QCOMPARE(textos, QStringList({Q("1 - RLS  " + Fixo(s.Item(1).Ponto1.Diametro, 0)),
                                Q("2 - RLS  " + Fixo(s.Item(2).Ponto1.Diametro, 0))}));
  // The uncalculated item 3 was left out after the question.
  QVERIFY(t.Mostrou("Itens não calculados não serão mostrados. Continuar?"));
  QCOMPARE(t.TituloDe("Itens não calculados não serão mostrados. Continuar?"),
           std::string(kTituloConfirmacao));
  QCOMPARE(t.ui.Mostrados.size(), std::size_t(1));
  QVERIFY(!QFile::exists(arquivo));

  // No to the question stops before the chooser.
  t.ui.RespostasPergunta = {false};
  t.Grade()->setCurrentCell(0, kColRef);
  bool aberto = false;
  QTimer::singleShot(0, [&] {
    if (auto* d = qobject_cast<TfSelDatasheet*>(QApplication::activeModalWidget())) {
      aberto = true;
      d->reject();
    }
  });
  QTest::mouseClick(t.janela->btBCDataSheet, Qt::LeftButton);
  QApplication::processEvents();
  QVERIFY(!aberto);

  // Item 1 alone, with the standard conditions.
  t.ui.RespostasPergunta = {true};
  t.ui.Mostrados.clear();
  QVERIFY(!s.Cabecalho.CondicoesPadrao);
  FolhaDados(t, [](TfSelDatasheet* d) {
    d->clItens->item(1)->setCheckState(Qt::Unchecked);
    d->ckCondicoesStd->setChecked(true);
    Capturar(d, "escolha_folha_dados");
    QTest::mouseClick(d->btOK, Qt::LeftButton);
  });
  QCOMPARE(t.ui.Mostrados.size(), std::size_t(1));  // only the question
  QVERIFY(QFile::exists(arquivo));
  // The choice is kept with the selection, which then has changes to save.
  QVERIFY(s.Cabecalho.CondicoesPadrao);
  QVERIFY(s.Alterado);
  QVERIFY(t.janela->btBCGravar->isEnabled());

  const std::string problemas = selecao::teste::ProblemasPdf(arquivo.toStdString());
  QVERIFY2(problemas.empty(), problemas.c_str());
  const QString texto = QString::fromStdString(selecao::teste::TextoPdf(arquivo.toStdString()));
  QVERIFY2(texto.contains(Q(modelo1)), qPrintable(texto));
  QVERIFY(!texto.contains(Q(modelo2)));
  QVERIFY(texto.contains("Pressão estática std"));
  QCOMPARE(texto.count("Ponto de operação"), 1);
  if (!qgetenv("SELECAO_CAPTURAS").isEmpty())
    QFile::copy(arquivo, QString::fromLocal8Bit(qgetenv("SELECAO_CAPTURAS")) + "/folha.pdf");
}

void GraficoDatasheetTeste::semItensCalculados() {
  JanelaTeste t;
  QVERIFY(PrepararEtapa(t));
  t.ui.Mostrados.clear();
  bool aberto = false;
  QTimer::singleShot(0, [&] {
    if (auto* d = qobject_cast<TfSelDatasheet*>(QApplication::activeModalWidget())) {
      aberto = true;
      d->reject();
    }
  });
  t.janela->mnuFolhaDados->trigger();
  QApplication::processEvents();
  QVERIFY(!aberto);
  QVERIFY(t.Mostrou("Nenhum item disponível para a impressão."));
  QVERIFY(!QFile::exists(Q(t.p->Pastas.Usuario + "folha_de_dados.pdf")));
}

QTEST_MAIN(GraficoDatasheetTeste)
#include "grafico_datasheet_test.moc"
