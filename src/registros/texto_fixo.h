#pragma once
// Length-prefixed text of a fixed-size record field: one length byte and N bytes.

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

namespace selecao {

// Longest prefix of `texto` of at most `limite` bytes that does not end inside a
// UTF-8 sequence.
std::size_t TamanhoCorteUtf8(std::string_view texto, std::size_t limite);

// Appends code point `c` (below U+10000) to `s` in UTF-8.
void AcrescentarUtf8(std::string& s, char32_t c);

#pragma pack(push, 1)
template <std::size_t N>
struct Str {
  static_assert(N >= 1 && N <= 255);
  std::uint8_t Tamanho;
  char Bytes[N];

  // A damaged length byte larger than N never reads beyond the field.
  std::string_view Texto() const { return {Bytes, Tamanho <= N ? Tamanho : N}; }
  std::string Valor() const { return std::string(Texto()); }

  // Bytes after the text are left as they are, so untouched records stay byte-identical.
  void Definir(std::string_view texto) {
    const std::size_t n = TamanhoCorteUtf8(texto, N);
    std::memcpy(Bytes, texto.data(), n);
    Tamanho = static_cast<std::uint8_t>(n);
  }
  Str& operator=(std::string_view texto) {
    Definir(texto);
    return *this;
  }
  bool Vazio() const { return Texto().empty(); }
  static constexpr std::size_t Capacidade = N;
};
#pragma pack(pop)

static_assert(sizeof(Str<5>) == 6);
static_assert(sizeof(Str<255>) == 256);

// Text without surrounding blanks (spaces, tabs, line breaks).
std::string Aparar(std::string_view texto);

// The leading digits of a text as a number: 0 without any, the largest int when
// there are more than an int holds.
int CodigoNumerico(std::string_view texto);

}  // namespace selecao
