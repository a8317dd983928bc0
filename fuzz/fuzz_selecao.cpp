// A damaged selection file is refused as a whole or read completely; never a
// crash, an out-of-bounds access, or a partly overwritten open selection.

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string_view>

#include "selection/arquivo_selecao.h"

using namespace selecao;

namespace {

TSelecao SelecaoAberta() {
  TSelecao s;
  s.DefinirNumItens(2);
  std::memset(&s.Cabecalho, 0x3C, sizeof s.Cabecalho);
  std::memset(&s.Item(1), 0x5A, sizeof(TItem));
  std::memset(&s.Item(2), 0xA5, sizeof(TItem));
  return s;
}

bool Igual(const TSelecao& a, const TSelecao& b) {
  if (a.NumItens() != b.NumItens()) return false;
  if (std::memcmp(&a.Cabecalho, &b.Cabecalho, sizeof(TCabecalho)) != 0) return false;
  for (int i = 1; i <= a.NumItens(); ++i)
    if (std::memcmp(&a.Item(i), &b.Item(i), sizeof(TItem)) != 0) return false;
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dados, std::size_t tamanho) {
  static const TSelecao referencia = SelecaoAberta();
  static const AjustesCarga ajustes = [] {
    AjustesCarga a;
    a.NomesModelos = {"RLA", "RLS", "HVB", "PDI"};
    return a;
  }();
  TSelecao s = referencia;
  const std::string_view bytes(reinterpret_cast<const char*>(dados), tamanho);
  if (InterpretarSelecao(bytes, "fuzz.slpj", s, ajustes)) {
    if (!Igual(s, referencia)) std::abort();  // refused, yet the open selection changed
    return 0;
  }
  if (784 + 7456 * static_cast<std::size_t>(s.NumItens()) != tamanho) std::abort();
  CalcularTotais(s);
  for (int i = 1; i <= s.NumItens(); ++i) {
    const TItem& item = s.Item(i);
    if (item.ModeloNum < 1 || item.ModeloNum > 4) std::abort();
    (void)item.Modelo.Valor();
    (void)item.Descricao.Valor();
  }
  // Written back, a read file keeps its length.
  if (BytesSelecao(s).size() != tamanho) std::abort();
  return 0;
}
