// gerar-catalogo PASTA_PROGRAMA: writes the maker's catalogue, databases and
// pictures into a program folder.

#include <QGuiApplication>
#include <cstdio>
#include <exception>

#include "bancos.h"
#include "catalogo_gerado.h"
#include "imagens.h"

int main(int argc, char** argv) {
  // The pictures are drawn without a display.
  if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  if (argc != 2) {
    std::fprintf(stderr, "uso: gerar-catalogo PASTA_PROGRAMA\n");
    return 2;
  }
  const std::string pasta = argv[1];
  try {
    const auto imagens = selecao::gerador::GerarArquivosCatalogo(pasta);
    selecao::gerador::GerarBancos(pasta);
    selecao::gerador::GerarImagens(pasta, imagens);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "gerar-catalogo: %s\n", e.what());
    return 1;
  }
  return 0;
}
