// The help page with the user manual of the program folder and the about page
// with the versions. With SELECAO_CAPTURAS set to a folder, `capturasDoManual`
// also walks the program through its stages and keeps a picture of each.

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QScrollBar>
#include <QSet>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>
#include <QTextFragment>
#include <QTextImageFormat>
#include <filesystem>

#include "apoio_ui.h"
#include "selection/grade_itens.h"
#include "ui/tcnf_clientes.h"
#include "ui/tf_arranjos.h"
#include "ui/tf_open_file.h"
#include "ui/tf_sel_datasheet.h"
#include "ui/tf_sel_motor.h"
#include "ui/tfr_help.h"
#include "ui/tfr_selecao.h"

using namespace selecao;
using selecao::teste::JanelaTeste;
using selecao::teste::QuandoAbrir;
using selecao::ui::TcnfClientes;
using selecao::ui::TfArranjos;
using selecao::ui::TfrHelp;
using selecao::ui::TfrSelecao;
using selecao::ui::TfSelDatasheet;
using selecao::ui::TfSelMotor;

namespace {

QStringList Titulos(const QTextDocument& doc) {
  QStringList t;
  for (QTextBlock b = doc.begin(); b.isValid(); b = b.next())
    if (b.blockFormat().headingLevel() > 0) t << b.text().trimmed();
  return t;
}

QStringList Atributos(const QString& html, const QString& nome) {
  QStringList r;
  const QRegularExpression re(nome + QStringLiteral(R"(\s*=\s*["']([^"']*)["'])"),
                              QRegularExpression::CaseInsensitiveOption);
  for (auto it = re.globalMatch(html); it.hasNext();) r << it.next().captured(1);
  return r;
}

// Pictures the viewer laid out, by the name the manual gives them.
QStringList ImagensDoDocumento(const QTextDocument& doc) {
  QStringList r;
  for (QTextBlock b = doc.begin(); b.isValid(); b = b.next())
    for (auto it = b.begin(); !it.atEnd(); ++it)
      if (it.fragment().charFormat().isImageFormat())
        r << it.fragment().charFormat().toImageFormat().name();
  return r;
}

}  // namespace

class AjudaTeste : public QObject {
  Q_OBJECT
 private slots:
  void paginaAjudaMostraOManual();
  void manualAusente();
  void paginaSobreComVersoes();
  void capturasDoManual();
};

void AjudaTeste::paginaAjudaMostraOManual() {
  JanelaTeste t;
  QVERIFY(t.Iniciar());
  auto& j = *t.janela;
  QTest::mouseClick(j.btBCAjuda, Qt::LeftButton);
  QCOMPARE(j.Etapa(), ui::kPaginaAjuda);
  auto* ajuda = j.findChild<TfrHelp*>();
  QVERIFY(ajuda);
  QVERIFY(ajuda->isVisible());
  const QTextDocument& doc = *ajuda->html->document();
  QCOMPARE(doc.metaInformation(QTextDocument::DocumentTitle),
           QString("Seleção de Ventiladores - Manual do usuário"));

  // One chapter per stage of the window.
  const QStringList titulos = Titulos(doc);
  for (const char* etapa :
       {"Nova", "Abrir", "Gravar", "Dados", "Seleção", "Configurar", "Folha de dados",
        "Proposta e impressão", "Catálogo", "Preferências", "Ajuda e Sobre"}) {
    bool achou = false;
    for (const QString& titulo : titulos)
      if (titulo.endsWith(QString::fromUtf8(etapa))) achou = true;
    QVERIFY2(achou, etapa);
  }

  // Every picture the manual names is a file beside it and was shown; every
  // link inside the manual has its target.
  const QString pasta = QString::fromStdString(t.p->Pastas.Doc());
  QFile arquivo(pasta + "doc.html");
  QVERIFY(arquivo.open(QIODevice::ReadOnly));
  const QString html = QString::fromUtf8(arquivo.readAll());
  const QStringList figuras = Atributos(html, "src");
  QVERIFY(figuras.size() >= 5);
  for (const QString& src : figuras) {
    const QFileInfo f(QDir(pasta).filePath(src));
    QVERIFY2(f.isFile() && f.size() > 0, qPrintable(src));
    QVERIFY2(f.size() <= 150 * 1024, qPrintable(src));
  }
  const QStringList mostradas = ImagensDoDocumento(doc);
  QCOMPARE(QSet<QString>(mostradas.begin(), mostradas.end()),
           QSet<QString>(figuras.begin(), figuras.end()));
  for (const QString& nome : mostradas) {
    const QVariant imagem =
        const_cast<QTextDocument&>(doc).resource(QTextDocument::ImageResource, QUrl(nome));
    QVERIFY2(imagem.isValid() && !imagem.value<QImage>().isNull(), qPrintable(nome));
  }
  // The contents lead to the chapters, which follow one another down the page.
  const QStringList ancoras = Atributos(html, "id") + Atributos(html, "name");
  QScrollBar* rolagem = ajuda->html->verticalScrollBar();
  int anterior = 0;
  QSet<QString> vistos;
  for (const QString& href : Atributos(html, "href")) {
    if (!href.startsWith('#') || vistos.contains(href)) continue;
    vistos.insert(href);
    QVERIFY2(ancoras.contains(href.mid(1)), qPrintable(href));
    ajuda->html->scrollToAnchor(href.mid(1));
    QVERIFY2(rolagem->value() > 0 && rolagem->value() >= anterior, qPrintable(href));
    anterior = rolagem->value();
  }

  // The help key shows the manual from any stage.
  QTest::mouseClick(j.btBCNova, Qt::LeftButton);
  QCOMPARE(j.Etapa(), ui::kPaginaSelecao);
  QTest::keyClick(&j, Qt::Key_F1);
  QCOMPARE(j.Etapa(), ui::kPaginaAjuda);
}

void AjudaTeste::manualAusente() {
  TfrHelp f;
  const QString arquivo = QDir::temp().filePath("sem-manual-aqui/doc.html");
  QVERIFY(!f.Carregar(arquivo.toStdString()));
  QVERIFY(f.html->toPlainText().contains("Manual não encontrado"));
  QVERIFY(f.html->toPlainText().contains(arquivo));
}

void AjudaTeste::paginaSobreComVersoes() {
  JanelaTeste t;
  QVERIFY(t.Iniciar());
  auto& j = *t.janela;
  j.mnuSobre->trigger();
  QCOMPARE(j.Etapa(), ui::kPaginaSobre);
  auto* sobre = j.Pagina(ui::kPaginaSobre)->findChild<QTextBrowser*>("htmlSobre");
  QVERIFY(sobre);
  QVERIFY(sobre->isVisible());
  const QString texto = sobre->toPlainText();
  QVERIFY(texto.contains("Seleção de Ventiladores"));
  // The program's version text, with the date of the catalogue data, and the
  // data version of "tipo.txt".
  QVERIFY(j.TextoVersao.startsWith("Versão: "));
  QVERIFY2(texto.contains(j.TextoVersao), qPrintable(texto));
  QVERIFY(!t.p->VersaoDados.empty());
  QVERIFY2(texto.contains("Versão dos dados: " + QString::fromStdString(t.p->VersaoDados)),
           qPrintable(texto));
}

void AjudaTeste::capturasDoManual() {
  const QString pasta = qEnvironmentVariable("SELECAO_CAPTURAS");
  if (pasta.isEmpty()) QSKIP("SELECAO_CAPTURAS not set: no pictures wanted");
  JanelaTeste t;
  QVERIFY(t.Iniciar());
  auto& j = *t.janela;
  const auto capturar = [&](QWidget* w, const char* nome) {
    QApplication::processEvents();
    QVERIFY(w->grab().save(pasta + "/" + nome + ".png"));
  };
  capturar(&j, "capa");

  QTest::mouseClick(j.btBCNova, Qt::LeftButton);
  QTest::keyClicks(j.findChild<QLineEdit*>("edCliente"), "metalurgica exemplo ltda");
  QTest::keyClicks(j.findChild<QLineEdit*>("edObra"), "galpao norte");
  QTest::keyClicks(j.findChild<QLineEdit*>("edContato"), "eng. silva");
  t.Digitar(1, kColRef, "EXAUSTOR 1");
  t.Digitar(1, kColVazao, "10000");
  t.Digitar(1, kColPressao, "50");
  t.Digitar(1, kColDensidade, "1.205", Qt::Key_Tab);
  t.Digitar(2, kColRef, "INSUFLADOR 2");
  t.Digitar(2, kColVazao, "3000");
  t.Digitar(2, kColPressao, "80");
  t.Digitar(2, kColTemperatura, "40");
  capturar(&j, "dados");

  QTest::mouseClick(j.btBCSelecao, Qt::LeftButton);
  auto* f = j.findChild<TfrSelecao*>();
  QVERIFY(f);
  const auto modelo = [f](const QString& nome) {
    for (QPushButton* b : f->BotoesModelo)
      if (b->text() == nome) return b;
    return static_cast<QPushButton*>(nullptr);
  };
  QTest::mouseClick(modelo("RLS"), Qt::LeftButton);
  capturar(&j, "selecao");
  QTest::mouseClick(f->imGrp, Qt::LeftButton);
  QCOMPARE(j.Etapa(), ui::kPaginaGrafico);
  capturar(&j, "grafico");
  QTest::mouseClick(j.btBCSelecao, Qt::LeftButton);
  QCOMPARE(j.Etapa(), ui::kPaginaSelecao);
  QuandoAbrir<TfArranjos>([&](TfArranjos* d) {
    capturar(d, "arranjo");
    QTest::mouseClick(d->spArr[0], Qt::LeftButton);
  });
  QTest::mouseClick(f->btSeleciona, Qt::LeftButton);
  QuandoAbrir<TfArranjos>([&](TfArranjos* d) { capturar(d, "arranjo_axial"); });
  QTest::mouseClick(modelo("HVB"), Qt::LeftButton);
  QTest::mouseClick(modelo("AFS"), Qt::LeftButton);
  QuandoAbrir<TfArranjos>([&](TfArranjos* d) { QTest::mouseClick(d->spArr[0], Qt::LeftButton); });
  QTest::mouseClick(f->btSeleciona, Qt::LeftButton);
  t.Grade()->setCurrentCell(0, kColRef);
  capturar(&j, "selecionado");
  QuandoAbrir<TfSelMotor>([&](TfSelMotor* d) { capturar(d, "motor_especial"); });
  QTest::mouseClick(f->btMotor, Qt::LeftButton);

  QuandoAbrir<TcnfClientes>([&](TcnfClientes* d) { capturar(d, "configurar"); });
  QTest::mouseClick(j.btBCConfig, Qt::LeftButton);
  auto* folha = j.findChild<TfSelDatasheet*>();
  QVERIFY(folha);
  folha->AbrirAoGravar = false;
  QuandoAbrir<TfSelDatasheet>([&](TfSelDatasheet* d) {
    capturar(d, "folha_dados");
    QTest::mouseClick(d->btOK, Qt::LeftButton);
  });
  QTest::mouseClick(j.btBCDataSheet, Qt::LeftButton);
  const QString pdf = t.Caminho("folha_de_dados.pdf");
  QVERIFY(QFile::exists(pdf));
  QFile::remove(pasta + "/folha_de_dados.pdf");
  QVERIFY(QFile::copy(pdf, pasta + "/folha_de_dados.pdf"));

  j.mnuProposta->trigger();
  capturar(&j, "impressao");
  QTest::mouseClick(j.btBCCatalogo, Qt::LeftButton);
  capturar(&j, "catalogo");
  QTest::mouseClick(j.btBCPreferencias, Qt::LeftButton);
  capturar(&j, "preferencias");
  QTest::mouseClick(j.btBCAjuda, Qt::LeftButton);
  capturar(&j, "ajuda");
  j.mnuSobre->trigger();
  capturar(&j, "sobre");

  QTest::mouseClick(j.btBCGravar, Qt::LeftButton);
  QVERIFY(!t.p->Selecao.Alterado);
  QuandoAbrir<ui::TfOpenFile>([&](ui::TfOpenFile* d) { capturar(d, "abrir"); });
  QTest::mouseClick(j.btBCAbrir, Qt::LeftButton);
}

QTEST_MAIN(AjudaTeste)
#include "ajuda_test.moc"
