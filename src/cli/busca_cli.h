#pragma once
// What the catalogue searches of selecionar and lote share: the interaction that
// answers the axial families' arrangement question from --acoplamento, and the
// observer distance of the preferences.

#include <QCommandLineParser>
#include <string>
#include <vector>

#include "cli/console.h"

namespace selecao::cli {

// The arrangement question of the axial families is answered by --acoplamento; the
// status line goes to stderr.
class InteracaoSelecionar : public InteracaoConsole {
 public:
  explicit InteracaoSelecionar(bool direto) : direto_(direto) {}
  int Escolha(const std::string& titulo, const std::string& texto,
              const std::vector<std::string>& botoes) override;
  void Status(const std::string& texto) override;

 private:
  bool direto_;
};

// The observer distance of the preferences, as the window uses it: selecao.cnf's,
// or the first-run default when there is no such file.
int DistanciaConfigurada(const QCommandLineParser& parser);

}  // namespace selecao::cli
