#pragma once
// The main window on a copy of the generated program folder, with scripted boxes.

#include <QApplication>
#include <QLineEdit>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <filesystem>
#include <memory>
#include <vector>

#include "selection/grade_itens.h"
#include "selection/programa.h"
#include "support/execucao.h"
#include "support/interacao_roteirizada.h"
#include "support/leitura_pdf.h"
#include "support/programa_teste.h"
#include "ui/tf_arranjos.h"
#include "ui/tf_principal.h"
#include "ui/tfr_dados.h"
#include "ui/tfr_selecao.h"

namespace selecao::teste {

// Fails the running Qt Test function. Outside one (a check that outlived its test)
// the program ends, which fails the run all the same.
inline void FalharTesteQt(const std::string& texto) {
  if (QTest::currentTestFunction() == nullptr) qFatal("%s", texto.c_str());
  QTest::qFail(texto.c_str(), __FILE__, __LINE__);
}

// An unscripted question, or a program run that does not start or finish, fails the
// Qt Test that asked for it.
inline const bool kRoteiroFalhaNoQtTest = [] {
  InteracaoRoteirizada::AoFaltarResposta() = FalharTesteQt;
  AoFalharExecucao() = FalharTesteQt;
  return true;
}();

// Dialogs awaited by QuandoAbrir that have neither opened nor been given up.
inline int& DialogosAguardados() {
  static int n = 0;
  return n;
}

// Runs `acao` on the modal dialog of type T once it is shown; a dialog the action
// left open (a failed check) is closed so that the test goes on to report it. A
// dialog that does not open within 5 s fails the test.
template <typename T, typename F>
void QuandoAbrir(F acao) {
  ++DialogosAguardados();
  QTimer::singleShot(0, [acao] {
    for (int i = 0; i < 500; ++i) {
      if (auto* d = qobject_cast<T*>(QApplication::activeModalWidget())) {
        acao(d);
        if (d->isVisible()) d->reject();
        --DialogosAguardados();
        return;
      }
      QTest::qWait(10);
    }
    --DialogosAguardados();
    FalharTesteQt(std::string("o diálogo esperado não abriu: ") + T::staticMetaObject.className());
  });
}

// Waits until every awaited dialog opened or was given up (which fails the test).
inline void EsperarDialogos() { QTRY_COMPARE_WITH_TIMEOUT(DialogosAguardados(), 0, 10000); }

// With SELECAO_CAPTURAS set to a folder, a picture of the widget is kept there for a
// person to look at.
inline void Capturar(QWidget* w, const char* nome) {
  const QByteArray pasta = qgetenv("SELECAO_CAPTURAS");
  if (pasta.isEmpty()) return;
  QApplication::processEvents();
  w->grab().save(QString::fromLocal8Bit(pasta) + "/" + nome + ".png");
}

// The model button `nome` of the selection stage; null when there is none.
inline QPushButton* BotaoModelo(selecao::ui::TfrSelecao* f, const QString& nome) {
  for (QPushButton* b : f->BotoesModelo)
    if (b->text() == nome) return b;
  return nullptr;
}

// Types `texto` into cell (linha, coluna) of `sg` as the user does: the editor opens,
// the text replaces the cell's, and `tecla` (Tab) leaves the cell.
inline void DigitarNaGrade(QTableWidget* sg, int linha, int coluna, const QString& texto,
                           int tecla = Qt::Key_Tab) {
  sg->setFocus();
  sg->setCurrentCell(linha, coluna);
  sg->edit(sg->currentIndex());
  QLineEdit* editor = nullptr;
  for (auto* e : sg->viewport()->findChildren<QLineEdit*>())
    if (e->isVisible()) editor = e;
  QVERIFY(editor);
  editor->selectAll();
  QTest::keyClick(editor, Qt::Key_Delete);
  QTest::keyClicks(editor, texto);
  QTest::keyClick(editor, static_cast<Qt::Key>(tecla));
  QApplication::processEvents();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// A duty point typed into the item grid; the density only when given.
struct PontoTeste {
  const char* Vazao;
  const char* Pressao;
  const char* Densidade = nullptr;
};

struct JanelaTeste {
  // A dialog the test awaited and that never opened fails the test before the window
  // goes.
  ~JanelaTeste() { EsperarDialogos(); }

  ProgramaTeste programa;
  InteracaoRoteirizada& ui = programa.Ui;
  std::unique_ptr<Programa>& p = programa.P;
  std::unique_ptr<selecao::ui::TfPrincipal> janela;

  // False when the start-up failed.
  bool Iniciar() { return Reiniciar(); }

  // A freshly started program on the same program folder: what the last one wrote
  // stays, nothing of its memory does.
  bool Reiniciar() {
    janela.reset();
    programa.Reabrir();
    janela = std::make_unique<selecao::ui::TfPrincipal>(*p);
    if (!janela->Iniciar()) return false;
    janela->show();
    return QTest::qWaitForWindowExposed(janela.get());
  }

  // Path of `nome` in the program folder.
  QString Caminho(const std::string& nome = {}) const {
    return QString::fromStdString(programa.Pasta / nome);
  }

  QTableWidget* Grade() { return janela->Dados()->sg; }
  selecao::ui::TfrSelecao* Selecao() { return janela->findChild<selecao::ui::TfrSelecao*>(); }

  // Types `texto` into cell (linha, coluna) of the item grid, rows from 1.
  void Digitar(int linha, int coluna, const QString& texto, int tecla = Qt::Key_Tab) {
    DigitarNaGrade(Grade(), linha - 1, coluna, texto, tecla);
  }

  // "Nova", then the duty points in rows 1, 2, …
  void NovaComPontos(std::initializer_list<PontoTeste> pontos) {
    QTest::mouseClick(janela->btBCNova, Qt::LeftButton);
    int linha = 1;
    for (const PontoTeste& ponto : pontos) {
      Digitar(linha, kColVazao, ponto.Vazao);
      Digitar(linha, kColPressao, ponto.Pressao);
      if (ponto.Densidade) Digitar(linha, kColDensidade, ponto.Densidade);
      ++linha;
    }
  }

  // "Seleção", then the model button `modelo` for the current item: the valid
  // candidates of the selection grid, in column order.
  std::vector<const TItem*> CandidatosDoModelo(const QString& modelo) {
    QTest::mouseClick(janela->btBCSelecao, Qt::LeftButton);
    selecao::ui::TfrSelecao* f = Selecao();
    std::vector<const TItem*> validos;
    if (!f || !BotaoModelo(f, modelo)) return validos;
    QTest::mouseClick(BotaoModelo(f, modelo), Qt::LeftButton);
    for (int c = 1; c < f->sgSel->columnCount(); ++c)
      if (f->Engine().C().Valido(c)) validos.push_back(&f->Engine().C().Ler(c));
    return validos;
  }

  // In the selection stage: the best candidate of `modelo` accepted into the current
  // item, with arrangement button `arranjo` when the arrangement dialog asks.
  void AceitarModelo(const QString& modelo, int arranjo = 0) {
    auto* f = Selecao();
    QVERIFY(f);
    QPushButton* botao = BotaoModelo(f, modelo);
    QVERIFY(botao);
    QTest::mouseClick(botao, Qt::LeftButton);
    QuandoAbrir<selecao::ui::TfArranjos>([arranjo](selecao::ui::TfArranjos* d) {
      QTest::mouseClick(d->spArr[arranjo], Qt::LeftButton);
    });
    QTest::mouseClick(f->btSeleciona, Qt::LeftButton);
  }

  QString Celula(int linha, int coluna) {
    const QTableWidgetItem* it = Grade()->item(linha - 1, coluna);
    return it ? it->text() : QString();
  }

  bool Mostrou(const std::string& texto) const {
    for (const auto& m : ui.Mostrados)
      if (m.Texto == texto) return true;
    return false;
  }
  std::string TituloDe(const std::string& texto) const {
    for (const auto& m : ui.Mostrados)
      if (m.Texto == texto) return m.Titulo;
    return {};
  }
};

}  // namespace selecao::teste
