// Commands on selection files and on the configuration: dump, config, nova.

#include <QCommandLineParser>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStringList>
#include <algorithm>

#include "cli/argumentos.h"
#include "cli/comandos.h"
#include "cli/console.h"
#include "cli/descricao_selecao.h"
#include "cli/json_registros.h"
#include "engine/ar.h"
#include "registros/erros.h"
#include "selection/arquivo_selecao.h"
#include "selection/gravacao_segura.h"
#include "selection/programa.h"

namespace selecao::cli {

namespace {

// Converts the item with RegistroParaJson, then trims the Acessorios array to NumAcessorios
// entries. That count is first clamped to 0..kMaxAcessorios. A NumAcessorios of 2 keeps the first
// two entries, and a negative count keeps none.
QJsonObject ItemParaJson(const TItem& item) {
  QJsonObject obj = RegistroParaJson(item);
  // Only the entries in use are shown.
  const int n = std::clamp(item.NumAcessorios, 0, kMaxAcessorios);
  QJsonArray acessorios = obj.value("Acessorios").toArray();
  while (acessorios.size() > n) acessorios.removeLast();
  obj.insert("Acessorios", acessorios);
  return obj;
}

// Each monetary total is an integer divided by kMoedaUnidade, so the JSON shows it as a decimal
// amount. The Texto summary is passed through as a string.
QJsonObject TotaisParaJson(const TTotais& t) {
  return {{"TotVentilador", static_cast<double>(t.TotVentilador) / kMoedaUnidade},
          {"TotMotor", static_cast<double>(t.TotMotor) / kMoedaUnidade},
          {"TotAcessorios", static_cast<double>(t.TotAcessorios) / kMoedaUnidade},
          {"TotGeral", static_cast<double>(t.TotGeral) / kMoedaUnidade},
          {"Totais", QString::fromStdString(t.Texto)}};
}

}  // namespace

// Prints a selection file as indented JSON without building a Programa. Exit code 2 is for usage
// errors (no file or more than one), 1 when ExaminarSelecao rejects the file, and 0 on success.
int ComandoDump(const QStringList& argumentos) {
  QCommandLineParser parser;
  parser.setApplicationDescription("Mostra um arquivo de seleção (.slpj) em JSON, como gravado.");
  parser.addPositionalArgument("arquivo", "Arquivo de seleção.");
  AdicionarOpcaoPasta(parser);
  if (!Analisar(parser, argumentos)) return 2;
  if (parser.positionalArguments().size() != 1) {
    Erro("Informe um arquivo de seleção.");
    return 2;
  }
  const std::string arquivo = CaminhoDoArgumento(parser.positionalArguments().first());
  ConteudoSelecao conteudo;
  if (auto falha = ExaminarSelecao(LerArquivoInteiro(arquivo), arquivo, conteudo)) {
    Erro(QString::fromStdString(*falha));
    return 1;
  }
  // The totals are rebuilt from the items in file order, not read from the file. FecharTotais runs
  // once, after every item has been summed and before the totals are converted.
  TTotais totais;
  QJsonArray itens;
  for (const TItem& item : conteudo.Itens) {
    itens.append(ItemParaJson(item));
    SomarItemAosTotais(totais, item);
  }
  FecharTotais(totais);
  const QJsonObject saida{{"arquivo", QString::fromStdString(arquivo)},
                          {"cabecalho", RegistroParaJson(conteudo.Cabecalho)},
                          {"itens", itens},
                          {"totais", TotaisParaJson(totais)}};
  Saida(QString::fromUtf8(QJsonDocument(saida).toJson(QJsonDocument::Indented)));
  return 0;
}

// Starts from ConfiguracaoPadrao and lets LerConfiguracao overwrite it from the file. A Danificada
// file stops with exit code 1. An absent file only prints a notice, so the defaults are shown and
// the exit code stays 0.
int ComandoConfig(const QStringList& argumentos) {
  QCommandLineParser parser;
  parser.setApplicationDescription("Mostra a configuração do programa (selecao.cnf).");
  parser.addOption({"json", "Saída em JSON."});
  AdicionarOpcaoPasta(parser);
  if (!Analisar(parser, argumentos)) return 2;
  InteracaoConsole ui;
  Programa p(PastasDoPrograma(parser), ui);
  TConfiguracao cfg = ConfiguracaoPadrao(p.Pastas.Usuario, "");
  LinhasCabecalho linhas;
  const auto lida = LerConfiguracao(p.Pastas.ArquivoConfiguracao(), cfg, p.Implantacao, linhas);
  if (lida.Situacao == SituacaoConfiguracao::Danificada) {
    Erro(QString::fromStdString(lida.Mensagem));
    return 1;
  }
  if (lida.Situacao == SituacaoConfiguracao::Ausente)
    Erro(QStringLiteral("%1 não existe: valores da primeira execução.")
             .arg(QString::fromStdString(p.Pastas.ArquivoConfiguracao())));
  const QJsonObject obj = RegistroParaJson(cfg);
  if (parser.isSet("json")) {
    Saida(QString::fromUtf8(QJsonDocument(obj).toJson(QJsonDocument::Indented)));
    return 0;
  }
  QString texto;
  // Fields are printed in VisitarCampos order, each value looked up in the JSON by its name.
  // Strings are quoted and booleans print as true or false. Every other value prints as a number
  // with up to 15 significant digits, so 0.1 prints as 0.1.
  VisitarCampos(cfg, [&](const char* nome, const auto&) {
    const QJsonValue v = obj.value(QString::fromLatin1(nome));
    const QString valor = v.isString() ? "\"" + v.toString() + "\""
                          : v.isBool() ? (v.toBool() ? "true" : "false")
                                       : QString::number(v.toDouble(), 'g', 15);
    texto += QStringLiteral("%1 = %2\n").arg(QString::fromLatin1(nome), valor);
  });
  // PastaBase is not a configuration field; it is derived from cfg and always printed last.
  texto +=
      QStringLiteral("PastaBase = \"%1\"\n").arg(QString::fromStdString(PastaBaseSelecoes(cfg)));
  Saida(texto);
  return 0;
}

// The description is read and parsed before any Programa exists, so a bad input exits with 2
// without loading the configuration. CSV is chosen only for the extensions ".csv" and ".CSV", so
// "x.Csv" is parsed as JSON.
int ComandoNova(const QStringList& argumentos) {
  QCommandLineParser parser;
  parser.setApplicationDescription(
      "Cria um arquivo de seleção a partir de uma descrição JSON ({\"cabecalho\": {...}, "
      "\"itens\": [{...}]}) ou CSV (títulos = campos do item). Preços e resultados ficam vazios.");
  parser.addOption({"entrada", "Descrição da seleção (.json ou .csv).", "ARQUIVO"});
  parser.addOption({{"o", "saida"}, "Arquivo de seleção a criar (.slpj).", "ARQUIVO"});
  AdicionarOpcaoPasta(parser);
  if (!Analisar(parser, argumentos)) return 2;
  if (!parser.isSet("entrada") || !parser.isSet("saida")) {
    Erro("Informe --entrada e -o.");
    return 2;
  }
  const std::string entrada = CaminhoDoArgumento(parser.value("entrada"));
  DescricaoSelecao descricao;
  const QString erro =
      InterpretarDescricao(QByteArray::fromStdString(LerArquivoInteiro(entrada)),
                           entrada.ends_with(".csv") || entrada.ends_with(".CSV"), descricao);
  if (!erro.isEmpty()) {
    Erro(parser.value("entrada") + ": " + erro);
    return 2;
  }

  InteracaoConsole ui;
  Programa p(PastasDoPrograma(parser), ui);
  if (!IniciarConfiguracao(p)) return 1;
  TSelecao& s = p.Selecao;
  // NovaSelecao fills the header from the configuration and the current time first;
  // AplicarDescricao then overwrites it with what the description gives.
  NovaSelecao(s, p.Configuracao, Agora());
  if (const QString falha = AplicarDescricao(descricao, s, ui); !falha.isEmpty()) {
    Erro(parser.value("entrada") + ": " + falha);
    return 2;
  }
  // The output path must be set on the selection before GravarSelecao, because the ArquivoAtual
  // destination writes to it.
  s.ArquivoAtual = CaminhoDoArgumento(parser.value("saida"));
  GravarSelecao(s, DestinoGravacao::ArquivoAtual, p.TextoCondicoes);
  Saida(QStringLiteral("%1: %2 itens\n")
            .arg(QString::fromStdString(s.ArquivoAtual))
            .arg(s.NumItens()));
  return 0;
}

}  // namespace selecao::cli
