#pragma once
// What the CLI shares between its commands: the program folder and the console
// form of the interaction interface.

#include <QCommandLineParser>
#include <QString>
#include <string>

#include "registros/interacao.h"
#include "selection/pastas.h"

namespace selecao::cli {

// Messages go to standard error; questions are asked on the terminal, and answered
// "no" (or cancelled) when nobody is there to answer.
class InteracaoConsole : public Interacao {
 public:
  void Mensagem(const std::string& titulo, const std::string& texto) override;
  bool Pergunta(const std::string& titulo, const std::string& texto) override;
  int Escolha(const std::string& titulo, const std::string& texto,
              const std::vector<std::string>& botoes) override;
  std::optional<std::string> Entrada(const std::string& titulo, const std::string& rotulo,
                                     const std::string& inicial) override;
  std::optional<std::string> EntradaSenha(const std::string& titulo,
                                          const std::string& rotulo) override;
  void Status(const std::string& texto) override;
};

// Adds the --pasta option every command accepts.
void AdicionarOpcaoPasta(QCommandLineParser& parser);
// The program's folders: --pasta, else SELECAO_PASTA, else the executable's folder
// or the installed program's.
TPastas PastasDoPrograma(const QCommandLineParser& parser);

// Parses the command's arguments (the command name is skipped). Prints the error
// and returns false when they are not valid; --help prints the usage and exits.
bool Analisar(QCommandLineParser& parser, const QStringList& argumentos);

// Writes a message line to standard error.
void Erro(const QString& texto);
// Writes text to standard output as UTF-8.
void Saida(const QString& texto);

}  // namespace selecao::cli
