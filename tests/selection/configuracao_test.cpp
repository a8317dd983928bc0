#include "selection/configuracao.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "selection/programa.h"
#include "support/interacao_roteirizada.h"
#include "support/pasta_temporaria.h"

namespace selecao {
namespace {

namespace fs = std::filesystem;
using teste::InteracaoRoteirizada;
using teste::LerBytes;
using teste::PastaTemporaria;

void EscreverTexto(const std::string& arquivo, const std::string& texto) {
  std::ofstream(arquivo, std::ios::binary) << texto;
}

// A program folder with "tipo.txt" and the deployment settings.
void PrepararPastaPrograma(const PastaTemporaria& pasta) {
  EscreverTexto(pasta / "tipo.txt", "Brisatech\r\n2026.12\r\n");
  EscreverTexto(
      pasta / "implantacao.ini",
      "# comentário\nTelefoneVendas = (11) 4002-8922\nEmailVendas=vendas@exemplo.com.br\n");
}

TEST(Configuracao, PrimeiraExecucaoGravaOsPadroes) {
  PastaTemporaria pasta;
  PrepararPastaPrograma(pasta);
  InteracaoRoteirizada ui;
  Programa p(pasta.Caminho(), ui);
  ASSERT_TRUE(IniciarConfiguracao(p));
  EXPECT_TRUE(ui.Mostrados.empty());

  const auto bytes = LerBytes(pasta / "selecao.cnf");
  ASSERT_EQ(bytes.size(), 960u);
  TConfiguracao cfg;
  std::memcpy(&cfg, bytes.data(), sizeof cfg);
  EXPECT_EQ(cfg.Orcamentista.Valor(), "Cliente");
  EXPECT_EQ(cfg.TemperaturaPadrao, 20);
  EXPECT_EQ(cfg.Prazo, 30);
  EXPECT_EQ(cfg.Validade, 10);
  EXPECT_EQ(cfg.IcmsIdx, 2);
  EXPECT_EQ(cfg.ResumoIdx, 2);
  EXPECT_EQ(cfg.DistanciaIdx, 1);
  EXPECT_EQ(cfg.UnidadeAltitude, 0);
  EXPECT_TRUE(cfg.VentiladorMaisAcessorios);
  EXPECT_FALSE(cfg.PedirPasta);
  EXPECT_EQ(cfg.CaminhoDados.Valor(), pasta.Caminho());
  EXPECT_EQ(cfg.VersaoDados.Valor(), "2026.12");
  EXPECT_EQ(p.VersaoDados, "2026.12");
  // The base folder is the data path with "arquivos" appended as it stands.
  EXPECT_EQ(p.Selecao.PastaBase, pasta.Caminho() + "arquivos");
}

TEST(Configuracao, LidaDeNovoComRegrasDeLeitura) {
  PastaTemporaria pasta;
  PrepararPastaPrograma(pasta);
  TConfiguracao gravada = ConfiguracaoPadrao(pasta.Caminho(), "v1");
  gravada.PedirPasta = true;
  gravada.MostrarDescricao = true;
  gravada.CaminhoDados.Definir("/dados/vendas");
  gravada.CabecalhoEmail.Definir("eu@exemplo.com.br");
  gravada.Reservado810[0] = 0x77;  // carried as it is
  GravarConfiguracao(pasta / "selecao.cnf", gravada);

  InteracaoRoteirizada ui;
  Programa p(pasta.Caminho(), ui);
  ASSERT_TRUE(IniciarConfiguracao(p));
  EXPECT_FALSE(p.Configuracao.PedirPasta);
  EXPECT_TRUE(p.MostrarDescricaoGrade);
  // An empty telephone line takes the sales telephone of the installation.
  EXPECT_EQ(p.Configuracao.CabecalhoFone.Valor(), "(11) 4002-8922");
  EXPECT_EQ(p.Cabecalho.Fone, "Fone: (11) 4002-8922");
  EXPECT_EQ(p.Cabecalho.Email, "eu@exemplo.com.br");
  EXPECT_EQ(p.Configuracao.Reservado810[0], 0x77);
  EXPECT_EQ(p.Selecao.PastaBase, "/dados/vendasarquivos");
}

TEST(Configuracao, LinhaDoTelefoneCortadaEm40Caracteres) {
  TConfiguracao cfg{};
  cfg.CabecalhoFone.Definir("(11) 4002-8922 / (11) 4002-8923 / ramal 12");
  LinhasCabecalho linhas;
  InterpretarConfiguracao(std::string_view(reinterpret_cast<const char*>(&cfg), sizeof cfg), "x",
                          cfg, {}, linhas);
  EXPECT_EQ(linhas.Fone, "Fone: (11) 4002-8922 / (11) 4002-8923 / ");
  EXPECT_EQ(linhas.Fone.size(), 40u);
}

TEST(Configuracao, ArquivoCurtoUsaPadroesSemSobrescrever) {
  PastaTemporaria pasta;
  PrepararPastaPrograma(pasta);
  const std::vector<unsigned char> curto(500, 0x41);
  teste::GravarBytes(pasta / "selecao.cnf", curto);

  InteracaoRoteirizada ui;
  Programa p(pasta.Caminho(), ui);
  ASSERT_TRUE(IniciarConfiguracao(p));  // the user is never locked out
  ASSERT_EQ(ui.Mensagens().size(), 1u);
  EXPECT_NE(ui.Mensagens()[0].find("selecao.cnf"), std::string::npos);
  EXPECT_NE(ui.Mensagens()[0].find("500"), std::string::npos);
  EXPECT_EQ(p.Configuracao.Orcamentista.Valor(), "Cliente");
  EXPECT_EQ(LerBytes(pasta / "selecao.cnf"), curto);
}

TEST(Configuracao, TipoTxtAusenteParaOPrograma) {
  PastaTemporaria pasta;
  InteracaoRoteirizada ui;
  Programa p(pasta.Caminho(), ui);
  EXPECT_FALSE(IniciarConfiguracao(p));
  ASSERT_EQ(ui.Mostrados.size(), 1u);
  EXPECT_EQ(ui.Mostrados[0].Titulo, "Erro");
  EXPECT_EQ(ui.Mostrados[0].Texto.rfind(kMensagemInstalacaoIncompleta, 0), 0u);
  EXPECT_NE(ui.Mostrados[0].Texto.find("tipo.txt"), std::string::npos);
  EXPECT_FALSE(fs::exists(pasta / "selecao.cnf"));
}

// A build folder holding the catalogue and an installed tree (bin/, share/selecao,
// the user's and the system's folders) side by side.
struct Arvores {
  PastaTemporaria Raiz;
  std::string Compilacao = Raiz / "compilacao/";
  std::string Bin = Raiz / "usr/bin/";
  std::string Share = Raiz / "usr/share/selecao/";
  std::string Usuario = Raiz / "home/.local/share/selecao/";
  std::string Sistema = Raiz / "etc/selecao/";

  Arvores() {
    for (const auto& p : {Compilacao, Bin, Share, Sistema}) fs::create_directories(p);
    EscreverTexto(Compilacao + "tipo.txt", "Brisatech\r\n2026.12\r\n");
    EscreverTexto(Share + "tipo.txt", "Brisatech\r\n2026.12\r\n");
  }

  OrigemPastas Origem(const std::string& opcao, const char* variavel,
                      const std::string& executavel) const {
    return {opcao, variavel, executavel, "../share/selecao", Usuario, Sistema};
  }
};

TEST(EscolhaPastas, UmaPastaOuAInstalacao) {
  const Arvores a;
  const std::string opcao = a.Raiz / "opcao/";
  const std::string variavel = a.Raiz / "variavel/";
  struct Caso {
    const char* nome;
    OrigemPastas origem;
    std::string programa, usuario, sistema;
  };
  const Caso casos[] = {
      {"--pasta antes de tudo", a.Origem(opcao, variavel.c_str(), a.Bin), opcao, opcao, ""},
      {"SELECAO_PASTA antes do executável", a.Origem("", variavel.c_str(), a.Compilacao), variavel,
       variavel, ""},
      {"pasta de compilação com o catálogo", a.Origem("", "", a.Compilacao), a.Compilacao,
       a.Compilacao, ""},
      {"instalado: catálogo em share, arquivos do usuário e do sistema à parte",
       a.Origem("", nullptr, a.Bin), a.Share, a.Usuario, a.Sistema},
  };
  for (const auto& c : casos) {
    const TPastas p = EscolherPastas(c.origem);
    EXPECT_EQ(p.Programa, c.programa) << c.nome;
    EXPECT_EQ(p.Usuario, c.usuario) << c.nome;
    EXPECT_EQ(p.Sistema, c.sistema) << c.nome;
    EXPECT_EQ(p.UmaPasta(), c.sistema.empty()) << c.nome;
  }
}

TEST(EscolhaPastas, InstaladoLeOCatalogoDeShareEGravaNaPastaDoUsuario) {
  const Arvores a;
  EscreverTexto(a.Share + "implantacao.ini", "TelefoneVendas=(11) 1111-1111\n");
  const TPastas pastas = EscolherPastas(a.Origem("", nullptr, a.Bin));
  EXPECT_EQ(pastas.ArquivoImplantacao(), a.Share + "implantacao.ini");
  EscreverTexto(a.Sistema + "implantacao.ini", "TelefoneVendas=(21) 2222-2222\n");
  EXPECT_EQ(pastas.ArquivoImplantacao(), a.Sistema + "implantacao.ini");

  InteracaoRoteirizada ui;
  Programa p(pastas, ui);
  EXPECT_EQ(p.Implantacao.Valores.at("TelefoneVendas"), "(21) 2222-2222");
  ASSERT_TRUE(IniciarConfiguracao(p));
  PrepararPastasTrabalho(p.Pastas);
  EXPECT_EQ(p.VersaoDados, "2026.12");
  EXPECT_TRUE(fs::exists(a.Usuario + "selecao.cnf"));
  EXPECT_TRUE(fs::is_directory(a.Usuario + "temp"));
  EXPECT_TRUE(fs::is_directory(a.Usuario + "dados"));
  EXPECT_EQ(p.Configuracao.CaminhoDados.Valor(), a.Usuario);
  EXPECT_EQ(p.Selecao.PastaBase.rfind(a.Usuario, 0), 0u);
  // Nothing was written beside the installed catalogue.
  EXPECT_EQ(std::distance(fs::directory_iterator(a.Share), fs::directory_iterator{}), 2);
}

}  // namespace
}  // namespace selecao

namespace selecao {
namespace {

TEST(PastasTrabalho, TempCriadaEEsvaziadaSemTocarNoResto) {
  teste::PastaTemporaria pasta;
  TPastas p{pasta.Caminho()};
  PrepararPastasTrabalho(p);
  ASSERT_TRUE(fs::is_directory(p.Temp()));
  std::ofstream(p.Temp() + "curva0.png") << "x";
  fs::create_directories(p.Temp() + "sub");
  std::ofstream(pasta / "selecao.cnf") << "fica";
  PrepararPastasTrabalho(p);
  EXPECT_TRUE(fs::is_empty(p.Temp()));
  EXPECT_TRUE(fs::exists(pasta / "selecao.cnf"));
}

}  // namespace
}  // namespace selecao
