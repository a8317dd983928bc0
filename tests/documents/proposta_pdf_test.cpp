#include "documents/proposta_pdf.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "documentos_apoio.h"

namespace selecao {
namespace {

using namespace teste;

// Accessories of a test catalogue: every item carries "V100"; only item 2 "E200".
class AcessoriosTeste : public FonteAcessorios {
 public:
  std::vector<AcessorioProposta> Lista(int, int) override {
    return {{"V100", "base com amortecedores"}, {"E200", "tela de proteção"}};
  }
  std::string Marca(int item, const std::string& codigo) override {
    return codigo == "V100" || item == 2 ? "Sim" : "-x-";
  }
};

class Proposta : public ::testing::Test {
 protected:
  ProgramaDocumentos t;
  AcessoriosTeste acessorios;
  std::string arquivo = t.Pasta / "proposta.pdf";

  void Itens(int n) {
    t.P->Selecao.DefinirNumItens(n);
    for (int i = 1; i <= n; ++i) t.P->Selecao.Item(i) = ItemCalculado(i - 1);
  }
  std::string Gerar(const OpcoesProposta& o) {
    DocumentoPdf doc(*t.P);
    doc.ArquivoPdf = arquivo;
    doc.AbrirAoGravar = false;
    EXPECT_EQ(GerarProposta(doc, o, &acessorios), ResultadoGravacao::Gravado);
    GuardarCopia(arquivo, ::testing::UnitTest::GetInstance()->current_test_info()->name() +
                              std::string(".pdf"));
    EXPECT_EQ(ProblemasPdf(arquivo), "");
    return TextoPdf(arquivo);
  }
};

TEST_F(Proposta, SeteItensDuasPaginasSeisUma) {
  Itens(7);
  const std::string texto = Gerar({});
  EXPECT_EQ(PaginasPdf(arquivo), 2);
  EXPECT_NE(texto.find("Pág. 1/2"), std::string::npos);
  EXPECT_NE(texto.find("Pág. 2/2"), std::string::npos);
  // The second page has one item column: item 7 alone.
  const std::string pagina2 = texto.substr(texto.find("Pág. 1/2"));
  const std::string itens2 = LinhaCom(pagina2, "Item");
  EXPECT_NE(itens2.find('7'), std::string::npos) << itens2;
  EXPECT_EQ(itens2.find('6'), std::string::npos) << itens2;

  Itens(6);
  const std::string seis = Gerar({});
  EXPECT_EQ(PaginasPdf(arquivo), 1);
  const std::string itens = LinhaCom(seis, "Item");
  for (char c = '1'; c <= '6'; ++c) EXPECT_NE(itens.find(c), std::string::npos) << itens;
}

TEST_F(Proposta, ColunasDoPontoDeOperacaoEUnidades) {
  Itens(2);
  t.P->Selecao.Item(2).PontoFinal.Vazao = 9870;
  const std::string texto = Gerar({});
  const std::string vazao = LinhaCom(texto, "Vazão de ar");
  const auto unidade = vazao.find("m³/h"), v1 = vazao.find("12340"), v2 = vazao.find("9870");
  ASSERT_NE(unidade, std::string::npos) << vazao;
  ASSERT_NE(v1, std::string::npos) << vazao;
  ASSERT_NE(v2, std::string::npos) << vazao;
  EXPECT_LT(unidade, v1);
  EXPECT_LT(v1, v2);
  EXPECT_NE(LinhaCom(texto, "Pressão estática (op)").find("57"), std::string::npos);
  EXPECT_NE(LinhaCom(texto, "Densidade do fluido").find("1.146"), std::string::npos);
  EXPECT_EQ(LinhaCom(texto, "Densidade do fluido").find('*'), std::string::npos);
  EXPECT_EQ(texto.find("Pressão estática std"), std::string::npos);  // standard rows off
  // The proposal's spectrum is the fan's and motor's together, and says so.
  EXPECT_NE(texto.find("Potência sonora Lw (dB) - No duto de aspiração ou descarga. Conjunto "
                       "ventilador + motor."),
            std::string::npos);
  EXPECT_NE(LinhaCom(texto, "Lw Tot").find("98"), std::string::npos);
  EXPECT_NE(LinhaCom(texto, "63 Hz").find("70"), std::string::npos);
}

// A band level below 0 dB is never printed as a negative number.
TEST_F(Proposta, BandaNegativaNaoImpressa) {
  Itens(1);
  t.P->Selecao.Item(1).PontoFinal.Ruido.BandasConjunto[7] = -12;
  const std::string texto = Gerar({});
  const std::string linha = LinhaCom(texto, "8 kHz");
  EXPECT_NE(linha.find("<0"), std::string::npos) << linha;
  EXPECT_EQ(linha.find("-12"), std::string::npos) << linha;
}

TEST_F(Proposta, FormasResumoECompletaSemDb) {
  Itens(1);
  OpcoesProposta o;
  o.Forma = kResumo;
  std::string texto = Gerar(o);
  EXPECT_NE(texto.find("Vazão de ar"), std::string::npos);
  EXPECT_NE(texto.find("Potência abs op"), std::string::npos);
  for (const char* ausente :
       {"Pressão total op", "Pressão estática a 20°C", "Pressão total a 20°C",
        "Potência abs a 20°C", "Considerado campo livre", "Potência sonora Lw"})
    EXPECT_EQ(texto.find(ausente), std::string::npos) << ausente;

  o.Forma = kCompletaSemDb;
  texto = Gerar(o);
  EXPECT_NE(texto.find("Pressão total op"), std::string::npos);
  EXPECT_NE(texto.find("Considerado campo livre"), std::string::npos);
  EXPECT_EQ(texto.find("Potência sonora Lw"), std::string::npos);
}

TEST_F(Proposta, CondicoesPadraoEModoBarometrico) {
  Itens(1);
  t.P->Selecao.Cabecalho.CondicoesPadrao = true;
  t.P->Selecao.ModoAltitude = false;
  const std::string texto = Gerar({});
  EXPECT_NE(LinhaCom(texto, "Pressão estática std").find("52.9"), std::string::npos);
  EXPECT_NE(LinhaCom(texto, "Pressão total std").find("59.8"), std::string::npos);
  EXPECT_EQ(texto.find("67.5"), std::string::npos);  // the velocity pressure added twice
  EXPECT_NE(LinhaCom(texto, "Potência abs std").find("3.2"), std::string::npos);
  const std::string baro = LinhaCom(texto, "Pressão barométrica");
  EXPECT_NE(baro.find("mmHg"), std::string::npos) << baro;
  EXPECT_NE(baro.find("760"), std::string::npos) << baro;
}

TEST_F(Proposta, PrecosInclusoSemVentiladorEAcessorios) {
  Itens(3);
  t.P->Selecao.Item(2).SemVentilador = true;
  t.P->Selecao.Item(3).Estado = kItemValidado;  // not calculated: no prices
  std::string texto = Gerar({});
  std::string vent = LinhaCom(texto, "Ventilador ");
  EXPECT_NE(vent.find("Incluso"), std::string::npos) << vent;
  EXPECT_NE(vent.find("S;Vent."), std::string::npos) << vent;
  EXPECT_NE(LinhaCom(texto, "Motor  ").find("Incluso"), std::string::npos) << texto;
  const std::string base = LinhaCom(texto, "Base com amortecedores");
  EXPECT_NE(base.find("Incluso"), std::string::npos) << base;
  const std::string tela = LinhaCom(texto, "Tela de proteção");
  EXPECT_LT(tela.find("-x-"), tela.find("Incluso")) << tela;

  OpcoesProposta o;
  o.Precos = true;
  t.P->Selecao.Item(1).NumAcessorios = 1;
  t.P->Selecao.Item(1).Acessorios[0].Preco = 1000 * kMoedaUnidade;
  texto = Gerar(o);
  vent = LinhaCom(texto, "Ventilador ");
  EXPECT_NE(vent.find("12.346,00"), std::string::npos) << vent;  // rounded half up
  EXPECT_NE(vent.find("S;Vent."), std::string::npos) << vent;
  EXPECT_NE(LinhaCom(texto, "Motor  ").find("2.345,00"), std::string::npos);
  EXPECT_EQ(t.P->Selecao.Item(1).PrecoVentilador, 12346 * kMoedaUnidade);

  o.VentAcess = true;
  texto = Gerar(o);
  EXPECT_NE(LinhaCom(texto, "Ventilador ").find("13.346,00"), std::string::npos);
}

TEST_F(Proposta, ReferenciaLongaGanhaLinhaDeContinuacao) {
  Itens(2);
  std::string texto = Gerar({});
  const auto linhas = [](const std::string& t) {
    const std::string ref = LinhaCom(t, "Ref/TAG");
    const auto depois = t.find(ref) + ref.size() + 1;
    return LinhaCom(t.substr(depois), "\n").empty()
               ? std::string()
               : t.substr(depois, t.find('\n', depois) - depois);
  };
  EXPECT_NE(linhas(texto).find("Qt"), std::string::npos) << texto;
  t.P->Selecao.Item(2).Ref = "VENT-EXAUSTAO-07";
  texto = Gerar({});
  const std::string continuacao = linhas(texto);
  EXPECT_EQ(continuacao.find("Qt"), std::string::npos) << continuacao;
  EXPECT_NE(continuacao.find("AO-07"), std::string::npos) << continuacao;
  EXPECT_NE(LinhaCom(texto, "Ref/TAG").find("VENT-EXAUS"), std::string::npos);
}

// 45 accessories, all carried by every item.
class MuitosAcessorios : public FonteAcessorios {
 public:
  std::vector<AcessorioProposta> Lista(int, int) override {
    std::vector<AcessorioProposta> lista;
    for (int i = 10; i < 55; ++i)
      lista.push_back({"A" + std::to_string(i), "item de lista " + std::to_string(i)});
    return lista;
  }
  std::string Marca(int, const std::string&) override { return "Sim"; }
};

TEST_F(Proposta, ListaLongaDeAcessoriosContinuaNaPaginaSeguinte) {
  Itens(2);
  MuitosAcessorios muitos;
  DocumentoPdf doc(*t.P);
  doc.ArquivoPdf = arquivo;
  doc.AbrirAoGravar = false;
  ASSERT_EQ(GerarProposta(doc, {}, &muitos), ResultadoGravacao::Gravado);
  GuardarCopia(arquivo, "ListaLongaDeAcessorios.pdf");
  EXPECT_EQ(ProblemasPdf(arquivo), "");
  EXPECT_EQ(PaginasPdf(arquivo), 2);
  const std::string texto = TextoPdf(arquivo);
  const auto quebra = texto.find("Pág. 1/2");
  ASSERT_NE(quebra, std::string::npos);
  EXPECT_LT(texto.find("Item de lista 10"), quebra);
  // Every row is printed once; the last ones on page 2, under the item numbers
  // and before that page's footer.
  for (int i = 10; i < 55; ++i) {
    const std::string linha = "Item de lista " + std::to_string(i) + " ";
    const auto pos = texto.find(linha);
    ASSERT_NE(pos, std::string::npos) << linha;
    EXPECT_EQ(texto.find(linha, pos + 1), std::string::npos) << linha;
  }
  const std::string pagina2 = texto.substr(quebra);
  EXPECT_LT(pagina2.find("Item "), pagina2.find("Item de lista 54"));
  EXPECT_LT(pagina2.find("Item de lista 54"), pagina2.find("Pág. 2/2"));
}

TEST(ArquivoProposta, SelecaoNuncaGravadaNaoImprime) {
  ProgramaDocumentos t;
  EXPECT_EQ(ArquivoProposta(*t.P), "");
  ASSERT_EQ(t.Ui.Mostrados.size(), 1u);
  EXPECT_EQ(t.Ui.Mostrados[0].Titulo, "Erro");
  EXPECT_EQ(t.Ui.Mostrados[0].Texto, "É necessário gravar a seleção antes de imprimir.");
  t.P->Selecao.PastaBase = t.Pasta / "arquivos";
  t.P->Selecao.ArquivoAtual = t.Pasta / "arquivos/000815/x.slpj";
  EXPECT_EQ(ArquivoProposta(*t.P), t.Pasta / "arquivos/000815/proposta.pdf");
}

TEST(TextoPrecoProposta, MilharesComPontoDecimaisComVirgula) {
  EXPECT_EQ(TextoPrecoProposta(1234567 * kMoedaUnidade), "1.234.567,00");
  EXPECT_EQ(TextoPrecoProposta(999 * kMoedaUnidade + 5000), "999,50");
  EXPECT_EQ(TextoPrecoProposta(0), "0,00");
}

}  // namespace
}  // namespace selecao
