#include "selection/planilha.h"

#include <charconv>
#include <cmath>

#include "registros/texto_fixo.h"
#include "selection/gravacao_segura.h"

namespace selecao {

namespace {

constexpr const char* kMarcaUtf8 = "\xEF\xBB\xBF";
constexpr char kSeparadorCsv = ';';

// A field holding the separator, a quote or a line break goes between quotes.
std::string CampoCsv(const std::string& texto) {
  if (texto.find_first_of(";\"\r\n") == std::string::npos) return texto;
  std::string s = "\"";
  for (char c : texto) {
    if (c == '"') s += '"';
    s += c;
  }
  return s + '"';
}

std::string NumeroCsv(double valor, int casas) {
  if (!std::isfinite(valor)) return "";
  char texto[64];
  const auto r = std::to_chars(texto, texto + sizeof texto, valor, std::chars_format::fixed, casas);
  std::string s(texto, r.ptr);
  // A small negative value rounded to nothing is written without its sign.
  if (s.front() == '-' && s.find_first_not_of("-0.") == std::string::npos) s.erase(0, 1);
  for (char& c : s)
    if (c == '.') c = ',';
  return s;
}

std::string CelulaCsv(const CelulaPlanilha& celula, const ColunaPlanilha& coluna) {
  if (const auto* n = std::get_if<double>(&celula)) return NumeroCsv(*n, coluna.Casas);
  if (const auto* t = std::get_if<std::string>(&celula)) return CampoCsv(*t);
  return "";
}

void AcrescentarLinha(std::string& saida, const std::vector<std::string>& campos) {
  for (std::size_t i = 0; i < campos.size(); ++i) {
    if (i > 0) saida += kSeparadorCsv;
    saida += campos[i];
  }
  saida += "\r\n";
}

void AcrescentarTabela(std::string& saida, const TabelaPlanilha& t, bool comNome) {
  if (comNome) AcrescentarLinha(saida, {CampoCsv(t.Nome)});
  for (const std::string& linha : t.Cabecalho) AcrescentarLinha(saida, {CampoCsv(linha)});
  if (!t.Cabecalho.empty()) saida += "\r\n";
  std::vector<std::string> titulos;
  for (const ColunaPlanilha& c : t.Colunas) titulos.push_back(CampoCsv(TituloComUnidade(c)));
  AcrescentarLinha(saida, titulos);
  for (const auto& linha : t.Linhas) {
    std::vector<std::string> campos;
    for (std::size_t i = 0; i < linha.size() && i < t.Colunas.size(); ++i)
      campos.push_back(CelulaCsv(linha[i], t.Colunas[i]));
    AcrescentarLinha(saida, campos);
  }
}

// Length of the valid UTF-8 sequence at s[i], 0 when there is none.
std::size_t SequenciaUtf8(std::string_view s, std::size_t i) {
  const auto b = [&](std::size_t k) { return static_cast<unsigned char>(s[k]); };
  const unsigned char c = b(i);
  if (c < 0x80) return 1;
  std::size_t n = 0;
  unsigned minimo = 0;
  if ((c & 0xE0) == 0xC0)
    n = 2, minimo = 0x80;
  else if ((c & 0xF0) == 0xE0)
    n = 3, minimo = 0x800;
  else if ((c & 0xF8) == 0xF0)
    n = 4, minimo = 0x10000;
  else
    return 0;
  if (i + n > s.size()) return 0;
  unsigned codigo = c & (0x7F >> n);
  for (std::size_t k = 1; k < n; ++k) {
    if ((b(i + k) & 0xC0) != 0x80) return 0;
    codigo = (codigo << 6) | (b(i + k) & 0x3F);
  }
  const bool substituto = codigo >= 0xD800 && codigo <= 0xDFFF;
  return codigo < minimo || codigo > 0x10FFFF || substituto ? 0 : n;
}

bool Utf8Valido(std::string_view s) {
  for (std::size_t i = 0; i < s.size();) {
    const std::size_t n = SequenciaUtf8(s, i);
    if (n == 0) return false;
    i += n;
  }
  return true;
}

}  // namespace

std::optional<TextoCsvLido> DecodificarCsv(std::string_view bytes, std::size_t& posicao) {
  if (Utf8Valido(bytes)) {
    if (bytes.substr(0, 3) == kMarcaUtf8) bytes.remove_prefix(3);
    return TextoCsvLido{std::string(bytes), false};
  }
  // Windows-1252: Latin-1 except 0x80-0x9F, of which five bytes are unassigned.
  static constexpr char16_t k80a9F[32] = {
      0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
      0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
      0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};
  TextoCsvLido lido{{}, true};
  lido.Texto.reserve(bytes.size() + bytes.size() / 8);
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    const auto b = static_cast<unsigned char>(bytes[i]);
    const char16_t c = b >= 0x80 && b <= 0x9F ? k80a9F[b - 0x80] : char16_t{b};
    if (c == 0) {
      posicao = i;
      return std::nullopt;
    }
    AcrescentarUtf8(lido.Texto, c);
  }
  return lido;
}

std::string MensagemCodificacaoCsv(char byte, std::size_t posicao) {
  static constexpr char kHex[] = "0123456789abcdef";
  const auto b = static_cast<unsigned char>(byte);
  return std::string("o CSV não está em UTF-8 nem em Windows-1252 (byte 0x") + kHex[b >> 4] +
         kHex[b & 0xF] + " na posição " + std::to_string(posicao) +
         "); salve-o como \"CSV UTF-8\".";
}

std::string TituloComUnidade(const ColunaPlanilha& c) {
  return c.Unidade.empty() ? c.Titulo : c.Titulo + " (" + c.Unidade + ")";
}

std::string TextoCsv(const std::vector<TabelaPlanilha>& tabelas) {
  std::string saida = kMarcaUtf8;
  for (std::size_t i = 0; i < tabelas.size(); ++i) {
    if (i > 0) saida += "\r\n";
    AcrescentarTabela(saida, tabelas[i], tabelas.size() > 1);
  }
  return saida;
}

void GravarCsv(const std::string& arquivo, const std::vector<TabelaPlanilha>& tabelas) {
  GravarArquivoSeguro(arquivo, TextoCsv(tabelas));
}

}  // namespace selecao
