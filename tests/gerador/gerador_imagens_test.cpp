// The pictures the catalogue generator installs in the program folder.

#include <gtest/gtest.h>

#include <QCryptographicHash>
#include <QImage>
#include <QPainter>
#include <set>
#include <string>

#include "engine/catalogo.h"

namespace {

const std::string kPasta = std::string(SELECAO_PASTA_PROGRAMA) + "/";

// Share of the pixels that are clearly not white.
double FracaoDesenhada(const QImage& imagem) {
  const QImage rgb = imagem.convertToFormat(QImage::Format_RGB32);
  long desenhados = 0;
  for (int y = 0; y < rgb.height(); ++y)
    for (int x = 0; x < rgb.width(); ++x)
      if (qGray(rgb.pixel(x, y)) < 200) ++desenhados;
  return double(desenhados) / (double(rgb.width()) * rgb.height());
}

struct Figura {
  std::string Arquivo;
  int Largura;  // 0: any
  int Altura;   // 0: any
};

void VerificarFigura(const Figura& f) {
  SCOPED_TRACE(f.Arquivo);
  QImage imagem;
  ASSERT_TRUE(imagem.load(QString::fromStdString(kPasta + f.Arquivo)));
  if (f.Largura) {
    EXPECT_EQ(imagem.width(), f.Largura);
  }
  if (f.Altura) {
    EXPECT_EQ(imagem.height(), f.Altura);
  }
  const double fracao = FracaoDesenhada(imagem);
  EXPECT_GT(fracao, 0.02);  // a drawing, not an empty picture
  EXPECT_LT(fracao, 0.8);   // on a white ground
}

TEST(GeradorImagens, LogotipoCabecalhoEArranjosTemOsTamanhosDasListas) {
  std::vector<Figura> figuras = {{"doc/brisatech.png", 0, 0}, {"imagens/cabecalho.png", 270, 78}};
  for (int i = 0; i < 9; ++i)
    figuras.push_back({"imagens/arranjos/" + std::to_string(i) + ".png", 204, 0});
  for (const auto& f : figuras) VerificarFigura(f);
}

// The icon theme's sizes: square, a tile with transparent corners, the mark
// drawn on it.
TEST(GeradorImagens, IconeEmCadaTamanhoDoTemaComCantosTransparentes) {
  for (const int t : {16, 24, 32, 48, 64, 128, 256}) {
    const std::string lado = std::to_string(t);
    const std::string arquivo = "icones/hicolor/" + lado + "x" + lado + "/apps/selecao.png";
    SCOPED_TRACE(arquivo);
    QImage imagem;
    ASSERT_TRUE(imagem.load(QString::fromStdString(kPasta + arquivo)));
    EXPECT_EQ(imagem.width(), t);
    EXPECT_EQ(imagem.height(), t);
    EXPECT_TRUE(imagem.hasAlphaChannel());
    EXPECT_EQ(qAlpha(imagem.pixel(0, 0)), 0);
    EXPECT_EQ(qAlpha(imagem.pixel(t - 1, t - 1)), 0);
    EXPECT_EQ(qAlpha(imagem.pixel(t / 2, t / 2)), 255);
    QImage sobreBranco(imagem.size(), QImage::Format_ARGB32);
    sobreBranco.fill(Qt::white);
    QPainter(&sobreBranco).drawImage(0, 0, imagem);
    EXPECT_GT(FracaoDesenhada(sobreBranco), 0.1);
  }
}

TEST(GeradorImagens, OsNoveArranjosSaoDesenhosDiferentes) {
  std::set<QByteArray> resumos;
  for (int i = 0; i < 9; ++i) {
    QImage imagem(
        QString::fromStdString(kPasta + "imagens/arranjos/" + std::to_string(i) + ".png"));
    ASSERT_FALSE(imagem.isNull()) << i;
    resumos.insert(QCryptographicHash::hash(
        QByteArray(reinterpret_cast<const char*>(imagem.constBits()), imagem.sizeInBytes()),
        QCryptographicHash::Sha1));
  }
  EXPECT_EQ(resumos.size(), 9u);
}

// Dimension drawings of a model as the catalogue sheet names them.
std::vector<std::string> DesenhosDoModelo(const selecao::TModelo& m) {
  const std::string nome = m.Nome.Valor();
  if (nome == "HVB" || nome == "TCA" || nome == "TCL") return {"dim/DA.png"};
  if (nome == "PLL" || nome == "PAF") return {"dim/DPF.png"};
  const std::string final = m.MarcaCatalogo76 ? "D.png" : "S.png";
  return {"dim/AB" + final, "dim/D" + final};
}

TEST(GeradorImagens, TodoModeloOferecidoTemFiguraEDesenhosDimensionais) {
  selecao::TCatalogo cat;
  cat.PastaDados = kPasta + "dados/";
  selecao::CarregarModelos(cat);
  std::set<std::string> verificadas;
  for (const auto& m : cat.Modelos) {
    if (m.Oculto || m.Nome.Texto().empty()) continue;
    std::vector<Figura> figuras = {
        {"imagens/modelos/" + std::to_string(m.Imagem) + ".png", 90, 90}};
    for (const auto& desenho : DesenhosDoModelo(m)) figuras.push_back({desenho, 0, 0});
    for (const auto& f : figuras) {
      if (verificadas.insert(f.Arquivo).second) VerificarFigura(f);
    }
  }
  EXPECT_GE(verificadas.size(), 10u);
}

// On the sheet the first drawing has 20 mm and the second 14 mm down to the
// bottom margin, at half a point per pixel; a drawing alone has both.
TEST(GeradorImagens, DesenhosDimensionaisCabemSobOGrafico) {
  const struct {
    const char* Arquivo;
    int AlturaMaxima;
  } casos[] = {{"dim/ABS.png", 113}, {"dim/ABD.png", 113}, {"dim/DS.png", 80},
               {"dim/DD.png", 80},   {"dim/DA.png", 190},  {"dim/DPF.png", 190}};
  for (const auto& caso : casos) {
    QImage imagem(QString::fromStdString(kPasta + caso.Arquivo));
    ASSERT_FALSE(imagem.isNull()) << caso.Arquivo;
    EXPECT_LE(imagem.height(), caso.AlturaMaxima) << caso.Arquivo;
    EXPECT_LE(imagem.width(), 670) << caso.Arquivo;
  }
}

}  // namespace
