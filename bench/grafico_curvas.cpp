// Performance chart: tables, drawing and PNG encoding of the datasheet chart
// (1000 × 1000 with an operating point) and of the catalogue chart (1200 × 1400,
// compact, iso-lines), against QImage's own PNG encoding of the same picture.

#include "documents/grafico_curvas.h"

#include <benchmark/benchmark.h>

#include <QBuffer>
#include <QByteArray>
#include <QGuiApplication>
#include <QImage>
#include <cstdlib>
#include <memory>
#include <string>

#include "documents/grafico_estilo.h"
#include "engine/catalogo.h"
#include "engine/grafico_tabelas.h"

namespace {

using namespace selecao;

void GarantirAplicacao() {
  static int argc = 1;
  static char nome[] = "bench_grafico_curvas";
  static char* argv[] = {nome, nullptr};
  if (QGuiApplication::instance() == nullptr) {
    if (std::getenv("QT_QPA_PLATFORM") == nullptr) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    new QGuiApplication(argc, argv);
    RegistrarFontesGrafico(std::string(SELECAO_PASTA_PROGRAMA) + "/fonts/");
  }
}

// Model RLS, 630 mm, from the generated catalogue.
struct Cenario {
  std::unique_ptr<TCatalogo> Cat = std::make_unique<TCatalogo>();
  EstadoBusca Busca;
  std::unique_ptr<GraficoCurvas> G = std::make_unique<GraficoCurvas>();
  int K = 0;
  Cenario() {
    GarantirAplicacao();
    CarregarCatalogo(*Cat, std::string(SELECAO_PASTA_PROGRAMA) + "/dados/");
    CarregarVentilador(*Cat, 1);
    for (int k = 1; k <= kNumSlotsDiametro; ++k)
      if (Cat->Diametros[k - 1].Diametro == 630) K = k;
    G->Contexto.IndiceDiametroGrafico = K;
    G->Contexto.ItemAtual.Densidade = 1.205;
    G->Contexto.DensidadeGrafico = 1.205;
  }
  QImage Desenhar(bool compacto) {
    const FonteGrafico f{*Cat, Busca};
    CalcularCurvasRotacao(f, *G, 0, 0.63, compacto ? 0 : 1500);
    if (compacto) {
      CalcularLinhasIsoPotencia(f, *G);
      CalcularLinhasIsoRuido(f, *G);
    }
    GraficoDesempenho g(G->Tabelas);
    g.DefinirAreaGrafico(nullptr, compacto ? QRect(0, 0, 1200, 1400) : QRect(0, 0, 1000, 1000),
                         compacto);
    g.Titulo = "Densidade = 1.205 kg/m³";
    g.PrepararEscalasGrafico(Cat->Ventilador.Diam[K - 1].AreaDescarga);
    if (!compacto)
      g.DefinirPontoGrafico(QualPonto::Operacao, G->Tabelas.CurvaVazao[10][0],
                            G->Tabelas.CurvaPressao[10][0]);
    return g.Renderizar();
  }
};

QByteArray Png(const QImage& im) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  im.save(&buffer, "PNG");
  return bytes;
}

void BM_GraficoDesenho(benchmark::State& state) {
  Cenario c;
  const bool compacto = state.range(0) != 0;
  for (auto _ : state) benchmark::DoNotOptimize(c.Desenhar(compacto));
}

void BM_GraficoCompletoPng(benchmark::State& state) {
  Cenario c;
  const bool compacto = state.range(0) != 0;
  for (auto _ : state) benchmark::DoNotOptimize(Png(c.Desenhar(compacto)));
}

void BM_SomentePngQImage(benchmark::State& state) {
  Cenario c;
  const QImage im = c.Desenhar(state.range(0) != 0);
  for (auto _ : state) benchmark::DoNotOptimize(Png(im));
}

// Argument 0: the 1000 × 1000 datasheet chart; 1: the 1200 × 1400 catalogue chart.
BENCHMARK(BM_GraficoDesenho)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GraficoCompletoPng)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SomentePngQImage)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
