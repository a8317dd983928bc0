#include "engine/formatacao.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace selecao {

namespace {

// The one formatting setting of the process.
char separador_decimal = '.';

}  // namespace

void SeparadorVirgula() { separador_decimal = ','; }
void SeparadorPonto() { separador_decimal = '.'; }
char SeparadorDecimal() { return separador_decimal; }

std::string Fixo(double x, int casas) {
  char buf[512];
  std::snprintf(buf, sizeof buf, "%.*f", casas, x);
  std::string s(buf);
  if (separador_decimal != '.')
    for (char& ch : s)
      if (ch == '.') ch = separador_decimal;
  return s;
}

std::string Inteiro(long long x) { return std::to_string(x); }

std::string NumeroGeral(double x) {
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.15g", x);
  std::string s(buf);
  if (separador_decimal != '.')
    for (char& ch : s)
      if (ch == '.') ch = separador_decimal;
  return s;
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
  char* fim = nullptr;
  const double v = std::strtod(s.c_str(), &fim);
  if (fim == s.c_str() || *fim != '\0' || !std::isfinite(v)) return std::nullopt;
  return v;
}

double ArredondarPar(double x) { return std::nearbyint(x); }

}  // namespace selecao
