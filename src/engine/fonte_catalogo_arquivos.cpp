#include <map>

#include "engine/candidatos.h"

namespace selecao {

struct FonteCatalogoArquivos::Guardados {
  std::map<int, TVentilador> Ventiladores;  // by record number
  std::map<bool, TPdi> Pdi;                 // by "pcid.dat"
  std::string PastaDados;
};

FonteCatalogoArquivos::FonteCatalogoArquivos() : guardados_(std::make_unique<Guardados>()) {}
FonteCatalogoArquivos::~FonteCatalogoArquivos() = default;

void FonteCatalogoArquivos::CarregarVentilador(TCatalogo& cat, int registro) {
  auto& g = *guardados_;
  if (g.PastaDados != cat.PastaDados) *guardados_ = Guardados{{}, {}, cat.PastaDados};
  if (auto it = g.Ventiladores.find(registro); it != g.Ventiladores.end()) {
    cat.Ventilador = it->second;
    cat.RegistroVentilador = registro;
    return;
  }
  selecao::CarregarVentilador(cat, registro);
  g.Ventiladores[registro] = cat.Ventilador;
}

void FonteCatalogoArquivos::CarregarPdi(TCatalogo& cat, bool dx) {
  auto& g = *guardados_;
  if (g.PastaDados != cat.PastaDados) *guardados_ = Guardados{{}, {}, cat.PastaDados};
  if (auto it = g.Pdi.find(dx); it != g.Pdi.end()) {
    cat.Pdi = it->second;
    cat.PdiDx = dx;
    return;
  }
  selecao::CarregarPdi(cat, dx);
  g.Pdi[dx] = cat.Pdi;
}

void FonteCatalogoArquivos::SelecionarCurvas(TCatalogo& cat, int variante) {
  selecao::SelecionarCurvas(cat, variante);
}
void FonteCatalogoArquivos::SelecionarCurvasHvm(TCatalogo& cat, double diametroMm) {
  selecao::SelecionarCurvasHvm(cat, diametroMm);
}

}  // namespace selecao
