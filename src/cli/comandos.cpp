#include "cli/comandos.h"

#include <cstdio>
#include <iterator>

#include "bancos/instalacao.h"
#include "cli/console.h"
#include "configuration/banco_acessorios.h"
#include "engine/arquivo_catalogo.h"
#include "engine/grafico_tabelas.h"
#include "registros/erros.h"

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
    {"lote", "seleciona ventiladores para os pontos de um arquivo CSV (planilha)", ComandoLote},
};

// The program's expected errors (a file that cannot be read or written, a damaged
// catalogue, chart tables or accessory database) end the command with their
// message and exit code 1; no command aborts on them.
int ExecutarComando(const Comando& c, const QStringList& argumentos) {
  try {
    return c.Executar(argumentos);
  } catch (const ErroPrograma& e) {
    Erro(QString::fromStdString(e.what()));
  }
  return 1;
}

// "--version [--pasta PASTA]": the version of the program and of the data it reads.
int MostrarVersao(const QStringList& argumentos) {
  QCommandLineParser parser;
  AdicionarOpcaoPasta(parser);
  if (!Analisar(parser, argumentos)) return 2;
  Saida(TextoVersao(QStringLiteral("selecao-cli"), PastasDoPrograma(parser)));
  return 0;
}

void MostrarUso() {
  std::fprintf(stderr, "uso: selecao-cli COMANDO [opções]\n\ncomandos:\n");
  for (const auto& c : kComandos) std::fprintf(stderr, "  %-14s %s\n", c.Nome, c.Resumo);
  std::fprintf(stderr,
               "\nselecao-cli COMANDO --help mostra as opções de um comando;\n"
               "selecao-cli --version mostra a versão do programa e dos dados.\n");
}

}  // namespace

int Executar(const QStringList& argumentos) {
  if (argumentos.size() < 2) {
    MostrarUso();
    return 2;
  }
  const QString nome = argumentos.at(1);
  if (nome == QStringLiteral("--version")) return MostrarVersao(argumentos);
  for (const auto& c : kComandos)
    if (nome == QString::fromUtf8(c.Nome)) return ExecutarComando(c, argumentos);
  std::fprintf(stderr, "comando desconhecido: %s\n\n", nome.toUtf8().constData());
  MostrarUso();
  return 2;
}

}  // namespace selecao::cli
