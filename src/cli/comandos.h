#pragma once
// The commands of selecao-cli. Each takes the whole argument list (program name
// and command name included) and returns the process exit status.

#include <QString>
#include <QStringList>

namespace selecao::cli {

struct Comando {
  const char* Nome;
  const char* Resumo;
  int (*Executar)(const QStringList& argumentos);
};

// Dispatches to the command named by the first argument.
int Executar(const QStringList& argumentos);

int ComandoDump(const QStringList& argumentos);
int ComandoConfig(const QStringList& argumentos);
int ComandoNova(const QStringList& argumentos);
int ComandoGrafico(const QStringList& argumentos);
int ComandoImportar(const QStringList& argumentos);
int ComandoPropostas(const QStringList& argumentos);
int ComandoGravar(const QStringList& argumentos);
int ComandoCatalogo(const QStringList& argumentos);
int ComandoFolhaDados(const QStringList& argumentos);
int ComandoProposta(const QStringList& argumentos);
int ComandoCatalogoPdf(const QStringList& argumentos);
int ComandoSelecionar(const QStringList& argumentos);
int ComandoLote(const QStringList& argumentos);

}  // namespace selecao::cli
