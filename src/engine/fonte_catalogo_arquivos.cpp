#include "engine/candidatos.h"

namespace selecao {

void FonteCatalogoArquivos::CarregarVentilador(TCatalogo& cat, int registro) {
  selecao::CarregarVentilador(cat, registro);
}
void FonteCatalogoArquivos::CarregarPdi(TCatalogo& cat, bool dx) { selecao::CarregarPdi(cat, dx); }
void FonteCatalogoArquivos::SelecionarCurvas(TCatalogo& cat, int variante) {
  selecao::SelecionarCurvas(cat, variante);
}
void FonteCatalogoArquivos::SelecionarCurvasHvm(TCatalogo& cat, double diametroMm) {
  selecao::SelecionarCurvasHvm(cat, diametroMm);
}

}  // namespace selecao
