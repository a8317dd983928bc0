// "Comparar" in the selection stage: three candidates of a model side by side, the
// value list of each with its system-curve crossings, the best of the comparable rows
// marked, and a fourth tick refused; the chart of their curves and the comparison
// printed to PDF.

#include <QApplication>
#include <QFileInfo>
#include <QSettings>

#include "apoio_ui.h"
#include "documents/comparacao_pdf.h"
#include "engine/fluxo_selecao.h"
#include "engine/formatacao.h"
#include "engine/indice_energia.h"
#include "engine/textos.h"
#include "support/leitura_pdf.h"
#include "ui/tf_comparar.h"
#include "ui/tfr_selecao.h"

using namespace selecao;
using selecao::teste::Capturar;
using selecao::teste::JanelaTeste;
using selecao::teste::QuandoAbrir;
using selecao::ui::TfComparar;

class CompararTeste : public QObject {
  Q_OBJECT
 private slots:
  void tresCandidatosLadoALado();
  void graficoEImpressao();
};

namespace {

// Whether the picture holds a pixel of exactly that colour.
bool TemCor(const QImage& imagem, const QColor& cor) {
  const QImage rgb = imagem.convertToFormat(QImage::Format_RGB32);
  for (int y = 0; y < rgb.height(); ++y)
    for (int x = 0; x < rgb.width(); ++x)
      if (rgb.pixel(x, y) == cor.rgb()) return true;
  return false;
}

}  // namespace

void CompararTeste::tresCandidatosLadoALado() {
  JanelaTeste t;
  QVERIFY(t.Iniciar());
  t.NovaComPontos({{"10000", "50", "1.205"}});
  const std::vector<const TItem*> validos = t.CandidatosDoModelo("RLS");
  ui::TfrSelecao* f = t.Selecao();
  QVERIFY(validos.size() >= 4);

  QuandoAbrir<TfComparar>([&](TfComparar* d) {
    // The current candidate comes ticked; two more, then a fourth that is undone.
    int marcados = 0;
    for (int i = 0; i < d->lbCandidatos->count(); ++i)
      if (d->lbCandidatos->item(i)->checkState() == Qt::Checked) ++marcados;
    QCOMPARE(marcados, 1);
    for (int i = 0; i < 4; ++i) d->lbCandidatos->item(i)->setCheckState(Qt::Checked);
    marcados = 0;
    for (int i = 0; i < d->lbCandidatos->count(); ++i)
      if (d->lbCandidatos->item(i)->checkState() == Qt::Checked) ++marcados;
    QCOMPARE(marcados, 3);
    QCOMPARE(d->sgComparar->columnCount(), 4);
    QCOMPARE(d->sgComparar->rowCount(), ui::kLinhasListaGrafico + ui::kLinhasEnergiaComparacao);
    // The value list of each, in the order of the grid.
    std::vector<const TItem*> comparados;
    for (int i = 0; i < d->lbCandidatos->count() && comparados.size() < 3; ++i)
      if (d->lbCandidatos->item(i)->checkState() == Qt::Checked)
        comparados.push_back(validos[static_cast<std::size_t>(i)]);
    for (int k = 0; k < 3; ++k) {
      const TItem& c = *comparados[static_cast<std::size_t>(k)];
      QCOMPARE(d->sgComparar->item(8, 1 + k)->text(),
               QString::fromStdString(Fixo(c.Ponto1.Rotacao, 0)));
      QCOMPARE(d->sgComparar->item(20, 1 + k)->text(),
               QString::fromStdString(Fixo(c.Ponto1.Rendimento, 1)));
      // Each with its own crossings: more flow at a lighter system.
      const QStringList partes =
          d->sgComparar->item(ui::kLinhasValoresGrafico + 1, 1 + k)->text().split(" / ");
      QCOMPARE(partes.size(), 3);
      QVERIFY(*LerNumero(partes[0].toStdString()) > c.Ponto1.Vazao);
    }
    // The best efficiency is marked, and only it.
    int melhor = 0;
    for (int k = 1; k < 3; ++k)
      if (comparados[static_cast<std::size_t>(k)]->Ponto1.Rendimento >
          comparados[static_cast<std::size_t>(melhor)]->Ponto1.Rendimento)
        melhor = k;
    for (int k = 0; k < 3; ++k)
      QCOMPARE(d->sgComparar->item(20, 1 + k)->font().bold(), k == melhor);
    // Rows that do not rank (the flow, the same for all) mark none.
    for (int k = 0; k < 3; ++k) QVERIFY(!d->sgComparar->item(1, 1 + k)->font().bold());

    // FEI in the value list, the best marked; then the electrical power and the
    // year's energy and cost at the hours and tariff given, which follow their boxes
    // and are kept for the next time.
    const int fei = 23, energia = ui::kLinhasListaGrafico + 1;
    QCOMPARE(d->sgComparar->item(fei, 0)->text(), QString("FEI (AMCA 208)"));
    d->edHoras->setValue(2000);
    d->edTarifa->setValue(0.5);
    int maiorFei = 0;
    for (int k = 0; k < 3; ++k) {
      const EnergiaCandidato e = EnergiaDoCandidato(*comparados[static_cast<std::size_t>(k)]);
      QVERIFY(e.Fei > 0.3 && e.Fei < 3);
      if (e.Fei > EnergiaDoCandidato(*comparados[static_cast<std::size_t>(maiorFei)]).Fei)
        maiorFei = k;
      QCOMPARE(d->sgComparar->item(fei, 1 + k)->text(), QString::fromStdString(Fixo(e.Fei, 2)));
      const double kw = e.Calculo.PotenciaAtual;
      QCOMPARE(d->sgComparar->item(energia, 1 + k)->text(),
               QString::fromStdString(Fixo(kw * 2000, 0)));
      QCOMPARE(d->sgComparar->item(energia + 1, 1 + k)->text(),
               QString::fromStdString(Fixo(kw * 2000 * 0.5, 2)));
    }
    for (int k = 0; k < 3; ++k)
      QCOMPARE(d->sgComparar->item(fei, 1 + k)->font().bold(), k == maiorFei);
    const QSettings ajustes(t.Caminho("melhores.ini"), QSettings::IniFormat);
    QCOMPARE(ajustes.value("energia/horas").toDouble(), 2000.0);
    QCOMPARE(ajustes.value("energia/tarifa").toDouble(), 0.5);
    Capturar(d, "comparar");
  });
  QTest::mouseClick(f->btComparar, Qt::LeftButton);
}

void CompararTeste::graficoEImpressao() {
  JanelaTeste t;
  QVERIFY(t.Iniciar());
  t.NovaComPontos({{"10000", "50", "1.205"}});
  const std::vector<const TItem*> validos = t.CandidatosDoModelo("RLS");
  QVERIFY(validos.size() >= 3);
  bool aberto = false;
  QuandoAbrir<TfComparar>([&](TfComparar* d) {
    aberto = true;
    for (int i = 0; i < 3; ++i) d->lbCandidatos->item(i)->setCheckState(Qt::Checked);
    // The model row names each size, in the colour of its curve on the chart.
    for (int k = 0; k < 3; ++k)
      QCOMPARE(d->sgComparar->item(0, 1 + k)->text(),
               QString::fromStdString(TextoModeloTamanho(*validos[static_cast<std::size_t>(k)])));
    // One curve per candidate at its own operating speed, through its operating point.
    QCOMPARE(d->Curvas().size(), std::size_t{3});
    for (std::size_t k = 0; k < 3; ++k) {
      const CurvaComparada& c = d->Curvas()[k];
      QVERIFY(c.Curva.Vazao.size() >= 10);
      QCOMPARE(c.Vazao, PontoDoGrafico(*validos[k]).Vazao);
      QVERIFY(c.Curva.Vazao.front() < c.Vazao && c.Vazao < c.Curva.Vazao.back());
    }
    QApplication::processEvents();
    const QImage grafico = d->imGrafico->pixmap().toImage();
    QVERIFY(!grafico.isNull());
    for (int k = 0; k < 3; ++k)
      QVERIFY2(TemCor(grafico, CorComparada(k)), qPrintable(QString::number(k)));

    d->AbrirAoGravar = false;
    QTest::mouseClick(d->btImprimir, Qt::LeftButton);
    const std::string pdf = ArquivoComparacao(*t.p, 1);
    QVERIFY2(QFileInfo::exists(QString::fromStdString(pdf)), pdf.c_str());
    QCOMPARE(teste::ProblemasPdf(pdf), std::string());
    QCOMPARE(teste::PaginasPdf(pdf), 1);
    const std::string texto = teste::TextoPdf(pdf);
    QVERIFY2(texto.find("Comparação de candidatos - Item 1") != std::string::npos, texto.c_str());
    for (const char* trecho :
         {"Brisatech Ventilação Industrial Ltda.", "Custo anual R$", "Rotação rpm", "Pág. 1/1"})
      QVERIFY2(texto.find(trecho) != std::string::npos, trecho);
    for (const TItem* c : std::vector<const TItem*>(validos.begin(), validos.begin() + 3)) {
      QVERIFY(texto.find(TextoModeloTamanho(*c)) != std::string::npos);
      QVERIFY(texto.find(Fixo(c->Ponto1.Rotacao, 0)) != std::string::npos);
    }
    d->reject();
  });
  QTest::mouseClick(t.Selecao()->btComparar, Qt::LeftButton);
  QVERIFY(aberto);
}

QTEST_MAIN(CompararTeste)
#include "comparar_test.moc"
