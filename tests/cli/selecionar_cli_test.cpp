// selecao-cli selecionar on the build's program folder.

#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <algorithm>
#include <charconv>
#include <filesystem>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <utility>

#include "engine/catalogo.h"
#include "engine/motor.h"
#include "selection/configuracao.h"
#include "support/execucao.h"
#include "support/pasta_temporaria.h"

namespace {

// Holds standard output alone; standard error is dropped, so tests that check error text call
// ExecutarCli directly.
struct Resultado {
  int Status;
  std::string Saida;  // standard output alone
};

// selecao-cli selecionar with `argumentos` written as on a command line.
Resultado Executar(const std::string& argumentos,
                   const std::string& pasta = SELECAO_PASTA_PROGRAMA) {
  // Splits `argumentos` on single spaces, so no argument may contain a space; `pasta` defaults to
  // the build's program folder.
  const selecao::teste::Execucao e = selecao::teste::ExecutarCli(
      QStringList{"selecionar", "--pasta", QString::fromStdString(pasta)} +
      QString::fromStdString(argumentos).split(' ', Qt::SkipEmptyParts));
  return {e.Codigo, e.TextoSaida()};
}

// Each input must give a positive status and print nothing on standard output.
TEST(SelecionarCli, EntradaInvalidaFalhaSemSaida) {
  for (const char* args :
       {"--vazao abc --pressao 50", "--pressao 50", "--vazao 0 --pressao 50",
        "--vazao 100 --pressao -1", "--vazao 100 --pressao 10 --densidade 10",
        "--vazao 100 --pressao 10 --modelo NAOHA", "--vazao 100 --pressao 10 --distancia 4"}) {
    const Resultado r = Executar(args);
    EXPECT_GT(r.Status, 0) << args;
    EXPECT_TRUE(r.Saida.empty()) << args;
  }
}

TEST(SelecionarCli, ModeloMostraAsLinhasDaGrade) {
  const Resultado r = Executar("--vazao 10000 --pressao 50 --modelo RLS");
  ASSERT_EQ(r.Status, 0);
  // Each grid title is searched after a newline, so it must begin a line below the first.
  for (const char* linha :
       {"Vazão", "Vd", "RPM", "Rend", "PAbs.op", "PAbs.std", "Motor", "LpA 1.5 m"})
    EXPECT_NE(r.Saida.find(std::string("\n") + linha), std::string::npos) << linha;
}

TEST(SelecionarCli, JsonTrazOsRegistrosDosCandidatos) {
  const Resultado r = Executar("--vazao 10000 --pressao 50 --modelo RLS --formato json");
  ASSERT_EQ(r.Status, 0);
  EXPECT_NE(r.Saida.find("\"Ponto1\""), std::string::npos);
  EXPECT_NE(r.Saida.find("\"Ruido\""), std::string::npos);
  EXPECT_NE(r.Saida.find("\"LpDistancia\""), std::string::npos);
}

TEST(SelecionarCli, CatalogoInteiro) {
  const Resultado r = Executar("--vazao 10000 --pressao 50 --formato csv");
  ASSERT_EQ(r.Status, 0);
  // The CSV header line is the first line, and more than 20 newlines mean more than 20 catalogue
  // rows.
  EXPECT_EQ(r.Saida.rfind("Modelo,Tamanho,Vazão", 0), 0u);
  EXPECT_GT(std::count(r.Saida.begin(), r.Saida.end(), '\n'), 20);
}

// The line of the grid that starts with `titulo`.
std::string Linha(const std::string& saida, const std::string& titulo) {
  // Prepends a newline so a title on the very first line is found too; the first line starting
  // with `titulo` is returned without its newline. For "A 1\nFEI 0.5 0.6\n" and "FEI" this gives
  // "FEI 0.5 0.6"; an absent title gives an empty string.
  const std::string texto = "\n" + saida;
  const std::size_t i = texto.find("\n" + titulo);
  if (i == std::string::npos) return {};
  return texto.substr(i + 1, texto.find('\n', i + 1) - i - 1);
}

// The energy index closes each row of the catalogue and each column of a model, and
// the JSON carries it beside the static and total efficiencies.
TEST(SelecionarCli, FeiDeCadaCandidato) {
  const Resultado catalogo = Executar("--vazao 10000 --pressao 50 --formato csv");
  ASSERT_EQ(catalogo.Status, 0);
  const std::string cabecalho = catalogo.Saida.substr(0, catalogo.Saida.find('\n'));
  EXPECT_TRUE(cabecalho.ends_with(",FEI")) << cabecalho;
  // Rows start after the header line; the FEI is taken from each row's last comma-separated field.
  std::size_t inicio = cabecalho.size() + 1;
  int linhas = 0;
  while (inicio < catalogo.Saida.size()) {
    const std::size_t fim = catalogo.Saida.find('\n', inicio);
    const std::string linha = catalogo.Saida.substr(inicio, fim - inicio);
    const std::string campo = linha.substr(linha.rfind(',') + 1);
    double fei = 0;
    // A field that does not parse leaves fei at 0, which fails the lower bound of 0.2.
    std::from_chars(campo.data(), campo.data() + campo.size(), fei);
    EXPECT_GT(fei, 0.2) << linha;
    EXPECT_LT(fei, 2.0) << linha;
    ++linhas;
    inicio = fim + 1;
  }
  EXPECT_GT(linhas, 20);

  const Resultado modelo = Executar("--vazao 10000 --pressao 50 --modelo RLS");
  ASSERT_EQ(modelo.Status, 0);
  const Resultado json = Executar("--vazao 10000 --pressao 50 --modelo RLS --formato json");
  ASSERT_EQ(json.Status, 0);
  // selecionar's JSON is a top-level array of candidates, unlike dump's object.
  const QJsonArray lista = QJsonDocument::fromJson(QByteArray::fromStdString(json.Saida)).array();
  ASSERT_FALSE(lista.isEmpty());
  const std::string feiTabela = Linha(modelo.Saida, "FEI");
  for (const QJsonValue& v : lista) {
    const QJsonObject o = v.toObject();
    EXPECT_LT(o["RendEstatico"].toDouble(), o["RendTotal"].toDouble());
    // The FEI is rounded to two decimals and searched with a leading space in the grid's FEI row,
    // so 1.234 is looked for as " 1.23".
    const std::string fei = QString::number(o["FEI"].toDouble(), 'f', 2).toStdString();
    EXPECT_NE(feiTabela.find(" " + fei), std::string::npos) << fei << " em " << feiTabela;
  }
}

// Without --distancia the LpA is the one of the preferences' distance, as in the
// window: the first-run 1.5 m, or what selecao.cnf holds (index 3 = "3 m").
TEST(SelecionarCli, DistanciaDasPreferencias) {
  const std::string duty = "--vazao 10000 --pressao 50 --modelo RLS";
  const Resultado padrao = Executar(duty);
  ASSERT_EQ(padrao.Status, 0);
  const Resultado metro = Executar(duty + " --distancia 1");
  ASSERT_EQ(metro.Status, 0);
  // The default label "LpA 1.5 m" is 9 characters and "LpA 1 m" is 7; the values after those
  // labels must differ between the two distances.
  EXPECT_EQ(Linha(padrao.Saida, "LpA").substr(0, 9), "LpA 1.5 m");
  EXPECT_EQ(Linha(metro.Saida, "LpA").substr(0, 7), "LpA 1 m");
  EXPECT_NE(Linha(padrao.Saida, "LpA").substr(9), Linha(metro.Saida, "LpA").substr(7));
  // An explicit 1.5 must give the same row as the default.
  EXPECT_EQ(Linha(padrao.Saida, "LpA"), Linha(Executar(duty + " --distancia 1.5").Saida, "LpA"));

  selecao::teste::PastaTemporaria pasta;
  // A new program folder that shares the build's data through a symlink but has its own
  // selecao.cnf, so only the preferences change.
  std::filesystem::create_directory_symlink(std::string(SELECAO_PASTA_PROGRAMA) + "/dados",
                                            pasta / "dados");
  selecao::TConfiguracao cfg = selecao::ConfiguracaoPadrao(pasta.Caminho(), "");
  cfg.DistanciaIdx = 3;
  selecao::GravarConfiguracao(pasta / "selecao.cnf", cfg);
  const Resultado configurada = Executar(duty, pasta.Caminho());
  ASSERT_EQ(configurada.Status, 0);
  EXPECT_EQ(Linha(configurada.Saida, "LpA"), Linha(Executar(duty + " --distancia 3").Saida, "LpA"));
  EXPECT_EQ(Linha(configurada.Saida, "LpA").substr(0, 7), "LpA 3 m");
}

// Axial direct drive: a duty that no 60 Hz fan meets is searched at 50 Hz too. Only
// the largest HVM, 1000 mm, keeps 48 000 m³/h within its 20 m/s outlet velocity.
TEST(SelecionarCli, AcoplamentoDiretoBuscaEm50Hz) {
  const std::string duty = "--modelo HVM --vazao 48000 --pressao 75 --acoplamento direto";
  // Without --frequencia 50 the test expects status 1 for this duty.
  EXPECT_EQ(Executar(duty).Status, 1);
  const Resultado r = Executar(duty + " --frequencia 50");
  ASSERT_EQ(r.Status, 0);
  EXPECT_NE(Linha(r.Saida, "HVM").find(" 1000/"), std::string::npos) << r.Saida;
  // The fan turns at the speed of its 50 Hz motor ("Motor  30/4": CV / poles).
  const std::string motor = Linha(r.Saida, "Motor");
  const std::size_t barra = motor.find('/');
  ASSERT_NE(barra, std::string::npos) << r.Saida;
  // Reads the motor's power and poles around the slash: in "Motor  30/4" the number starts after
  // the last space before the slash, giving cv 30 and polos 4; from_chars stops at the first
  // non-digit.
  const std::size_t inicio = motor.find_last_of(' ', barra) + 1;
  int cv = 0, polos = 0;
  std::from_chars(motor.data() + inicio, motor.data() + barra, cv);
  std::from_chars(motor.data() + barra + 1, motor.data() + motor.size(), polos);
  // The catalogue is loaded directly so the motor's speed can be worked out independently of the
  // CLI and looked for in the RPM row.
  auto cat = std::make_unique<selecao::TCatalogo>();
  selecao::CarregarCatalogo(*cat, std::string(SELECAO_PASTA_PROGRAMA) + "/dados/");
  const int rpm = selecao::RotacaoDoMotor(*cat, polos, 1, cv);
  ASSERT_GT(rpm, 0) << motor;
  EXPECT_NE(Linha(r.Saida, "RPM").find(" " + std::to_string(rpm)), std::string::npos) << r.Saida;
}

// On direct drive the fan turns at its motor's speed: a new speed is refused there,
// and still given on belt drive.
TEST(SelecionarCli, NovaRotacaoRecusadaNoAcoplamentoDireto) {
  const Resultado r = Executar(
      "--modelo HVB --vazao 80000 --pressao 40 --acoplamento direto --rotacao 1000 --candidato 1");
  // On direct drive the run fails and the grid shows no "1000*" speed; the same options without
  // --acoplamento direto must succeed.
  EXPECT_EQ(r.Status, 1);
  EXPECT_EQ(r.Saida.find("1000*"), std::string::npos) << r.Saida;
  EXPECT_EQ(Executar("--modelo HVB --vazao 80000 --pressao 40 --rotacao 1000 --candidato 1").Status,
            0);
}
// What the ranking options look at in one row of the catalogue's JSON.
struct LinhaCatalogo {
  // Joins model, diameter and speed so candidates from two runs can be matched in order.
  std::string Identidade;  // model, diameter and speed
  std::string Modelo;
  double Rendimento, Potencia, LpA, Rotacao, Vd, Fei;
};

// Reads each candidate's point from Ponto3 when its record's UsaRotacaoMotor is true and from
// Ponto1 otherwise; the FEI is read from the candidate object itself, the rest from the point.
std::vector<LinhaCatalogo> LinhasJson(const std::string& saida) {
  std::vector<LinhaCatalogo> linhas;
  for (const QJsonValue& v : QJsonDocument::fromJson(QByteArray::fromStdString(saida)).array()) {
    const QJsonObject o = v.toObject();
    const QJsonObject r = o["Registro"].toObject();
    const QJsonObject p =
        r[r["UsaRotacaoMotor"].toVariant().toBool() ? "Ponto3" : "Ponto1"].toObject();
    const std::string modelo = o["Modelo"].toString().toStdString();
    linhas.push_back({modelo + " " + QString::number(p["Diametro"].toDouble()).toStdString() + " " +
                          QString::number(p["Rotacao"].toDouble()).toStdString(),
                      modelo, p["Rendimento"].toDouble(), p["PotOp"].toDouble(),
                      p["Ruido"].toObject()["LpDistancia"].toDouble(), p["Rotacao"].toDouble(),
                      p["VelDescarga"].toDouble(), o["FEI"].toDouble()});
  }
  return linhas;
}

// Each option set gives the rows of the plain catalogue (best efficiency first) that
// pass its limits, in its order with efficiency breaking ties, cut at --melhores.
TEST(SelecionarCli, OrdemEFiltrosDoCatalogo) {
  // The trailing space lets each case's options be appended directly.
  const std::string duty = "--vazao 10000 --pressao 50 --formato json ";
  const Resultado todos = Executar(duty);
  ASSERT_EQ(todos.Status, 0);
  const std::vector<LinhaCatalogo> base = LinhasJson(todos.Saida);
  ASSERT_GT(base.size(), 20u);
  // The plain catalogue must already be in non-increasing efficiency order, which the expected
  // orders below rely on for ties.
  for (std::size_t i = 1; i < base.size(); ++i)
    EXPECT_GE(base[i - 1].Rendimento, base[i].Rendimento) << i;

  using Chave = double LinhaCatalogo::*;
  const auto tudo = [](const LinhaCatalogo&) { return true; };
  // Each case holds the options, the field to sort by, its direction, the filter it implies and
  // the cut count, where 0 means no cut.
  const struct {
    const char* Opcoes;
    Chave Ordem;
    bool Crescente;
    std::function<bool(const LinhaCatalogo&)> Passa;
    std::size_t Melhores;
  } casos[] = {
      {"--ordem potencia", &LinhaCatalogo::Potencia, true, tudo, 0},
      {"--ordem fei --melhores 5", &LinhaCatalogo::Fei, false, tudo, 5},
      {"--ordem ruido --lpa-max 74", &LinhaCatalogo::LpA, true,
       [](const LinhaCatalogo& l) { return l.LpA <= 74; }, 0},
      {"--ordem rotacao --rotacao-max 1200 --rendimento-min 80", &LinhaCatalogo::Rotacao, true,
       [](const LinhaCatalogo& l) { return l.Rotacao <= 1200 && l.Rendimento >= 80; }, 0},
      {"--familias RLS,AFE --vd-max 12", &LinhaCatalogo::Rendimento, false,
       [](const LinhaCatalogo& l) {
         return (l.Modelo == "RLS" || l.Modelo == "AFE") && l.Vd <= 12;
       },
       0},
      {"--ordem rendimento --melhores 1", &LinhaCatalogo::Rendimento, false, tudo, 1},
  };
  for (const auto& caso : casos) {
    std::vector<LinhaCatalogo> esperado;
    std::copy_if(base.begin(), base.end(), std::back_inserter(esperado), caso.Passa);
    // stable_sort keeps base's order for equal keys, and base is by descending efficiency, so ties
    // fall back to efficiency as the CLI is expected to do.
    std::stable_sort(esperado.begin(), esperado.end(), [&](const auto& a, const auto& b) {
      return caso.Crescente ? a.*caso.Ordem < b.*caso.Ordem : a.*caso.Ordem > b.*caso.Ordem;
    });
    if (caso.Melhores > 0 && esperado.size() > caso.Melhores) esperado.resize(caso.Melhores);
    ASSERT_FALSE(esperado.empty()) << caso.Opcoes;
    // Every case but the plain order leaves rows out.
    if (&caso != &casos[0]) {
      EXPECT_LT(esperado.size(), base.size()) << caso.Opcoes;
    }
    const Resultado r = Executar(duty + caso.Opcoes);
    ASSERT_EQ(r.Status, 0) << caso.Opcoes;
    const std::vector<LinhaCatalogo> obtido = LinhasJson(r.Saida);
    ASSERT_EQ(obtido.size(), esperado.size()) << caso.Opcoes;
    // Rows must match the expected rows one by one, in order.
    for (std::size_t i = 0; i < obtido.size(); ++i)
      EXPECT_EQ(obtido[i].Identidade, esperado[i].Identidade) << caso.Opcoes << " linha " << i;
  }
}

// A bad value is refused before any search, with the option's name, and nothing on
// the standard output; the ranking options do not go with --modelo.
TEST(SelecionarCli, OpcoesDoRankingRecusadas) {
  const std::string duty = "--vazao 10000 --pressao 50 ";
  // Each case must be refused with status 2, nothing on standard output and the option's name on
  // standard error; "8,5" tests a decimal comma and the last case pairs --modelo with a ranking
  // option.
  for (const auto& [opcoes, nome] : std::initializer_list<std::pair<const char*, const char*>>{
           {"--ordem preco", "--ordem"},
           {"--lpa-max abc", "--lpa-max"},
           {"--rotacao-max -5", "--rotacao-max"},
           {"--rendimento-min 8,5", "--rendimento-min"},
           {"--vd-max nan", "--vd-max"},
           {"--melhores 0", "--melhores"},
           {"--melhores 2.5", "--melhores"},
           {"--familias NAOHA", "--familias"},
           {"--familias ,", "--familias"},
           {"--modelo RLS --ordem fei", "--ordem"}}) {
    const selecao::teste::Execucao e = selecao::teste::ExecutarCli(
        QStringList{"selecionar", "--pasta", SELECAO_PASTA_PROGRAMA} +
        QString::fromStdString(duty + opcoes).split(' ', Qt::SkipEmptyParts));
    EXPECT_EQ(e.Codigo, 2) << opcoes;
    EXPECT_TRUE(e.TextoSaida().empty()) << opcoes;
    EXPECT_NE(e.TextoErro().find(nome), std::string::npos) << opcoes << ": " << e.TextoErro();
  }
}

}  // namespace
