// Result texts and number formats.

#include "engine/textos.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cstring>
#include <string>

#include "engine/formatacao.h"

namespace selecao {
namespace {

// Switches the program's decimal separator to comma for the scope of one test and sets it back to
// point when destroyed, so the tests that follow still see point.
class SeparadorVirgulaNoTeste {
 public:
  SeparadorVirgulaNoTeste() { SeparadorVirgula(); }
  ~SeparadorVirgulaNoTeste() { SeparadorPonto(); }
};

// Sets every byte of the item to zero, so each test only has to set the fields its texts read.
TItem ItemVazio() {
  TItem it;
  std::memset(&it, 0, sizeof it);
  return it;
}

struct CasoNumero {
  float X;
  const char* Texto;
};
class TextoNumeroTeste : public ::testing::TestWithParam<CasoNumero> {};
// Leading and trailing zeros are dropped: 0 gives an empty text, yet 0.000001 gives "0", and
// 0.337f shows no float digits past its three decimals.
TEST_P(TextoNumeroTeste, SemZerosAEsquerda) {
  EXPECT_EQ(TextoNumero(GetParam().X), GetParam().Texto);
}
INSTANTIATE_TEST_SUITE_P(Casos, TextoNumeroTeste,
                         ::testing::Values(CasoNumero{7.5f, "7.5"}, CasoNumero{3, "3"},
                                           CasoNumero{0.337f, "0.337"}, CasoNumero{100, "100"},
                                           CasoNumero{0, ""}, CasoNumero{0.000001f, "0"},
                                           CasoNumero{12.5f, "12.5"}));

TEST(TextoNumero, UsaOSeparadorCorrente) {
  SeparadorVirgulaNoTeste virgula;
  // The separator comes from the program's own setting and is used only where a fraction is shown;
  // whole numbers such as 10 print alike under both separators.
  EXPECT_EQ(TextoNumero(7.5f), "7,5");
  EXPECT_EQ(TextoNumero(10), "10");
  EXPECT_EQ(TextoDistancia(1.5), "1,5");
}

TEST(TextoDistancia, UmaCasaSoParaUmEMeio) {
  // A distance shows one decimal only when it has a fraction, as 1.5 does; whole values such as 1
  // and 10 have none.
  EXPECT_EQ(TextoDistancia(1), "1");
  EXPECT_EQ(TextoDistancia(1.5), "1.5");
  EXPECT_EQ(TextoDistancia(10), "10");
}

struct CasoTensao {
  int Polos;
  double CV;
  const char* Texto;
};
class TensaoMonofasicaTeste : public ::testing::TestWithParam<CasoTensao> {};
TEST_P(TensaoMonofasicaTeste, PorPolosEPotencia) {
  TItem it = ItemVazio();
  // Row 5 of the motor table is the single-phase 60 Hz row, where the voltage depends on poles and
  // power instead of a column.
  it.MotorLin = 5;  // "1F-60Hz"
  it.Ponto1.Polos = GetParam().Polos;
  it.Ponto1.MotorCV = GetParam().CV;
  // By the cases: 2 poles give 110/220V only at 0.75 CV, 4 poles only at 0.5 CV, other powers give
  // 220/440V, and 15 CV at 4 poles, 7.5 CV at 6 poles or any 8-pole motor give "1F-INDEF.".
  EXPECT_EQ(DescricaoTensao(it), GetParam().Texto);
}
INSTANTIATE_TEST_SUITE_P(
    Casos, TensaoMonofasicaTeste,
    ::testing::Values(CasoTensao{2, 0.75, "110/220V"}, CasoTensao{2, 0.5, "220/440V"},
                      CasoTensao{2, 1, "220/440V"}, CasoTensao{4, 0.33, "220/440V"},
                      CasoTensao{4, 0.5, "110/220V"}, CasoTensao{4, 1, "220/440V"},
                      CasoTensao{4, 15, "1F-INDEF."}, CasoTensao{6, 1, "220/440V"},
                      CasoTensao{6, 5, "220/440V"}, CasoTensao{6, 7.5, "1F-INDEF."},
                      CasoTensao{8, 1, "1F-INDEF."}));

TEST(DescricaoTensao, TrifasicoPelaTabela) {
  TItem it = ItemVazio();
  // Three-phase text comes from row MotorLin and column MotorCol; column 0 holds the motor type
  // name, not a voltage.
  it.MotorLin = 0;
  it.MotorCol = 1;
  EXPECT_EQ(DescricaoTensao(it), "220V/380V");
  it.MotorCol = 2;
  EXPECT_EQ(DescricaoTensao(it), "380V/660V");
  it.MotorCol = 3;
  EXPECT_EQ(DescricaoTensao(it), "440V");
  it.MotorCol = 0;
  EXPECT_EQ(DescricaoTensao(it), "3F-60Hz-IR3");
  it.MotorCol = 6;
  // Column 6 and row 7 both fall outside the table and give "-x-".
  EXPECT_EQ(DescricaoTensao(it), "-x-");
  it.MotorLin = 7;
  EXPECT_EQ(DescricaoTensao(it), "-x-");
  EXPECT_EQ(DescricaoTipoMotor(it), "");
  it.FornecimentoMotor = kSemMotor;
  // With no motor supplied, the voltage and type give "-x-" and the motor text gives "S/Motor".
  EXPECT_EQ(DescricaoTensao(it), "-x-");
  EXPECT_EQ(DescricaoTipoMotor(it), "-x-");
  EXPECT_EQ(DescricaoMotor(it), "S/Motor");
}

TEST(DescricaoMotor, PontoEmVigorEMotorEspecial) {
  TItem it = ItemVazio();
  it.Ponto1.MotorCV = 7.5;
  it.Ponto1.Polos = 4;
  it.Ponto3.MotorCV = 10;
  it.Ponto3.Polos = 2;
  it.Ponto2.MotorCV = 0.337;
  it.Ponto2.Polos = 6;
  // The motor text is "CV/poles" of the point in force: point 1, point 3 once UsaRotacaoMotor is
  // set, and point 2 with a trailing "*" once UsaMotorEspecial is set.
  EXPECT_EQ(DescricaoMotor(it), "7.5/4");
  it.UsaRotacaoMotor = true;
  EXPECT_EQ(DescricaoMotor(it), "10/2");
  it.UsaMotorEspecial = true;
  EXPECT_EQ(DescricaoMotor(it), "0.337/6*");
  it.Estado = kItemValoresEditados;
  // Once the item's values are edited, the typed motor text replaces the one built from the
  // points.
  it.TextoMotor.Definir("9/9");
  EXPECT_EQ(DescricaoMotor(it), "9/9");
}

TEST(DefinirTipoMotor, SessentaHertzNaLinhaZero) {
  TItem it = ItemVazio();
  it.Ponto1.FreqIdx = 2;
  // Picks the row and column from the frequency index: 2 (60 Hz) gives row 0, column 1; 1 (50 Hz)
  // gives the "3F-50Hz-IR1" type, whose voltage reads 220V/380V.
  DefinirTipoMotor(it);
  EXPECT_EQ(it.MotorLin, 0);
  EXPECT_EQ(it.MotorCol, 1);
  EXPECT_EQ(DescricaoTipoMotor(it), "3F-60Hz-IR3");
  it.Ponto1.FreqIdx = 1;
  DefinirTipoMotor(it);
  EXPECT_EQ(DescricaoTipoMotor(it), "3F-50Hz-IR1");
  EXPECT_EQ(DescricaoTensao(it), "220V/380V");
}

TEST(TextoModeloTamanho, PorFamilia) {
  TItem it = ItemVazio();
  it.Modelo.Definir("GX");
  it.Ponto1.Diametro = 630;
  // Fans show model and diameter; HVB adds the blade angle after a slash, and PDI shows the
  // designation, replaced by TextoConfig1 when that is set.
  EXPECT_EQ(TextoModeloTamanho(it), "GX 630");
  it.TipoHVB = true;
  it.AnguloPas = 18;
  it.Modelo.Definir("HVB");
  EXPECT_EQ(TextoModeloTamanho(it), "HVB 630/18°");
  it.TipoHVB = false;
  it.TipoPDI = true;
  it.Modelo.Definir("PDI");
  it.ModeloComp.Definir("P50");
  EXPECT_EQ(TextoModeloTamanho(it), "PDI P50");
  it.TextoConfig1.Definir("ESP");
  EXPECT_EQ(TextoModeloTamanho(it), "PDI ESP");
}

TEST(TextoPosicao, TextoDigitadoPrevaleceSemLetraDeEntrada) {
  TItem it = ItemVazio();
  it.TemAcessorio2 = true;
  it.PosVentilador = 3;
  it.PosMotor = 2;
  it.TemEntrada = true;
  it.LetraEntrada = 'A';
  // The standard text joins the fan and motor positions; TextoPosicao appends "/" and the inlet
  // letter when there is an inlet.
  EXPECT_EQ(TextoPosicaoPadrao(it), "R90/BR2");
  EXPECT_EQ(TextoPosicao(it), "R90/BR2/A");
  it.TemAcessorio2 = false;
  it.TemAcessorio1 = true;
  // With accessory 1 in place of accessory 2 the motor part becomes "Y", and zero positions give
  // no standard text at all.
  EXPECT_EQ(TextoPosicaoPadrao(it), "R90/Y");
  it.PosVentilador = 0;
  it.PosMotor = 0;
  EXPECT_EQ(TextoPosicaoPadrao(it), "");
  it.SemPosicao = true;
  // SemPosicao shows "ND" and still gets the inlet letter, but typed text replaces everything,
  // letter included.
  EXPECT_EQ(TextoPosicao(it), "ND/A");
  it.PosicaoTexto.Definir("LIVRE");
  EXPECT_EQ(TextoPosicao(it), "LIVRE");
}

TEST(TextosDiversos, PrecoMoedaNomeCurtoReferencia) {
  TItem it = ItemVazio();
  // The price is held in ten-thousandths: 12345678 is 1234.5678 and is shown with two decimals as
  // 1234.57.
  it.PrecoMotor = 12345678;  // 1234.5678
  EXPECT_EQ(TextoPrecoMotor(it), "1234.57");
  it.FornecimentoMotor = kMotorDoCliente;
  EXPECT_EQ(TextoPrecoMotor(it), "Cliente");
  it.FornecimentoMotor = 7;
  EXPECT_EQ(TextoPrecoMotor(it), "");
  // Rounds to a multiple of 10000 with the half going up: 25000 → 30000, 24900 → 20000.
  EXPECT_EQ(ArredondarMoeda(25000), 30000);
  EXPECT_EQ(ArredondarMoeda(24900), 20000);
  // The short name starts after the colon with its spaces skipped and stops before "(" or "9",
  // keeping the space before it; text without a colon gives an empty name.
  EXPECT_EQ(NomeCurto("Filtro: Manga (F5)"), "Manga ");
  EXPECT_EQ(NomeCurto("Filtro:  Bolsa 95%"), "Bolsa ");
  EXPECT_EQ(NomeCurto("sem dois pontos"), "");
  // Representative entries are "COD - NOME"; older texts with ":" keep their rule.
  EXPECT_EQ(NomeRepresentante("12 - JOAO SILVA"), "JOAO SILVA");
  // The name is cut before "(", keeping the space; a text without a numeric code before " - " and
  // an empty text both give an empty name.
  EXPECT_EQ(NomeRepresentante("7 - ANA (SP) 2"), "ANA ");
  EXPECT_EQ(NomeRepresentante("Repr: MARIA (RJ)"), "MARIA ");
  EXPECT_EQ(NomeRepresentante("SEM CODIGO - X"), "");
  EXPECT_EQ(NomeRepresentante(""), "");
  bool longa = false;
  it.Ref.Definir("REF-0001");
  EXPECT_EQ(TextoReferencia(it, longa), "REF-0001");
  EXPECT_FALSE(longa);
  // A label set on the item replaces the reference and sets the out-flag that reports it.
  it.Rotulo.Definir("ROTULO LONG");
  EXPECT_EQ(TextoReferencia(it, longa), "ROTULO LONG");
  EXPECT_TRUE(longa);
}

TEST(AtualizarLinhaItem, ResultadosSoParaItemSelecionado) {
  TItem it = ItemVazio();
  it.Estado = kItemValidado;
  it.Quantidade = 2;
  it.Vazao = 10000;
  it.PressaoEstatica = 50;
  it.Temperatura = 20;
  it.AltitudePressao = 760;
  it.Densidade = 1.2052;
  it.Ref.Definir("V-01");
  // Returns (column, text) pairs; a validated item only fills its 8 input columns, such as the
  // flow in column 7, the temperature with one decimal in 9 and the density with three in 11.
  auto celulas = AtualizarLinhaItem(it);
  ASSERT_EQ(celulas.size(), 8u);
  EXPECT_EQ(celulas[3], (std::pair<int, std::string>{7, "10000"}));
  EXPECT_EQ(celulas[5], (std::pair<int, std::string>{9, "20.0"}));
  EXPECT_EQ(celulas[7], (std::pair<int, std::string>{11, "1.205"}));

  it.Estado = kItemSelecionado;
  it.Modelo.Definir("GX");
  it.Ponto1.Diametro = 500;
  it.Ponto1.VelDescarga = 11.111;
  it.Ponto1.Rotacao = 1000;
  it.Ponto1.Rendimento = 80;
  it.Ponto1.PotOp = 2.664;
  it.Ponto1.Pot20 = 2.676;
  it.Ponto1.MotorCV = 4;
  it.Ponto1.Polos = 4;
  it.Ponto1.Ruido.LpDistancia = 71.96;
  it.DistanciaLpA = 1.5;
  // The row shows the point in force: on the motor shaft it is not the duty point.
  it.PontoFinal = it.Ponto1;
  it.Ponto1.Rotacao = 900;
  it.Ponto1.PotOp = 1.9;
  it.Ponto1.MotorCV = 3;
  it.Ponto1.Polos = 6;
  celulas = AtualizarLinhaItem(it);
  ASSERT_EQ(celulas.size(), 16u);
  EXPECT_EQ(celulas[3], (std::pair<int, std::string>{6, "GX 500"}));
  // The pressure level is rounded, 71.96 → 72, with the distance in parentheses.
  EXPECT_EQ(celulas.back(), (std::pair<int, std::string>{18, "72(1.5)"}));
  EXPECT_EQ(celulas[celulas.size() - 2], (std::pair<int, std::string>{17, "4/4"}));
  // The power is shown with one decimal, so 2.664 becomes "2.7".
  EXPECT_EQ(celulas[celulas.size() - 4], (std::pair<int, std::string>{15, "2.7"}));
  EXPECT_EQ(celulas[celulas.size() - 6], (std::pair<int, std::string>{13, "1000"}));
}

TEST(LerNumero, SeparadorCorrente) {
  EXPECT_EQ(LerNumero("12.5"), 12.5);
  // Only the separator currently in force is accepted: with point set, "12,5" and text with
  // letters give no value.
  EXPECT_FALSE(LerNumero("12,5").has_value());
  EXPECT_FALSE(LerNumero("abc").has_value());
  SeparadorVirgulaNoTeste virgula;
  EXPECT_EQ(LerNumero("12,5"), 12.5);
}

// The program's window sets the C library's locale from LANG; our users run
// pt_BR, whose decimal comma must not leak into the program's own separator.
class LocaleDoSistemaPtBr : public ::testing::Test {
 protected:
  void SetUp() override {
    // The name setlocale returns may be overwritten by the next call, so it is copied into a
    // string before the locale is changed.
    anterior_ = std::setlocale(LC_ALL, nullptr);
    // Fails the test when pt_BR.UTF-8 is not installed, instead of passing under another locale.
    ASSERT_NE(std::setlocale(LC_ALL, "pt_BR.UTF-8"), nullptr)
        << "locale pt_BR.UTF-8 ausente: scripts/instalar-dependencias.sh o gera";
  }
  // Restores the saved locale so later tests run under the locale they started with.
  void TearDown() override { std::setlocale(LC_ALL, anterior_.c_str()); }

 private:
  std::string anterior_;
};

TEST_F(LocaleDoSistemaPtBr, NumerosSeguemApenasOSeparadorDoPrograma) {
  // Under a C locale with a decimal comma, formatting and reading still follow the program's
  // separator: point by default, comma once the guard below switches it.
  EXPECT_EQ(Fixo(19.05, 1), "19.1");
  EXPECT_EQ(Fixo(1.2052, 3), "1.205");
  EXPECT_EQ(NumeroGeral(1234.5), "1234.5");
  EXPECT_EQ(LerNumero("50.5"), 50.5);
  EXPECT_EQ(LerNumero("+7"), 7.0);
  EXPECT_FALSE(LerNumero("50,5").has_value());
  // A single leading "+" is accepted, but "+-7" is rejected.
  EXPECT_FALSE(LerNumero("+-7").has_value());
  SeparadorVirgulaNoTeste virgula;
  EXPECT_EQ(Fixo(19.05, 1), "19,1");
  EXPECT_EQ(NumeroGeral(0.1), "0,1");
  EXPECT_EQ(LerNumero("1,205"), 1.205);
  EXPECT_FALSE(LerNumero("1.205").has_value());
}

}  // namespace
}  // namespace selecao
