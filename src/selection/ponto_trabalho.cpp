#include "selection/ponto_trabalho.h"

#include "engine/ar.h"

namespace selecao {

FalhaPonto ValidarPonto(TItem& item, bool modoAltitude, Interacao& ui) {
  if (item.Quantidade < 1) return FalhaPonto::Quantidade;
  if (!(item.Vazao > 0)) return FalhaPonto::Vazao;
  if (!(item.PressaoEstatica > 0)) return FalhaPonto::Pressao;
  if (!(item.Temperatura > kZeroAbsolutoCelsius)) return FalhaPonto::Temperatura;
  if (!modoAltitude && item.AltitudePressao <= 0) return FalhaPonto::Barometrica;
  const double densidade =
      item.DensidadeAuto ? DensidadeAr(item.AltitudePressao, item.Temperatura, modoAltitude, ui)
                         : item.Densidade;
  if (!(densidade > 0 && densidade < kDensidadeMaxima)) return FalhaPonto::Densidade;
  item.Densidade = densidade;
  item.Estado = kItemValidado;
  return FalhaPonto::Nenhuma;
}

}  // namespace selecao
