// Commands on selection files and on the configuration: dump, config, nova.

#include <QCommandLineParser>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStringList>
#include <algorithm>

#include "cli/comandos.h"
#include "cli/console.h"
#include "cli/json_registros.h"
#include "engine/ar.h"
#include "selection/arquivo_selecao.h"
#include "selection/erros.h"
#include "selection/gravacao_segura.h"
#include "selection/programa.h"

namespace selecao::cli {

namespace {

QJsonObject ItemParaJson(const TItem& item) {
  QJsonObject obj = RegistroParaJson(item);
  // Only the entries in use are shown.
  const int n = std::clamp(item.NumAcessorios, 0, kMaxAcessorios);
  QJsonArray acessorios = obj.value("Acessorios").toArray();
  while (acessorios.size() > n) acessorios.removeLast();
  obj.insert("Acessorios", acessorios);
  return obj;
}

QJsonObject TotaisParaJson(const TTotais& t) {
  return {{"TotVentilador", static_cast<double>(t.TotVentilador) / kMoedaUnidade},
          {"TotMotor", static_cast<double>(t.TotMotor) / kMoedaUnidade},
          {"TotAcessorios", static_cast<double>(t.TotAcessorios) / kMoedaUnidade},
          {"TotGeral", static_cast<double>(t.TotGeral) / kMoedaUnidade},
          {"Totais", QString::fromStdString(t.Texto)}};
}

// Reads a duty-point description: JSON {"cabecalho": {...}, "itens": [{...}]}, or
// CSV with a title row of item field names (separator ";" or ",").
bool LerDescricao(const QString& arquivo, QJsonObject& descricao) {
  QFile f(arquivo);
  if (!f.open(QIODevice::ReadOnly)) {
    Erro(QStringLiteral("Não foi possível abrir %1: %2").arg(arquivo, f.errorString()));
    return false;
  }
  const QByteArray bytes = f.readAll();
  if (arquivo.endsWith(".csv", Qt::CaseInsensitive)) {
    const QStringList linhas = QString::fromUtf8(bytes).split('\n', Qt::SkipEmptyParts);
    if (linhas.isEmpty()) {
      Erro(QStringLiteral("%1: arquivo CSV vazio.").arg(arquivo));
      return false;
    }
    const QChar sep = linhas.first().contains(';') ? QChar(';') : QChar(',');
    const QStringList titulos = linhas.first().trimmed().split(sep);
    QJsonArray itens;
    for (qsizetype l = 1; l < linhas.size(); ++l) {
      const QStringList celulas = linhas[l].trimmed().split(sep);
      if (celulas.size() != titulos.size()) {
        Erro(QStringLiteral("%1, linha %2: %3 colunas, esperadas %4.")
                 .arg(arquivo)
                 .arg(l + 1)
                 .arg(celulas.size())
                 .arg(titulos.size()));
        return false;
      }
      QJsonObject item;
      for (qsizetype c = 0; c < titulos.size(); ++c)
        if (!celulas[c].trimmed().isEmpty())
          item.insert(titulos[c].trimmed(), celulas[c].trimmed());
      itens.append(item);
    }
    descricao = {{"itens", itens}};
    return true;
  }
  QJsonParseError erro;
  const QJsonDocument doc = QJsonDocument::fromJson(bytes, &erro);
  if (erro.error != QJsonParseError::NoError) {
    Erro(QStringLiteral("%1: JSON inválido (%2, posição %3).")
             .arg(arquivo, erro.errorString())
             .arg(erro.offset));
    return false;
  }
  if (!doc.isObject()) {
    Erro(QStringLiteral("%1: o JSON deve ser um objeto com \"cabecalho\" e \"itens\".")
             .arg(arquivo));
    return false;
  }
  descricao = doc.object();
  return true;
}

// The parts of a description have their own kinds: a header object and a list of
// item objects (a wrong kind would silently give a selection of no items).
QString FormaDaDescricao(const QJsonObject& descricao) {
  if (descricao.contains("cabecalho") && !descricao.value("cabecalho").isObject())
    return QStringLiteral("\"cabecalho\" deve ser um objeto {…}");
  if (descricao.contains("itens") && !descricao.value("itens").isArray())
    return QStringLiteral("\"itens\" deve ser uma lista […] de itens");
  const QJsonArray itens = descricao.value("itens").toArray();
  for (qsizetype i = 0; i < itens.size(); ++i)
    if (!itens[i].isObject()) return QStringLiteral("item %1 deve ser um objeto {…}").arg(i + 1);
  return {};
}

// A new row of the item grid: 20 °C at sea level (0 m, or 760 mmHg in pressure mode).
TItem ItemNovo(bool modoAltitude) {
  TItem item{};
  item.Estado = kItemNovo;
  item.Quantidade = 1;
  item.Temperatura = 20.0;
  item.AltitudePressao = modoAltitude ? 0 : static_cast<std::int32_t>(kPressaoNivelMar);
  item.DensidadeAuto = true;
  return item;
}

QString ValidarItem(const TItem& item) {
  if (!(item.Vazao > 0)) return QStringLiteral("a vazão deve ser maior que zero");
  if (!(item.PressaoEstatica > 0)) return QStringLiteral("a pressão deve ser maior que zero");
  if (item.Quantidade < 1) return QStringLiteral("a quantidade deve ser pelo menos 1");
  if (!item.DensidadeAuto && !(item.Densidade > 0 && item.Densidade <= 10))
    return QStringLiteral("a densidade deve estar entre 0 e 10 kg/m³");
  return {};
}

}  // namespace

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
  const std::string arquivo = parser.positionalArguments().first().toStdString();
  ConteudoSelecao conteudo;
  try {
    if (auto falha = ExaminarSelecao(LerArquivoInteiro(arquivo), arquivo, conteudo)) {
      Erro(QString::fromStdString(*falha));
      return 1;
    }
  } catch (const ErroEntradaSaida& e) {
    Erro(QString::fromStdString(e.what()));
    return 1;
  }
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

int ComandoConfig(const QStringList& argumentos) {
  QCommandLineParser parser;
  parser.setApplicationDescription("Mostra a configuração do programa (selecao.cnf).");
  parser.addOption({"json", "Saída em JSON."});
  AdicionarOpcaoPasta(parser);
  if (!Analisar(parser, argumentos)) return 2;
  InteracaoConsole ui;
  Programa p(PastaPrograma(parser), ui);
  TConfiguracao cfg = ConfiguracaoPadrao(p.Pastas.Programa, "");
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
  VisitarCampos(cfg, [&](const char* nome, const auto&) {
    const QJsonValue v = obj.value(QString::fromLatin1(nome));
    const QString valor = v.isString() ? "\"" + v.toString() + "\""
                          : v.isBool() ? (v.toBool() ? "true" : "false")
                                       : QString::number(v.toDouble(), 'g', 15);
    texto += QStringLiteral("%1 = %2\n").arg(QString::fromLatin1(nome), valor);
  });
  texto +=
      QStringLiteral("PastaBase = \"%1\"\n").arg(QString::fromStdString(PastaBaseSelecoes(cfg)));
  Saida(texto);
  return 0;
}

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
  QJsonObject descricao;
  if (!LerDescricao(parser.value("entrada"), descricao)) return 2;
  if (const QString erro = FormaDaDescricao(descricao); !erro.isEmpty()) {
    Erro(parser.value("entrada") + ": " + erro);
    return 2;
  }

  InteracaoConsole ui;
  Programa p(PastaPrograma(parser), ui);
  if (!IniciarConfiguracao(p)) return 1;
  TSelecao& s = p.Selecao;
  NovaSelecao(s, p.Configuracao, Agora());

  QJsonObject cabecalho = descricao.value("cabecalho").toObject();
  if (cabecalho.contains("Cliente")) {
    DefinirNomeCliente(s.Cabecalho, cabecalho.take("Cliente").toString().toStdString());
  }
  if (const QString erro = AplicarJson(s.Cabecalho, cabecalho); !erro.isEmpty()) {
    Erro("cabecalho: " + erro);
    return 2;
  }
  s.ModoAltitude = s.Cabecalho.ModoPressao == 0;
  const QJsonArray itens = descricao.value("itens").toArray();
  s.DefinirNumItens(static_cast<int>(itens.size()));
  for (qsizetype i = 0; i < itens.size(); ++i) {
    TItem& item = s.Item(static_cast<int>(i) + 1);
    item = ItemNovo(s.ModoAltitude);
    QJsonObject campos = itens[i].toObject();
    if (campos.contains("Densidade")) item.DensidadeAuto = false;
    QString erro = AplicarJson(item, campos);
    if (erro.isEmpty() && item.DensidadeAuto) {
      item.Densidade = DensidadeAr(item.AltitudePressao, item.Temperatura, s.ModoAltitude, ui);
      if (item.Densidade < 0) erro = QString::fromUtf8(kMensagemBarometrica);
    }
    if (erro.isEmpty()) erro = ValidarItem(item);
    if (!erro.isEmpty()) {
      Erro(QStringLiteral("item %1: %2").arg(i + 1).arg(erro));
      return 2;
    }
  }
  s.ArquivoAtual = parser.value("saida").toStdString();
  try {
    GravarSelecao(s, false, p.TextoCondicoes);
  } catch (const ErroEntradaSaida& e) {
    Erro(QString::fromStdString(e.what()));
    return 1;
  }
  Saida(QStringLiteral("%1: %2 itens\n")
            .arg(QString::fromStdString(s.ArquivoAtual))
            .arg(s.NumItens()));
  return 0;
}

}  // namespace selecao::cli
