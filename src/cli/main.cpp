// selecao-cli: dispatches the first argument to one command.

#include <QCoreApplication>
#include <QStringList>
#include <cstdio>

#include "cli/comandos.h"

int main(int argc, char* argv[]) {
  QCoreApplication app(argc, argv);
  QCoreApplication::setApplicationName("selecao-cli");
  const QStringList args = QCoreApplication::arguments();
  return selecao::cli::Executar(args);
}
