#include "documents/folha_catalogo.h"

#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <functional>
#include <numbers>

#include "documentos_apoio.h"
#include "engine/catalogo.h"
#include "support/copia.h"

namespace selecao {
namespace {

using namespace teste;
namespace fs = std::filesystem;

const QRgb kFundoAlheio = qRgb(255, 0, 255);  // what lies around the sheet's target

// Pixels of `area` in `imagem` that pass `teste`.
int Contar(const QImage& imagem, const QRect& area, const std::function<bool(QRgb)>& teste) {
  int n = 0;
  const QRect r = area.intersected(imagem.rect());
  for (int y = r.top(); y <= r.bottom(); ++y)
    for (int x = r.left(); x <= r.right(); ++x)
      if (teste(imagem.pixel(x, y))) ++n;
  return n;
}
// Pixels where two pictures of one size differ by more than the edge of a glyph: the
// large watermark letters do not come out the same at every drawing.
int PixelsDiferentes(const QImage& a, const QImage& b) {
  int n = 0;
  for (int y = 0; y < a.height(); ++y)
    for (int x = 0; x < a.width(); ++x) {
      const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
      const int d = std::max({std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                              std::abs(qBlue(p) - qBlue(q))});
      if (d > 80) ++n;
    }
  return n;
}
bool NaoBranco(QRgb c) { return c != qRgb(255, 255, 255); }
bool Verde(QRgb c) { return qGreen(c) > 100 && qRed(c) < 60 && qBlue(c) < 60; }
bool Azul(QRgb c) { return qBlue(c) > 180 && qRed(c) < 80 && qGreen(c) < 80; }
bool Vermelho(QRgb c) { return qRed(c) > 180 && qGreen(c) < 80 && qBlue(c) < 80; }

// The generated catalogue and its pictures in a temporary program folder.
class FolhaCatalogoTela : public ::testing::Test {
 protected:
  ProgramaDocumentos t;
  void SetUp() override { CarregarCatalogo(t.P->Catalogo, t.P->Pastas.Dados()); }
  int Modelo(const std::string& nome) {
    for (int m = 1; m <= kNumRegistrosModelos; ++m)
      if (t.P->Catalogo.Modelos[static_cast<std::size_t>(m - 1)].Nome.Texto() == nome) return m;
    ADD_FAILURE() << nome;
    return 1;
  }
  // The sheet of a model at its first listed size, or at `tamanho`. HVB turns at
  // 860 rpm: its large rotors pass their tip-speed limit at the faster speeds.
  FolhaCatalogo Folha(const std::string& nome, const std::string& tamanho = "") {
    FolhaCatalogo f;
    if (nome == "HVB") f.Rotacao = 860;
    const auto tamanhos = EscolherModeloCatalogo(t.P->Catalogo, f, Modelo(nome));
    EXPECT_FALSE(tamanhos.empty()) << nome;
    if (!tamanhos.empty()) f.Tamanho = tamanhos.front();
    for (const auto& e : tamanhos)
      if (e.Texto == tamanho) f.Tamanho = e;
    EXPECT_TRUE(AtualizarCatalogo(*t.P, f)) << nome;
    return f;
  }
};

// The sheet is drawn into the top-left part of a larger picture, whose rest must
// stay as it was.
TEST_F(FolhaCatalogoTela, GeralHvbEHvmDesenhamMarcaTituloEGraficoSoDentroDoAlvo) {
  struct Caso {
    const char* Modelo;
    const char* Tamanho;
    bool Axial;
  };
  const Caso casos[] = {{"RLS", "500", false}, {"HVB", "", true}, {"HVM", "", true}};
  const QSize tamanho(640, 905);
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.Modelo);
    FolhaCatalogo f = Folha(c.Modelo, c.Tamanho);
    QImage imagem(tamanho * 2, QImage::Format_ARGB32_Premultiplied);
    imagem.fill(kFundoAlheio);
    LeiauteFolhaCatalogo l;
    {
      QPainter tela(&imagem);
      EXPECT_TRUE(DesenharFolhaCatalogo(*t.P, f, tela, tamanho, &l));
    }
    const QRect alvo(QPoint(0, 0), tamanho);
    EXPECT_EQ(Contar(imagem, imagem.rect(), [](QRgb p) { return p == kFundoAlheio; }),
              imagem.width() * imagem.height() - tamanho.width() * tamanho.height());
    EXPECT_EQ(Contar(imagem, alvo, [](QRgb p) { return p == kFundoAlheio; }), 0);

    // The maker's picture at 40 % in the top-left corner, the title centred beside it.
    EXPECT_EQ(l.Marca, QRect(10, 0, 108, 31));
    EXPECT_GT(Contar(imagem, l.Marca, NaoBranco), l.Marca.width() * l.Marca.height() / 10);
    EXPECT_GT(l.Titulo.left(), l.Marca.right());
    EXPECT_NEAR(l.Titulo.center().x(), (tamanho.width() - 20) / 2, 2);
    EXPECT_GT(Contar(imagem, l.Titulo, NaoBranco), 20);

    // The chart below the picture, to the margins; drawn, and of its own kind.
    EXPECT_GT(l.Grafico.top(), l.Marca.bottom());
    EXPECT_EQ(l.Grafico.left(), 10);
    EXPECT_EQ(l.Grafico.right(), tamanho.width() - 11);
    const QRect plot(l.Grafico.left(), l.Grafico.top(), l.Grafico.width(), l.Grafico.width());
    EXPECT_GT(Contar(imagem, plot, NaoBranco), plot.width() * plot.height() / 50);
    if (c.Axial) {
      // Efficiency curves in green, dynamic pressure in blue.
      EXPECT_GT(Contar(imagem, alvo, Verde), 200);
      EXPECT_GT(Contar(imagem, alvo, Azul), 100);
    } else {
      // Iso-power lines in red and iso-noise lines in blue; no axial green.
      EXPECT_GT(Contar(imagem, alvo, Vermelho), 100);
      EXPECT_GT(Contar(imagem, alvo, Azul), 100);
      EXPECT_EQ(Contar(imagem, alvo, Verde), 0);
    }
    if (const char* pasta = std::getenv("SELECAO_COPIA_PDF_DIR"))
      imagem.copy(alvo).save(QString("%1/folha_%2.png").arg(pasta, c.Modelo));
  }
}

// Another model searched in between replaces the loaded fan record: redrawing the
// sheet (a resize) must still chart the sheet's own size.
TEST_F(FolhaCatalogoTela, RedesenhoRecarregaOsRegistrosDaFolha) {
  for (const char* nome : {"RLS", "HVB"}) {
    SCOPED_TRACE(nome);
    FolhaCatalogo f = Folha(nome);
    const QImage antes = ImagemFolhaCatalogo(*t.P, f, QSize(500, 707));
    EXPECT_GT(Contar(antes, QRect(10, 60, 480, 480), NaoBranco), 480 * 480 / 50);
    Folha("PLL");
    ASSERT_NE(t.P->Catalogo.Ventilador.Nome.Texto(), f.Ventilador.Nome.Texto());
    const QImage depois = ImagemFolhaCatalogo(*t.P, f, QSize(500, 707));
    ASSERT_EQ(antes.size(), depois.size());
    EXPECT_LT(PixelsDiferentes(antes, depois), 20);
  }
}

TEST_F(FolhaCatalogoTela, SemEspacoParaOGraficoSoMarcaETitulo) {
  FolhaCatalogo f = Folha("RLS", "500");
  LeiauteFolhaCatalogo l;
  const QImage imagem = ImagemFolhaCatalogo(*t.P, f, QSize(150, 120), &l);
  ASSERT_EQ(imagem.size(), QSize(150, 120));
  EXPECT_GT(Contar(imagem, l.Marca, NaoBranco), 0);
  EXPECT_EQ(Contar(imagem, QRect(0, l.Grafico.top(), 150, 120), NaoBranco), 0);
  EXPECT_TRUE(ImagemFolhaCatalogo(*t.P, f, QSize(0, 0)).isNull());
}

// The PDI sheet takes its size names and class limits from the PDI tables of its own
// model, not from what a search of the other PDI model or a fan model left loaded.
TEST_F(FolhaCatalogoTela, PdiUsaSuasTabelasELimitesDeClasse) {
  Folha("PDIDX");
  EXPECT_TRUE(t.P->Catalogo.PdiDx);
  Folha("RLS", "500");
  FolhaCatalogo f = Folha("PDI");
  EXPECT_FALSE(t.P->Catalogo.PdiDx);
  EXPECT_EQ(Copia(f.Ventilador.PerifMax[0]), Copia(t.P->Catalogo.Pdi.PerifClasse1));
  EXPECT_EQ(Copia(f.Ventilador.PerifMax[1]), Copia(t.P->Catalogo.Pdi.PerifClasse2));
  EXPECT_EQ(Copia(f.Ventilador.PerifMax[2]), 0);
  EXPECT_EQ(Copia(f.Ventilador.PerifMax[3]), 0);
  EXPECT_GT(Copia(f.Ventilador.PerifMax[0]), 0);
  EXPECT_DOUBLE_EQ(f.DiametroGrafico, t.P->Catalogo.Pdi.Diametro[0] / 1000);
  QImage imagem(500, 707, QImage::Format_ARGB32_Premultiplied);
  QPainter tela(&imagem);
  EXPECT_TRUE(DesenharFolhaCatalogo(*t.P, f, tela, imagem.size()));

  // The PDF lists the two PDI classes with their speed limits.
  t.CurvaFalsa(0);
  DocumentoPdf doc(*t.P);
  doc.AbrirAoGravar = false;
  ASSERT_EQ(GerarCatalogoPdf(doc, f, nullptr), ResultadoGravacao::Gravado);
  const std::string texto = TextoPdf(doc.ArquivoPdf);
  const auto rpm = [&](int perif) {
    return std::to_string(
        static_cast<long long>(60.0 * perif / (std::numbers::pi * f.DiametroGrafico)));
  };
  EXPECT_NE(LinhaCom(texto, " I ").find(rpm(t.P->Catalogo.Pdi.PerifClasse1)), std::string::npos)
      << texto;
  EXPECT_NE(LinhaCom(texto, " II ").find(rpm(t.P->Catalogo.Pdi.PerifClasse2)), std::string::npos)
      << texto;
  EXPECT_EQ(LinhaCom(texto, " III "), "") << texto;
  EXPECT_EQ(LinhaCom(texto, " IV "), "") << texto;
}

// Models whose smallest sizes are not made, or with a size missing between two that
// are: the list holds only the sizes made, and every entry charts its own diameter.
TEST_F(FolhaCatalogoTela, TamanhosComLacunasListamEDesenhamOProprioDiametro) {
  TCatalogo& cat = t.P->Catalogo;
  int comLacuna = 0, comLacunaInterna = 0;
  for (int m = 1; m <= cat.NumModelos; ++m) {
    const TModelo& modelo = cat.Modelos[static_cast<std::size_t>(m - 1)];
    if (modelo.MarcaCatalogo59 != 0 || modelo.Nome.Texto() == "HVB" || modelo.Nome.Texto() == "HVM")
      continue;
    FolhaCatalogo f;
    const auto tamanhos = EscolherModeloCatalogo(cat, f, m);
    if (tamanhos.empty() || tamanhos.front().K == 1) continue;
    bool lacunaInterna = false;
    for (std::size_t e = 1; e < tamanhos.size(); ++e)
      lacunaInterna = lacunaInterna || tamanhos[e].K > tamanhos[e - 1].K + 1;
    SCOPED_TRACE(modelo.Nome.Valor());
    ++comLacuna;
    for (int k = 1; k < tamanhos.front().K; ++k)
      EXPECT_FALSE(cat.Ventilador.DiamDisponivel[k - 1]) << k;
    QImage anterior;
    for (const TamanhoCatalogo& e : tamanhos) {
      f.Tamanho = e;
      ASSERT_TRUE(AtualizarCatalogo(*t.P, f)) << e.Texto;
      EXPECT_EQ(std::lround(f.DiametroGrafico * 1000), std::stol(e.Texto));
      EXPECT_EQ(f.TituloCatalogo, modelo.Nome.Valor() + " " + e.Texto);
      const QImage imagem = ImagemFolhaCatalogo(*t.P, f, QSize(400, 566));
      EXPECT_FALSE(imagem == anterior) << e.Texto;
      anterior = imagem;
    }
    if (lacunaInterna) ++comLacunaInterna;
  }
  EXPECT_GT(comLacuna, 0);
  EXPECT_GT(comLacunaInterna, 0);
}

}  // namespace
}  // namespace selecao
