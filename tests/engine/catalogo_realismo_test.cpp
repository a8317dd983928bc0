// A duty a sales engineer meets every day, worked through the generated
// catalogue by hand: 10 000 m³/h at 50 mmCA with air at 20 °C at sea level.
// A real maker's backward-curved fans answer it with impellers of about
// 450-630 mm turning 1100-1800 rpm at 70-85 % efficiency.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "engine/catalogo.h"
#include "selection/pastas.h"

namespace selecao {
namespace {

constexpr double kVazao = 10000.0;     // m³/h
constexpr double kPressao = 50.0;      // mmCA, static
constexpr double kDensidade = 1.2041;  // kg/m³, 20 °C at sea level
constexpr double kPadrao = 1.20521;

double Polinomio(const TVentilador& v, int coluna, double x) {
  double soma = 0;
  for (int i = 0; i < 7; ++i) soma += v.Coef[i][coluna] * std::pow(x, 6 - i);
  return soma;
}

struct Ponto {
  int Diametro;
  double Rotacao, Rendimento, Potencia, Lw, VelDescarga;
};

// The operating point of every offered size of the loaded general-family model.
std::vector<Ponto> Pontos(const TCatalogo& cat) {
  const TVentilador& v = cat.Ventilador;
  std::vector<Ponto> r;
  for (int k = 0; k < kNumSlotsDiametro; ++k) {
    if (!v.DiamDisponivel[k] || cat.Diametros[k].Indisponivel) continue;
    const double d = cat.Diametros[k].Diametro, dm = d / 1000.0;
    const double vel = kVazao / 3600.0 / v.Diam[k].AreaDescarga;
    if (vel > v.VelDescargaMax) continue;
    const double pTot = kPressao + vel * vel * kDensidade / 19.62;
    const double pStd = kPadrao * kPressao / kDensidade + 0.06143 * vel * vel;
    const double x = std::log(1e9 * std::pow(dm, 4) * pStd / (kVazao * kVazao));
    if (!(XMin(v) < x && x < XMax(v))) continue;
    const double phi = Polinomio(v, 0, x);
    const double n = kVazao / std::pow(dm, 3) / phi / v.Diam[k].FatorRotacao;
    if (n > v.Diam[k].RotMax) continue;
    const double corr =
        (100 - (100 - v.RendRef) * (0.5 / std::pow(d / v.DiamRef, 0.2) + v.Diam[k].AjusteRend)) -
        v.RendRef;
    const double rend = Polinomio(v, 1, phi) + corr;
    int e = 0;
    while (e < kNumRuidoDiametro - 1 && v.Ruido[e].DiamMax < d) ++e;
    const double lw = 70 * std::log10(d / v.DiamRef) + 50 * std::log10(n / v.RotRef) +
                      Polinomio(v, 2, phi) + v.Ruido[e].CorrLw;
    r.push_back({static_cast<int>(d), n, rend, pTot * kVazao / 75 / 3600 / (rend / 100), lw, vel});
  }
  return r;
}

TEST(CatalogoRealismo, CentrifugoPasParaTrasParaDezMilMetrosCubicosA50mmCA) {
  TCatalogo cat;
  CarregarCatalogo(cat, TPastas{ComSeparador(SELECAO_PASTA_PROGRAMA)}.Dados());
  int tipicos = 0;
  for (int i = 1; i <= cat.NumModelos; ++i) {
    const std::string nome = cat.Modelos[static_cast<std::size_t>(i - 1)].Nome.Valor();
    if (nome != "RLS" && nome != "AFS" && nome != "RLD" && nome != "AFE") continue;
    CarregarVentilador(cat, i);
    for (const Ponto& p : Pontos(cat)) {
      std::printf("%-4s %5d mm %6.0f rpm %5.1f %% %5.2f CV %5.1f dB %5.1f m/s\n", nome.c_str(),
                  p.Diametro, p.Rotacao, p.Rendimento, p.Potencia, p.Lw, p.VelDescarga);
      if (p.Diametro < 450 || p.Diametro > 630 || nome == "RLD") continue;
      // The sizes in the usual range are the sensible answers.
      EXPECT_GT(p.Rotacao, 950) << nome << " " << p.Diametro;
      EXPECT_LT(p.Rotacao, 2000) << nome << " " << p.Diametro;
      EXPECT_GT(p.Rendimento, 70) << nome << " " << p.Diametro;
      EXPECT_LT(p.Rendimento, 88) << nome << " " << p.Diametro;
      EXPECT_GT(p.Potencia, 2.3) << nome << " " << p.Diametro;
      EXPECT_LT(p.Potencia, 5.0) << nome << " " << p.Diametro;
      EXPECT_GT(p.Lw, 80) << nome << " " << p.Diametro;
      EXPECT_LT(p.Lw, 95) << nome << " " << p.Diametro;
      ++tipicos;
    }
  }
  EXPECT_GE(tipicos, 5);
}

}  // namespace
}  // namespace selecao
