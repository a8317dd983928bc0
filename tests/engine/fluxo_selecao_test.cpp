// The selection stage's workflow on the generated catalogue: what a candidate
// column shows, the new-speed checks, the copy of the grid and the steps that make a
// candidate ready to be accepted.

#include "engine/fluxo_selecao.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <memory>
#include <string>

#include "engine/ar.h"
#include "engine/busca.h"
#include "engine/catalogo.h"
#include "engine/desempenho.h"
#include "engine/formatacao.h"
#include "engine/indice_energia.h"
#include "engine/motor.h"
#include "engine/textos.h"
#include "support/interacao_roteirizada.h"

namespace selecao {
namespace {

// Formats one number with a printf pattern, the same way the grid cells are expected to print.
// Output longer than 63 characters would be cut.
std::string F(const char* formato, double v) {
  char b[64];
  std::snprintf(b, sizeof b, formato, v);
  return b;
}

// Returns the 1-based model number whose name matches, or 0 when none does. Buscar flags 0 with a
// failed expectation before searching.
int NumeroModelo(const TCatalogo& cat, const std::string& nome) {
  for (int i = 1; i <= kNumRegistrosModelos; ++i)
    if (cat.Modelos[i - 1].Nome.Valor() == nome) return i;
  return 0;
}

class FluxoSelecaoTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Each test loads the real catalogue from the program's data folder, so the results follow
    // whatever that data holds.
    cat_ = std::make_unique<TCatalogo>();
    CarregarCatalogo(*cat_, std::string(SELECAO_PASTA_PROGRAMA) + "/dados/");
    // The engine keeps references to cat_ and ui_, so both must already exist here. The member
    // order below destroys motor_ before them.
    motor_ = std::make_unique<MotorSelecao>(*cat_, ui_);
  }

  // Searches model `nome` for 10 000 m³/h at 50 mmCA (or the duty given), 20 °C at
  // sea level.
  bool Buscar(const std::string& nome, double vazao = 10000, double pressao = 50) {
    TItem item{};
    item.Estado = 2;
    item.Quantidade = 1;
    item.Vazao = vazao;
    item.PressaoEstatica = pressao;
    item.Temperatura = 20;
    item.DensidadeAuto = true;
    // Density from sea level and 20 °C with automatic density on. Any message from that call goes
    // to the scripted ui_.
    item.Densidade = DensidadeAr(0, 20, true, ui_);
    const int n = NumeroModelo(*cat_, nome);
    EXPECT_GT(n, 0) << nome;
    return BuscarModelo(X(), item, n, nome);
  }
  ContextoSelecao& X() { return motor_->Contexto(); }
  // Counts the valid columns from 1 up to the first invalid one, which assumes valid candidates
  // are stored without gaps.
  int Validos() {
    int n = 0;
    while (X().C().Valido(n + 1)) ++n;
    return n;
  }

  teste::InteracaoRoteirizada ui_;
  std::unique_ptr<TCatalogo> cat_;
  std::unique_ptr<MotorSelecao> motor_;
};

TEST_F(FluxoSelecaoTest, ColunaMostraOPontoDoCandidato) {
  ASSERT_TRUE(Buscar("RLS"));
  ASSERT_GT(Validos(), 1);
  const TItem& c = X().C().Ler(1);
  // Row order in the column: diameter/class, flow, outlet velocity, speed, efficiency, operating
  // power, power at 20 °C, motor CV/poles, then sound level at distance.
  const ColunaCandidato col = PreencherColunaCandidato(c, {.VariasColunas = true});
  EXPECT_EQ(col.Celulas[0], F("%.0f", c.Ponto1.Diametro) + "/" + NomeClasse(c.Ponto1.Classe));
  EXPECT_EQ(col.Celulas[1], F("%.0f", c.Ponto1.Vazao));
  EXPECT_EQ(col.Celulas[2], F("%.1f", c.Ponto1.VelDescarga));
  EXPECT_EQ(col.Celulas[3], F("%.0f", c.Ponto1.Rotacao));
  EXPECT_EQ(col.Celulas[4], F("%.1f", c.Ponto1.Rendimento));
  // Both power rows use two decimals below 0.1 CV and one decimal otherwise, with the choice made
  // by the operating power.
  const char* pot = c.Ponto1.PotOp < 0.1 ? "%.2f" : "%.1f";
  EXPECT_EQ(col.Celulas[5], F(pot, c.Ponto1.PotOp));
  EXPECT_EQ(col.Celulas[6], F(pot, c.Ponto1.Pot20));
  EXPECT_EQ(col.Celulas[7], TextoNumero(static_cast<float>(c.Ponto1.MotorCV)) + "/" +
                                std::to_string(c.Ponto1.Polos));
  EXPECT_EQ(col.Celulas[8], F("%.0f", c.Ponto1.Ruido.LpDistancia));
  EXPECT_EQ(col.MotorVermelho, c.Ponto1.MotorIdx == 0);
}

TEST_F(FluxoSelecaoTest, NovaRotacaoEmDuasLinhasSoComVariasColunas) {
  ASSERT_TRUE(Buscar("RLS"));
  ASSERT_GT(Validos(), 1);
  const double n1 = X().C().Ler(1).Ponto1.Rotacao;
  // A new speed 10 % lower, rounded to a whole rpm, so Ponto2 differs from Ponto1.
  const auto n2 = static_cast<std::int32_t>(std::lround(n1 * 0.9));
  NovaRotacao(X(), 1, n2);
  const TItem& c = X().C().Ler(1);
  ASSERT_TRUE(c.UsaNovaRotacao);
  // With several columns and a new speed, each changed cell holds the searched value, a CRLF, then
  // the new value marked with an asterisk.
  const ColunaCandidato duas = PreencherColunaCandidato(c, {.VariasColunas = true});
  EXPECT_EQ(duas.Celulas[3],
            F("%.0f", c.Ponto1.Rotacao) + "\r\n" + F("%.0f", c.Ponto2.Rotacao) + "*");
  EXPECT_EQ(duas.Celulas[1], F("%.0f", c.Ponto1.Vazao) + "\r\n" + F("%.0f", c.Ponto2.Vazao) + "*");
  EXPECT_NE(duas.Celulas[7].find("\r\n"), std::string::npos);
  // With a single candidate column the cells keep one value each.
  const ColunaCandidato uma = PreencherColunaCandidato(c, {});
  // Row 0 is skipped. Every other row of a single-column grid must hold one value with no line
  // break, even though the candidate has a new speed.
  for (int r = 1; r < kLinhasGradeSelecao; ++r)
    EXPECT_EQ(uma.Celulas[r].find('\n'), std::string::npos) << "linha " << r;
  EXPECT_EQ(uma.Celulas[3], F("%.0f", c.Ponto1.Rotacao));
}

TEST_F(FluxoSelecaoTest, MotorVermelhoExatamenteComIndiceZero) {
  ASSERT_TRUE(Buscar("RLS"));
  TItem c = X().C().Ler(1);
  c.Ponto1.MotorIdx = 0;
  EXPECT_TRUE(PreencherColunaCandidato(c, {.VariasColunas = true}).MotorVermelho);
  c.Ponto1.MotorIdx = 7;
  EXPECT_FALSE(PreencherColunaCandidato(c, {.VariasColunas = true}).MotorVermelho);
}

// The last row carries the energy index of the point in force, marked when the fan
// needs more power than the reference fan: the same duty at a smaller or larger shaft
// power lands on both sides of 1.00.
TEST_F(FluxoSelecaoTest, LinhaFeiMarcadaAbaixoDaReferencia) {
  // Scaling the operating power by factors from 0.25 to 4 must push the energy index to both sides
  // of 1.00. The two flags prove that both branches ran.
  ASSERT_TRUE(Buscar("RLS"));
  const TItem original = X().C().Ler(1);
  bool viuBaixo = false, viuAlto = false;
  for (double fator : {0.25, 0.5, 1.0, 2.0, 4.0}) {
    TItem c = original;
    c.Ponto1.PotOp *= fator;
    const double fei = EnergiaDoCandidato(c).Fei;
    ASSERT_GT(fei, 0) << fator;
    const ColunaCandidato col = PreencherColunaCandidato(c, {});
    // The FEI row prints the index with two decimals, and FeiBaixo is set exactly when the index
    // is below 1.00.
    EXPECT_EQ(col.Celulas[kLinhaFei], Fixo(fei, 2)) << fator;
    EXPECT_EQ(col.FeiBaixo, fei < 1.0) << fator;
    (fei < 1.0 ? viuBaixo : viuAlto) = true;
  }
  EXPECT_TRUE(viuBaixo);
  EXPECT_TRUE(viuAlto);
  EXPECT_EQ(TituloLinhaSelecao(kLinhaFei, "1 m"), "FEI\r\nAMCA 208");
}

TEST_F(FluxoSelecaoTest, NovaRotacaoRecusaZeroTextoEAcimaDaMaxima) {
  TItem c{};
  c.Ponto1.Rotacao = 1200;
  c.RotMaxC = 1500;
  const std::string maxima = std::string(kInicioRotacaoMaxima) + "1500 RPM";
  ui_.RespostasEntrada = {std::string("abc"), std::string("0"), std::string("1501"),
                          std::string("1500")};
  // Replies in order: "abc" and "0" each draw the whole-number message, 1501 exceeds the 1500 rpm
  // ceiling and draws the maximum message, and 1500 is accepted, so the ceiling itself is allowed.
  EXPECT_EQ(PerguntarNovaRotacao(ui_, c), 1500);
  ASSERT_EQ(ui_.Mensagens().size(), 3u);
  EXPECT_EQ(ui_.Mensagens()[0], kMensagemRotacaoInteira);
  EXPECT_EQ(ui_.Mensagens()[1], kMensagemRotacaoInteira);
  EXPECT_EQ(ui_.Mensagens()[2], maxima);
  // The first question offers the current speed.
  ASSERT_FALSE(ui_.Mostrados.empty());
  EXPECT_EQ(ui_.Mostrados.front().Titulo, kTituloNovaRotacao);

  // A cancelled input box (no text) ends the question with no speed.
  ui_.RespostasEntrada = {std::nullopt};
  EXPECT_FALSE(PerguntarNovaRotacao(ui_, c).has_value());
}

TEST_F(FluxoSelecaoTest, PlanilhaTrocaQuebrasPorEspaco) {
  // Cells are joined by tabs with a trailing tab and CRLF per row. A CRLF inside a cell becomes
  // one space, so each grid row stays one spreadsheet row.
  const std::string t = TextoPlanilha({{"RLS", "400/I"}, {"Vazão\r\nm³/h", "10000\r\n9000*"}});
  EXPECT_EQ(t, "RLS\t400/I\t\r\nVazão m³/h\t10000 9000*\t\r\n");
}

TEST_F(FluxoSelecaoTest, MelhorRendimentoPrimeiroDosIguais) {
  // The result is the 1-based column of the highest efficiency, and the first wins a tie, as 81.5
  // does in column 2. A single column is chosen even at 0, while two zero columns give 0.
  EXPECT_EQ(ColunaMelhorRendimento({0.0}), 1);
  EXPECT_EQ(ColunaMelhorRendimento({70.0, 81.5, 81.5, 60.0}), 2);
  EXPECT_EQ(ColunaMelhorRendimento({0.0, 0.0}), 0);
}

TEST_F(FluxoSelecaoTest, MensagemSemCandidatos) {
  // Each duty value gets its unit and a "\n\r" break. A blank line follows, then the no-diameter
  // message.
  EXPECT_EQ(
      TextoBuscaSemCandidatos({"100", "5", "20.0", "760"}, false),
      std::string("100 m³/h\n\r5 mmCA\n\r20.0 °C\n\r760 mmHG\n\r\n\r") + kMensagemNenhumDiametro);
}

TEST_F(FluxoSelecaoTest, AceitacaoComArranjoDeCorreias) {
  ASSERT_TRUE(Buscar("RLS"));
  const PedidoArranjo pedido = ArranjosDoCandidato(X(), X().C().Ler(1));
  ASSERT_TRUE(pedido.Mostrar);
  int perguntas = 0;
  // The callback stands in for the arrangement dialog. It must be asked exactly once, and its
  // reply sets arrangement 1, no motor-speed drive and frequency index 2.
  const bool ok = PrepararAceitacao(X(), 1, [&](const PedidoArranjo& p) {
    ++perguntas;
    EXPECT_TRUE(p.Disponivel[0]);
    return std::optional<RespostaArranjo>(RespostaArranjo{1, false, 2, -1});
  });
  ASSERT_TRUE(ok);
  EXPECT_EQ(perguntas, 1);
  const TItem& c = X().C().Ler(1);
  EXPECT_EQ(c.Arranjo, 1);
  EXPECT_FALSE(c.UsaRotacaoMotor);
  // The dialog's frequency and, on belts, the candidate's own poles.
  EXPECT_EQ(c.Ponto3.FreqIdx, 2);
  EXPECT_GT(c.Ponto1.Polos, 0);
  // On a belt arrangement the accepted point keeps the poles found by the search, which must be
  // positive.
  EXPECT_EQ(c.Ponto3.Polos, c.Ponto1.Polos);
  EXPECT_EQ(c.ModeloNum, NumeroModelo(*cat_, "RLS"));
}

TEST_F(FluxoSelecaoTest, AceitacaoCanceladaNaoMudaOCandidato) {
  ASSERT_TRUE(Buscar("RLS"));
  const TItem antes = X().C().Ler(1);
  EXPECT_FALSE(PrepararAceitacao(
      X(), 1, [](const PedidoArranjo&) { return std::optional<RespostaArranjo>(); }));
  EXPECT_EQ(X().C().Ler(1).Arranjo, antes.Arranjo);
  EXPECT_EQ(X().C().Ler(1).Ponto1.Rotacao, antes.Ponto1.Rotacao);
}

TEST_F(FluxoSelecaoTest, AceitacaoComAcionamentoDiretoGiraNaRotacaoDoMotor) {
  ASSERT_TRUE(Buscar("RLS"));
  // The first candidate that can run on a 4-pole motor at 60 Hz.
  bool algum = false;
  for (int c = 1; X().C().Valido(c) && !algum; ++c) {
    // Candidates whose class ceiling is under 1760 rpm cannot turn at a 4-pole 60 Hz motor's speed
    // and are skipped.
    if (X().C().Ler(c).RotMaxC < 1760) continue;
    const bool ok = PrepararAceitacao(X(), c, [](const PedidoArranjo&) {
      // This reply asks for arrangement 3 on direct drive, at frequency index 2 with 4 poles. If a
      // candidate refuses it, the loop checks that UsaRotacaoMotor stayed off and tries the next
      // one.
      return std::optional<RespostaArranjo>(RespostaArranjo{3, true, 2, 1});
    });
    if (!ok) {
      EXPECT_FALSE(X().C().Ler(c).UsaRotacaoMotor);
      continue;
    }
    algum = true;
    const TItem& i = X().C().Ler(c);
    EXPECT_TRUE(i.UsaRotacaoMotor);
    EXPECT_EQ(i.Arranjo, 3);
    EXPECT_EQ(i.Ponto3.Polos, 4);
    EXPECT_EQ(i.Ponto3.FreqIdx, 2);
    // On direct drive the fan speed of the accepted point is the motor's own speed.
    EXPECT_EQ(i.Ponto3.Rotacao, i.Ponto3.RotacaoMotor);
  }
  EXPECT_TRUE(algum);
}

TEST_F(FluxoSelecaoTest, AceitacaoTornaANovaRotacaoODuto) {
  ASSERT_TRUE(Buscar("RLS"));
  const double n1 = X().C().Ler(1).Ponto1.Rotacao;
  const double pot20c1 = X().C().Ler(1).Pot20C;
  const auto n2 = static_cast<std::int32_t>(std::lround(n1 * 0.95));
  // The new speed is 95 % of the searched one. Acceptance folds Ponto2 into Ponto1, clears the
  // new-speed flag and rescales the power at 20 °C by (0.95)³ ≈ 0.857.
  NovaRotacao(X(), 1, n2);
  const double vazao2 = X().C().Ler(1).Ponto2.Vazao;
  ASSERT_TRUE(PrepararAceitacao(X(), 1, [](const PedidoArranjo&) {
    return std::optional<RespostaArranjo>(RespostaArranjo{5, false, 2, -1});
  }));
  const TItem& c = X().C().Ler(1);
  EXPECT_FALSE(c.UsaNovaRotacao);
  EXPECT_EQ(c.Ponto1.Vazao, vazao2);
  EXPECT_EQ(c.Ponto1.Rotacao, n2);
  // The power at 20 °C follows the speed by the fan laws, as the other powers.
  EXPECT_NEAR(c.Pot20C, pot20c1 * std::pow(n2 / n1, 3), 1e-9 * pot20c1);
  EXPECT_LT(c.Pot20C, pot20c1);
}

TEST_F(FluxoSelecaoTest, DistanciaRecalculaONivelDePressao) {
  ASSERT_TRUE(Buscar("RLS"));
  const double a1 = X().C().Ler(1).Ponto1.Ruido.LpDistancia;
  // The candidates' pressure level is recomputed at the new distance, and at 10 m it must be lower
  // than at the searched distance.
  MudarDistanciaCandidatos(X(), 5);  // 10 m
  const TItem& c = X().C().Ler(1);
  EXPECT_EQ(c.DistanciaLpA, 10.0);
  EXPECT_LT(c.Ponto1.Ruido.LpDistancia, a1);
}

TEST_F(FluxoSelecaoTest, GraficoDoCandidatoTemCurvasDeRotacao) {
  ASSERT_TRUE(Buscar("RLS"));
  auto g = std::make_unique<GraficoCurvas>();
  PrepararGraficoCandidato(X(), *g, 1);
  EXPECT_GT(g->Tabelas.NumRotacoesCurva, 0);
  // The chart gets its own copy of the candidate, with the same searched speed.
  EXPECT_EQ(g->Contexto.ItemAtual.Ponto1.Rotacao, X().C().Ler(1).Ponto1.Rotacao);
}

// Whatever the documents or the catalogue page loaded into the shared catalogue
// since, a candidate's chart is drawn from its own rotor's records.
TEST_F(FluxoSelecaoTest, GraficoDoCandidatoApesarDeOutroVentiladorCarregado) {
  // The scripted choice answers the drive question that the HVB search asks, so it must be queued
  // before Buscar.
  ui_.RespostasEscolha.push_back(1);  // belt drive
  ASSERT_TRUE(Buscar("HVB", 80000, 40));
  auto antes = std::make_unique<GraficoCurvas>();
  PrepararGraficoCandidato(X(), *antes, 1);
  ASSERT_GT(antes->Tabelas.NumRotacoesCurva, 1);
  // Loading another model and another curve page overwrites the shared catalogue. The second chart
  // must still equal the first, which shows it is built from the candidate's own rotor records.
  CarregarVentilador(*cat_, NumeroModelo(*cat_, "RLS"));
  SelecionarCurvasHvm(*cat_, 500);
  auto depois = std::make_unique<GraficoCurvas>();
  PrepararGraficoCandidato(X(), *depois, 1);
  ASSERT_EQ(depois->Tabelas.NumRotacoesCurva, antes->Tabelas.NumRotacoesCurva);
  const auto& a = antes->Tabelas;
  const auto& d = depois->Tabelas;
  EXPECT_TRUE(
      std::equal(std::begin(a.CurvaRotacao), std::end(a.CurvaRotacao), std::begin(d.CurvaRotacao)));
  // The flow table is compared as one flat block of every row and column, including the label row
  // and operation column 0.
  EXPECT_TRUE(std::equal(&a.CurvaVazao[0][0],
                         &a.CurvaVazao[0][0] + std::size(a.CurvaVazao) * std::size(a.CurvaVazao[0]),
                         &d.CurvaVazao[0][0]));
}

}  // namespace
}  // namespace selecao
