// Any content of "implantacao.ini" is read, never a crash: keys and values come out
// trimmed, and the sales contacts are the values of their keys.

#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "selection/configuracao.h"

using namespace selecao;

namespace {

bool Aparado(const std::string& s) {
  return s.empty() ||
         (s.front() != ' ' && s.front() != '\t' && s.back() != ' ' && s.back() != '\t');
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dados, std::size_t tamanho) {
  const ConfiguracaoImplantacao r =
      InterpretarImplantacao(std::string_view(reinterpret_cast<const char*>(dados), tamanho));
  for (const auto& [chave, valor] : r.Valores)
    if (!Aparado(chave) || !Aparado(valor) || chave.find('=') != std::string::npos) std::abort();
  const auto telefone = r.Valores.find("TelefoneVendas");
  if (r.TelefoneVendas != (telefone == r.Valores.end() ? std::string() : telefone->second))
    std::abort();
  return 0;
}
