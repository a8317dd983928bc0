#include "cli/descricao_selecao.h"

#include <QJsonDocument>
#include <QStringList>
#include <algorithm>
#include <array>
#include <string_view>

#include "cli/falha_ponto.h"
#include "cli/json_registros.h"
#include "engine/ar.h"
#include "selection/planilha.h"

namespace selecao::cli {

namespace {

// The customer block of the header dialog, and how the air state is given.
constexpr std::array<std::string_view, 11> kCamposCabecalho{
    "Cliente", "Endereco", "Cidade",    "Obra",        "Contato",    "Representante",
    "Fone",    "CEP",      "NumeroCli", "Complemento", "ModoPressao"};
// The duty columns of the item grid.
constexpr std::array<std::string_view, 8> kCamposItem{
    "Ref",         "Quantidade",      "Descricao", "Vazao", "PressaoEstatica",
    "Temperatura", "AltitudePressao", "Densidade"};

QString LerCsv(const QString& texto, DescricaoSelecao& d);
QString LerJson(const QByteArray& bytes, DescricaoSelecao& d);
QString TextoDoCsv(const QByteArray& bytes, QString& texto);
QString FormaDaDescricao(const QJsonObject& descricao);
QString CamposAceitos(const QJsonObject& campos, const auto& aceitos);
TItem ItemNovo(bool modoAltitude);

}  // namespace

QString InterpretarDescricao(const QByteArray& bytes, bool csv, DescricaoSelecao& d) {
  if (!csv) return LerJson(bytes, d);
  QString texto;
  if (QString erro = TextoDoCsv(bytes, texto); !erro.isEmpty()) return erro;
  return LerCsv(texto, d);
}

QString AplicarDescricao(const DescricaoSelecao& d, TSelecao& s, Interacao& ui) {
  QJsonObject cabecalho = d.Cabecalho;
  if (QString erro = CamposAceitos(cabecalho, kCamposCabecalho); !erro.isEmpty())
    return "cabecalho: " + erro;
  if (cabecalho.contains("Cliente"))
    DefinirNomeCliente(s.Cabecalho, cabecalho.take("Cliente").toString().toStdString());
  if (QString erro = AplicarJson(s.Cabecalho, cabecalho); !erro.isEmpty())
    return "cabecalho: " + erro;
  if (s.Cabecalho.ModoPressao != 0 && s.Cabecalho.ModoPressao != 1)
    return QStringLiteral(
        "cabecalho: campo \"ModoPressao\": 0 (altitude em m) ou 1 (pressão barométrica em mmHg)");
  s.ModoAltitude = s.Cabecalho.ModoPressao == 0;

  s.DefinirNumItens(static_cast<int>(d.Itens.size()));
  for (qsizetype i = 0; i < d.Itens.size(); ++i) {
    TItem& item = s.Item(static_cast<int>(i) + 1);
    item = ItemNovo(s.ModoAltitude);
    const QJsonObject campos = d.Itens[i].toObject();
    if (campos.contains("Densidade")) item.DensidadeAuto = false;
    QString erro = CamposAceitos(campos, kCamposItem);
    if (erro.isEmpty()) erro = AplicarJson(item, campos);
    if (erro.isEmpty()) erro = TextoFalhaPonto(ValidarPonto(item, s.ModoAltitude, ui));
    // The window validates the rows again when it opens the file.
    item.Estado = kItemNovo;
    if (!erro.isEmpty()) return QStringLiteral("item %1: %2").arg(i + 1).arg(erro);
  }
  return {};
}

namespace {

QString LerJson(const QByteArray& bytes, DescricaoSelecao& d) {
  QJsonParseError erro{};
  const QJsonDocument doc = QJsonDocument::fromJson(bytes, &erro);
  if (erro.error != QJsonParseError::NoError)
    return QStringLiteral("JSON inválido (%1, posição %2).")
        .arg(erro.errorString())
        .arg(erro.offset);
  if (!doc.isObject())
    return QStringLiteral("o JSON deve ser um objeto com \"cabecalho\" e \"itens\".");
  const QJsonObject descricao = doc.object();
  for (auto it = descricao.begin(); it != descricao.end(); ++it)
    if (it.key() != "cabecalho" && it.key() != "itens")
      return QStringLiteral("parte desconhecida \"%1\" (use \"cabecalho\" e \"itens\").")
          .arg(it.key());
  if (QString forma = FormaDaDescricao(descricao); !forma.isEmpty()) return forma;
  d.Cabecalho = descricao.value("cabecalho").toObject();
  d.Itens = descricao.value("itens").toArray();
  return {};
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

// Anything but UTF-8 or Windows-1252 is refused rather than turned into
// replacement characters.
QString TextoDoCsv(const QByteArray& bytes, QString& texto) {
  std::size_t posicao = 0;
  const auto lido = DecodificarCsv(
      std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())), posicao);
  if (!lido)
    return QString::fromUtf8(
        MensagemCodificacaoCsv(bytes[static_cast<qsizetype>(posicao)], posicao));
  texto = QString::fromStdString(lido->Texto);
  return {};
}

// A title row of field names, then one item per row; ";" or "," separates the
// cells (with ";", numbers may have a decimal comma).
QString LerCsv(const QString& texto, DescricaoSelecao& d) {
  const QStringList linhas = texto.split('\n', Qt::SkipEmptyParts);
  if (linhas.isEmpty()) return QStringLiteral("arquivo CSV vazio.");
  const QChar sep = linhas.first().contains(';') ? QChar(';') : QChar(',');
  const QStringList titulos = linhas.first().trimmed().split(sep);
  for (qsizetype l = 1; l < linhas.size(); ++l) {
    if (linhas[l].trimmed().isEmpty()) continue;
    const QStringList celulas = linhas[l].trimmed().split(sep);
    if (celulas.size() != titulos.size())
      return QStringLiteral("linha %1: %2 colunas, esperadas %3.")
          .arg(l + 1)
          .arg(celulas.size())
          .arg(titulos.size());
    QJsonObject item;
    for (qsizetype c = 0; c < titulos.size(); ++c)
      if (!celulas[c].trimmed().isEmpty()) item.insert(titulos[c].trimmed(), celulas[c].trimmed());
    d.Itens.append(item);
  }
  return {};
}

// A field the program computes (state, prices, results, accessories) is named
// in the error rather than taken from outside.
QString CamposAceitos(const QJsonObject& campos, const auto& aceitos) {
  for (auto it = campos.begin(); it != campos.end(); ++it) {
    const QByteArray nome = it.key().toUtf8();
    const std::string_view v(nome.constData(), static_cast<std::size_t>(nome.size()));
    if (std::find(aceitos.begin(), aceitos.end(), v) != aceitos.end()) continue;
    QStringList lista;
    for (std::string_view a : aceitos)
      lista << QString::fromUtf8(a.data(), static_cast<qsizetype>(a.size()));
    return QStringLiteral("campo \"%1\" não pode ser informado (campos aceitos: %2)")
        .arg(it.key(), lista.join(", "));
  }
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

}  // namespace

}  // namespace selecao::cli
