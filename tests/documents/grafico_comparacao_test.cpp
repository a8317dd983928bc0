// The comparison chart: axes from zero with round ends, each candidate's curve and
// point where its figures put them, and its system curve through that point.

#include "documents/grafico_comparacao.h"

#include <gtest/gtest.h>

#include <QImage>
#include <cmath>

#include "documentos_apoio.h"

namespace selecao {
namespace {

// A straight characteristic P = p0 − inclinacao·Q from q0 to q1.
CaracteristicaRotacao Reta(double q0, double q1, double p0, double inclinacao) {
  CaracteristicaRotacao c;
  for (int i = 0; i <= 18; ++i) {
    const double q = q0 + (q1 - q0) * i / 18;
    c.Vazao.push_back(q);
    c.Pressao.push_back(p0 - inclinacao * q);
    c.Rendimento.push_back(70);
  }
  return c;
}

struct Mapa {
  ResumoComparacao R;
  QPointF operator()(double q, double p) const {
    return {R.Plot.left() + R.Plot.width() * q / R.VazaoMax,
            R.Plot.bottom() - R.Plot.height() * p / R.PressaoMax};
  }
};

// Whether a pixel of exactly the colour lies within `raio` pixels of `centro`.
bool CorPerto(const QImage& imagem, QPointF centro, const QColor& cor, int raio) {
  for (int dy = -raio; dy <= raio; ++dy)
    for (int dx = -raio; dx <= raio; ++dx) {
      const QPoint p(static_cast<int>(std::lround(centro.x())) + dx,
                     static_cast<int>(std::lround(centro.y())) + dy);
      if (imagem.rect().contains(p) && imagem.pixel(p) == cor.rgb()) return true;
    }
  return false;
}

// Two candidates: A from 2000 to 12000 m³/h, 80 down to 30 mmCA, at 8000 m³/h
// 60 mmCA; B from 3000 to 14000 m³/h, at 8000 m³/h 56 mmCA.
std::vector<CurvaComparada> DoisCandidatos() {
  return {{"A 450", Reta(2000, 12000, 90, 0.005), 8000, 50},
          {"B 500", Reta(3000, 14000, 80, 0.003), 8000, 56}};
}

TEST(GraficoComparacao, EixosCurvasEPontos) {
  teste::GarantirAplicacaoGui();
  Mapa m;
  const QImage imagem = GraficoComparacao(DoisCandidatos(), QSize(1200, 800), &m.R);
  // 14000 m³/h + 5 % in steps of 2500; 80 mmCA + 10 % in steps of 20.
  EXPECT_EQ(m.R.VazaoMax, 15000);
  EXPECT_EQ(m.R.PressaoMax, 100);
  EXPECT_EQ(m.R.CurvasDesenhadas, 2);
  ASSERT_EQ(m.R.Pontos.size(), 2u);
  const double pontos[2][2] = {{8000, 50}, {8000, 56}};
  for (std::size_t k = 0; k < 2; ++k) {
    const QPointF esperado = m(pontos[k][0], pontos[k][1]);
    EXPECT_NEAR(m.R.Pontos[k].x(), esperado.x(), 1) << k;
    EXPECT_NEAR(m.R.Pontos[k].y(), esperado.y(), 1) << k;
  }
  const QImage rgb = imagem.convertToFormat(QImage::Format_RGB32);
  // Each speed curve in its colour, away from the markers.
  EXPECT_TRUE(CorPerto(rgb, m(4000, 90 - 0.005 * 4000), CorComparada(0), 1));
  EXPECT_TRUE(CorPerto(rgb, m(12000, 80 - 0.003 * 12000), CorComparada(1), 1));
  // Candidate A's system curve P = 50·(Q/8000)²: dashed, so most of the places along it
  // carry its colour; none of them lies off it by more than the pen.
  int sobre = 0;
  for (double q = 2000; q <= 7000; q += 500)
    if (CorPerto(rgb, m(q, 50 * (q / 8000) * (q / 8000)), CorComparada(0), 2)) ++sobre;
  EXPECT_GE(sobre, 6);
  // The same places scaled up by half are clear of it.
  int fora = 0;
  for (double q = 2000; q <= 7000; q += 500)
    if (CorPerto(rgb, m(q, 75 * (q / 8000) * (q / 8000)), CorComparada(0), 2)) ++fora;
  EXPECT_EQ(fora, 0);
}

TEST(GraficoComparacao, SemCurvasNemPontos) {
  teste::GarantirAplicacaoGui();
  // A candidate without chart tables keeps its point; nothing to compare draws the
  // frame alone.
  std::vector<CurvaComparada> semTabelas{{"C 560", {}, 9000, 40}};
  ResumoComparacao r;
  GraficoComparacao(semTabelas, QSize(600, 400), &r);
  EXPECT_EQ(r.CurvasDesenhadas, 0);
  EXPECT_EQ(r.Pontos.size(), 1u);
  EXPECT_GE(r.VazaoMax, 9000 * 1.05);
  const QImage vazio = GraficoComparacao({}, QSize(600, 400), &r);
  EXPECT_EQ(r.CurvasDesenhadas, 0);
  EXPECT_TRUE(r.Pontos.empty());
  EXPECT_FALSE(vazio.isNull());
}

}  // namespace
}  // namespace selecao
