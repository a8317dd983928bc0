#include "cli/falha_ponto.h"

#include "engine/ar.h"

namespace selecao::cli {

QString TextoFalhaPonto(FalhaPonto f) {
  switch (f) {
    case FalhaPonto::Quantidade:
      return QStringLiteral("a quantidade deve ser pelo menos 1");
    case FalhaPonto::Vazao:
      return QStringLiteral("a vazão deve ser maior que zero");
    case FalhaPonto::Pressao:
      return QStringLiteral("a pressão deve ser maior que zero");
    case FalhaPonto::Temperatura:
      return QStringLiteral("a temperatura está abaixo do zero absoluto (-273.15 °C)");
    case FalhaPonto::Barometrica:
      return QString::fromUtf8(kMensagemBarometrica);
    case FalhaPonto::Densidade:
      return QStringLiteral("a densidade do ar deve estar entre 0 e 10 kg/m³");
    case FalhaPonto::Nenhuma:
      break;
  }
  return {};
}

}  // namespace selecao::cli
