#include "engine/curva_sistema.h"

#include <cmath>
#include <cstddef>

namespace selecao {

namespace {

double Interpolar(double x0, double y0, double x1, double y1, double x) {
  return x1 == x0 ? y0 : y0 + (y1 - y0) * (x - x0) / (x1 - x0);
}

// Index i of the segment [i, i+1] where the curve drops below the system curve,
// searched from the largest flow down.
std::optional<std::size_t> SegmentoCruzamento(const CaracteristicaRotacao& c,
                                              const PontoSistema& operacao, double fator) {
  const auto folga = [&](std::size_t i) {
    return c.Pressao[i] - PressaoSistema(c.Vazao[i], operacao, fator);
  };
  for (std::size_t i = c.Vazao.size() - 1; i-- > 0;)
    if (folga(i) >= 0 && folga(i + 1) <= 0) return i;
  return std::nullopt;
}

// Flow of the crossing inside segment i by bisection: the line between the two
// points against the parabola.
double VazaoCruzamento(const CaracteristicaRotacao& c, std::size_t i, const PontoSistema& operacao,
                       double fator) {
  const double q0 = c.Vazao[i], q1 = c.Vazao[i + 1];
  const auto folga = [&](double q) {
    return Interpolar(q0, c.Pressao[i], q1, c.Pressao[i + 1], q) -
           PressaoSistema(q, operacao, fator);
  };
  double lo = q0, hi = q1;
  for (int passo = 0; passo < 100 && hi - lo > 1e-9 * hi; ++passo) {
    const double meio = (lo + hi) / 2;
    (folga(meio) >= 0 ? lo : hi) = meio;
  }
  return (lo + hi) / 2;
}

double RendimentoNaVazao(const CaracteristicaRotacao& c, double q) {
  std::size_t i = 0;
  while (i + 2 < c.Vazao.size() && c.Vazao[i + 1] < q) ++i;
  return Interpolar(c.Vazao[i], c.Rendimento[i], c.Vazao[i + 1], c.Rendimento[i + 1], q);
}

double PotenciaAr(double vazao, double pressao, double rendimento) {
  return vazao * pressao / rendimento;
}

}  // namespace

double PressaoSistema(double vazao, const PontoSistema& operacao, double fator) {
  const double razao = vazao / operacao.Vazao;
  return fator * operacao.Pressao * razao * razao;
}

CaracteristicaRotacao CaracteristicaOperacao(const TabelasGrafico& t) {
  CaracteristicaRotacao c;
  if (t.CurvaRotacao[0] == 0) return c;
  for (int i = 1; i <= kPosicoesCurva; ++i) {
    c.Vazao.push_back(t.CurvaVazao[i][0]);
    c.Pressao.push_back(t.CurvaPressao[i][0]);
    c.Rendimento.push_back(t.CurvaVazao[0][i]);
  }
  return c;
}

std::optional<PontoSistema> CruzamentoSistema(const CaracteristicaRotacao& c,
                                              const PontoSistema& operacao, double fator) {
  if (c.Vazao.size() < 2 || operacao.Vazao <= 0 || operacao.Pressao <= 0 || fator <= 0)
    return std::nullopt;
  const auto segmento = SegmentoCruzamento(c, operacao, fator);
  if (!segmento) return std::nullopt;
  PontoSistema p;
  p.Vazao = VazaoCruzamento(c, *segmento, operacao, fator);
  p.Pressao = PressaoSistema(p.Vazao, operacao, fator);
  const double rendOp = RendimentoNaVazao(c, operacao.Vazao);
  const double rend = RendimentoNaVazao(c, p.Vazao);
  if (rendOp <= 0 || rend <= 0) return std::nullopt;
  p.Potencia = operacao.Potencia * PotenciaAr(p.Vazao, p.Pressao, rend) /
               PotenciaAr(operacao.Vazao, operacao.Pressao, rendOp);
  return p;
}

}  // namespace selecao
