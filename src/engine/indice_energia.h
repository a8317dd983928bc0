#pragma once
// Fan Energy Index of ANSI/AMCA 208 (SI form): the electrical input power of a
// reference fan for the same duty divided by that of the fan with its proposed motor
// and drive. Also the drive and motor efficiencies the electrical power is made of
// (electrical input = shaft power / (η_transmission · η_motor)), and the static and
// total efficiencies of a candidate.

#include <string>

#include "registros/item.h"

namespace selecao {

enum class Transmissao { Correia, Direta };

// Efficiency of the drive for a shaft power in kW: the V-belt curve
// 0.96·(H / (H + 1.64))^0.05, or 1 for a fan on the motor shaft.
double RendimentoTransmissao(Transmissao t, double potenciaEixoKW);

// IE3 nominal efficiency (IEC 60034-30-1), fraction, of a motor of `potenciaKW`
// (rated), 2/4/6/8 poles, 50 or 60 Hz.
double RendimentoNominalIE3(double potenciaKW, int polos, int frequenciaHz);
// Efficiency at `carga` = output / rated output of a motor whose rated efficiency
// is `nominal`.
double RendimentoEmCarga(double nominal, double carga);
// Efficiency of an IE3 motor of `potenciaKW` delivering `saidaKW`.
double RendimentoMotor(double potenciaKW, int polos, int frequenciaHz, double saidaKW);

// Electrical input power of the reference fan, kW: flow in m³/s, pressure in Pa,
// density in kg/m³.
double PotenciaReferencia(double vazaoM3s, double pressaoPa, double densidade);

// A fan at its duty with the motor and drive proposed.
struct DadosFei {
  double VazaoM3s = 0;
  double PressaoPa = 0;  // total, or static for fans rated on static pressure
  double Densidade = 1.2;
  double PotenciaEixoKW = 0;
  Transmissao Acionamento = Transmissao::Correia;
  double MotorKW = 0;  // rated output of the proposed motor
  int Polos = 4;
  int FrequenciaHz = 60;
};
struct ResultadoFei {
  double PotenciaReferencia = 0;  // FEP_ref, kW
  double PotenciaAtual = 0;       // FEP_act, kW
  double RendTransmissao = 0;
  double RendMotor = 0;
  double Fei = 0;
};
ResultadoFei CalcularFei(const DadosFei& d);

// What the ranking, the grid and the documents show of a candidate's energy.
struct EnergiaCandidato {
  double Fei = 0;
  double RendEstatico = 0;  // %, static pressure × flow / shaft power
  double RendTotal = 0;     // %, total pressure × flow / shaft power
  ResultadoFei Calculo;
};
// The candidate at its point in force: direct drive when it runs on the motor shaft.
EnergiaCandidato EnergiaDoCandidato(const TItem& cand);

// Label of the index on the chart page and the datasheet.
inline constexpr const char* kRotuloFei = "FEI (AMCA 208)";
// The candidate's index as the grid, the chart page and the documents show it.
std::string TextoFei(const TItem& cand);

}  // namespace selecao
