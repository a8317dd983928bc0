#include <cstdio>

#include "cli/comandos.h"

namespace selecao::cli {

int ComandoDump(const QStringList&) { std::fputs("em construção\n", stderr); return 3; }
int ComandoConfig(const QStringList&) { std::fputs("em construção\n", stderr); return 3; }
int ComandoNova(const QStringList&) { std::fputs("em construção\n", stderr); return 3; }

}  // namespace selecao::cli
