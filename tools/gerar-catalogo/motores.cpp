#include "motores.h"

#include <cmath>
#include <cstdlib>
#include <string>

namespace selecao::gerador {

namespace {

struct LinhaMotor {
  float CV;
  const char* Carcaca[4];  // 2, 4, 6, 8 poles; "" = not built with these poles
};

// Standard powers in CV and IEC/NBR frames by pole count.
constexpr LinhaMotor kLinhas[kNumPotenciasMotor] = {
    {0.16f, {"63", "63", "71", "71"}},
    {0.25f, {"63", "63", "71", "71"}},
    {0.33f, {"63", "63", "80", "80"}},
    {0.5f, {"63", "71", "80", "80"}},
    {0.75f, {"71", "71", "80", "90S"}},
    {1.0f, {"71", "80", "90S", "90L"}},
    {1.5f, {"80", "80", "90S", "100L"}},
    {2.0f, {"80", "90S", "100L", "100L"}},
    {3.0f, {"90S", "90L", "100L", "112M"}},
    {4.0f, {"90L", "100L", "112M", "132S"}},
    {5.0f, {"100L", "100L", "132S", "132M"}},
    {6.0f, {"112M", "112M", "132S", "132M"}},
    {7.5f, {"112M", "112M", "132M", "160M"}},
    {10.0f, {"132S", "132S", "132M", "160M"}},
    {12.5f, {"132M", "132M", "160M", "160L"}},
    {15.0f, {"132M", "132M", "160M", "160L"}},
    {20.0f, {"160M", "160M", "160L", "180M"}},
    {25.0f, {"160M", "160L", "180L", "180L"}},
    {30.0f, {"160L", "180M", "200L", "200L"}},
    {40.0f, {"200L", "200L", "200L", "225S/M"}},
    {50.0f, {"200L", "200L", "225S/M", "250S/M"}},
    {60.0f, {"225S/M", "225S/M", "250S/M", "250S/M"}},
    {75.0f, {"225S/M", "225S/M", "250S/M", "280S/M"}},
    {100.0f, {"250S/M", "250S/M", "280S/M", "280S/M"}},
    {125.0f, {"280S/M", "280S/M", "315S/M", "315S/M"}},
    {150.0f, {"280S/M", "280S/M", "315S/M", "315S/M"}},
    {175.0f, {"315S/M", "315S/M", "315S/M", "355M/L"}},
    {200.0f, {"315S/M", "315S/M", "315S/M", "355M/L"}},
    {220.0f, {"315S/M", "315S/M", "355M/L", "355M/L"}},
    {250.0f, {"315S/M", "315S/M", "355M/L", "355M/L"}},
    {270.0f, {"315S/M", "315S/M", "355M/L", "355M/L"}},
    {300.0f, {"355M/L", "355M/L", "355M/L", "355M/L"}},
    {330.0f, {"355M/L", "355M/L", "355M/L", "355M/L"}},
    {350.0f, {"355M/L", "355M/L", "355M/L", "355M/L"}},
    {370.0f, {"355M/L", "355M/L", "355M/L", ""}},
    {400.0f, {"355M/L", "355M/L", "355M/L", ""}},
    {430.0f, {"355M/L", "355M/L", "355M/L", ""}},
    {450.0f, {"355M/L", "355M/L", "", ""}},
    {475.0f, {"355M/L", "355M/L", "", ""}},
    {500.0f, {"355M/L", "355M/L", "", ""}},
};

constexpr int kSincrona[2][4] = {{3000, 1500, 1000, 750}, {3600, 1800, 1200, 900}};
// Sound power of the 2-pole motor rises with the shaft height; slower motors are quieter.
constexpr int kDesvioRuidoPolos[4] = {0, -7, -10, -12};

// Rated speed: the slip falls from about 7 % at 0.16 CV to under 0.5 % at 500 CV,
// rounded to 5 rpm as the makers' data sheets give it.
int RotacaoNominal(int sincrona, float cv) {
  const double escorregamento = 0.1 / (1.0 + std::sqrt(static_cast<double>(cv)));
  return 5 * static_cast<int>(std::lround(sincrona * (1.0 - escorregamento) / 5.0));
}

int RuidoMotor(const char* carcaca, int p) {
  const int altura = std::atoi(carcaca);
  return static_cast<int>(std::lround(-17.0 + 44.0 * std::log10(altura))) + kDesvioRuidoPolos[p];
}

TTabelaMotores Tabela(int frequencia) {
  TTabelaMotores t{};
  for (int j = 0; j < kNumPotenciasMotor; ++j) {
    const LinhaMotor& linha = kLinhas[j];
    // Size j serves required powers from the previous size's rating up.
    t.Potencia[j].Limiar = j == 0 ? 0.0f : kLinhas[j - 1].CV;
    t.Potencia[j].CV = linha.CV;
    for (int p = 0; p < 4; ++p) {
      TMotorPolos& m = t.Motor[j][p];
      if (*linha.Carcaca[p] == '\0') continue;
      m.CarcacaMotor.Definir(linha.Carcaca[p]);
      m.Rotacao = RotacaoNominal(kSincrona[frequencia][p], linha.CV);
      m.Ruido = RuidoMotor(linha.Carcaca[p], p);
      // Product code of the motor in the maker's purchasing list.
      m.DadoMotor = 100000 + 1000 * (frequencia + 1) + 10 * (j + 1) + 2 * (p + 1);
      m.SufixoMotor.Definir(linha.CV < 1.0f ? "IR2" : "IR3");
    }
  }
  return t;
}

}  // namespace

std::array<TTabelaMotores, 2> GerarMotores() { return {Tabela(0), Tabela(1)}; }

}  // namespace selecao::gerador
