// selecao-cli: dispatches the first argument to one command.

#include <QGuiApplication>
#include <QStringList>
#include <cstdio>
#include <cstdlib>

#include "bancos/instalacao.h"
#include "bancos/traducao_qt.h"
#include "cli/argumentos.h"
#include "cli/comandos.h"

int main(int argc, char* argv[]) {
  // Commands that draw need a GUI application; without a display it runs offscreen.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  selecao::PrepararPastaExecucao();
  QGuiApplication app(argc, argv);
  QCoreApplication::setApplicationName("selecao-cli");
  selecao::CarregarTraducaoQt(app);
  // File names are taken from the bytes of argv: QCoreApplication::arguments()
  // loses those that are not UTF-8.
  return selecao::cli::Executar(selecao::cli::ArgumentosDoSistema(argc, argv));
}
