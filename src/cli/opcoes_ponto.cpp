// The duty-point options of selecao-cli selecionar and grafico.

#include "cli/opcoes_ponto.h"

#include <QString>
#include <cstring>

#include "cli/console.h"
#include "engine/ar.h"
#include "engine/formatacao.h"
#include "engine/ruido.h"

namespace selecao::cli {

namespace {

// The option that gave the failing field of the duty.
QString OpcaoDoCampo(FalhaPonto f, const TItem& item) {
  switch (f) {
    case FalhaPonto::Vazao:
      return "vazao";
    case FalhaPonto::Pressao:
      return "pressao";
    case FalhaPonto::Temperatura:
      return "temperatura";
    case FalhaPonto::Barometrica:
      return "barometrica";
    case FalhaPonto::Densidade:
      return item.DensidadeAuto ? "temperatura/--altitude" : "densidade";
    case FalhaPonto::Quantidade:
    case FalhaPonto::Nenhuma:
      break;
  }
  return {};
}

std::optional<double> Numero(const QCommandLineParser& p, const char* nome, QString& erro) {
  const auto v = LerNumero(p.value(nome).toStdString());
  if (!v) erro = QStringLiteral("valor não numérico em --%1: \"%2\"").arg(nome, p.value(nome));
  return v;
}

// --acoplamento, --frequencia and --distancia; false after printing the message.
bool LerComplementos(const QCommandLineParser& p, PontoOperacao& o) {
  QString erro;
  if (p.isSet("distancia")) {
    const auto d = Numero(p, "distancia", erro);
    if (!d) {
      Erro(erro);
      return false;
    }
    o.DistanciaIdx = 0;
    for (int i = 1; i <= 8; ++i)
      if (DistanciaLpA(i) == *d) o.DistanciaIdx = i;
    if (o.DistanciaIdx == 0) {
      Erro(QStringLiteral("--distancia deve ser 1, 1.5, 2, 3, 5, 10, 15 ou 20"));
      return false;
    }
  }
  const QString acoplamento = p.value("acoplamento");
  if (!acoplamento.isEmpty() && acoplamento != "correia" && acoplamento != "direto") {
    Erro(QStringLiteral("--acoplamento deve ser correia ou direto"));
    return false;
  }
  o.Direto = acoplamento == "direto";
  o.AcoplamentoDado = !acoplamento.isEmpty();
  const QString freq = p.value("frequencia");
  if (!freq.isEmpty() && freq != "50" && freq != "60") {
    Erro(QStringLiteral("--frequencia deve ser 50 ou 60"));
    return false;
  }
  o.FreqIdx = freq == "50" ? 1 : 2;
  return true;
}

}  // namespace

void AdicionarOpcoesPonto(QCommandLineParser& parser) {
  parser.addOptions({
      {"vazao", "Vazão, m³/h.", "Q"},
      {"pressao", "Pressão estática, mmCA.", "P"},
      {"temperatura", "Temperatura, °C (padrão 20).", "T"},
      {"altitude", "Altitude, m (padrão 0).", "H"},
      {"barometrica", "Pressão barométrica, mmHg.", "B"},
      {"densidade", "Densidade do ar, kg/m³ (no lugar da calculada).", "D"},
      {"acoplamento", "Axiais: correia (padrão) ou direto.", "correia|direto"},
      {"frequencia", "Frequência do motor: axiais com acoplamento direto e --eixo-motor.", "50|60"},
      {"distancia", "Distância da pressão sonora, m (1, 1.5, 2, 3, 5, 10, 15, 20).", "M"},
  });
}

bool PontoInformado(const QCommandLineParser& p) { return p.isSet("vazao") || p.isSet("pressao"); }

std::optional<PontoOperacao> LerOpcoesSemPonto(const QCommandLineParser& p) {
  PontoOperacao o;
  std::memset(static_cast<void*>(&o.Item), 0, sizeof o.Item);
  if (!LerComplementos(p, o)) return std::nullopt;
  return o;
}

std::optional<PontoOperacao> LerPontoOperacao(const QCommandLineParser& p) {
  PontoOperacao o;
  QString erro;
  const auto falhar = [&](const QString& texto) {
    Erro(texto);
    return std::nullopt;
  };
  if (!p.isSet("vazao") || !p.isSet("pressao"))
    return falhar(QStringLiteral("informe --vazao e --pressao"));
  const auto vazao = Numero(p, "vazao", erro);
  const auto pressao = Numero(p, "pressao", erro);
  if (!erro.isEmpty()) return falhar(erro);
  if (p.isSet("altitude") && p.isSet("barometrica"))
    return falhar(QStringLiteral("use --altitude ou --barometrica, não os dois"));
  TItem& it = o.Item;
  std::memset(static_cast<void*>(&it), 0, sizeof it);
  it.Quantidade = 1;
  it.Vazao = *vazao;
  it.PressaoEstatica = *pressao;
  it.Temperatura = 20;
  if (p.isSet("temperatura")) {
    const auto t = Numero(p, "temperatura", erro);
    if (!t) return falhar(erro);
    it.Temperatura = *t;
  }
  if (p.isSet("altitude") || p.isSet("barometrica")) {
    const char* nome = p.isSet("altitude") ? "altitude" : "barometrica";
    const auto v = Numero(p, nome, erro);
    if (!v) return falhar(erro);
    it.AltitudePressao = static_cast<std::int32_t>(ArredondarPar(*v));
    o.ModoAltitude = p.isSet("altitude");
  }
  it.DensidadeAuto = !p.isSet("densidade");
  if (p.isSet("densidade")) {
    const auto d = Numero(p, "densidade", erro);
    if (!d) return falhar(erro);
    it.Densidade = *d;
  }
  InteracaoConsole ui;
  if (const FalhaPonto f = ValidarPonto(it, o.ModoAltitude, ui); f != FalhaPonto::Nenhuma)
    return falhar(QStringLiteral("--%1: %2").arg(OpcaoDoCampo(f, it), TextoFalhaPonto(f)));
  if (!LerComplementos(p, o)) return std::nullopt;
  return o;
}

}  // namespace selecao::cli
