// The program: creates the application and the main window, nothing else.
// --medir-partida prints the time from start to the visible main window and ends.

#include <QApplication>
#include <QElapsedTimer>
#include <QTimer>
#include <cstdio>

#include "engine/formatacao.h"
#include "selection/pastas.h"
#include "selection/programa.h"
#include "ui/interacao_qt.h"
#include "ui/tf_principal.h"

int main(int argc, char* argv[]) {
  QElapsedTimer relogio;
  relogio.start();
  selecao::SeparadorPonto();
  QApplication app(argc, argv);
  QApplication::setApplicationName("Selecao de ventiladores");
  const QStringList argumentos = QApplication::arguments();
  const bool medir = argumentos.contains("--medir-partida");
  std::string opcaoPasta;
  const qsizetype i = argumentos.indexOf("--pasta");
  if (i >= 0 && i + 1 < argumentos.size()) opcaoPasta = argumentos[i + 1].toStdString();

  const std::string pasta = selecao::ResolverPastaPrograma(
      opcaoPasta, std::getenv("SELECAO_PASTA"), QApplication::applicationDirPath().toStdString());
  selecao::ui::InteracaoQt interacao;
  selecao::Programa programa(pasta, interacao);
  selecao::ui::TfPrincipal janela(programa);
  interacao.DefinirJanela(&janela);
  interacao.DefinirStatus([&janela](const std::string& t) { janela.MostrarMensagem(t); });
  if (!janela.Iniciar()) return 1;
  janela.show();
  if (medir) {
    QTimer::singleShot(0, &janela, [&relogio] {
      std::printf("Partida: %lld ms até a janela principal visível.\n",
                  static_cast<long long>(relogio.elapsed()));
      std::fflush(stdout);
      QApplication::quit();
    });
  }
  return app.exec();
}
