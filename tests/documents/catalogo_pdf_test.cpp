#include "documents/catalogo_pdf.h"

#include <gtest/gtest.h>

#include <QImage>
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <numbers>

#include "documentos_apoio.h"
#include "engine/catalogo.h"
#include "support/copia.h"

namespace selecao {
namespace {

using namespace teste;
namespace fs = std::filesystem;

// The generated catalogue and its pictures in a temporary program folder.
class CatalogoPdf : public ::testing::Test {
 protected:
  ProgramaDocumentos t;
  void SetUp() override { CarregarCatalogo(t.P->Catalogo, t.P->Pastas.Dados()); }
  int Modelo(const std::string& nome) {
    for (int m = 1; m <= kNumRegistrosModelos; ++m)
      if (t.P->Catalogo.Modelos[static_cast<std::size_t>(m - 1)].Nome.Texto() == nome) return m;
    ADD_FAILURE() << nome;
    return 1;
  }
  FolhaCatalogo Folha(const std::string& nome, const std::string& tamanho) {
    FolhaCatalogo f;
    const auto tamanhos = EscolherModeloCatalogo(t.P->Catalogo, f, Modelo(nome));
    for (const auto& e : tamanhos)
      if (e.Texto == tamanho) f.Tamanho = e;
    EXPECT_GT(f.Tamanho.K, 0) << nome << " " << tamanho;
    return f;
  }
  std::string Gerar(FolhaCatalogo& f) {
    t.CurvaFalsa(0);
    DocumentoPdf doc(*t.P);
    doc.AbrirAoGravar = false;
    EXPECT_EQ(GerarCatalogoPdf(doc, f, nullptr), ResultadoGravacao::Gravado);
    EXPECT_EQ(doc.ArquivoPdf, t.Pasta / "temp/curva_catalogo0.pdf");
    EXPECT_FALSE(doc.CabecalhoCatalogo);
    GuardarCopia(doc.ArquivoPdf, ::testing::UnitTest::GetInstance()->current_test_info()->name() +
                                     std::string(".pdf"));
    EXPECT_EQ(ProblemasPdf(doc.ArquivoPdf), "");
    EXPECT_EQ(PaginasPdf(doc.ArquivoPdf), 1);
    return TextoPdf(doc.ArquivoPdf);
  }
};

TEST_F(CatalogoPdf, FolhaComSaidaRetangularEClasses) {
  FolhaCatalogo f = Folha("RLS", "500");
  const std::string texto = Gerar(f);
  EXPECT_EQ(f.TituloCatalogo, "RLS 500");
  EXPECT_NE(texto.find("RLS 500"), std::string::npos) << texto;
  EXPECT_EQ(texto.find("Brisatech Ventilação Industrial Ltda."), std::string::npos);
  EXPECT_EQ(texto.find("Proposta:"), std::string::npos);
  ASSERT_TRUE(f.DimensaoEncontrada);
  ASSERT_GT(Copia(f.Dimensao.AreaAB), 0);
  const std::string ab = LinhaCom(texto, " x ");
  EXPECT_NE(ab.find(std::to_string(f.Dimensao.DimA) + " x " + std::to_string(f.Dimensao.DimB)),
            std::string::npos)
      << ab;
  EXPECT_NE(LinhaCom(texto, "Classe construtiva").find("RPM Máxima"), std::string::npos);
  const char* classes[4] = {"I", "II", "III", "IV"};
  int impressas = 0;
  for (int c = 1; c <= 4; ++c) {
    const int perif = f.Ventilador.PerifMax[c - 1];
    if (perif == 0) continue;
    ++impressas;
    const long long rpm =
        static_cast<long long>(60.0 * perif / (std::numbers::pi * f.DiametroGrafico));
    EXPECT_NE(texto.find(std::string(classes[c - 1]) + " "), std::string::npos);
    EXPECT_NE(texto.find(std::to_string(rpm)), std::string::npos) << rpm << texto;
  }
  EXPECT_GT(impressas, 0);
  EXPECT_TRUE(fs::exists(t.Pasta / "temp/rotor.png"));
}

// The header rule runs whole under the model's picture: the picture's white box does
// not cut it. Rendered at 100 dpi, the darkest row of the header band is the rule.
TEST_F(CatalogoPdf, ReguaDoCabecalhoInteiraSobAImagem) {
  FolhaCatalogo f = Folha("RLS", "500");
  Gerar(f);
  const std::string png = t.Pasta / "cabecalho";
  const Execucao pdftoppm = Executar(
      "pdftoppm",
      {"-r", "100", "-png", "-singlefile", "-x", "0", "-y", "150", "-W", "800", "-H", "60",
       QString::fromStdString(t.Pasta / "temp/curva_catalogo0.pdf"), QString::fromStdString(png)});
  ASSERT_EQ(pdftoppm.Codigo, 0) << pdftoppm;
  const QImage im =
      QImage(QString::fromStdString(png + ".png")).convertToFormat(QImage::Format_RGB32);
  ASSERT_FALSE(im.isNull());
  int melhor = 0;
  for (int y = 0; y < im.height(); ++y) {
    int escuros = 0;
    for (int x = 100; x < 700; ++x) escuros += qGray(im.pixel(x, y)) < 200;
    melhor = std::max(melhor, escuros);
  }
  EXPECT_GE(melhor, 595);  // 600 columns from 25 to 178 mm
}

TEST_F(CatalogoPdf, SemSaidaRetangularSoADoDiametro) {
  FolhaCatalogo f = Folha("PLL", "500");
  const std::string texto = Gerar(f);
  EXPECT_EQ(texto.find("A x B"), std::string::npos) << texto;
  const std::string d = LinhaCom(texto, "D   ");
  EXPECT_EQ(Copia(f.Dimensao.DimD), 500);
  EXPECT_EQ(f.Dimensao.Grupo.Texto(), "PLL/PAF");
  EXPECT_NE(texto.find("0.1963"), std::string::npos) << texto;  // π × 0.5² / 4
  EXPECT_EQ(
      DesenhosCatalogo(t.P->Catalogo.Modelos[static_cast<std::size_t>(Modelo("PLL") - 1)]).Primeiro,
      "");
}

// Both adjustable-blade axial families get the axial drawing alone.
TEST_F(CatalogoPdf, AxiaisComODesenhoAxial) {
  for (const char* nome : {"HVB", "HVM"}) {
    const DesenhosDimensoes d =
        DesenhosCatalogo(t.P->Catalogo.Modelos[static_cast<std::size_t>(Modelo(nome) - 1)]);
    EXPECT_EQ(d.Primeiro, "") << nome;
    EXPECT_EQ(d.Segundo, "DA.png") << nome;
  }
}

TEST_F(CatalogoPdf, HvbSoTamanhosDe900EmDianteELimiteDeVelocidade) {
  FolhaCatalogo f;
  const auto tamanhos = EscolherModeloCatalogo(t.P->Catalogo, f, Modelo("HVB"));
  ASSERT_FALSE(tamanhos.empty());
  for (const auto& e : tamanhos) EXPECT_GE(std::stoi(e.Texto), 900);
  f.Tamanho = tamanhos.back();
  f.Pas = 9;
  f.Rotacao = 3510;
  t.Ui.Mostrados.clear();
  DocumentoPdf doc(*t.P);
  doc.AbrirAoGravar = false;
  EXPECT_EQ(GerarCatalogoPdf(doc, f, nullptr), ResultadoGravacao::FalhaGravacao);
  EXPECT_EQ(f.TituloCatalogo, "HVB/9 " + f.Tamanho.Texto);
  ASSERT_FALSE(t.Ui.Mensagens().empty());
  EXPECT_EQ(t.Ui.Mensagens().back(), "Modelo ultrapassa os limites. Consulte a Brisatech.");
  EXPECT_FALSE(fs::exists(t.Pasta / "temp/curva_catalogo0.pdf"));
}

TEST_F(CatalogoPdf, TrintaEUmNomesOcupados) {
  for (int i = 0; i < kNomesCatalogo; ++i) {
    // A folder with content cannot be removed, as a file open in a viewer elsewhere.
    fs::create_directories(t.Pasta / ("temp/curva_catalogo" + std::to_string(i) + ".pdf/x"));
    if (i == 4) {
      EXPECT_EQ(NomeArquivoCatalogo(*t.P), t.Pasta / "temp/curva_catalogo5.pdf");
    }
  }
  EXPECT_EQ(NomeArquivoCatalogo(*t.P), "...Erro...");
  EXPECT_EQ(t.Ui.Mensagens().back(), "Nenhum nome disponível.");
  // A plain old file is removed and its name used again.
  fs::remove_all(t.Pasta / "temp/curva_catalogo7.pdf");
  GravarBytes(t.Pasta / "temp/curva_catalogo7.pdf", {'%'});
  EXPECT_EQ(NomeArquivoCatalogo(*t.P), t.Pasta / "temp/curva_catalogo7.pdf");
  EXPECT_FALSE(fs::exists(t.Pasta / "temp/curva_catalogo7.pdf"));
}

}  // namespace
}  // namespace selecao
