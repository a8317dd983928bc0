// The rules of the item grid over a plain table of cells.

#include "selection/grade_itens.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/ar.h"
#include "support/interacao_roteirizada.h"

namespace selecao {
namespace {

class TabelaCelulas : public CelulasGrade {
 public:
  std::vector<std::vector<std::string>> linhas{std::vector<std::string>(kNumColunasGrade)};
  int LinhaCursor = 0, ColunaCursor = 0;

  int Linhas() const override { return static_cast<int>(linhas.size()); }
  std::string Celula(int l, int c) const override { return linhas.at(l).at(c); }
  void DefinirCelula(int l, int c, const std::string& t) override { linhas.at(l).at(c) = t; }
  void InserirLinha(int l) override {
    linhas.insert(linhas.begin() + l, std::vector<std::string>(kNumColunasGrade));
  }
  void RemoverLinha(int l) override { linhas.erase(linhas.begin() + l); }
  void PosicionarCursor(int l, int c) override {
    LinhaCursor = l;
    if (c >= 0) ColunaCursor = c;
  }
};

struct Grade : ::testing::Test {
  TSelecao s;
  TabelaCelulas c;
  teste::InteracaoRoteirizada ui;
  GradeItens g{s, c, ui};

  void SetUp() override {
    g.InicializarGrade();
    g.PermitirAdicionar = true;
  }
  // Types a value as the grid hands it over.
  void Digitar(int l, int col, const std::string& v) {
    g.EditarCelula(l, col, v, c.Celula(l, col));
  }
  void Duto(int l, const std::string& vazao, const std::string& pressao) {
    Digitar(l, kColVazao, vazao);
    Digitar(l, kColPressao, pressao);
  }
};

TEST_F(Grade, LinhaNovaHerdaArDaLinhaDeCima) {
  Digitar(1, kColTemperatura, "35");
  Digitar(1, kColAltitude, "1200");
  ASSERT_TRUE(g.AdicionarLinha(1));
  ASSERT_EQ(c.Linhas(), 3);
  EXPECT_EQ(c.Celula(2, kColTemperatura), "35.0");
  EXPECT_EQ(c.Celula(2, kColAltitude), "1200");
  EXPECT_EQ(c.Celula(2, kColDensidade), c.Celula(1, kColDensidade));
  EXPECT_EQ(c.Celula(2, kColQt), "1");
  EXPECT_EQ(s.Item(2).AltitudePressao, 1200);
  EXPECT_EQ(c.ColunaCursor, kColVazao);
}

TEST_F(Grade, VazaoFracionariaRecusadaNaValidacao) {
  Duto(1, "1500.5", "50");
  EXPECT_FALSE(g.ValidarGrade(true));
  ASSERT_EQ(ui.Mensagens().size(), 1u);
  EXPECT_EQ(ui.Mensagens()[0], kMensagemVazao);
  EXPECT_EQ(ui.Mostrados[0].Titulo, kTituloErro);
  EXPECT_EQ(c.LinhaCursor, 1);
  EXPECT_EQ(c.ColunaCursor, kColVazao);
  EXPECT_FALSE(s.Validado);
  Digitar(1, kColVazao, "1500");
  EXPECT_TRUE(g.ValidarGrade(true));
  EXPECT_EQ(s.Item(1).Estado, kItemValidado);
  EXPECT_EQ(s.Item(1).Vazao, 1500);
  EXPECT_EQ(s.Item(1).PressaoEstatica, 50);
}

TEST_F(Grade, DensidadeDigitada) {
  Duto(1, "1000", "20");
  Digitar(1, kColDensidade, "10");
  Digitar(1, kColDensidade, "0");
  EXPECT_EQ(ui.Mensagens(),
            (std::vector<std::string>{kMensagemDensidadeDigitada, kMensagemDensidadeDigitada}));
  EXPECT_EQ(c.Celula(1, kColDensidade), "1.205");
  EXPECT_TRUE(s.Item(1).DensidadeAuto);
  Digitar(1, kColDensidade, "9.99");
  EXPECT_FALSE(s.Item(1).DensidadeAuto);
  EXPECT_EQ(s.Item(1).Densidade, 9.99);
  ASSERT_TRUE(g.ValidarGrade(true));
  EXPECT_EQ(s.Item(1).Densidade, 9.99);  // typed: not recomputed
  EXPECT_EQ(c.Celula(1, kColDensidade), "9.99");
}

TEST_F(Grade, LinhasVaziasSaemNaValidacao) {
  Duto(1, "1000", "20");
  g.AdicionarLinha(1);
  g.AdicionarLinha(2);
  Duto(3, "2000", "30");
  EXPECT_TRUE(g.ValidarGrade(true));
  ASSERT_EQ(c.Linhas(), 3);
  EXPECT_EQ(s.Item(2).Vazao, 2000);
  EXPECT_EQ(c.Celula(2, kColVazao), "2000");
}

TEST_F(Grade, GradeSemLinhasSoFalhaQuandoExigeItens) {
  EXPECT_TRUE(g.ValidarGrade(false));
  EXPECT_EQ(c.Linhas(), 1);
  EXPECT_TRUE(ui.Mensagens().empty());
  g.AdicionarLinha(0);
  EXPECT_FALSE(g.ValidarGrade(true));
  EXPECT_EQ(ui.Mensagens(), std::vector<std::string>{kMensagemNenhumItem});
}

TEST_F(Grade, PressaoBarometricaZero) {
  // The 0 m of the new row read as 0 mmHg.
  g.AlternarModo(false);
  EXPECT_EQ(ui.Mensagens(), std::vector<std::string>{kMensagemBarometrica});
  EXPECT_EQ(c.Celula(1, kColDensidade), "-1.000");
  Digitar(1, kColAltitude, "760");
  EXPECT_EQ(c.Celula(1, kColDensidade), "1.205");
  ui.Mostrados.clear();
  Digitar(1, kColAltitude, "0");
  EXPECT_EQ(ui.Mensagens(), std::vector<std::string>{kMensagemBarometrica});
  EXPECT_EQ(c.Celula(1, kColDensidade), "-1.000");
}

// Rows that read as numbers but describe no air stop on their field: before, a
// barometric pressure of 0 or a temperature below absolute zero validated with a
// density of -1 or a typed one.
TEST_F(Grade, ArImpossivelParaNaValidacao) {
  const struct {
    bool ModoAltitude;
    const char* Temperatura;
    const char* Altitude;
    const char* Densidade;  // typed, or nullptr for the automatic one
    const char* Mensagem;
    int Coluna;
  } casos[] = {
      {false, "20", "0", nullptr, kMensagemBarometrica, kColAltitude},
      {true, "-300", "0", "1.2", kMensagemTemperatura, kColTemperatura},
      {true, "20", "-900000", nullptr, kMensagemDensidade, kColAltitude},
  };
  for (const auto& k : casos) {
    g.InicializarGrade();
    g.AlternarModo(k.ModoAltitude);
    Duto(1, "1000", "20");
    Digitar(1, kColTemperatura, k.Temperatura);
    Digitar(1, kColAltitude, k.Altitude);
    if (k.Densidade) Digitar(1, kColDensidade, k.Densidade);
    ui.Mostrados.clear();
    c.PosicionarCursor(0, 0);
    EXPECT_FALSE(g.ValidarGrade(true)) << k.Mensagem;
    ASSERT_FALSE(ui.Mensagens().empty());
    EXPECT_EQ(ui.Mensagens().back(), k.Mensagem);
    EXPECT_EQ(c.ColunaCursor, k.Coluna) << k.Mensagem;
    EXPECT_EQ(s.Item(1).Estado, kItemNovo);
  }
}

TEST_F(Grade, AlternarReinterpreta760EVoltaAoEstado0) {
  Duto(1, "1000", "20");
  Digitar(1, kColAltitude, "760");
  ASSERT_TRUE(g.ValidarGrade(true));
  const std::string emAltitude = c.Celula(1, kColDensidade);
  g.AlternarModo(false);
  EXPECT_EQ(c.Celula(1, kColAltitude), "760");
  EXPECT_EQ(c.Celula(1, kColDensidade), "1.205");
  EXPECT_EQ(s.Item(1).Estado, kItemNovo);
  EXPECT_FALSE(s.Validado);
  g.AlternarModo(true);
  EXPECT_EQ(c.Celula(1, kColDensidade), emAltitude);
  EXPECT_NE(emAltitude, "1.205");
}

TEST_F(Grade, EdicaoDepoisDaValidacaoExigeNovaValidacao) {
  Duto(1, "1000", "20");
  ASSERT_TRUE(g.ValidarGrade(true));
  Digitar(1, kColPressao, "25");
  EXPECT_FALSE(s.Validado);
  EXPECT_EQ(s.Item(1).Estado, kItemNovo);
  ASSERT_TRUE(g.ValidarGrade(true));
  EXPECT_EQ(s.Item(1).PressaoEstatica, 25);
}

TEST_F(Grade, ExcluirEMoverLevamOItem) {
  Duto(1, "1000", "20");
  g.AdicionarLinha(1);
  Duto(2, "2000", "30");
  g.AdicionarLinha(2);
  Duto(3, "3000", "40");
  g.MoverLinha(3, 1);
  EXPECT_EQ(c.Celula(1, kColVazao), "3000");
  EXPECT_EQ(s.Item(1).Vazao, 3000);
  EXPECT_EQ(s.Item(2).Vazao, 1000);
  g.ExcluirLinha(2);
  ASSERT_EQ(c.Linhas(), 3);
  EXPECT_EQ(s.Item(2).Vazao, 2000);
  EXPECT_EQ(s.Item(3).Vazao, 0);
  EXPECT_EQ(s.NumItens(), 2);
  g.ExcluirLinha(1);
  g.ExcluirLinha(1);
  ASSERT_EQ(c.Linhas(), 2);  // the grid keeps one empty row
  EXPECT_EQ(c.Celula(1, kColVazao), "");
}

TEST_F(Grade, ReferenciaLongaCortadaEm20) {
  Digitar(1, kColRef, "  VENTILADOR-EXAUSTOR-GALPAO  ");
  EXPECT_EQ(ui.Mensagens(), std::vector<std::string>{kMensagemRefLonga});
  EXPECT_EQ(c.Celula(1, kColRef), "VENTILADOR-EXAUSTOR-");
  EXPECT_EQ(s.Item(1).Ref.Valor(), "VENTILADOR-EXAUSTOR-");
  Digitar(1, kColQt, "0");
  EXPECT_EQ(c.Celula(1, kColQt), "1");
  Digitar(1, kColQt, "x");
  EXPECT_EQ(s.Item(1).Quantidade, 1);
}

// The field holds 20 UTF-8 bytes: 19 letters with four accents do not fit, the user
// is told why, and no letter is cut in two.
TEST_F(Grade, ReferenciaAcentuadaExplicaELetraInteira) {
  Digitar(1, kColRef, "VENTILAÇÃO EXAUSTÃO");
  EXPECT_EQ(ui.Mensagens(), std::vector<std::string>{std::string(kMensagemRefLonga) + "\r\n" +
                                                     kMensagemRefAcentos});
  EXPECT_EQ(s.Item(1).Ref.Valor(), "VENTILAÇÃO EXAUST");
  Digitar(1, kColRef, "AÇÃO-9-ABCDEFGHIJ");  // 17 letters, 19 bytes: accepted whole
  EXPECT_EQ(s.Item(1).Ref.Valor(), "AÇÃO-9-ABCDEFGHIJ");
  EXPECT_EQ(ui.Mensagens().size(), 1u);
}

}  // namespace
}  // namespace selecao
