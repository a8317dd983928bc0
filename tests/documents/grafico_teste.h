#pragma once
// Chart tables of a hand-made centrifugal size for the chart tests and benchmarks:
// φ from 10 to 40, ψ = 200 − 2φ, efficiency 60 … 80 %, 630 mm up to 2000 rpm.

#include <cstring>
#include <memory>

#include "engine/grafico_tabelas.h"

namespace selecao::teste {

struct TabelasTeste {
  std::unique_ptr<TCatalogo> Cat = std::make_unique<TCatalogo>();
  EstadoBusca Busca;
  std::unique_ptr<GraficoCurvas> G = std::make_unique<GraficoCurvas>();

  static constexpr int kTamanho = 5;
  static constexpr double kDiametro = 0.63;

  TabelasTeste() {
    TVentilador& v = Cat->Ventilador;
    std::memset(&v, 0, sizeof v);
    v.DiamRef = 630;
    v.RotRef = 1450;
    v.RendRef = 80;
    v.PerifGrafico = 15;
    v.Diam[kTamanho - 1] = {0.35, 1.0, 0.5, 2000, {}};
    Cat->Diametros[kTamanho - 1].Diametro = 630;
    const double rend[8] = {0, 62, 72, 78, 80, 78, 72, 65};
    for (int i = 1; i <= 7; ++i) DefinirPontoCurva(v, i, {rend[i], 10 + 5.0 * (i - 1), 0});
    v.Coef[6][1] = 78;   // efficiency
    v.Coef[5][2] = 0.1;  // sound term 30 + 0.1 φ
    v.Coef[6][2] = 30;
    v.Coef[5][3] = -2;  // ψ
    v.Coef[6][3] = 200;
    G->Contexto.IndiceDiametroGrafico = kTamanho;
    G->Contexto.ItemAtual.Densidade = 1.205;
    G->Contexto.DensidadeGrafico = 1.205;
  }

  // Speed curves with an operating column at `rotacao` (0: none); iso-lines too.
  const TabelasGrafico& Calcular(double rotacao, bool isoLinhas) {
    const FonteGrafico f{*Cat, Busca};
    CalcularCurvasRotacao(f, *G, 0, kDiametro, rotacao);
    if (isoLinhas) {
      CalcularLinhasIsoPotencia(f, *G);
      CalcularLinhasIsoRuido(f, *G);
    }
    return G->Tabelas;
  }
};

}  // namespace selecao::teste
