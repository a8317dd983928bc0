// selecao-cli lote on the build's program folder, checked against selecionar run
// duty by duty.

#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStringList>
#include <charconv>
#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "support/execucao.h"
#include "support/leitura_xlsx.h"
#include "support/pasta_temporaria.h"

namespace {

using selecao::teste::CelulaXlsx;
using selecao::teste::ExecutarCli;
using selecao::teste::LerFolhaXlsx;
using selecao::teste::NomesFolhasXlsx;
using selecao::teste::PastaTemporaria;

// One duty point in whole units; Csv writes its fields in this order and Selecionar passes them as
// --vazao, --pressao, --temperatura and --altitude, so both routes see the same numbers.
struct Duty {
  int Vazao;
  int Pressao;
  int Temperatura;
  int Altitude;
};

// Twenty duties across the catalogue: small and large flows, low and high pressures,
// hot air and altitude.
std::vector<Duty> Duties() {
  std::vector<Duty> d;
  const int vazoes[] = {1500, 4000, 9000, 18000, 35000};
  const int pressoes[] = {25, 60, 110, 180};
  // i picks the flow and j the pressure, giving 5 × 4 = 20 duties; temperature cycles 20, 35, 50
  // with (i + j) % 3, and altitude is 0 m for pressures 25 and 110 and 400 m for 60 and 180. For
  // example, i = 1 and j = 1 give 4000 m³/h, 60 mmCA, 20 + 15 × 2 = 50 °C and 400 m.
  for (int i = 0; i < 5; ++i)
    for (int j = 0; j < 4; ++j)
      d.push_back({vazoes[i], pressoes[j], 20 + 15 * ((i + j) % 3), 400 * (j % 2)});
  return d;
}

// The duties as a spreadsheet in Portuguese saves them.
std::string Csv(const std::vector<Duty>& duties) {
  // Semicolon separators, CRLF line ends and a decimal comma on the pressure, so the first duty
  // becomes "P1;1500;25,0;20;0"; refs P1…P20 follow the vector order that the sheet names are
  // later checked against.
  std::string s = "Ref;Vazão (m³/h);Pressão (mmCA);Temperatura;Altitude\r\n";
  for (std::size_t i = 0; i < duties.size(); ++i) {
    const Duty& d = duties[i];
    s += "P" + std::to_string(i + 1) + ";" + std::to_string(d.Vazao) + ";" +
         std::to_string(d.Pressao) + ",0;" + std::to_string(d.Temperatura) + ";" +
         std::to_string(d.Altitude) + "\r\n";
  }
  return s;
}

// Splits a selecionar CSV line on every comma, with no quote handling, and drops carriage returns;
// the result always has at least one field, so "a,,b\r" gives {"a", "", "b"} and an empty line
// gives {""}.
std::vector<std::string> Campos(const std::string& linha) {
  std::vector<std::string> c(1);
  for (char ch : linha) {
    if (ch == ',')
      c.emplace_back();
    else if (ch != '\r')
      c.back() += ch;
  }
  return c;
}

// from_chars leaves v unchanged when nothing parses, so a non-numeric field yields NaN; NaN
// compares unequal to everything, so such a field makes the caller's EXPECT_EQ or EXPECT_NEAR fail
// rather than pass by accident.
double Numero(const std::string& s) {
  double v = std::nan("");
  std::from_chars(s.data(), s.data() + s.size(), v);
  return v;
}

// selecionar's CSV rows for one duty (the title row left out), best first.
std::vector<std::vector<std::string>> Selecionar(const Duty& d) {
  // On a non-zero exit the empty vector is returned, so the caller checks that the duty's sheet
  // has no candidate rows and skips the summary comparison. Otherwise the output is split on
  // newlines, empty pieces are dropped, and index 0 (the title row) is skipped.
  const auto e = ExecutarCli(
      {"selecionar", "--pasta", SELECAO_PASTA_PROGRAMA, "--formato", "csv", "--vazao",
       QString::number(d.Vazao), "--pressao", QString::number(d.Pressao), "--temperatura",
       QString::number(d.Temperatura), "--altitude", QString::number(d.Altitude)});
  std::vector<std::vector<std::string>> linhas;
  if (e.Codigo != 0) return linhas;
  const QStringList texto = QString::fromUtf8(e.Saida).split('\n', Qt::SkipEmptyParts);
  for (qsizetype i = 1; i < texto.size(); ++i) linhas.push_back(Campos(texto[i].toStdString()));
  return linhas;
}

// Cells are keyed by reference such as "D4"; a missing or non-numeric cell reads as NaN, so it can
// never equal an expected number.
double Valor(const std::map<std::string, CelulaXlsx>& f, const std::string& ref) {
  const auto it = f.find(ref);
  return it != f.end() && it->second.Numero ? it->second.Valor : std::nan("");
}
// A missing cell reads as an empty string; the caller uses that to check that a row is blank.
std::string Texto(const std::map<std::string, CelulaXlsx>& f, const std::string& ref) {
  const auto it = f.find(ref);
  return it != f.end() ? it->second.Texto : std::string();
}

TEST(LoteCli, VinteDutiesComoSelecionarPontoAPonto) {
  PastaTemporaria pasta;
  const std::vector<Duty> duties = Duties();
  // The immediately invoked lambda turns the CSV text into the byte vector GravarBytes takes, so
  // the file holds exactly these bytes, including CRLF and UTF-8 accents.
  selecao::teste::GravarBytes(pasta / "pontos.csv", [&] {
    const std::string s = Csv(duties);
    return std::vector<unsigned char>(s.begin(), s.end());
  }());
  const auto e = ExecutarCli({"lote", "--pasta", SELECAO_PASTA_PROGRAMA,
                              QString::fromStdString(pasta / "pontos.csv"), "-o",
                              QString::fromStdString(pasta / "resultado.xlsx"), "--melhores", "3"});
  ASSERT_EQ(e.Codigo, 0) << e;
  // Not a terminal: no progress line.
  EXPECT_EQ(e.TextoErro().find("ponto "), std::string::npos) << e;
  const std::string arquivo = pasta / "resultado.xlsx";
  const auto nomes = NomesFolhasXlsx(arquivo);
  // One sheet per duty plus the summary, which must come first.
  ASSERT_EQ(nomes.size(), duties.size() + 1);
  EXPECT_EQ(nomes[0], "Resumo");
  // Sheet numbers passed to LerFolhaXlsx count from 1 here: the summary is 1 and duty i's sheet is
  // i + 2.
  const auto resumo = LerFolhaXlsx(arquivo, 1);
  for (std::size_t i = 0; i < duties.size(); ++i) {
    SCOPED_TRACE("P" + std::to_string(i + 1));
    EXPECT_EQ(nomes[i + 1], "P" + std::to_string(i + 1));
    const auto esperado = Selecionar(duties[i]);
    const auto folha = LerFolhaXlsx(arquivo, static_cast<int>(i) + 2);
    // At most three rows are expected, matching --melhores 3; fewer when selecionar found fewer
    // candidates.
    const std::size_t n = std::min<std::size_t>(3, esperado.size());
    // Rows 4.. of the duty's sheet: position, designation, class, flow, static and
    // total pressure, discharge velocity, speed, efficiency, powers…
    for (std::size_t k = 0; k < n; ++k) {
      const std::string linha = std::to_string(4 + k);
      const auto& s = esperado[k];
      EXPECT_EQ(Valor(folha, "A" + linha), static_cast<double>(k + 1));
      // The designation must begin with the model from selecionar's first CSV column followed by a
      // space, since the sheet appends more after the model.
      EXPECT_EQ(Texto(folha, "B" + linha).rfind(s[0] + " ", 0), 0u) << Texto(folha, "B" + linha);
      // Flow and speed are compared after rounding the sheet's value, while efficiency is allowed
      // 0.05 of difference; the extra 1e-9 keeps an exact 0.05 gap from failing on floating-point
      // error.
      EXPECT_EQ(std::round(Valor(folha, "D" + linha)), Numero(s[2]));
      EXPECT_EQ(std::round(Valor(folha, "H" + linha)), Numero(s[4]));
      EXPECT_NEAR(Valor(folha, "I" + linha), Numero(s[5]), 0.05 + 1e-9);
    }
    // The row just after the last expected candidate must be empty, so the sheet holds no extra
    // candidates.
    EXPECT_TRUE(Texto(folha, "A" + std::to_string(4 + n)).empty());
    // The summary's row holds the duty and its best candidate.
    const std::string r = std::to_string(i + 4);
    EXPECT_EQ(Texto(resumo, "B" + r), "P" + std::to_string(i + 1));
    EXPECT_EQ(Valor(resumo, "D" + r), duties[i].Vazao);
    EXPECT_EQ(Valor(resumo, "E" + r), duties[i].Pressao);
    if (!esperado.empty()) {
      EXPECT_EQ(Texto(resumo, "I" + r), Texto(folha, "B4"));
      EXPECT_EQ(Valor(resumo, "O" + r), Valor(folha, "H4"));
    }
  }
}

TEST(LoteCli, CsvELinhasRecusadas) {
  PastaTemporaria pasta;
  const std::string csv = "Ref,Vazao,Pressao\nA,9000,60\nB,abc,60\nC,0,60\n";
  selecao::teste::GravarBytes(pasta / "p.csv", std::vector<unsigned char>(csv.begin(), csv.end()));
  const auto e = ExecutarCli({"lote", "--pasta", SELECAO_PASTA_PROGRAMA,
                              QString::fromStdString(pasta / "p.csv"), "-o",
                              QString::fromStdString(pasta / "r.csv"), "--melhores", "2"});
  // The good rows are written; the bad ones are told by line, and the status says so.
  EXPECT_EQ(e.Codigo, 1) << e;
  EXPECT_NE(e.TextoErro().find("linha 3: \"abc\" não é um número."), std::string::npos) << e;
  EXPECT_NE(e.TextoErro().find("linha 4: Vazão incorreta."), std::string::npos) << e;
  const auto bytes = selecao::teste::LerBytes(pasta / "r.csv");
  const std::string texto(bytes.begin(), bytes.end());
  // The CSV result starts with a UTF-8 byte order mark followed by the "Resumo" title line.
  ASSERT_EQ(texto.rfind("\xEF\xBB\xBF"
                        "Resumo\r\n",
                        0),
            0u)
      << texto;
  // The valid row's block follows a blank line and names its source line ("Linha 2") and duty.
  EXPECT_NE(texto.find("\r\n\r\nA\r\nLinha 2: A, 9000 m³/h"), std::string::npos) << texto;
  EXPECT_NE(texto.find("Posição;Modelo;Classe;Vazão (m³/h)"), std::string::npos);
}

// --selecao: a selection file of one item per duty, each with the best candidate of
// the summary accepted, read back by the program's own reader (dump).
TEST(LoteCli, SelecaoComOMelhorDeCadaPonto) {
  PastaTemporaria pasta;
  const std::vector<Duty> todos = Duties();
  // Only the first four duties are used, which keeps the run short; the item count is checked
  // against this size.
  const std::vector<Duty> duties(todos.begin(), todos.begin() + 4);
  const std::string csv = Csv(duties);
  selecao::teste::GravarBytes(pasta / "p.csv", std::vector<unsigned char>(csv.begin(), csv.end()));
  const QString selecao = QString::fromStdString(pasta / "lote.slpj");
  const auto e = ExecutarCli({"lote", "--pasta", SELECAO_PASTA_PROGRAMA,
                              QString::fromStdString(pasta / "p.csv"), "-o",
                              QString::fromStdString(pasta / "r.xlsx"), "--selecao", selecao});
  ASSERT_EQ(e.Codigo, 0) << e;
  const auto resumo = LerFolhaXlsx(pasta / "r.xlsx", 1);
  const auto dump = ExecutarCli({"dump", "--pasta", SELECAO_PASTA_PROGRAMA, selecao});
  ASSERT_EQ(dump.Codigo, 0) << dump;
  // dump prints the selection file as a JSON object whose "itens" array is in duty order, so item
  // i pairs with summary row i + 4.
  const QJsonArray itens = QJsonDocument::fromJson(dump.Saida).object().value("itens").toArray();
  ASSERT_EQ(itens.size(), static_cast<qsizetype>(duties.size()));
  for (qsizetype i = 0; i < itens.size(); ++i) {
    const QJsonObject item = itens[i].toObject();
    const std::string r = std::to_string(i + 4);
    EXPECT_EQ(item.value("Ref").toString().toStdString(), "P" + std::to_string(i + 1));
    EXPECT_EQ(item.value("Estado").toInt(), 5);
    EXPECT_EQ(item.value("Vazao").toDouble(), duties[static_cast<std::size_t>(i)].Vazao);
    // Rebuilds the summary's designation from the item: the model, a space, and the first point's
    // diameter through QString::number, so a hypothetical diameter of 500.0 prints as "500" and
    // gives "RLS 500".
    const std::string designacao =
        item.value("Modelo").toString().toStdString() + " " +
        QString::number(item.value("Ponto1").toObject().value("Diametro").toDouble()).toStdString();
    EXPECT_EQ(Texto(resumo, "I" + r), designacao);
  }
}

TEST(LoteCli, EntradaInvalida) {
  PastaTemporaria pasta;
  const std::string csv = "Ref;Vazão;Pressão\nA;9000;60\n";
  selecao::teste::GravarBytes(pasta / "p.csv", std::vector<unsigned char>(csv.begin(), csv.end()));
  const QString pontos = QString::fromStdString(pasta / "p.csv");
  const QString saida = QString::fromStdString(pasta / "r.xlsx");
  // Four argument sets the test expects lote to refuse: no -o, --melhores 0, a --vazao option, and
  // no points file.
  const QStringList casos[] = {
      {pontos},
      {pontos, "-o", saida, "--melhores", "0"},
      {pontos, "-o", saida, "--vazao", "100"},
      {"-o", saida},
  };
  for (const QStringList& c : casos) {
    const auto e = ExecutarCli(QStringList{"lote", "--pasta", SELECAO_PASTA_PROGRAMA} + c);
    EXPECT_EQ(e.Codigo, 2) << c.join(' ').toStdString() << e;
  }
  // No refused run may leave a result file behind.
  EXPECT_FALSE(std::filesystem::exists(pasta / "r.xlsx"));
}

}  // namespace
