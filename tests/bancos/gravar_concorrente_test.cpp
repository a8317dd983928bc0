// Two programs sharing one data folder save new proposals at the same time:
// every proposal gets its own identifier and folder, and every index row has its
// folder and file. Runs selecao-cli gravar as separate processes.

#include <gtest/gtest.h>

#include <QSqlQuery>
#include <filesystem>
#include <fstream>
#include <set>

#include "apoio_indice.h"
#include "bancos/bancos_locais.h"
#include "selection/arquivo_selecao.h"
#include "selection/configuracao.h"
#include "selection/gravacao_segura.h"
#include "selection/pastas.h"
#include "support/execucao.h"

namespace {

namespace fs = std::filesystem;
using selecao::teste::PastaTemporaria;

using selecao::teste::Execucao;
using selecao::teste::ExecutarCli;

// "Id: N" of the output of gravar.
int IdGravado(const std::string& saida) {
  const auto pos = saida.find("Id: ");
  return pos == std::string::npos ? 0 : std::stoi(saida.substr(pos + 4));
}

TEST(GravarConcorrente, DoisProgramasNuncaRecebemOMesmoIdOuPasta) {
  PastaTemporaria pasta;
  selecao::teste::CopiarPastaPrograma(pasta);
  const QString programa = QString::fromStdString(pasta.Caminho());
  std::ofstream(pasta / "d.json") << R"({"cabecalho": {"Cliente": "D'ÁVILA", "Obra": "EXAUSTÃO"},
    "itens": [{"Vazao": 10000, "PressaoEstatica": 50}]})";
  const Execucao nova = ExecutarCli({"nova", "--pasta", programa, "--entrada",
                                     QString::fromStdString(pasta / "d.json"), "-o",
                                     QString::fromStdString(pasta / "s.slpj")});
  ASSERT_EQ(nova.Codigo, 0) << nova;

  constexpr int kRodadas = 6;
  const QStringList gravar{"gravar", "--pasta", programa, QString::fromStdString(pasta / "s.slpj")};
  std::set<int> ids;
  for (int rodada = 0; rodada < kRodadas; ++rodada) {
    // Both started before either is waited for; the first round also races the
    // first-run reset of the index.
    selecao::teste::Processo a(SELECAO_CLI, gravar);
    selecao::teste::Processo b(SELECAO_CLI, gravar);
    for (const Execucao& s : {a.Concluir(), b.Concluir()}) {
      ASSERT_EQ(s.Codigo, 0) << s;
      const int id = IdGravado(s.TextoSaida());
      EXPECT_TRUE(ids.insert(id).second) << "identificador repetido: " << id;
    }
  }
  EXPECT_EQ(ids.size(), 2u * kRodadas);

  // Every row of the index has its folder, and the file in it carries its id.
  const std::string base = pasta / "arquivos";
  selecao::TPastas pastas{pasta.Caminho()};
  QSqlDatabase indice = selecao::AbrirBancoLocal(selecao::BancoLocal::Pedidos, pastas);
  ASSERT_TRUE(indice.isOpen());
  QSqlQuery q(indice);
  ASSERT_TRUE(q.exec("SELECT id, Caminho FROM pedidos ORDER BY id"));
  std::set<int> registrados;
  std::set<std::string> caminhos;
  while (q.next()) {
    const int id = q.value(0).toInt();
    const std::string caminho = q.value(1).toString().toStdString();
    registrados.insert(id);
    caminhos.insert(caminho);
    EXPECT_EQ(caminho, base + "/" + selecao::NumeroComZeros(id, 6) + "/");
    selecao::ConteudoSelecao c;
    const std::string arquivo = caminho + "selecao.slpj";
    ASSERT_TRUE(fs::exists(arquivo)) << arquivo;
    EXPECT_FALSE(selecao::ExaminarSelecao(selecao::LerArquivoInteiro(arquivo), arquivo, c));
    EXPECT_EQ(c.Cabecalho.Id, id);
    EXPECT_EQ(c.Cabecalho.Complemento.Valor(), selecao::NumeroComZeros(id, 6));
  }
  EXPECT_EQ(registrados, ids);
  EXPECT_EQ(caminhos.size(), ids.size());
  int pastasCriadas = 0;
  for (const auto& e : fs::directory_iterator(base)) pastasCriadas += e.is_directory();
  EXPECT_EQ(pastasCriadas, static_cast<int>(ids.size()));
  selecao::FecharBancoLocal(selecao::BancoLocal::Pedidos, pastas);
}

// Two installations point their data path at one shared folder, each keeping its own
// index: the second never replaces the first one's proposal file, it takes the next
// free folder and identifier.
TEST(GravarConcorrente, DuasInstalacoesNumaPastaDeDadosComum) {
  PastaTemporaria a, b, comum;
  for (const PastaTemporaria* p : {&a, &b}) {
    selecao::teste::CopiarPastaPrograma(*p);
    selecao::TConfiguracao cfg = selecao::ConfiguracaoPadrao(p->Caminho(), "");
    cfg.CaminhoDados.Definir(comum.Caminho());
    selecao::GravarConfiguracao(*p / "selecao.cnf", cfg);
  }
  const auto gravar = [](const PastaTemporaria& p, const char* obra) {
    std::ofstream(p / "o.json") << "{\"cabecalho\": {\"Obra\": \"" << obra
                                << "\"}, \"itens\": [{\"Vazao\": 10000, \"PressaoEstatica\": 50}]}";
    const QString programa = QString::fromStdString(p.Caminho());
    EXPECT_EQ(
        ExecutarCli({"nova", "--pasta", programa, "--entrada", QString::fromStdString(p / "o.json"),
                     "-o", QString::fromStdString(p / "s.slpj")})
            .Codigo,
        0);
    const Execucao s =
        ExecutarCli({"gravar", "--pasta", programa, QString::fromStdString(p / "s.slpj")});
    EXPECT_EQ(s.Codigo, 0) << s;
    return IdGravado(s.TextoSaida());
  };
  EXPECT_EQ(gravar(a, "OBRA A"), 1);
  EXPECT_EQ(gravar(b, "OBRA B"), 2);
  const auto obra = [&comum](int id) {
    const std::string arquivo =
        comum / ("arquivos/" + selecao::NumeroComZeros(id, 6) + "/selecao.slpj");
    selecao::ConteudoSelecao c;
    EXPECT_FALSE(selecao::ExaminarSelecao(selecao::LerArquivoInteiro(arquivo), arquivo, c));
    return c.Cabecalho.Obra.Valor();
  };
  EXPECT_EQ(obra(1), "OBRA A");
  EXPECT_EQ(obra(2), "OBRA B");
}

TEST(PropostasCli, ListaEFiltraComoODialogo) {
  PastaTemporaria pasta;
  selecao::teste::CopiarPastaPrograma(pasta);
  const QString programa = QString::fromStdString(pasta.Caminho());
  std::ofstream(pasta / "d.json") << R"({"cabecalho": {"Cliente": "D'ÁVILA", "Obra": "EXAUSTÃO"},
    "itens": []})";
  ASSERT_EQ(ExecutarCli({"nova", "--pasta", programa, "--entrada",
                         QString::fromStdString(pasta / "d.json"), "-o",
                         QString::fromStdString(pasta / "s.slpj")})
                .Codigo,
            0);
  const Execucao vazia = ExecutarCli({"propostas", "--pasta", programa});
  ASSERT_EQ(vazia.Codigo, 0) << vazia;
  EXPECT_NE(vazia.TextoSaida().find("Nenhum registro encontrado."), std::string::npos);

  for (int i = 0; i < 3; ++i)
    ASSERT_EQ(ExecutarCli({"gravar", "--pasta", programa, QString::fromStdString(pasta / "s.slpj")})
                  .Codigo,
              0);
  const Execucao todas = ExecutarCli({"propostas", "--pasta", programa});
  EXPECT_NE(todas.TextoSaida().find("Encontrados 3 registros."), std::string::npos) << todas;
  const Execucao uma = ExecutarCli({"propostas", "--pasta", programa, "--numero", "*2"});
  EXPECT_NE(uma.TextoSaida().find("Encontrados 1 registros."), std::string::npos) << uma;
  EXPECT_NE(uma.TextoSaida().find("000002\t"), std::string::npos);
  const Execucao apostrofo = ExecutarCli({"propostas", "--pasta", programa, "--cliente", "D'Á*"});
  EXPECT_NE(apostrofo.TextoSaida().find("Encontrados 3 registros."), std::string::npos)
      << apostrofo;

  // A selection without job name is not registered.
  std::ofstream(pasta / "e.json") << R"({"cabecalho": {"Cliente": "X"}, "itens": []})";
  ASSERT_EQ(ExecutarCli({"nova", "--pasta", programa, "--entrada",
                         QString::fromStdString(pasta / "e.json"), "-o",
                         QString::fromStdString(pasta / "e.slpj")})
                .Codigo,
            0);
  const Execucao semObra =
      ExecutarCli({"gravar", "--pasta", programa, QString::fromStdString(pasta / "e.slpj")});
  EXPECT_GT(semObra.Codigo, 0) << semObra;
  EXPECT_NE(semObra.TextoErro().find("É necessário o nome da obra para gravar o orçamento."),
            std::string::npos);
  EXPECT_NE(
      ExecutarCli({"propostas", "--pasta", programa}).TextoSaida().find("Encontrados 3 registros."),
      std::string::npos);
}

}  // namespace
