#include "cli/descricao_selecao.h"

#include <QJsonDocument>
#include <QStringDecoder>
#include <QStringList>
#include <algorithm>
#include <array>
#include <string_view>

#include "cli/json_registros.h"
#include "cli/opcoes_ponto.h"
#include "engine/ar.h"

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

// Spreadsheets save CSV as UTF-8 (often with a byte-order mark) or in the
// Windows code page of Western Europe; anything else is refused rather than
// turned into replacement characters.
QString TextoDoCsv(const QByteArray& bytes, QString& texto) {
  QStringDecoder utf8(QStringDecoder::Utf8);
  texto = utf8.decode(bytes);
  if (!utf8.hasError()) {
    if (texto.startsWith(QChar(0xFEFF))) texto.remove(0, 1);
    return {};
  }
  // Windows-1252: Latin-1 except 0x80-0x9F, of which five bytes are unassigned.
  static constexpr char16_t k80a9F[32] = {
      0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
      0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
      0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};
  texto.clear();
  texto.reserve(bytes.size());
  for (qsizetype i = 0; i < bytes.size(); ++i) {
    const auto b = static_cast<unsigned char>(bytes[i]);
    const char16_t c = b >= 0x80 && b <= 0x9F ? k80a9F[b - 0x80] : char16_t{b};
    if (c == 0)
      return QStringLiteral(
                 "o CSV não está em UTF-8 nem em Windows-1252 (byte 0x%1 na posição %2); "
                 "salve-o como \"CSV UTF-8\".")
          .arg(b, 2, 16, QChar('0'))
          .arg(i);
    texto.append(QChar(c));
  }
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
