// Any content of "tipo.txt" gives a data version: one line, never a crash.

#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "selection/configuracao.h"

using namespace selecao;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dados, std::size_t tamanho) {
  const std::string versao =
      VersaoDoTipo(std::string_view(reinterpret_cast<const char*>(dados), tamanho));
  if (versao.find('\n') != std::string::npos || versao.size() > tamanho) std::abort();
  if (!versao.empty() && versao.back() == '\r') std::abort();
  return 0;
}
