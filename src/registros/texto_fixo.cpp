#include "registros/texto_fixo.h"

namespace selecao {

std::size_t TamanhoCorteUtf8(std::string_view texto, std::size_t limite) {
  if (texto.size() <= limite) return texto.size();
  std::size_t n = limite;
  // Step back over continuation bytes (10xxxxxx) to the start of the cut character.
  while (n > 0 && (static_cast<unsigned char>(texto[n]) & 0xC0) == 0x80) --n;
  return n;
}

void AcrescentarUtf8(std::string& s, char32_t c) {
  if (c < 0x80) {
    s += static_cast<char>(c);
  } else if (c < 0x800) {
    s += static_cast<char>(0xC0 | (c >> 6));
    s += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    s += static_cast<char>(0xE0 | (c >> 12));
    s += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    s += static_cast<char>(0x80 | (c & 0x3F));
  }
}

std::string Aparar(std::string_view texto) {
  const char* brancos = " \t\r\n";
  const auto ini = texto.find_first_not_of(brancos);
  if (ini == std::string_view::npos) return {};
  const auto fim = texto.find_last_not_of(brancos);
  return std::string(texto.substr(ini, fim - ini + 1));
}

int CodigoNumerico(std::string_view texto) {
  long long valor = 0;
  for (char ch : texto) {
    if (ch < '0' || ch > '9') break;
    valor = valor * 10 + (ch - '0');
    if (valor > 2147483647LL) return 2147483647;  // more digits than an int holds
  }
  return static_cast<int>(valor);
}

}  // namespace selecao
