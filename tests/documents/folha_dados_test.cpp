#include "documents/folha_dados.h"

#include <gtest/gtest.h>

#include <QImage>
#include <array>
#include <cmath>
#include <filesystem>
#include <regex>

#include "documentos_apoio.h"

namespace selecao {
namespace {

using namespace teste;

class FolhaDados : public ::testing::Test {
 protected:
  ProgramaDocumentos t;
  std::string arquivo = t.Pasta / "folha.pdf";

  void Itens(int n) {
    t.P->Selecao.DefinirNumItens(n);
    for (int i = 1; i <= n; ++i) t.P->Selecao.Item(i) = ItemCalculado(i - 1);
  }
  std::string Gerar(bool condicoesStd) {
    auto entradas = ItensFolhaDados(*t.P);
    EXPECT_TRUE(entradas.has_value());
    for (std::size_t n = 0; n < entradas->size(); ++n) t.CurvaFalsa(static_cast<int>(n));
    DocumentoPdf doc(*t.P);
    doc.ArquivoPdf = arquivo;
    doc.AbrirAoGravar = false;
    EXPECT_EQ(GerarFolhaDados(doc, *entradas, condicoesStd, nullptr), ResultadoGravacao::Gravado);
    GuardarCopia(arquivo, ::testing::UnitTest::GetInstance()->current_test_info()->name() +
                              std::string(".pdf"));
    return TextoPdf(arquivo);
  }
};

// Label, value and unit of a row, in that order on one line.
bool LinhaDaTabela(const std::string& linha, const std::string& rotulo, const std::string& valor,
                   const std::string& unidade) {
  const auto r = linha.find(rotulo);
  const auto v = linha.find(valor, r == std::string::npos ? 0 : r + rotulo.size());
  const auto u = linha.find(unidade, v == std::string::npos ? 0 : v + valor.size());
  return r != std::string::npos && v != std::string::npos && u != std::string::npos;
}

TEST_F(FolhaDados, DocumentoValidoComCabecalhoEInformacoes) {
  Itens(2);
  const std::string texto = Gerar(false);
  EXPECT_EQ(ProblemasPdf(arquivo), "");
  EXPECT_EQ(PaginasPdf(arquivo), 2);
  EXPECT_NE(texto.find("Brisatech Ventilação Industrial Ltda."), std::string::npos) << texto;
  EXPECT_NE(texto.find("CNPJ 12.345.678/0001-90"), std::string::npos);
  EXPECT_NE(texto.find("09750-000 São Bernardo do Campo SP"), std::string::npos);
  EXPECT_NE(texto.find("Fone: (11) 4002-8922"), std::string::npos);
  EXPECT_NE(texto.find("2026-0815/R2 / Marta Quintela / SP / Ventos do Sul"), std::string::npos)
      << texto;
  EXPECT_NE(texto.find("15/12/2026"), std::string::npos);
  EXPECT_NE(texto.find("Pág. 1/2"), std::string::npos);
  EXPECT_NE(texto.find("Pág. 2/2"), std::string::npos);
  EXPECT_NE(texto.find("Espectro de potência sonora Lw (dB)"), std::string::npos);

  const std::string info = InfoPdf(arquivo);
  EXPECT_TRUE(std::regex_search(info, std::regex("Title:\\s+Frigorífico Serra Azul"))) << info;
  EXPECT_TRUE(std::regex_search(info, std::regex("Subject:\\s+Orçamento: 2026-0815 \\(7\\)")));
  EXPECT_TRUE(
      std::regex_search(info, std::regex("Author:\\s+Seleção de ventiladores - Brisatech")));
  EXPECT_TRUE(std::regex_search(info, std::regex("Keywords:\\s+brisatech seleção ventiladores")));
  EXPECT_TRUE(std::regex_search(info, std::regex("Creator:\\s+\\S")));
}

// The representative list's entries are "COD - NOME": the header names the
// representative from those too.
TEST_F(FolhaDados, RepresentanteDaListaNoCabecalho) {
  Itens(1);
  t.P->Selecao.Cabecalho.Representante = "12 - VENTOS DO NORTE";
  const std::string texto = Gerar(false);
  EXPECT_NE(texto.find("2026-0815/R2 / Marta Quintela / SP / VENTOS DO NORTE"), std::string::npos)
      << LinhaCom(texto, "Proposta:");
}

// Both PDI models store "PDI"; the double-inlet one is printed "PDIDX" (its model
// number tells), the single-inlet one stays "PDI".
TEST_F(FolhaDados, PdiDuploImpressoComoPdidx) {
  Itens(2);
  t.P->Catalogo.Modelos[21].Nome.Definir("PDI");
  t.P->Catalogo.Modelos[22].Nome.Definir("PDIDX");
  for (int i = 1; i <= 2; ++i) {
    TItem& item = t.P->Selecao.Item(i);
    item.Modelo.Definir("PDI");
    item.TipoPDI = true;
    item.ModeloComp.Definir(i == 1 ? "56" : "63");
    item.ModeloNum = i == 1 ? 23 : 22;
  }
  const auto entradas = ItensFolhaDados(*t.P);
  ASSERT_TRUE(entradas.has_value());
  ASSERT_EQ(entradas->size(), 2u);
  EXPECT_EQ((*entradas)[0].Texto, "1 - PDIDX 56");
  EXPECT_EQ((*entradas)[1].Texto, "2 - PDI 63");
  const std::string texto = Gerar(false);
  EXPECT_NE(texto.find("PDIDX 56"), std::string::npos) << texto;
  EXPECT_NE(texto.find("PDI 63"), std::string::npos);
  EXPECT_EQ(texto.find("PDIDX 63"), std::string::npos);
}

// A centrifugal's datasheet prints the fan-only spectrum and says so; a band below
// 0 dB is never printed as a negative number.
TEST_F(FolhaDados, EspectroDoVentiladorSemBandaNegativa) {
  Itens(1);
  t.P->Selecao.Item(1).PontoFinal.Ruido.Bandas[7] = -3;
  const std::string texto = Gerar(false);
  EXPECT_NE(texto.find("No duto de aspiração ou descarga. Só o ventilador."), std::string::npos)
      << texto;
  const std::string linha = LinhaCom(texto, "80");
  EXPECT_NE(linha.find("<0"), std::string::npos) << linha;
  EXPECT_EQ(texto.find("-3 "), std::string::npos);
}

// The document information is read back as written, typographic quotes, dash and
// "€" included (UTF-16BE, not bytes a reader takes as PDFDocEncoding).
TEST_F(FolhaDados, InformacoesDoDocumentoEmUnicode) {
  Itens(1);
  DefinirNomeCliente(t.P->Selecao.Cabecalho, "Indústria “Ação” – Ltda €");
  Gerar(false);
  const std::string info = InfoPdf(arquivo);
  EXPECT_NE(info.find("Indústria “Ação” – Ltda €"), std::string::npos) << info;
}

// A 20-character tag ends before the "Qt" column: its word box (pdftotext -bbox)
// ends left of the quantity's on the same line.
TEST_F(FolhaDados, TagLongaNaoInvadeAQuantidade) {
  Itens(1);
  TItem& item = t.P->Selecao.Item(1);
  item.Ref = "VENTILADORXEXAUSTOR1";
  item.Quantidade = 7;
  Gerar(false);
  const Execucao bbox = Executar("pdftotext", {"-bbox", QString::fromStdString(arquivo), "-"});
  ASSERT_EQ(bbox.Codigo, 0) << bbox;
  const std::string caixas = bbox.TextoSaida();
  const auto caixa = [&caixas](const std::string& palavra) {
    const std::regex r("<word xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\" xMax=\"([0-9.]+)\"[^>]*>" +
                       palavra + "</word>");
    std::smatch m;
    if (!std::regex_search(caixas, m, r)) return std::array<double, 3>{-1, -1, -1};
    return std::array<double, 3>{NumeroNoInicio(m.str(1)), NumeroNoInicio(m.str(2)),
                                 NumeroNoInicio(m.str(3))};
  };
  const auto tag = caixa("VENTILADORXEXAUSTOR1");
  ASSERT_GT(tag[2], 0) << caixas;
  // The quantity: the word "7" on the tag's line.
  const std::regex r7("<word xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\"[^>]*>7</word>");
  bool achou = false;
  for (auto it = std::sregex_iterator(caixas.begin(), caixas.end(), r7);
       it != std::sregex_iterator(); ++it)
    if (std::abs(NumeroNoInicio((*it).str(2)) - tag[1]) < 2) {
      achou = true;
      EXPECT_LT(tag[2], NumeroNoInicio((*it).str(1)));
    }
  EXPECT_TRUE(achou) << caixas;
}

// The logo's frame looks the same on every page: its margin is the page's white.
TEST_F(FolhaDados, MolduraDoLogoIgualEmTodasAsPaginas) {
  Itens(2);
  Gerar(false);
  const std::string prefixo = t.Pasta / "pagina";
  const Execucao pdftoppm =
      Executar("pdftoppm", {"-r", "100", "-png", "-x", "0", "-y", "0", "-W", "260", "-H", "110",
                            QString::fromStdString(arquivo), QString::fromStdString(prefixo)});
  ASSERT_EQ(pdftoppm.Codigo, 0) << pdftoppm;
  const QImage p1(QString::fromStdString(prefixo + "-1.png"));
  const QImage p2(QString::fromStdString(prefixo + "-2.png"));
  ASSERT_FALSE(p1.isNull());
  ASSERT_EQ(p1.size(), p2.size());
  EXPECT_EQ(p1.convertToFormat(QImage::Format_RGB32), p2.convertToFormat(QImage::Format_RGB32));
  // The logo sits at (24, 10) mm in a frame 2 mm out: (23, 12) mm lies in the margin.
  const QColor margem =
      p1.pixelColor(static_cast<int>(23 / 25.4 * 100), static_cast<int>(12 / 25.4 * 100));
  EXPECT_GT(qGray(margem.rgb()), 240) << margem.name().toStdString();
}

// Progress is told page by page; cancelling leaves no file (not even an old one
// replaced).
TEST_F(FolhaDados, ProgressoECancelamento) {
  Itens(3);
  auto entradas = ItensFolhaDados(*t.P);
  ASSERT_TRUE(entradas.has_value());
  std::vector<std::pair<int, int>> avisos;
  {
    DocumentoPdf doc(*t.P);
    doc.ArquivoPdf = arquivo;
    doc.AbrirAoGravar = false;
    EXPECT_EQ(GerarFolhaDados(doc, *entradas, false, nullptr,
                              [&](int feitas, int total) {
                                avisos.emplace_back(feitas, total);
                                return true;
                              }),
              ResultadoGravacao::Gravado);
  }
  EXPECT_EQ(avisos, (std::vector<std::pair<int, int>>{{1, 3}, {2, 3}, {3, 3}}));
  const auto antes = LerBytes(arquivo);
  DocumentoPdf doc(*t.P);
  doc.ArquivoPdf = arquivo;
  doc.AbrirAoGravar = false;
  int chamadas = 0;
  EXPECT_EQ(GerarFolhaDados(doc, *entradas, false, nullptr,
                            [&](int feitas, int) {
                              ++chamadas;
                              return feitas < 2;
                            }),
            ResultadoGravacao::Cancelado);
  EXPECT_EQ(chamadas, 2);
  EXPECT_EQ(LerBytes(arquivo), antes);
  EXPECT_TRUE(t.Ui.Mensagens().empty());
}

TEST_F(FolhaDados, SemCondicoesStdADireitaComecaNaLinha10) {
  Itens(1);
  const std::string texto = Gerar(false);
  const std::string primeira = LinhaCom(texto, "Vazão de ar");
  EXPECT_TRUE(LinhaDaTabela(primeira, "Vazão de ar", "12340", "m³/h")) << primeira;
  EXPECT_TRUE(LinhaDaTabela(primeira, "Pressão total a 20°C", "66.6", "mmCA")) << primeira;
  EXPECT_LT(primeira.find("Vazão de ar"), primeira.find("Pressão total a 20°C"));
  const std::string segunda = LinhaCom(texto, "Pressão estática (op)");
  EXPECT_TRUE(LinhaDaTabela(segunda, "Pressão estática (op)", "56.8", "mmCA")) << segunda;
  EXPECT_TRUE(LinhaDaTabela(segunda, "Potência abs op", "3.1", "CV")) << segunda;
  EXPECT_TRUE(LinhaDaTabela(LinhaCom(texto, "Temperatura de operação"), "Temperatura de operação",
                            "35.5", "°C"));
  EXPECT_TRUE(LinhaDaTabela(LinhaCom(texto, "Altitude"), "Altitude", "760", "m"));
  EXPECT_TRUE(LinhaDaTabela(LinhaCom(texto, "Densidade do fluido"), "Densidade do fluido", "1.146",
                            "kg/m³"));
  EXPECT_TRUE(LinhaDaTabela(LinhaCom(texto, "Nível de pressão sonora"), "Nível de pressão sonora",
                            "84(1.5)", "dBA(m)"));
  EXPECT_TRUE(
      LinhaDaTabela(LinhaCom(texto, "Motor sugerido"), "Motor sugerido", "5/4", "CV/polos"));
  EXPECT_EQ(texto.find("Pressão estática std"), std::string::npos);
  EXPECT_EQ(texto.find("Potência abs std"), std::string::npos);
  EXPECT_EQ(texto.find("Densidade do fluido 1.146*"), std::string::npos);
}

TEST_F(FolhaDados, ComCondicoesStdADireitaComecaNaLinha11) {
  Itens(1);
  const std::string texto = Gerar(true);
  const std::string primeira = LinhaCom(texto, "Vazão de ar");
  EXPECT_TRUE(LinhaDaTabela(primeira, "Pressão estática std", "52.9", "mmCA")) << primeira;
  const std::string segunda = LinhaCom(texto, "Pressão estática (op)");
  EXPECT_TRUE(LinhaDaTabela(segunda, "Pressão total std", "59.8", "mmCA")) << segunda;
  const std::string decima = LinhaCom(texto, "Pressão total a 20°C");
  EXPECT_LT(decima.find_first_not_of(' '), 10u) << decima;  // left column
  EXPECT_TRUE(LinhaDaTabela(decima, "Pressão total a 20°C", "66.6", "mmCA"));
  EXPECT_TRUE(LinhaDaTabela(LinhaCom(texto, "Potência abs std"), "Potência abs std", "3.2", "CV"));
}

TEST_F(FolhaDados, AsteriscosEModoBarometrico) {
  Itens(1);
  TItem& item = t.P->Selecao.Item(1);
  item.DensidadeAuto = false;
  item.UsaNovaRotacao = true;
  t.P->Selecao.ModoAltitude = false;
  const std::string texto = Gerar(false);
  EXPECT_TRUE(LinhaDaTabela(LinhaCom(texto, "Densidade do fluido"), "Densidade do fluido", "1.146*",
                            "kg/m³"));
  EXPECT_TRUE(LinhaDaTabela(LinhaCom(texto, "Rotação"), "Rotação", "1432*", "1/min"));
  EXPECT_TRUE(
      LinhaDaTabela(LinhaCom(texto, "Pressão barométrica"), "Pressão barométrica", "760", "mmHg"));
  EXPECT_EQ(texto.find("Altitude"), std::string::npos);
}

TEST_F(FolhaDados, EspectroDoVentiladorOuDoConjuntoAxial) {
  Itens(2);
  t.P->Selecao.Item(2).TipoHVB = true;
  t.P->Selecao.Item(2).AnguloPas = 28;
  const std::string texto = Gerar(false);
  const auto segunda = texto.find("Pág. 1/2");
  ASSERT_NE(segunda, std::string::npos);
  const std::string pagina1 = texto.substr(0, segunda), pagina2 = texto.substr(segunda);
  EXPECT_NE(LinhaCom(pagina1, "80 ").find("87"), std::string::npos) << pagina1;
  EXPECT_NE(LinhaCom(pagina1, " 87 ").find("97"), std::string::npos);
  EXPECT_NE(LinhaCom(pagina2, " 77 ").find("98"), std::string::npos) << pagina2;
  EXPECT_NE(pagina2.find("RLA 500/28°"), std::string::npos);
  EXPECT_NE(pagina2.find("87(1.5)"), std::string::npos);  // second set: fan and motor
}

TEST(ItensFolhaDados, SoItensCalculadosComPerguntaENenhumComMensagem) {
  ProgramaDocumentos t;
  t.P->Selecao.DefinirNumItens(3);
  t.P->Selecao.Item(1) = ItemCalculado(0);
  t.P->Selecao.Item(2) = ItemCalculado(1);
  t.P->Selecao.Item(2).Estado = kItemValidado;
  t.P->Selecao.Item(3) = ItemCalculado(2);
  t.P->Selecao.Item(3).TipoPDI = true;
  t.P->Selecao.Item(3).ModeloComp = "12B";
  t.Ui.RespostasPergunta.push_back(true);
  const auto entradas = ItensFolhaDados(*t.P);
  ASSERT_TRUE(entradas.has_value());
  ASSERT_EQ(entradas->size(), 2u);
  EXPECT_EQ((*entradas)[0].Texto, "1 - RLA  500");
  EXPECT_EQ((*entradas)[1].Texto, "3 - RLA 12B");
  ASSERT_EQ(t.Ui.Mostrados.size(), 1u);
  EXPECT_EQ(t.Ui.Mostrados[0].Texto, "Itens não calculados não serão mostrados. Continuar?");

  t.Ui.RespostasPergunta.push_back(false);
  EXPECT_FALSE(ItensFolhaDados(*t.P).has_value());

  t.P->Selecao.Item(1).Estado = kItemNovo;
  t.P->Selecao.Item(3).Estado = kItemNovo;
  EXPECT_FALSE(ItensFolhaDados(*t.P).has_value());
  EXPECT_EQ(t.Ui.Mensagens().back(), "Nenhum item disponível para a impressão.");
}

TEST(ArquivoFolhaDados, SelecaoNuncaGravadaVaiParaAPastaDoPrograma) {
  ProgramaDocumentos t;
  EXPECT_EQ(ArquivoFolhaDados(*t.P), t.Pasta / "folha_de_dados.pdf");
  t.P->Selecao.PastaBase = t.Pasta / "arquivos";
  t.P->Selecao.ArquivoAtual = t.Pasta / "arquivos/000815/x.slpj";
  EXPECT_EQ(ArquivoFolhaDados(*t.P), t.Pasta / "arquivos/000815/folha_de_dados.pdf");
}

TEST(GravarFolhaDados, PastaQueNaoAceitaOArquivoAvisaENadaSePerde) {
  ProgramaDocumentos t;
  t.P->Selecao.DefinirNumItens(1);
  t.P->Selecao.Item(1) = ItemCalculado(0);
  const std::vector<EntradaFolhaDados> itens = {{1, "1"}};
  // The folder is a plain file: nothing can be created in it.
  teste::GravarBytes(t.Pasta / "bloqueio", {'x'});
  DocumentoPdf doc(*t.P);
  doc.AbrirAoGravar = false;
  doc.ArquivoPdf = t.Pasta / "bloqueio/folha_de_dados.pdf";
  EXPECT_EQ(GerarFolhaDados(doc, itens, false, nullptr), ResultadoGravacao::FalhaGravacao);
  ASSERT_FALSE(t.Ui.Mensagens().empty());
  EXPECT_EQ(t.Ui.Mostrados.back().Titulo, "Seleção de Ventiladores");
  EXPECT_EQ(
      t.Ui.Mensagens().back().rfind("Não foi possível gravar o arquivo: " + doc.ArquivoPdf, 0), 0u)
      << t.Ui.Mensagens().back();
  EXPECT_EQ(teste::LerBytes(t.Pasta / "bloqueio"), std::vector<unsigned char>{'x'});

  // A previous datasheet that cannot be replaced is kept whole.
  std::filesystem::create_directories(t.Pasta / "ocupado.pdf/dentro");
  DocumentoPdf outro(*t.P);
  outro.AbrirAoGravar = false;
  outro.ArquivoPdf = t.Pasta / "ocupado.pdf";
  EXPECT_EQ(GerarFolhaDados(outro, itens, false, nullptr), ResultadoGravacao::FalhaGravacao);
  // The real cause is given (a folder stands where the file is), and that the old
  // file was kept; the "exclusive mode" text is for a file another program holds.
  const std::string mensagem = t.Ui.Mensagens().back();
  EXPECT_EQ(mensagem.rfind("Não foi possível substituir o arquivo: " + outro.ArquivoPdf, 0), 0u)
      << mensagem;
  EXPECT_NE(mensagem.find(std::make_error_code(std::errc::is_a_directory).message()),
            std::string::npos)
      << mensagem;
  EXPECT_NE(mensagem.find("O arquivo anterior foi mantido."), std::string::npos);
  EXPECT_EQ(mensagem.find("modo exclusivo"), std::string::npos);
  EXPECT_TRUE(std::filesystem::exists(t.Pasta / "ocupado.pdf/dentro"));
}

}  // namespace
}  // namespace selecao
