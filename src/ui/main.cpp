// The program: creates the application and the main window, nothing else.
// --medir-partida prints the time from start to the visible main window and ends;
// --version prints the version of the program and of its data, without a window.

#include <QApplication>
#include <QElapsedTimer>
#include <QTimer>
#include <cstdio>
#include <cstring>

#include "bancos/instalacao.h"
#include "bancos/traducao_qt.h"
#include "engine/formatacao.h"
#include "selection/pastas.h"
#include "selection/programa.h"
#include "ui/interacao_qt.h"
#include "ui/tf_principal.h"

namespace {

std::string PastaDoPrograma(const QStringList& argumentos) {
  std::string opcaoPasta;
  const qsizetype i = argumentos.indexOf("--pasta");
  if (i >= 0 && i + 1 < argumentos.size()) opcaoPasta = argumentos[i + 1].toStdString();
  return selecao::ResolverPastaPrograma(opcaoPasta, std::getenv("SELECAO_PASTA"),
                                        QCoreApplication::applicationDirPath().toStdString());
}

bool PedeVersao(int argc, char* argv[]) {
  for (int i = 1; i < argc; ++i)
    if (std::strcmp(argv[i], "--version") == 0) return true;
  return false;
}

// Answered before any window system is needed.
int MostrarVersao(int argc, char* argv[]) {
  QCoreApplication app(argc, argv);
  const QString texto = selecao::TextoVersao(
      QStringLiteral("selecao"), selecao::TPastas{PastaDoPrograma(QCoreApplication::arguments())});
  std::fputs(texto.toUtf8().constData(), stdout);
  return 0;
}

}  // namespace

int main(int argc, char* argv[]) {
  if (PedeVersao(argc, argv)) return MostrarVersao(argc, argv);
  QElapsedTimer relogio;
  relogio.start();
  selecao::SeparadorPonto();
  QApplication app(argc, argv);
  QApplication::setApplicationName("Selecao de ventiladores");
  selecao::CarregarTraducaoQt(app);
  const QStringList argumentos = QApplication::arguments();
  const bool medir = argumentos.contains("--medir-partida");
  const std::string pasta = PastaDoPrograma(argumentos);
  selecao::ui::InteracaoQt interacao;
  selecao::Programa programa(pasta, interacao);
  const qint64 antesJanela = relogio.elapsed();
  selecao::ui::TfPrincipal janela(programa);
  const qint64 criada = relogio.elapsed();
  interacao.DefinirJanela(&janela);
  interacao.DefinirStatus([&janela](const std::string& t) { janela.MostrarMensagem(t); });
  if (!janela.Iniciar()) return 1;
  const qint64 iniciada = relogio.elapsed();
  janela.show();
  if (medir) {
    QTimer::singleShot(0, &janela, [&relogio, antesJanela, criada, iniciada] {
      std::printf(
          "Partida: %lld ms até a janela principal visível (aplicação %lld, janela %lld, "
          "início %lld, exibição %lld).\n",
          static_cast<long long>(relogio.elapsed()), static_cast<long long>(antesJanela),
          static_cast<long long>(criada - antesJanela), static_cast<long long>(iniciada - criada),
          static_cast<long long>(relogio.elapsed() - iniciada));
      std::fflush(stdout);
      QApplication::quit();
    });
  }
  return app.exec();
}
