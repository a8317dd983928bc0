// The catalogue stage as a user works it in the main window: a centrifugal model and
// its sizes, an HVB rotor (large sizes only, the tip-speed limit, the blade count in
// the title), an HVM with its axial chart at the speed left in the disabled speed box,
// a click on the sheet for the catalogue PDF, and the stage opened on the fan of the
// current item.

#include "engine/catalogo.h"

#include <QScrollBar>
#include <QWheelEvent>
#include <cmath>
#include <filesystem>
#include <memory>

#include "apoio_ui.h"
#include "registros/item.h"
#include "selection/grade_itens.h"
#include "ui/tfr_catalogo.h"

using namespace selecao;
using selecao::teste::JanelaTeste;
using selecao::ui::TfrCatalogo;

namespace {

int LinhaDoModelo(TfrCatalogo& fr, const QString& nome) {
  for (int r = 0; r < fr.sg->rowCount(); ++r)
    if (fr.sg->item(r, 0)->text() == nome) return r;
  return -1;
}

void ClicarModelo(TfrCatalogo& fr, const QString& nome) {
  const int r = LinhaDoModelo(fr, nome);
  QVERIFY2(r >= 0, qPrintable(nome));
  fr.sg->scrollToItem(fr.sg->item(r, 0));
  QTest::mouseClick(fr.sg->viewport(), Qt::LeftButton, {},
                    fr.sg->visualItemRect(fr.sg->item(r, 0)).center());
  QCOMPARE(fr.sg->currentRow(), r);
}

// The window given a new width; returns once the catalogue box has followed it.
void Redimensionar(ui::TfPrincipal& j, TfrCatalogo& fr, int largura) {
  const int antes = fr.sb->width();
  j.resize(largura, 715);
  QTRY_VERIFY(fr.sb->width() != antes);
}

QStringList Entradas(const QComboBox* cb) {
  QStringList l;
  for (int i = 0; i < cb->count(); ++i) l << cb->itemText(i);
  return l;
}

// The sizes a model offers, read from its own record in a catalogue of the test.
QStringList TamanhosDoCatalogo(const std::string& pastaDados, const QString& nome, int minimoMm) {
  auto cat = std::make_unique<TCatalogo>();
  CarregarCatalogo(*cat, pastaDados);
  int m = 0;
  for (int i = 1; i <= cat->NumModelos; ++i)
    if (QString::fromStdString(cat->Modelos[static_cast<std::size_t>(i - 1)].Nome.Valor()) == nome)
      m = i;
  CarregarVentilador(*cat, nome == "HVB" ? RegistroVarianteHvb(*cat, 3) : m);
  QStringList l;
  for (int k = 1; k <= kNumSlotsDiametro; ++k) {
    const int d = cat->Diametros[static_cast<std::size_t>(k - 1)].Diametro;
    if (cat->Ventilador.DiamDisponivel[k - 1] && d >= minimoMm) l << QString::number(d);
  }
  return l;
}

struct Contagem {
  int NaoBrancos = 0, Verdes = 0, Vermelhos = 0;
};
// Pixels of the sheet below its title line.
Contagem ContarFolha(const QLabel* im) {
  Contagem c;
  const QImage img = im->pixmap().toImage();
  for (int y = 60; y < img.height(); y += 2)
    for (int x = 0; x < img.width(); x += 2) {
      const QRgb p = img.pixel(x, y);
      if (p != qRgb(255, 255, 255)) ++c.NaoBrancos;
      if (qGreen(p) > 100 && qRed(p) < 60 && qBlue(p) < 60) ++c.Verdes;
      if (qRed(p) > 180 && qGreen(p) < 80 && qBlue(p) < 80) ++c.Vermelhos;
    }
  return c;
}

// The sheet is clicked; the PDF must pass qpdf and carry the sheet's title. Its text
// is returned.
QString ConferirPdfDoClique(TfrCatalogo& fr) {
  QTest::mouseClick(fr.im, Qt::LeftButton, {}, QPoint(200, 300));
  const QString pdf = QString::fromStdString(fr.UltimoPdf());
  if (!pdf.endsWith(".pdf") || !QFile::exists(pdf)) return "sem PDF: " + pdf;
  if (const std::string problemas = selecao::teste::ProblemasPdf(pdf.toStdString());
      !problemas.empty())
    return QString::fromStdString(problemas);
  const QString texto = QString::fromStdString(selecao::teste::TextoPdf(pdf.toStdString()));
  if (const char* pasta = std::getenv("SELECAO_COPIA_PDF_DIR"))
    QFile::copy(pdf, QString("%1/catalogo_%2.pdf")
                         .arg(pasta, QString::fromStdString(fr.Folha().TituloCatalogo)
                                         .replace('/', '_')
                                         .replace(' ', '_')));
  return texto;
}

}  // namespace

// The catalogue stage of a started window, its PDF not opened.
TfrCatalogo* AbrirCatalogo(JanelaTeste& t) {
  if (!t.Iniciar()) return nullptr;
  auto& j = *t.janela;
  QTest::mouseClick(j.btBCCatalogo, Qt::LeftButton);
  auto* fr = j.Pagina(ui::kPaginaCatalogo)->findChild<TfrCatalogo*>();
  if (fr) fr->AbrirAoGravar = false;
  return fr;
}

class CatalogoTeste : public QObject {
  Q_OBJECT
 private slots:
  void centrifugoComSeusTamanhos();
  void hvbNoLimiteEAs860Rpm();
  void hvmComARotacaoDaCaixa();
  void abreNoVentiladorDoItemAtual();
  void tamanhoSemDimensional();
};

void CatalogoTeste::centrifugoComSeusTamanhos() {
  JanelaTeste t;
  TfrCatalogo* fr = AbrirCatalogo(t);
  QVERIFY(fr);
  auto& j = *t.janela;
  QTRY_COMPARE(j.size(), QSize(1034, 715));
  QCOMPARE(j.Etapa(), ui::kPaginaCatalogo);
  QVERIFY(fr->isVisible());
  QCOMPARE(fr->sg->rowCount(), t.p->Catalogo.NumModelos);
  QVERIFY(!fr->pnDensidade->isVisible());
  QCOMPARE(fr->cbRotacao->currentText(), QString("60Hz   1760 4p"));
  QCOMPARE(fr->cbPas->currentText(), QString("12"));
  // Nothing is printed before a sheet was drawn.
  QTest::mouseClick(fr->im, Qt::LeftButton, {}, QPoint(5, 5));
  QVERIFY(fr->UltimoPdf().empty());

  // Its own sizes, the first one charted at once.
  ClicarModelo(*fr, "RLS");
  QVERIFY(fr->cbDiametro->isEnabled());
  QVERIFY(!fr->pnRotacao->isEnabled());
  QCOMPARE(Entradas(fr->cbDiametro), TamanhosDoCatalogo(t.p->Pastas.Dados(), "RLS", 0));
  QCOMPARE(fr->cbDiametro->currentIndex(), 0);
  QCOMPARE(QString::fromStdString(fr->Folha().TituloCatalogo),
           "RLS " + fr->cbDiametro->itemText(0));
  QVERIFY(fr->CatalogoDesenhado());
  const int largura = fr->sb->width();
  QCOMPARE(fr->im->pixmap().size(),
           QSize(largura - 40, static_cast<int>(std::lround(largura * 1.414285714))));
  fr->cbDiametro->setCurrentIndex(fr->cbDiametro->findText("500"));
  QCOMPARE(QString::fromStdString(fr->Folha().TituloCatalogo), QString("RLS 500"));
  const Contagem c = ContarFolha(fr->im);
  QVERIFY(c.NaoBrancos > 2000);
  QVERIFY(c.Vermelhos > 20);  // iso-power lines
  QCOMPARE(c.Verdes, 0);
  QVERIFY(fr->lbD->isVisible() && fr->lbAD->isVisible());
  QVERIFY(fr->lbAB->isVisible() && fr->lbAAB->isVisible());
  QVERIFY(fr->lbAB->text().startsWith("A x B = "));
  QVERIFY(!fr->imr->pixmap().isNull());
  // The sheet fits the box's width: only the height scrolls.
  QVERIFY(fr->im->width() <= fr->sb->viewport()->width());
  QVERIFY(!fr->sb->horizontalScrollBar()->isVisible());
  QVERIFY(fr->im->height() > fr->sb->viewport()->height());
  if (const char* pasta = std::getenv("SELECAO_COPIA_PDF_DIR"))
    j.grab().save(QString("%1/etapa_RLS.png").arg(pasta));
  const QString rls = ConferirPdfDoClique(*fr);
  QVERIFY2(rls.contains("RLS 500") && rls.contains("475 x 380"), qPrintable(rls));

  // A narrower window gives a narrower sheet, drawn again.
  Redimensionar(j, *fr, 900);
  QTRY_COMPARE(fr->im->pixmap().width(), fr->sb->width() - 40);

  // The wheel does not scroll the model grid.
  const int antes = fr->sg->verticalScrollBar()->value();
  QWheelEvent roda(QPointF(20, 20), fr->sg->viewport()->mapToGlobal(QPointF(20, 20)), QPoint(),
                   QPoint(0, -240), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
  QApplication::sendEvent(fr->sg->viewport(), &roda);
  QCOMPARE(fr->sg->verticalScrollBar()->value(), antes);
}

void CatalogoTeste::hvbNoLimiteEAs860Rpm() {
  JanelaTeste t;
  TfrCatalogo* fr = AbrirCatalogo(t);
  QVERIFY(fr);
  auto& j = *t.janela;
  // Sizes from 900 mm only; its large rotors pass the tip-speed limit at 1760 rpm.
  t.ui.Mostrados.clear();
  ClicarModelo(*fr, "HVB");
  const QStringList hvb = Entradas(fr->cbDiametro);
  QVERIFY(!hvb.isEmpty());
  QCOMPARE(hvb, TamanhosDoCatalogo(t.p->Pastas.Dados(), "HVB", 900));
  for (const QString& d : hvb) QVERIFY(d.toInt() >= 900);
  QVERIFY(fr->pnRotacao->isEnabled() && fr->cbPas->isEnabled() && fr->cbRotacao->isEnabled());
  QVERIFY(t.Mostrou("Modelo ultrapassa os limites. Consulte a Brisatech."));
  QCOMPARE(t.TituloDe("Modelo ultrapassa os limites. Consulte a Brisatech."),
           std::string(kTituloPrograma));
  QVERIFY(fr->im->pixmap().isNull());
  Redimensionar(j, *fr, 1000);
  QVERIFY(fr->im->pixmap().isNull());
  // Nor is there a PDF of it.
  std::filesystem::remove(fr->UltimoPdf());
  QTest::mouseClick(fr->im, Qt::LeftButton, {}, QPoint(200, 300));
  QVERIFY(!std::filesystem::exists(fr->UltimoPdf()));
  Redimensionar(j, *fr, 1034);
  // At 860 rpm the sheet shows the axial chart; the blade count goes into the title.
  fr->cbRotacao->setCurrentIndex(0);
  QCOMPARE(fr->Folha().Rotacao, 860);
  QVERIFY(!fr->im->pixmap().isNull());
  QVERIFY(ContarFolha(fr->im).Verdes > 100);  // efficiency curves
  fr->cbPas->setCurrentIndex(0);
  QCOMPARE(QString::fromStdString(fr->Folha().TituloCatalogo), "HVB/6 " + hvb.front());
  QVERIFY(ContarFolha(fr->im).Verdes > 100);
  if (const char* pasta = std::getenv("SELECAO_COPIA_PDF_DIR"))
    j.grab().save(QString("%1/etapa_HVB.png").arg(pasta));
}

void CatalogoTeste::hvmComARotacaoDaCaixa() {
  JanelaTeste t;
  TfrCatalogo* fr = AbrirCatalogo(t);
  QVERIFY(fr);
  // The speed box is disabled but its entry (860 rpm, chosen on HVB) still sets the
  // chart's speed.
  ClicarModelo(*fr, "HVB");
  fr->cbRotacao->setCurrentIndex(0);
  ClicarModelo(*fr, "HVM");
  QVERIFY(!fr->pnRotacao->isEnabled());
  QVERIFY(!fr->cbPas->isEnabled());
  QCOMPARE(fr->Folha().Rotacao, 860);
  QVERIFY(fr->Folha().Hvm);
  const Contagem c = ContarFolha(fr->im);
  QVERIFY(c.Verdes > 100);
  QCOMPARE(c.Vermelhos, 0);
  const QString hvm = ConferirPdfDoClique(*fr);
  QVERIFY2(hvm.contains(QString::fromStdString(fr->Folha().TituloCatalogo)), qPrintable(hvm));
  QVERIFY(fr->CatalogoDesenhado() && !fr->im->pixmap().isNull());
}

void CatalogoTeste::abreNoVentiladorDoItemAtual() {
  JanelaTeste t;
  QVERIFY(t.Iniciar());
  auto& j = *t.janela;
  t.NovaComPontos({{"3000", "50"}});
  // The item as the selection stage leaves it with a fan accepted.
  TItem& item = t.p->Selecao.Item(1);
  item.Estado = kItemSelecionado;
  item.Modelo = "RLS";
  item.Ponto1.Diametro = 630;
  t.Grade()->setCurrentCell(0, kColVazao);

  QTest::mouseClick(j.btBCCatalogo, Qt::LeftButton);
  auto* fr = j.Pagina(ui::kPaginaCatalogo)->findChild<TfrCatalogo*>();
  QVERIFY(fr);
  QCOMPARE(fr->sg->item(fr->sg->currentRow(), 0)->text(), QString("RLS"));
  QCOMPARE(fr->cbDiametro->currentText(), QString("630"));
  QCOMPARE(QString::fromStdString(fr->Folha().TituloCatalogo), QString("RLS 630"));
  QVERIFY(fr->CatalogoDesenhado() && !fr->im->pixmap().isNull());

  // A PDI item names its size by the PDI size name.
  const std::string nomePdi = t.p->Catalogo.Pdi.NomeTamanho[3].Valor();
  item.Modelo = "PDI";
  item.ModeloComp = nomePdi;
  QTest::mouseClick(j.btBCDados, Qt::LeftButton);
  QTest::mouseClick(j.btBCCatalogo, Qt::LeftButton);
  QCOMPARE(fr->cbDiametro->currentText(), QString::fromStdString(nomePdi));
  QCOMPARE(fr->Folha().TituloCatalogo, "PDI " + nomePdi);
  QVERIFY(ContarFolha(fr->im).Vermelhos > 20);

  // A model that is not in the catalogue leaves the stage as it was.
  item.Modelo = "XYZ";
  QTest::mouseClick(j.btBCDados, Qt::LeftButton);
  QTest::mouseClick(j.btBCCatalogo, Qt::LeftButton);
  QCOMPARE(fr->Folha().TituloCatalogo, "PDI " + nomePdi);
}

// A size without a dimension record: the message, the sheet drawn all the same and
// no dimension label left from the size before.
void CatalogoTeste::tamanhoSemDimensional() {
  JanelaTeste t;
  QVERIFY(t.Iniciar());
  auto& j = *t.janela;
  QTest::mouseClick(j.btBCCatalogo, Qt::LeftButton);
  auto* fr = j.Pagina(ui::kPaginaCatalogo)->findChild<TfrCatalogo*>();
  QVERIFY(fr);
  fr->AbrirAoGravar = false;
  ClicarModelo(*fr, "RLS");
  QVERIFY(fr->lbD->isVisible() && fr->lbAB->isVisible());
  QVERIFY(!t.Mostrou("Dimensional não localizado!"));

  std::filesystem::resize_file(t.p->Pastas.Dados() + "dim.dat", 0);
  fr->cbDiametro->setCurrentIndex(1);
  QVERIFY(t.Mostrou("Dimensional não localizado!"));
  QCOMPARE(t.TituloDe("Dimensional não localizado!"), std::string(kTituloPrograma));
  QVERIFY(!fr->lbD->isVisible() && !fr->lbAD->isVisible());
  QVERIFY(!fr->lbAB->isVisible() && !fr->lbAAB->isVisible());
  QVERIFY(fr->imr->pixmap().isNull());
  QCOMPARE(QString::fromStdString(fr->Folha().TituloCatalogo),
           "RLS " + fr->cbDiametro->itemText(1));
  QVERIFY(ContarFolha(fr->im).Vermelhos > 20);
  // The PDF keeps the class limits but shows no outlet of the size before.
  const QString texto = ConferirPdfDoClique(*fr);
  QVERIFY2(texto.contains(QString::fromStdString(fr->Folha().TituloCatalogo)), qPrintable(texto));
  QVERIFY2(texto.contains("Classe construtiva"), qPrintable(texto));
  QVERIFY2(!texto.contains("Área") && !texto.contains(" x "), qPrintable(texto));
}

QTEST_MAIN(CatalogoTeste)
#include "catalogo_test.moc"
