/*
 * Implements the console side of the CLI: InteracaoConsole handles the program's prompts over
 * standard error and standard input, and helper functions add the --pasta option, parse a
 * command's arguments and write output. Each prompt writes its question to standard error, then
 * reads a line only when standard input is a terminal; otherwise it returns the refusing answer
 * (false, -1 or no value) without blocking. Analisar adds --help itself and must run after the
 * command has added its own options.
 */
#include "cli/console.h"

#include <QCoreApplication>
#include <cstdio>
#include <cstdlib>
#include <iostream>

#include "bancos/instalacao.h"
#include "cli/argumentos.h"

#ifdef _WIN32
#include <io.h>
#include <windows.h>
// These map the POSIX names to the Windows runtime so HaTerminal compiles on both platforms.
#define isatty _isatty
#define fileno _fileno
#else
#include <termios.h>
#include <unistd.h>
#endif

namespace selecao::cli {

namespace {

bool HaTerminal() { return isatty(fileno(stdin)) != 0; }

// Typed characters shown or hidden on the terminal.
void EcoDoTerminal(bool ligado) {
#ifdef _WIN32
  HANDLE entrada = GetStdHandle(STD_INPUT_HANDLE);
  DWORD modo = 0;
  GetConsoleMode(entrada, &modo);
  SetConsoleMode(entrada, ligado ? (modo | ENABLE_ECHO_INPUT) : (modo & ~ENABLE_ECHO_INPUT));
#else
  termios t{};
  // If the terminal attributes cannot be read, for example when input is not a terminal, echo is
  // left as it was.
  if (tcgetattr(fileno(stdin), &t) != 0) return;
  if (ligado)
    t.c_lflag |= ECHO;
  else
    t.c_lflag &= ~static_cast<tcflag_t>(ECHO);
  tcsetattr(fileno(stdin), TCSANOW, &t);
#endif
}

std::string LerLinha() {
  std::string linha;
  std::getline(std::cin, linha);
  return linha;
}

}  // namespace

void InteracaoConsole::Mensagem(const std::string& titulo, const std::string& texto) {
  std::fprintf(stderr, "%s: %s\n", titulo.c_str(), texto.c_str());
}

bool InteracaoConsole::Pergunta(const std::string& titulo, const std::string& texto) {
  std::fprintf(stderr, "%s: %s [s/N] ", titulo.c_str(), texto.c_str());
  if (!HaTerminal()) {
    std::fprintf(stderr, "N\n");
    return false;
  }
  const std::string r = LerLinha();
  // Only the first character counts, so "sim", "Yes" and "y" all mean yes, and an empty line gives
  // the default no.
  return !r.empty() && (r[0] == 's' || r[0] == 'S' || r[0] == 'y' || r[0] == 'Y');
}

int InteracaoConsole::Escolha(const std::string& titulo, const std::string& texto,
                              const std::vector<std::string>& botoes) {
  std::fprintf(stderr, "%s: %s\n", titulo.c_str(), texto.c_str());
  for (std::size_t i = 0; i < botoes.size(); ++i)
    std::fprintf(stderr, "  %zu) %s\n", i + 1, botoes[i].c_str());
  if (!HaTerminal()) return -1;
  // atoi gives 0 for text that is not a number, which is out of range; with three buttons, "2"
  // returns index 1 and "4" returns -1.
  const int n = std::atoi(LerLinha().c_str());
  return n >= 1 && n <= static_cast<int>(botoes.size()) ? n - 1 : -1;
}

std::optional<std::string> InteracaoConsole::Entrada(const std::string& titulo,
                                                     const std::string& rotulo,
                                                     const std::string& inicial) {
  std::fprintf(stderr, "%s: %s [%s] ", titulo.c_str(), rotulo.c_str(), inicial.c_str());
  if (!HaTerminal()) return std::nullopt;
  std::string r = LerLinha();
  // An empty line keeps the value shown in brackets.
  return r.empty() ? inicial : r;
}

std::optional<std::string> InteracaoConsole::EntradaSenha(const std::string& titulo,
                                                          const std::string& rotulo) {
  // Unlike the other prompts, this one prints nothing when there is no terminal.
  if (!HaTerminal()) return std::nullopt;
  std::fprintf(stderr, "%s: %s: ", titulo.c_str(), rotulo.c_str());
  EcoDoTerminal(false);
  const std::string r = LerLinha();
  EcoDoTerminal(true);
  // The user's Enter was not echoed, so the newline is printed here.
  std::fprintf(stderr, "\n");
  return r;
}

void InteracaoConsole::Status(const std::string& texto) {
  if (!texto.empty()) std::fprintf(stderr, "%s\n", texto.c_str());
}

void AdicionarOpcaoPasta(QCommandLineParser& parser) {
  parser.addOption(
      {"pasta", "Pasta do programa (padrão: SELECAO_PASTA, a pasta do executável ou a instalação).",
       "PASTA"});
}

TPastas PastasDoPrograma(const QCommandLineParser& parser) {
  return PastasDaExecucao(CaminhoDoArgumento(parser.value("pasta")));
}

bool Analisar(QCommandLineParser& parser, const QStringList& argumentos) {
  parser.addHelpOption();
  QStringList semComando = argumentos;
  // Removing index 1 drops the command name, so "selecao-cli grafico --pasta X" is parsed as
  // "selecao-cli --pasta X".
  if (semComando.size() > 1) semComando.removeAt(1);
  if (!parser.parse(semComando)) {
    Erro(parser.errorText());
    return false;
  }
  // showHelp prints the usage and ends the process with status 0.
  if (parser.isSet("help")) parser.showHelp(0);
  return true;
}

void Erro(const QString& texto) { std::fprintf(stderr, "%s\n", texto.toUtf8().constData()); }

void Saida(const QString& texto) {
  const QByteArray bytes = texto.toUtf8();
  // Writing the byte count adds no trailing newline, so callers include their own line ends.
  std::fwrite(bytes.constData(), 1, static_cast<std::size_t>(bytes.size()), stdout);
}

}  // namespace selecao::cli
