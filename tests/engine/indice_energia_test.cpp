// Fan Energy Index worked out by hand, its motor and drive efficiencies, and the
// energy figures of catalogue candidates.

#include "engine/indice_energia.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "apoio_catalogo_gerado.h"
#include "engine/busca_catalogo.h"
#include "engine/catalogo.h"
#include "engine/motor.h"

namespace selecao {
namespace {

struct ExemploFei {
  const char* Nome;
  DadosFei Dados;
  double Referencia;  // FEP_ref, kW
  double RendTransmissao;
  double RendMotor;
  double Atual;  // FEP_act, kW
  double Fei;
};

// Duty 1, belt drive: Q = 5 m³/s, Pt = 1000 Pa, ρ = 1.2, shaft 7.0 kW, 11 kW 4-pole
// motor on 60 Hz (IE3: 92.4 %).
//   Reference: H_i = (5 + 0.118)·(1000 + 100·1.2/1.2) / 660 = 5.118·1100/660 = 8.530 kW
//     η_trans = 0.96·(8.530/10.170)^0.05 = 0.951596; H_t = 8.530/0.951596 = 8.963887
//     x = log10(8.963887) = 0.952496; η_mtr = A x⁴ + B x³ + C x² + D x + E = 0.923210
//     FEP_ref = 8.963887/0.923210 = 9.709479 kW
//   Actual: η_belt = 0.96·(7/8.64)^0.05 = 0.949949; motor output 7/0.949949 = 7.368814
//     load 7.368814/11 = 0.669892; rated losses 1/0.924 − 1 = 0.082251 per unit,
//     at this load 0.082251·(1/3 + 2/3·0.669892²) = 0.052024;
//     η_mtr = 0.669892/(0.669892 + 0.052024) = 0.927936
//     FEP_act = 7.368814/0.927936 = 7.941079 kW; FEI = 9.709479/7.941079 = 1.2227
// Duty 2, direct drive, reference above 185 kW: Q = 100 m³/s, Pt = 2500 Pa, ρ = 1.15,
// shaft 300 kW, 315 kW 4-pole motor on 50 Hz (IE3, 200 kW and up: 96.0 %).
//   Reference: H_i = 100.118·(2500 + 100·1.15/1.2)/660 = 393.772184 kW
//     η_trans = 0.96·(393.772184/395.412184)^0.05 = 0.959801; H_t = 410.264607 kW
//     H_t ≥ 185 kW: η_mtr = 0.962; FEP_ref = 410.264607/0.962 = 426.470485 kW
//   Actual: η_trans = 1; load 300/315 = 0.952381; losses (1/0.96 − 1)·(1/3 + 2/3·0.907029)
//     = 0.039084; η_mtr = 0.952381/0.991465 = 0.960579
//     FEP_act = 300/0.960579 = 312.311508 kW; FEI = 426.470485/312.311508 = 1.3655
const ExemploFei kExemplos[] = {
    {"correia",
     {.VazaoM3s = 5,
      .PressaoPa = 1000,
      .Densidade = 1.2,
      .PotenciaEixoKW = 7.0,
      .Acionamento = Transmissao::Correia,
      .MotorKW = 11,
      .Polos = 4,
      .FrequenciaHz = 60},
     9.709479,
     0.949949,
     0.927936,
     7.941079,
     1.222690},
    {"direto acima de 185 kW",
     {.VazaoM3s = 100,
      .PressaoPa = 2500,
      .Densidade = 1.15,
      .PotenciaEixoKW = 300,
      .Acionamento = Transmissao::Direta,
      .MotorKW = 315,
      .Polos = 4,
      .FrequenciaHz = 50},
     426.470485,
     1.0,
     0.960579,
     312.311508,
     1.365529},
};

TEST(IndiceEnergia, ExemplosCalculadosAMao) {
  for (const ExemploFei& e : kExemplos) {
    SCOPED_TRACE(e.Nome);
    const ResultadoFei r = CalcularFei(e.Dados);
    EXPECT_NEAR(r.PotenciaReferencia, e.Referencia, 1e-5 * e.Referencia);
    EXPECT_NEAR(r.RendTransmissao, e.RendTransmissao, 1e-6);
    EXPECT_NEAR(r.RendMotor, e.RendMotor, 1e-6);
    EXPECT_NEAR(r.PotenciaAtual, e.Atual, 1e-5 * e.Atual);
    EXPECT_NEAR(r.Fei, e.Fei, 1e-5);
  }
}

TEST(IndiceEnergia, SobeQuandoSoORendimentoSobe) {
  // The same duty and motor; a better fan needs less shaft power.
  for (const ExemploFei& e : kExemplos) {
    SCOPED_TRACE(e.Nome);
    const double ar = e.Dados.VazaoM3s * e.Dados.PressaoPa / 1000;  // air power, kW
    double anterior = 0;
    for (double rendimento = 0.40; rendimento <= 0.90; rendimento += 0.05) {
      DadosFei d = e.Dados;
      d.PotenciaEixoKW = ar / rendimento;
      d.MotorKW = e.Dados.MotorKW * 1.5;  // big enough for the worst fan
      const double fei = CalcularFei(d).Fei;
      EXPECT_GT(fei, anterior) << "rendimento " << rendimento;
      anterior = fei;
    }
  }
}

TEST(IndiceEnergia, RendimentosDoMotorEDaTransmissao) {
  // IE3 table lookups: a CV rating lands on its kW rating, 60 Hz and 50 Hz apart,
  // below the table the first row, above it the last.
  struct Caso {
    double KW;
    int Polos;
    int Hz;
    double Nominal;
  };
  const Caso casos[] = {
      {0.7355, 4, 60, 0.855},  // 1 cv is the 0.75 kW motor
      {3.677, 2, 60, 0.885},   // 5 cv, 3.7 kW
      {3.677, 2, 50, 0.871},   // no 3.7 kW at 50 Hz: the 3 kW row
      {11, 6, 50, 0.903},     {11, 8, 60, 0.895}, {0.05, 4, 50, 0.648}, {2000, 2, 60, 0.958},
  };
  for (const Caso& c : casos)
    EXPECT_DOUBLE_EQ(RendimentoNominalIE3(c.KW, c.Polos, c.Hz), c.Nominal)
        << c.KW << " kW " << c.Polos << "p " << c.Hz << " Hz";

  // Part load: the rated efficiency at full load, a peak below it, a fall at light load.
  EXPECT_NEAR(RendimentoEmCarga(0.9, 1.0), 0.9, 1e-12);
  EXPECT_GT(RendimentoEmCarga(0.9, 0.7), 0.9);
  EXPECT_LT(RendimentoEmCarga(0.9, 0.2), 0.9);
  EXPECT_LT(RendimentoEmCarga(0.9, 1.3), 0.9);

  // The belt loses more on small drives; a direct drive loses nothing.
  EXPECT_NEAR(RendimentoTransmissao(Transmissao::Correia, 1.64), 0.96 * std::pow(0.5, 0.05), 1e-12);
  EXPECT_LT(RendimentoTransmissao(Transmissao::Correia, 1),
            RendimentoTransmissao(Transmissao::Correia, 100));
  EXPECT_EQ(RendimentoTransmissao(Transmissao::Direta, 1), 1.0);
}

// The candidates of the generated catalogue for one duty.
struct EnergiaCatalogo : teste::CatalogoGeradoComPonto {};

TEST_F(EnergiaCatalogo, RendimentosEFeiDosCandidatos) {
  for (int i = 0; i < 10; ++i) ui.RespostasEscolha.push_back(1);
  ResultadoCatalogo r;
  ASSERT_GT(BuscarCatalogo(x, item, r), 20);
  for (const TItem& c : r.Candidatos) {
    const TPonto& p = PontoEmVigor(c);
    SCOPED_TRACE(c.Modelo.Valor() + " " + std::to_string(p.Diametro));
    const EnergiaCandidato e = EnergiaDoCandidato(c);
    // The catalogue's efficiency is on the pressure the model is rated on.
    const double rated =
        c.Modelo.Valor() == "PAF" || c.Modelo.Valor() == "PLL" ? e.RendEstatico : e.RendTotal;
    EXPECT_NEAR(rated, p.Rendimento, 0.01 * p.Rendimento);
    EXPECT_LE(e.RendEstatico, e.RendTotal + 1e-9);
    EXPECT_GT(e.Fei, 0.2);
    EXPECT_LT(e.Fei, 2.0);
    // FEI is the ratio of the reference's electrical power to the candidate's.
    EXPECT_NEAR(e.Fei * e.Calculo.PotenciaAtual, e.Calculo.PotenciaReferencia, 1e-9);
    EXPECT_NEAR(e.Calculo.PotenciaAtual * e.Calculo.RendTransmissao * e.Calculo.RendMotor,
                p.PotOp * 0.73549875, 1e-9);
  }
}

}  // namespace
}  // namespace selecao
