#include "engine/indice_energia.h"

#include <array>
#include <cmath>
#include <span>

#include "engine/desempenho.h"
#include "engine/formatacao.h"
#include "engine/motor.h"

namespace selecao {

namespace {

constexpr double kPaPorMmCA = 9.80665;      // 1 kgf/m²
constexpr double kKWPorCV = 0.73549875;     // 75 kgf·m/s
constexpr double kKWReferenciaMaior = 185;  // reference motor efficiency is flat from here

// One row of an IEC 60034-30-1 IE3 table: rated output and nominal efficiency (%)
// for 2, 4, 6 and 8 poles.
struct LinhaIE3 {
  double KW;
  std::array<double, 4> Rend;
};

// IEC 60034-30-1:2014, IE3 (premium efficiency), 50 Hz.
constexpr LinhaIE3 kIE3_50Hz[] = {
    {0.12, {60.8, 64.8, 57.7, 50.7}}, {0.18, {65.9, 69.9, 63.9, 58.7}},
    {0.20, {67.2, 71.1, 65.4, 60.6}}, {0.25, {69.7, 73.5, 68.6, 64.1}},
    {0.37, {73.8, 77.3, 73.5, 69.3}}, {0.40, {74.6, 78.0, 74.4, 70.1}},
    {0.55, {77.8, 80.8, 77.2, 73.0}}, {0.75, {80.7, 82.5, 78.9, 75.0}},
    {1.1, {82.7, 84.1, 81.0, 77.7}},  {1.5, {84.2, 85.3, 82.5, 79.7}},
    {2.2, {85.9, 86.7, 84.3, 81.9}},  {3, {87.1, 87.7, 85.6, 83.5}},
    {4, {88.1, 88.6, 86.8, 84.8}},    {5.5, {89.2, 89.6, 88.0, 86.2}},
    {7.5, {90.1, 90.4, 89.1, 87.3}},  {11, {91.2, 91.4, 90.3, 88.6}},
    {15, {91.9, 92.1, 91.2, 89.6}},   {18.5, {92.4, 92.6, 91.7, 90.1}},
    {22, {92.7, 93.0, 92.2, 90.6}},   {30, {93.3, 93.6, 92.9, 91.3}},
    {37, {93.7, 93.9, 93.3, 91.8}},   {45, {94.0, 94.2, 93.7, 92.2}},
    {55, {94.3, 94.6, 94.1, 92.5}},   {75, {94.7, 95.0, 94.6, 93.1}},
    {90, {95.0, 95.2, 94.9, 93.4}},   {110, {95.2, 95.4, 95.1, 93.7}},
    {132, {95.4, 95.6, 95.4, 94.0}},  {160, {95.6, 95.8, 95.6, 94.3}},
    {200, {95.8, 96.0, 95.8, 94.6}},
};

// IEC 60034-30-1:2014, IE3, 60 Hz (the NEMA Premium values).
constexpr LinhaIE3 kIE3_60Hz[] = {
    {0.12, {62.0, 66.0, 64.0, 59.5}}, {0.18, {65.6, 69.5, 67.5, 64.0}},
    {0.25, {69.5, 73.4, 71.4, 68.0}}, {0.37, {73.4, 78.2, 75.3, 72.0}},
    {0.55, {76.8, 81.1, 81.7, 74.0}}, {0.75, {77.0, 85.5, 82.5, 75.5}},
    {1.1, {84.0, 86.5, 87.5, 78.5}},  {1.5, {85.5, 86.5, 88.5, 84.0}},
    {2.2, {86.5, 89.5, 89.5, 85.5}},  {3.7, {88.5, 89.5, 89.5, 86.5}},
    {5.5, {89.5, 91.7, 91.0, 86.5}},  {7.5, {90.2, 91.7, 91.0, 89.5}},
    {11, {91.0, 92.4, 91.7, 89.5}},   {15, {91.0, 93.0, 91.7, 90.2}},
    {18.5, {91.7, 93.6, 93.0, 90.2}}, {22, {91.7, 93.6, 93.0, 91.7}},
    {30, {92.4, 94.1, 94.1, 91.7}},   {37, {93.0, 94.5, 94.1, 92.4}},
    {45, {93.6, 95.0, 94.5, 92.4}},   {55, {93.6, 95.4, 94.5, 93.6}},
    {75, {94.1, 95.4, 95.0, 93.6}},   {90, {95.0, 95.4, 95.0, 94.1}},
    {110, {95.0, 95.8, 95.8, 94.1}},  {150, {95.4, 96.2, 95.8, 94.5}},
    {185, {95.8, 96.2, 95.8, 95.0}},
};

// A motor sold by its CV rating is rated in kW a little above the exact conversion
// (1 cv is the 0.75 kW motor, 5 cv the 3.7 kW one): the listed rating is the largest
// one up to 3 % above the motor's power.
constexpr double kToleranciaPotencia = 1.03;

// Share of the rated losses that does not depend on the load (iron, friction and
// windage); the rest, the winding losses, grows with the square of the load. With a
// third the efficiency peaks near 70 % load, as it does on induction motors.
constexpr double kParcelaPerdasFixas = 1.0 / 3.0;

// Reference motor efficiency of AMCA 208: a quartic in log10 of the reference
// transmission output (kW), flat at 0.962 from 185 kW up.
double RendimentoMotorReferencia(double potenciaKW) {
  if (potenciaKW >= kKWReferenciaMaior) return 0.962;
  const double x = std::log10(potenciaKW);
  constexpr double A = -0.003812, B = 0.025834, C = -0.072577, D = 0.125559, E = 0.850274;
  return (((A * x + B) * x + C) * x + D) * x + E;
}

// The V-belt efficiency curve of AMCA 208 and 207.
double RendimentoCorreia(double potenciaKW) {
  return 0.96 * std::pow(potenciaKW / (potenciaKW + 1.64), 0.05);
}

int ColunaPolos(int polos) {
  if (polos <= 2) return 0;
  if (polos >= 8) return 3;
  return polos / 2 - 1;
}

}  // namespace

double RendimentoTransmissao(Transmissao t, double potenciaEixoKW) {
  return t == Transmissao::Direta ? 1.0 : RendimentoCorreia(potenciaEixoKW);
}

double RendimentoNominalIE3(double potenciaKW, int polos, int frequenciaHz) {
  const std::span<const LinhaIE3> tabela = frequenciaHz == 50
                                               ? std::span<const LinhaIE3>(kIE3_50Hz)
                                               : std::span<const LinhaIE3>(kIE3_60Hz);
  const LinhaIE3* linha = &tabela.front();
  for (const LinhaIE3& l : tabela)
    if (l.KW <= potenciaKW * kToleranciaPotencia) linha = &l;
  return linha->Rend[ColunaPolos(polos)] / 100;
}

double RendimentoEmCarga(double nominal, double carga) {
  if (carga <= 0) return 0;
  const double perdasNominais = 1 / nominal - 1;  // per unit of rated output
  const double perdas =
      perdasNominais * (kParcelaPerdasFixas + (1 - kParcelaPerdasFixas) * carga * carga);
  return carga / (carga + perdas);
}

double RendimentoMotor(double potenciaKW, int polos, int frequenciaHz, double saidaKW) {
  if (potenciaKW <= 0) return 0;
  return RendimentoEmCarga(RendimentoNominalIE3(potenciaKW, polos, frequenciaHz),
                           saidaKW / potenciaKW);
}

double PotenciaReferencia(double vazaoM3s, double pressaoPa, double densidade) {
  const double eixo = (vazaoM3s + 0.118) * (pressaoPa + 100 * densidade / 1.2) / (1000 * 0.66);
  const double transmissao = eixo / RendimentoCorreia(eixo);
  return transmissao / RendimentoMotorReferencia(transmissao);
}

ResultadoFei CalcularFei(const DadosFei& d) {
  ResultadoFei r;
  r.PotenciaReferencia = PotenciaReferencia(d.VazaoM3s, d.PressaoPa, d.Densidade);
  if (d.PotenciaEixoKW <= 0) return r;
  r.RendTransmissao = RendimentoTransmissao(d.Acionamento, d.PotenciaEixoKW);
  const double saidaMotor = d.PotenciaEixoKW / r.RendTransmissao;
  r.RendMotor = RendimentoMotor(d.MotorKW, d.Polos, d.FrequenciaHz, saidaMotor);
  if (r.RendMotor <= 0) return r;
  r.PotenciaAtual = saidaMotor / r.RendMotor;
  r.Fei = r.PotenciaReferencia / r.PotenciaAtual;
  return r;
}

EnergiaCandidato EnergiaDoCandidato(const TItem& cand) {
  EnergiaCandidato e;
  const TPonto& p = PontoEmVigor(cand);
  const double q = p.Vazao / 3600;
  const double estatica = p.PEst * kPaPorMmCA;
  const double total = p.PTotOp * kPaPorMmCA;
  const double eixo = p.PotOp * kKWPorCV;
  if (eixo <= 0) return e;
  e.RendEstatico = 100 * q * estatica / 1000 / eixo;
  e.RendTotal = 100 * q * total / 1000 / eixo;
  // Fans rated on static pressure have no outlet duct in their ratings: their FEI
  // is on static pressure, every other fan's on total pressure.
  const bool porEstatica = ClassificadoPorPressaoEstatica(cand.Modelo.Valor());
  e.Calculo =
      CalcularFei({.VazaoM3s = q,
                   .PressaoPa = porEstatica ? estatica : total,
                   .Densidade = p.DensOp,
                   .PotenciaEixoKW = eixo,
                   .Acionamento = cand.UsaRotacaoMotor ? Transmissao::Direta : Transmissao::Correia,
                   .MotorKW = p.MotorCV * kKWPorCV,
                   .Polos = p.Polos,
                   .FrequenciaHz = p.FreqIdx == 1 ? 50 : 60});
  e.Fei = e.Calculo.Fei;
  return e;
}

std::string TextoFei(const TItem& cand) { return Fixo(EnergiaDoCandidato(cand).Fei, 2); }

}  // namespace selecao
