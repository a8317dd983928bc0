#include "ajuste.h"

#include <Eigen/Dense>
#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/desempenho.h"

namespace selecao::gerador {

namespace {

constexpr int kGrau = 6;

double Binomial(int n, int k) {
  double r = 1.0;
  for (int i = 1; i <= k; ++i) r = r * (n - k + i) / i;
  return r;
}

// Coefficients a_k of Σ a_k t^k with t = (v − centro) / escala turned into the
// coefficients of the powers of v, highest first.
Polinomio ExpandirPotencias(const Eigen::VectorXd& a, double centro, double escala) {
  std::array<double, kGrau + 1> b{};  // b[j] multiplies v^j
  for (int k = 0; k <= kGrau; ++k) {
    const double fator = a(k) / std::pow(escala, k);
    for (int j = 0; j <= k; ++j) b[j] += fator * Binomial(k, j) * std::pow(-centro, k - j);
  }
  Polinomio c{};
  for (int j = 0; j <= kGrau; ++j) c[kGrau - j] = b[j];
  return c;
}

}  // namespace

Polinomio AjustarPolinomio(const std::vector<double>& v, const std::vector<double>& y) {
  if (v.size() != y.size() || v.size() < kGrau + 1)
    throw std::invalid_argument("ajuste com amostras insuficientes");
  // The fit is made in a centred, scaled variable so that the normal matrix stays
  // well conditioned, then expanded to plain powers.
  const auto [menor, maior] = std::minmax_element(v.begin(), v.end());
  const double centro = (*menor + *maior) / 2;
  const double escala = (*maior - *menor) / 2;
  const auto n = static_cast<Eigen::Index>(v.size());
  Eigen::MatrixXd a(n, kGrau + 1);
  Eigen::VectorXd b(n);
  for (Eigen::Index i = 0; i < n; ++i) {
    const double t = (v[static_cast<std::size_t>(i)] - centro) / escala;
    double potencia = 1.0;
    for (int k = 0; k <= kGrau; ++k) {
      a(i, k) = potencia;
      potencia *= t;
    }
    b(i) = y[static_cast<std::size_t>(i)];
  }
  const Eigen::VectorXd coef = a.colPivHouseholderQr().solve(b);
  return ExpandirPotencias(coef, centro, escala);
}

double AvaliarPolinomio(const Polinomio& c, double v) { return selecao::Polinomio(c.data(), v); }

double ResiduoMaximo(const Polinomio& c, const std::vector<double>& v,
                     const std::vector<double>& y) {
  double maior = 0.0;
  for (std::size_t i = 0; i < v.size(); ++i)
    maior = std::max(maior, std::abs(AvaliarPolinomio(c, v[i]) - y[i]));
  return maior;
}

}  // namespace selecao::gerador
