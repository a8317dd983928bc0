#pragma once
// Number texts with the process-wide decimal separator. "." from start-up; the
// document writers switch to "," around their output.

#include <optional>
#include <string>
#include <string_view>

namespace selecao {

void SeparadorVirgula();  // decimal ",", thousands "."
void SeparadorPonto();    // decimal ".", thousands ","
char SeparadorDecimal();

// x written like "%.nf" with the current decimal separator.
std::string Fixo(double x, int casas);
// Whole number written like "%u" / "%d".
std::string Inteiro(long long x);
// The general form: the shortest text of x up to 15 significant digits, with the
// current decimal separator ("10000", "0.1", "1234,5").
std::string NumeroGeral(double x);

// A typed number read with the current decimal separator; nothing when the text is
// not a number.
std::optional<double> LerNumero(std::string_view texto);

// x to the nearest whole number, halves going to the even neighbour.
double ArredondarPar(double x);

}  // namespace selecao
