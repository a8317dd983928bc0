#include "engine/busca_catalogo.h"

#include <algorithm>

#include "engine/busca.h"
#include "engine/ordenacao.h"

namespace selecao {

double RendimentoMostrado(const TItem& cand) {
  return cand.UsaRotacaoMotor ? cand.Ponto3.Rendimento : cand.Ponto1.Rendimento;
}

int BuscarCatalogo(ContextoSelecao& x, const TItem& item, ResultadoCatalogo& r) {
  r.Candidatos.clear();
  r.Ordem.clear();
  for (int numero = 1; numero <= kNumRegistrosModelos; ++numero) {
    if (!ModeloOferecido(x.Catalogo, numero)) continue;
    const TModelo& m = x.Catalogo.Modelos[numero - 1];
    if (!BuscarModelo(x, item, numero, m.Nome.Texto())) continue;
    for (int c = 1; c <= x.C().Alcance(); ++c)
      if (x.C().Valido(c)) r.Candidatos.push_back(x.C().Ler(c));
  }
  for (int i = 0; i < static_cast<int>(r.Candidatos.size()); ++i) r.Ordem.push_back(i);
  OrdenarEstavel(r.Ordem.begin(), r.Ordem.end(), [&](int a, int b) {
    return RendimentoMostrado(r.Candidatos[a]) > RendimentoMostrado(r.Candidatos[b]);
  });
  return static_cast<int>(r.Candidatos.size());
}

}  // namespace selecao
