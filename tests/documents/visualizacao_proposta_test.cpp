#include "documents/visualizacao_proposta.h"

#include <gtest/gtest.h>

#include <QColor>
#include <cstdlib>

#include "documentos_apoio.h"

namespace selecao {
namespace {

using namespace teste;

// `n` accessories, carried by every item.
class AcessoriosVarios : public FonteAcessorios {
 public:
  explicit AcessoriosVarios(int n) : n_(n) {}
  std::vector<AcessorioProposta> Lista(int, int) override {
    std::vector<AcessorioProposta> lista;
    for (int i = 0; i < n_; ++i)
      lista.push_back({"A" + std::to_string(i), "acessório " + std::to_string(i)});
    return lista;
  }
  std::string Marca(int, const std::string&) override { return "Sim"; }

 private:
  int n_;
};

class Visualizacao : public ::testing::Test {
 protected:
  ProgramaDocumentos t;
  AcessoriosVarios acessorios{3};

  void Itens(int n) {
    t.P->Selecao.DefinirNumItens(n);
    for (int i = 1; i <= n; ++i) t.P->Selecao.Item(i) = ItemCalculado(i - 1);
  }
  QImage Desenhar(const OpcoesProposta& o = {}, FonteAcessorios* fonte = nullptr) {
    QImage im = DesenharVisualizacao(*t.P, o, fonte ? fonte : &acessorios);
    if (const char* pasta = std::getenv("SELECAO_COPIA_PDF_DIR"))
      im.save(QString(pasta) + "/" +
              ::testing::UnitTest::GetInstance()->current_test_info()->name() + ".png");
    return im;
  }
};

// Pixels darker than the bands in a rectangle of the picture.
int Escuros(const QImage& im, int x0, int y0, int x1, int y1) {
  int n = 0;
  for (int y = y0; y < y1 && y < im.height(); ++y)
    for (int x = x0; x < x1 && x < im.width(); ++x)
      if (qGray(im.pixel(x, y)) < 128) ++n;
  return n;
}

TEST_F(Visualizacao, AlturaSegueOsItensComVentilador) {
  struct Caso {
    int itens, semVentilador, altura;
  } casos[] = {{3, 0, 1025}, {7, 0, 1025}, {8, 0, 1121}, {8, 1, 1025}, {12, 0, 1505}};
  for (const auto& c : casos) {
    Itens(c.itens);
    for (int i = 1; i <= c.semVentilador; ++i) t.P->Selecao.Item(i).Estado = kItemValidado;
    const QImage im = Desenhar();
    EXPECT_EQ(im.width(), 1600) << c.itens;
    EXPECT_EQ(im.height(), c.altura) << c.itens << " itens, " << c.semVentilador << " sem";
  }
}

TEST_F(Visualizacao, DesenhaAsColunasDosItensEAsFaixas) {
  Itens(3);
  const QImage im = Desenhar();
  // The maker's band (105 px) as the PDF's header: the logo on the left, the maker's
  // name and lines on the right.
  int logo = 0;
  for (int y = 0; y < 105; ++y)
    for (int x = 0; x < 300; ++x)
      if (im.pixel(x, y) == QColor(27, 87, 100).rgb()) ++logo;
  EXPECT_GT(logo, 1000);
  EXPECT_GT(Escuros(im, 1200, 0, 1600, 105), 200);
  // Header and label column on the left, item values further right.
  EXPECT_GT(Escuros(im, 0, 105, 200, 205), 200);
  EXPECT_GT(Escuros(im, 250, 225, 700, 905), 500);
  // Under the band, nothing drawn far right of three columns.
  EXPECT_EQ(Escuros(im, 900, 105, 1600, im.height()), 0);
  int faixa = 0;
  for (int y = 0; y < im.height(); ++y)
    if (im.pixel(5 + kLarguraVisualizacao / 4, y) == QColor(240, 240, 240).rgb()) ++faixa;
  EXPECT_GT(faixa, 100);
}

TEST_F(Visualizacao, FormaResumoTemMenosLinhas) {
  Itens(2);
  const auto ultimaLinhaEscrita = [](const QImage& im) {
    for (int y = im.height() - 1; y > 0; --y)
      if (Escuros(im, 0, y, 400, y + 1) > 0) return y;
    return 0;
  };
  OpcoesProposta o;
  const int completa = ultimaLinhaEscrita(Desenhar(o));
  o.Forma = kResumo;
  const int resumo = ultimaLinhaEscrita(Desenhar(o));
  // Summary: seven operating-point rows, the note and the ten sound rows fewer.
  EXPECT_LT(resumo, completa - 15 * 15);
}

TEST_F(Visualizacao, ListaLongaDeAcessoriosNaoECortada) {
  Itens(2);
  AcessoriosVarios muitos(40);
  const QImage im = Desenhar({}, &muitos);
  EXPECT_GT(im.height(), 1025);
  // The last accessory row is inside the picture, with blank margin below it.
  EXPECT_GT(Escuros(im, 0, im.height() - 80, 400, im.height() - 20), 0);
  EXPECT_EQ(Escuros(im, 0, im.height() - 8, 1600, im.height()), 0);
}

TEST_F(Visualizacao, MuitosItensCabemNaLargura) {
  Itens(30);
  const QImage im = Desenhar();
  EXPECT_EQ(im.width(), 1600);
  // Item 30's column ends inside the picture's right margin (rows under the 105-px
  // maker band).
  EXPECT_GT(Escuros(im, 1500, 225, 1590, 505), 0);
  EXPECT_EQ(Escuros(im, 1592, 0, 1600, im.height()), 0);
  // In the fan-type row ("Centrífugo" in every column) each of the ~13 columns
  // between x 900 and 1500 is parted from the next by a blank gap: narrow columns
  // shrink or cut their values instead of running them together.
  int lacunas = 0, branco = 0;
  for (int x = 900; x < 1500; ++x) {
    branco = Escuros(im, x, 242, x + 1, 257) == 0 ? branco + 1 : 0;
    if (branco == 3) ++lacunas;
  }
  EXPECT_GE(lacunas, 12);
}

}  // namespace
}  // namespace selecao
