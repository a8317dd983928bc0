#include "engine/formatacao.h"

#include <charconv>
#include <cmath>
#include <system_error>

namespace selecao {

namespace {

// The one formatting setting of the process. The C library's locale is never
// consulted: Qt sets it from the environment (pt_BR gives ","), and number texts
// must follow this setting alone.
char separador_decimal = '.';

std::string ComSeparador(const char* inicio, const char* fim) {
  std::string s(inicio, fim);
  if (separador_decimal != '.')
    for (char& ch : s)
      if (ch == '.') ch = separador_decimal;
  return s;
}

}  // namespace

void SeparadorVirgula() { separador_decimal = ','; }
void SeparadorPonto() { separador_decimal = '.'; }
char SeparadorDecimal() { return separador_decimal; }

std::string Fixo(double x, int casas) {
  char buf[512];
  const auto r = std::to_chars(buf, buf + sizeof buf, x, std::chars_format::fixed, casas);
  if (r.ec != std::errc()) return std::isfinite(x) ? std::string("0") : std::string("nan");
  return ComSeparador(buf, r.ptr);
}

std::string Inteiro(long long x) { return std::to_string(x); }

std::string NumeroGeral(double x) {
  char buf[64];
  const auto r = std::to_chars(buf, buf + sizeof buf, x, std::chars_format::general, 15);
  return ComSeparador(buf, r.ptr);
}

std::optional<double> LerNumero(std::string_view texto) {
  std::string s(texto);
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.erase(s.begin());
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.pop_back();
  if (s.empty()) return std::nullopt;
  for (char& ch : s) {
    if (ch == separador_decimal)
      ch = '.';
    else if (ch == '.' || ch == ',')
      return std::nullopt;  // the other separator is not part of a typed number
  }
  const char* inicio = s.data();
  const char* fim = s.data() + s.size();
  if (*inicio == '+') {  // "+5" is a typed 5, as "-5" is a typed −5
    ++inicio;
    if (inicio == fim || *inicio == '-') return std::nullopt;
  }
  double v = 0;
  const auto r = std::from_chars(inicio, fim, v);
  if (r.ec != std::errc() || r.ptr != fim || !std::isfinite(v)) return std::nullopt;
  return v;
}

double ArredondarPar(double x) { return std::nearbyint(x); }

}  // namespace selecao
