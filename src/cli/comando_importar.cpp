// Command importar: an old process folder becomes a new registered proposal.

#include <QCommandLineParser>
#include <QStringList>
#include <memory>

#include "bancos/indice_propostas.h"
#include "bancos/registro_equipe.h"
#include "cli/argumentos.h"
#include "cli/comandos.h"
#include "cli/console.h"
#include "configuration/importacao.h"
#include "selection/programa.h"

namespace selecao::cli {

int ComandoImportar(const QStringList& argumentos) {
  QCommandLineParser parser;
  parser.setApplicationDescription(
      "Importa um processo antigo (.sel ou .j) da PASTA como proposta nova: dados do cliente e "
      "pontos de operação, histórico e cópia dos arquivos da pasta antiga.");
  parser.addPositionalArgument("PASTA", "Pasta do processo antigo.");
  parser.addOption({"arquivo", "Arquivo a importar (padrão: o maior nome .sel ou .j).", "NOME"});
  AdicionarOpcaoPasta(parser);
  if (!Analisar(parser, argumentos)) return 2;
  if (parser.positionalArguments().size() != 1) {
    Erro("Informe a pasta do processo antigo.");
    return 2;
  }
  InteracaoConsole ui;
  const auto programa = std::make_unique<Programa>(PastasDoPrograma(parser), ui);
  Programa& p = *programa;
  if (!IniciarConfiguracao(p) || !ReiniciarIndicePedidos(p.Pastas, ui)) return 1;

  RegistroEquipe equipe(p, FonteSenhaPadrao(ui));
  const ResultadoImportacao r =
      ImportarProcesso(p, CaminhoDoArgumento(parser.positionalArguments().first()),
                       CaminhoDoArgumento(parser.value("arquivo")),
                       [&equipe](Programa&) { return equipe.GravarNova(false); });
  if (!r.Ok) return 1;
  for (const auto& linha : r.Log) Saida(QString::fromStdString(linha) + "\n");
  const TCabecalho& c = p.Selecao.Cabecalho;
  Saida(QStringLiteral("Id: %1\nNúmero: %2\nArquivo: %3\n")
            .arg(c.Id)
            .arg(QString::fromStdString(c.Complemento.Valor()),
                 QString::fromStdString(p.Selecao.ArquivoAtual)));
  for (const auto& nome : r.NaoCopiados)
    Erro(QStringLiteral("não copiado: %1").arg(QString::fromStdString(nome)));
  return 0;
}

}  // namespace selecao::cli
