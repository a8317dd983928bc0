#pragma once
// Least-squares fit of the catalogue's seven-coefficient polynomials.

#include <array>
#include <vector>

namespace selecao::gerador {

// Coefficients c1..c7 of c1·v⁶ + c2·v⁵ + … + c6·v + c7, the catalogue's convention.
using Polinomio = std::array<double, 7>;

// Sixth-degree least-squares polynomial through the samples (v[i], y[i]).
Polinomio AjustarPolinomio(const std::vector<double>& v, const std::vector<double>& y);

// Value of the polynomial at v, powers taken one by one as the program does.
double AvaliarPolinomio(const Polinomio& c, double v);

// Largest |fit − y| over the samples.
double ResiduoMaximo(const Polinomio& c, const std::vector<double>& v,
                     const std::vector<double>& y);

}  // namespace selecao::gerador
