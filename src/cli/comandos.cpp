#include "cli/comandos.h"

#include <cstdio>
#include <iterator>

namespace selecao::cli {

namespace {

// New commands are added to this table.
const Comando kComandos[] = {
    {"dump", "mostra um arquivo de seleção (.slpj) em JSON", ComandoDump},
    {"config", "mostra a configuração (selecao.cnf)", ComandoConfig},
    {"nova", "cria um arquivo de seleção a partir de JSON ou CSV", ComandoNova},
    {"grafico", "desenha o gráfico de desempenho de um tamanho de modelo (PNG)", ComandoGrafico},
    {"importar", "importa um processo antigo como proposta nova", ComandoImportar},
    {"propostas", "lista as propostas do índice (pedidos.db)", ComandoPropostas},
    {"gravar", "registra um arquivo de seleção como proposta nova", ComandoGravar},
    {"catalogo", "lista os modelos do catálogo com seus tamanhos", ComandoCatalogo},
    {"folha-dados", "grava a folha de dados (PDF) dos itens de uma seleção", ComandoFolhaDados},
    {"proposta", "grava a proposta (PDF) de uma seleção", ComandoProposta},
    {"catalogo-pdf", "grava a folha de catálogo (PDF) de um modelo e tamanho", ComandoCatalogoPdf},
    {"selecionar", "seleciona ventiladores para um ponto de trabalho", ComandoSelecionar},
};

void MostrarUso() {
  std::fprintf(stderr, "uso: selecao-cli COMANDO [opções]\n\ncomandos:\n");
  for (const auto& c : kComandos) std::fprintf(stderr, "  %-14s %s\n", c.Nome, c.Resumo);
  std::fprintf(stderr, "\nselecao-cli COMANDO --help mostra as opções de um comando.\n");
}

}  // namespace

int Executar(const QStringList& argumentos) {
  if (argumentos.size() < 2) {
    MostrarUso();
    return 2;
  }
  const QString nome = argumentos.at(1);
  for (const auto& c : kComandos)
    if (nome == QString::fromUtf8(c.Nome)) return c.Executar(argumentos);
  std::fprintf(stderr, "comando desconhecido: %s\n\n", nome.toUtf8().constData());
  MostrarUso();
  return 2;
}

}  // namespace selecao::cli
