// The special motor of an item ("Mot.Esp." of the selection stage): the form opens
// on the item's motor, its power list follows frequency and poles, OK imposes the
// chosen motor on the item (marked "*" in both grids and in the item's motor
// text) and "Cancelar" leaves everything as it was.

#include <QComboBox>
#include <cstring>

#include "apoio_ui.h"
#include "engine/formatacao.h"
#include "engine/motor.h"
#include "engine/textos.h"
#include "selection/grade_itens.h"
#include "ui/tf_arranjos.h"
#include "ui/tf_sel_motor.h"
#include "ui/tfr_selecao.h"

using namespace selecao;
using selecao::teste::JanelaTeste;
using selecao::teste::QuandoAbrir;
using selecao::ui::TfArranjos;
using selecao::ui::TfrSelecao;
using selecao::ui::TfSelMotor;

namespace {

// One duty point accepted with the best RLS candidate on belts (arrangement 1);
// the selection grid then shows the item's fan.
bool ItemComVentilador(JanelaTeste& t) {
  if (!t.Iniciar()) return false;
  auto& j = *t.janela;
  t.NovaComPontos({{"10000", "50"}});
  QTest::mouseClick(j.btBCSelecao, Qt::LeftButton);
  auto* f = j.findChild<TfrSelecao*>();
  if (!f) return false;
  QPushButton* rls = nullptr;
  for (QPushButton* b : f->BotoesModelo)
    if (b->text() == "RLS") rls = b;
  if (!rls) return false;
  QTest::mouseClick(rls, Qt::LeftButton);
  QuandoAbrir<TfArranjos>([](TfArranjos* d) { QTest::mouseClick(d->spArr[0], Qt::LeftButton); });
  QTest::mouseClick(f->btSeleciona, Qt::LeftButton);
  return t.p->Selecao.Item(1).Estado == kItemSelecionado && f->ComResultado();
}

std::string TextoMotor(double cv, int polos) {
  return TextoNumero(static_cast<float>(cv)) + "/" + std::to_string(polos);
}

QStringList Itens(const QComboBox* cb) {
  QStringList l;
  for (int i = 0; i < cb->count(); ++i) l << cb->itemText(i);
  return l;
}

QStringList Potencias(const TCatalogo& cat, int freq, int p) {
  QStringList l;
  for (const std::string& t : PotenciasMotorEspecial(cat, freq, p)) l << QString::fromStdString(t);
  return l;
}

// "Mot.Esp." with 50 Hz, 4 poles and the next power above the item's motor; checks
// on the way that the power list follows frequency and poles, its first entry
// selected after each change. Returns the power chosen.
QString ImporMotorAcima(JanelaTeste& t, TfrSelecao* f) {
  const TCatalogo& cat = t.p->Catalogo;
  const TPonto antes = t.p->Selecao.Item(1).PontoFinal;
  QString escolhida;
  QuandoAbrir<TfSelMotor>([&](TfSelMotor* d) {
    QTest::keyClick(d->cbFrequencia, Qt::Key_Up);
    QCOMPARE(d->cbFrequencia->currentText(), QString("50"));
    QCOMPARE(Itens(d->cbCV), Potencias(cat, 1, antes.Polos / 2));
    d->cbPolos->setCurrentIndex(1);
    QCOMPARE(Itens(d->cbCV), Potencias(cat, 1, 2));
    QCOMPARE(d->cbCV->currentIndex(), 0);
    QVERIFY(d->cbCV->count() > 2);
    int i = 0;
    while (i < d->cbCV->count() - 1 &&
           LerNumero(d->cbCV->itemText(i).toStdString()).value_or(0) <= antes.MotorCV)
      ++i;
    d->cbCV->setCurrentIndex(i);
    escolhida = d->cbCV->currentText();
    QTest::mouseClick(d->btOK, Qt::LeftButton);
  });
  QTest::mouseClick(f->btMotor, Qt::LeftButton);
  return escolhida;
}

}  // namespace

class MotorEspecialTeste : public QObject {
  Q_OBJECT
 private slots:
  void cancelarNaoMudaNada();
  void oMesmoMotorNaoEEspecial();
  void motorEspecialImpostoAoItem();
  void motorEspecialReabreEVoltaAoCalculado();
};

void MotorEspecialTeste::cancelarNaoMudaNada() {
  JanelaTeste t;
  QVERIFY(ItemComVentilador(t));
  auto* f = t.janela->findChild<TfrSelecao*>();
  QVERIFY(f->btMotor->isVisible());
  const TItem antes = t.p->Selecao.Item(1);
  const QString celulaItem = t.Celula(1, kColMotor);
  const std::string celulaSelecao = f->Celula(kLinhaMotor, 1);
  QCOMPARE(celulaItem.toStdString(), TextoMotor(antes.PontoFinal.MotorCV, antes.PontoFinal.Polos));

  bool aberto = false;
  QuandoAbrir<TfSelMotor>([&](TfSelMotor* d) {
    aberto = true;
    QCOMPARE(d->windowTitle(), QString("Seleção de motor especial"));
    // The form opens on the motor of the item's point.
    QCOMPARE(d->cbFrequencia->currentIndex(), antes.PontoFinal.FreqIdx - 1);
    QCOMPARE(d->cbPolos->currentIndex(), antes.PontoFinal.Polos / 2 - 1);
    QCOMPARE(d->cbCV->currentText().toStdString(),
             TextoNumero(static_cast<float>(antes.PontoFinal.MotorCV)));
    // A choice made and then cancelled.
    d->cbFrequencia->setCurrentIndex(0);
    d->cbPolos->setCurrentIndex(3);
    QTest::mouseClick(d->btCancela, Qt::LeftButton);
  });
  QTest::mouseClick(f->btMotor, Qt::LeftButton);
  QVERIFY(aberto);
  const TItem& depois = t.p->Selecao.Item(1);
  QCOMPARE(std::memcmp(&antes, &depois, sizeof(TItem)), 0);
  QCOMPARE(t.Celula(1, kColMotor), celulaItem);
  QCOMPARE(f->Celula(kLinhaMotor, 1), celulaSelecao);
}

void MotorEspecialTeste::oMesmoMotorNaoEEspecial() {
  JanelaTeste t;
  QVERIFY(ItemComVentilador(t));
  auto* f = t.janela->findChild<TfrSelecao*>();
  const TItem antes = t.p->Selecao.Item(1);
  QVERIFY(!antes.UsaMotorEspecial);
  QuandoAbrir<TfSelMotor>([](TfSelMotor* d) { QTest::mouseClick(d->btOK, Qt::LeftButton); });
  QTest::mouseClick(f->btMotor, Qt::LeftButton);
  QVERIFY(!t.p->Selecao.Item(1).UsaMotorEspecial);
  QCOMPARE(t.Celula(1, kColMotor).toStdString(),
           TextoMotor(antes.PontoFinal.MotorCV, antes.PontoFinal.Polos));
}

void MotorEspecialTeste::motorEspecialImpostoAoItem() {
  JanelaTeste t;
  QVERIFY(ItemComVentilador(t));
  auto* f = t.janela->findChild<TfrSelecao*>();
  const TCatalogo& cat = t.p->Catalogo;
  const TItem antes = t.p->Selecao.Item(1);
  t.p->Selecao.Alterado = false;
  const QString escolhida = ImporMotorAcima(t, f);
  QVERIFY(!escolhida.isEmpty());
  const double cv = LerNumero(escolhida.toStdString()).value_or(-1);
  QVERIFY(cv != antes.PontoFinal.MotorCV);

  const TItem& item = t.p->Selecao.Item(1);
  QVERIFY(item.UsaMotorEspecial);
  QCOMPARE(item.Estado, int(kItemSelecionado));
  QVERIFY(t.p->Selecao.Alterado);
  // The special motor lives in Ponto2; the computed motor stays in Ponto1.
  QCOMPARE(item.Ponto2.FreqIdx, 1);
  QCOMPARE(item.Ponto2.Polos, 4);
  QCOMPARE(static_cast<float>(item.Ponto2.MotorCV), static_cast<float>(cv));
  QCOMPARE(item.PontoFinal.MotorCV, item.Ponto2.MotorCV);
  QCOMPARE(item.Ponto1.MotorCV, antes.Ponto1.MotorCV);
  QCOMPARE(item.Ponto1.Polos, antes.Ponto1.Polos);
  QCOMPARE(&PontoEmVigor(item), &item.Ponto2);
  // Its size is the first of the 50 Hz table that reaches the power, and the
  // frame and suffix texts are that motor's with 4 poles.
  const TTabelaMotores& tabela = TabelaMotores(cat, 1);
  const int j = item.Ponto2.MotorIdx;
  QVERIFY(j >= 1);
  QCOMPARE(tabela.Potencia[j - 1].CV, static_cast<float>(cv));
  QVERIFY(j == 1 || tabela.Potencia[j - 2].CV < static_cast<float>(cv));
  QCOMPARE(item.Ponto2.CarcacaMotor.Valor(), tabela.Motor[j - 1][1].CarcacaMotor.Valor());
  QCOMPARE(item.Ponto2.SufixoMotor.Valor(), tabela.Motor[j - 1][1].SufixoMotor.Valor());
  QCOMPARE(item.DadoMotor, tabela.Motor[j - 1][1].DadoMotor);

  // Item grid, selection grid and the item's motor text show it with "*".
  const std::string especial = TextoMotor(cv, 4) + "*";
  QCOMPARE(t.Celula(1, kColMotor).toStdString(), especial);
  QCOMPARE(f->Celula(kLinhaMotor, 1), especial);
  QCOMPARE(item.TextoMotor.Valor(), especial);
  QVERIFY(f->btMotor->isVisible());
}

void MotorEspecialTeste::motorEspecialReabreEVoltaAoCalculado() {
  JanelaTeste t;
  QVERIFY(ItemComVentilador(t));
  auto* f = t.janela->findChild<TfrSelecao*>();
  const TItem antes = t.p->Selecao.Item(1);
  const QString escolhida = ImporMotorAcima(t, f);
  const double cv = LerNumero(escolhida.toStdString()).value_or(-1);
  const std::string especial = TextoMotor(cv, 4) + "*";

  // The form opens again on the special motor; confirming it keeps it.
  QuandoAbrir<TfSelMotor>([&](TfSelMotor* d) {
    QCOMPARE(d->cbFrequencia->currentIndex(), 0);
    QCOMPARE(d->cbPolos->currentIndex(), 1);
    QCOMPARE(d->cbCV->currentText(), escolhida);
    QTest::mouseClick(d->btOK, Qt::LeftButton);
  });
  QTest::mouseClick(f->btMotor, Qt::LeftButton);
  QVERIFY(t.p->Selecao.Item(1).UsaMotorEspecial);
  QCOMPARE(t.Celula(1, kColMotor).toStdString(), especial);
  QCOMPARE(f->Celula(kLinhaMotor, 1), especial);
  QCOMPARE(static_cast<float>(t.p->Selecao.Item(1).PontoFinal.MotorCV), static_cast<float>(cv));

  // The motor the fan was computed with drops the special motor: item, both grids
  // and the motor text go back to it.
  QuandoAbrir<TfSelMotor>([&](TfSelMotor* d) {
    d->cbFrequencia->setCurrentIndex(antes.PontoFinal.FreqIdx - 1);
    d->cbPolos->setCurrentIndex(antes.PontoFinal.Polos / 2 - 1);
    d->cbCV->setCurrentText(
        QString::fromStdString(TextoNumero(static_cast<float>(antes.PontoFinal.MotorCV))));
    QTest::mouseClick(d->btOK, Qt::LeftButton);
  });
  QTest::mouseClick(f->btMotor, Qt::LeftButton);
  const TItem& devolvido = t.p->Selecao.Item(1);
  QVERIFY(!devolvido.UsaMotorEspecial);
  const std::string calculado = TextoMotor(antes.PontoFinal.MotorCV, antes.PontoFinal.Polos);
  QCOMPARE(t.Celula(1, kColMotor).toStdString(), calculado);
  QCOMPARE(f->Celula(kLinhaMotor, 1), calculado);
  QCOMPARE(devolvido.TextoMotor.Valor(), calculado);
  QCOMPARE(devolvido.PontoFinal.MotorCV, antes.PontoFinal.MotorCV);
  QCOMPARE(devolvido.PontoFinal.CarcacaMotor.Valor(), antes.Ponto1.CarcacaMotor.Valor());
  QCOMPARE(devolvido.PontoFinal.SufixoMotor.Valor(), antes.Ponto1.SufixoMotor.Valor());
  QCOMPARE(devolvido.DadoMotor, antes.DadoMotor);
}

QTEST_MAIN(MotorEspecialTeste)
#include "motor_especial_test.moc"
