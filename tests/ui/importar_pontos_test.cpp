// "Importar pontos" and "Exportar" in the data stage: a CSV file of duty points
// shown, its bad rows refused, the good ones added to the item grid, which then
// validates; the grid written as a workbook and read back. "Exportar" of the
// selection stage: the candidates shown, as numbers.

#include <QApplication>
#include <QFileDialog>
#include <fstream>

#include "apoio_ui.h"
#include "selection/grade_itens.h"
#include "support/leitura_xlsx.h"
#include "ui/interacao_qt.h"
#include "ui/tf_importar_pontos.h"
#include "ui/tfr_dados.h"
#include "ui/tfr_selecao.h"

using namespace selecao;
using selecao::teste::Capturar;
using selecao::teste::JanelaTeste;
using selecao::teste::QuandoAbrir;
using selecao::ui::TfImportarPontos;

namespace {

// Windows-1252, semicolons and decimal commas, as a spreadsheet in Portuguese saves.
const char kPontos[] =
    "Refer\xeancia;Qt;Vaz\xe3o (m\xb3/h);Press\xe3o (mmCA);Temperatura;Densidade\r\n"
    "Exaust\xe3o 1;2;12000;45,5;35;\r\n"
    "Insufla\xe7\xe3o;1;8000;60;20;1,15\r\n"
    "ruim;1;0;60;20;\r\n";

QString Gravar(const JanelaTeste& t, const char* nome, const std::string& bytes) {
  const QString arquivo = t.Caminho(nome);
  std::ofstream(arquivo.toStdString(), std::ios::binary) << bytes;
  return arquivo;
}

}  // namespace

class ImportarPontosTeste : public QObject {
  Q_OBJECT
 private slots:
  void pontosAcrescentadosEValidados();
  void cancelarNaoAcrescenta();
  void exportarItens();
  void exportarCandidatos();
};

void ImportarPontosTeste::pontosAcrescentadosEValidados() {
  JanelaTeste t;
  QVERIFY(t.Iniciar());
  t.NovaComPontos({{"10000", "50"}});
  const QString arquivo = Gravar(t, "pontos.csv", kPontos);
  QuandoAbrir<TfImportarPontos>([](TfImportarPontos* d) {
    QVERIFY(d->lbResumo->text().contains("2 ponto(s) lido(s), 1 linha(s) recusada(s)"));
    QVERIFY(d->lbResumo->text().contains("Windows-1252"));
    QCOMPARE(d->sgPontos->rowCount(), 2);
    QCOMPARE(d->sgPontos->item(0, 1)->text(), QString("Exaustão 1"));
    QCOMPARE(d->sgPontos->item(1, 8)->text(), QString("1.15*"));
    // The altitude column is named as the item grid names it in this mode.
    QCOMPARE(d->sgPontos->horizontalHeaderItem(7)->text(),
             ui::TextoTela(TituloColunaAltitude(true)));
    QCOMPARE(d->lbRecusadas->count(), 1);
    QCOMPARE(d->lbRecusadas->item(0)->text(), QString("Linha 4: Vazão incorreta."));
    Capturar(d, "importar_pontos");
    QTest::mouseClick(d->btAcrescentar, Qt::LeftButton);
  });
  QVERIFY(t.janela->Dados()->ImportarPontosDe(arquivo));
  // The typed point stays first; the file's follow it.
  QCOMPARE(t.Grade()->rowCount(), 3);
  QCOMPARE(t.Celula(2, kColRef), QString("Exaustão 1"));
  QCOMPARE(t.Celula(2, kColQt), QString("2"));
  QCOMPARE(t.Celula(2, kColVazao), QString("12000"));
  QCOMPARE(t.Celula(2, kColPressao), QString("45.5"));
  QCOMPARE(t.Celula(3, kColDensidade), QString("1.15"));
  QVERIFY(t.ui.Mostrados.empty());
  // The grid's own validation takes them.
  QVERIFY(t.janela->Dados()->ValidarGrade(true));
  const TSelecao& s = t.p->Selecao;
  QCOMPARE(s.Item(2).Estado, int(kItemValidado));
  QCOMPARE(s.Item(2).Quantidade, 2);
  QCOMPARE(s.Item(2).PressaoEstatica, 45.5);
  QVERIFY(s.Item(2).DensidadeAuto);
  QVERIFY(s.Item(2).Densidade < s.Item(1).Densidade);  // 35 °C against 20 °C
  QVERIFY(!s.Item(3).DensidadeAuto);
  QCOMPARE(s.Item(3).Densidade, 1.15);
}

void ImportarPontosTeste::cancelarNaoAcrescenta() {
  JanelaTeste t;
  QVERIFY(t.Iniciar());
  t.NovaComPontos({{"10000", "50"}});
  const QString arquivo = Gravar(t, "pontos.csv", kPontos);
  QuandoAbrir<TfImportarPontos>(
      [](TfImportarPontos* d) { QTest::mouseClick(d->btCancelar, Qt::LeftButton); });
  QVERIFY(!t.janela->Dados()->ImportarPontosDe(arquivo));
  QCOMPARE(t.Grade()->rowCount(), 1);
  // A file without the titles is refused whole, with a message.
  const QString ruim = Gravar(t, "ruim.csv", "1000;10\n");
  QVERIFY(!t.janela->Dados()->ImportarPontosDe(ruim));
  QCOMPARE(t.ui.Mensagens().size(), std::size_t{1});
  QCOMPARE(t.Grade()->rowCount(), 1);
}

void ImportarPontosTeste::exportarItens() {
  JanelaTeste t;
  QVERIFY(t.Iniciar());
  t.NovaComPontos({{"10000", "50", "1.205"}, {"3000", "80", "1.1"}});
  const std::string arquivo = t.Caminho("itens.xlsx").toStdString();
  QuandoAbrir<QFileDialog>([&](QFileDialog* d) {
    d->selectFile(QString::fromStdString(arquivo));
    static_cast<QDialog*>(d)->accept();  // the file dialog checks the name it was given
  });
  t.janela->Dados()->ExportarItens();
  const auto folha = teste::LerFolhaXlsx(arquivo, 1);
  // The heading's four lines, an empty row, the titles, then the items.
  QCOMPARE(folha.at("E6").Texto, std::string("Vazão (m³/h)"));
  QVERIFY(folha.at("E7").Numero);
  QCOMPARE(folha.at("E7").Valor, 10000.0);
  QCOMPARE(folha.at("F8").Valor, 80.0);
  QCOMPARE(folha.at("I8").Valor, 1.1);
}

void ImportarPontosTeste::exportarCandidatos() {
  JanelaTeste t;
  QVERIFY(t.Iniciar());
  t.NovaComPontos({{"10000", "50", "1.205"}});
  const std::vector<const TItem*> validos = t.CandidatosDoModelo("RLS");
  ui::TfrSelecao* f = t.Selecao();
  QVERIFY(validos.size() >= 2);
  const std::string arquivo = t.Caminho("candidatos.xlsx").toStdString();
  QuandoAbrir<QFileDialog>([&](QFileDialog* d) {
    d->selectFile(QString::fromStdString(arquivo));
    static_cast<QDialog*>(d)->accept();
  });
  QTest::mouseClick(f->btExportar, Qt::LeftButton);
  const auto folha = teste::LerFolhaXlsx(arquivo, 1);
  // Proposal, customer, job, contact and the item; an empty row; the titles on row 7.
  QCOMPARE(folha.at("A5").Texto, std::string("Item 1"));
  QCOMPARE(folha.at("G7").Texto, std::string("Rotação (rpm)"));
  for (std::size_t i = 0; i < validos.size(); ++i) {
    const std::string linha = std::to_string(8 + i);
    QVERIFY(folha.at("G" + linha).Numero);
    QCOMPARE(folha.at("G" + linha).Valor, validos[i]->Ponto1.Rotacao);
    QCOMPARE(folha.at("H" + linha).Valor, validos[i]->Ponto1.Rendimento);
  }
  QVERIFY(!folha.count("A" + std::to_string(8 + validos.size())));
}

QTEST_MAIN(ImportarPontosTeste)
#include "importar_pontos_test.moc"
