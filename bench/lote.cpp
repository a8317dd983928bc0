// A batch of 1000 duties end to end (selecao-cli lote: reading the CSV, the
// whole-catalogue search of every duty, the workbook written), beside the same 1000
// whole-catalogue searches alone, also started as in the programs.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/busca.h"
#include "engine/busca_catalogo.h"
#include "engine/catalogo.h"
#include "registros/interacao.h"

namespace selecao {
namespace {

constexpr int kPontos = 1000;
constexpr int kDistancia15m = 2;

struct Ponto {
  int Vazao;
  int Pressao;
};

// Flows from 1000 to about 60000 m³/h and pressures from 20 to 200 mmCA, spread.
std::vector<Ponto> Pontos() {
  std::vector<Ponto> p;
  for (int i = 0; i < kPontos; ++i) p.push_back({1000 + (i * 593) % 59000, 20 + (i * 37) % 180});
  return p;
}

class InteracaoMuda : public Interacao {
 public:
  void Mensagem(const std::string&, const std::string&) override {}
  bool Pergunta(const std::string&, const std::string&) override { return false; }
  int Escolha(const std::string&, const std::string&, const std::vector<std::string>&) override {
    return 1;  // belt drive, as lote without --acoplamento
  }
  std::optional<std::string> Entrada(const std::string&, const std::string&,
                                     const std::string&) override {
    return std::nullopt;
  }
  void Status(const std::string&) override {}
};

// Leaves the upper halves of the AVX registers in use, as Qt's image fill does in the
// program and in selecao-cli before the searches.
void SujarRegistrosAvx() {
#if defined(__x86_64__) && defined(__GNUC__)
  if (__builtin_cpu_supports("avx")) asm volatile("vpcmpeqd %%ymm15, %%ymm15, %%ymm15" ::: "xmm15");
#endif
}

void Buscas(benchmark::State& estado, bool registrosAvxSujos) {
  auto cat = std::make_unique<TCatalogo>();
  CarregarCatalogo(*cat, std::string(SELECAO_PASTA_PROGRAMA) + "/dados/");
  InteracaoMuda ui;
  FonteCatalogoArquivos fonte;
  auto sel = std::make_unique<Selecionador>();
  sel->Busca.DistanciaAtualIdx = kDistancia15m;  // sound at 1.5 m, as lote by default
  ContextoSelecao x{*cat, ui, fonte, *sel, true};
  const std::vector<Ponto> pontos = Pontos();
  ResultadoCatalogo r;
  for (auto _ : estado) {
    if (registrosAvxSujos) SujarRegistrosAvx();
    long candidatos = 0;
    for (const Ponto& p : pontos) {
      TItem item{};
      item.Estado = kItemValidado;
      item.Quantidade = 1;
      item.Vazao = p.Vazao;
      item.PressaoEstatica = p.Pressao;
      item.Temperatura = 20;
      item.Densidade = 1.2052084220001842;
      candidatos += BuscarCatalogo(x, item, r);
    }
    benchmark::DoNotOptimize(candidatos);
    estado.counters["candidatos"] = static_cast<double>(candidatos);
  }
}

void BuscasCatalogo(benchmark::State& estado) { Buscas(estado, false); }
BENCHMARK(BuscasCatalogo)->Unit(benchmark::kMillisecond);

// The same searches started as in the programs, after Qt's AVX code.
void BuscasCatalogoAposAvx(benchmark::State& estado) { Buscas(estado, true); }
BENCHMARK(BuscasCatalogoAposAvx)->Unit(benchmark::kMillisecond);

void LoteFimAFim(benchmark::State& estado) {
  namespace fs = std::filesystem;
  const fs::path pasta = fs::temp_directory_path() / ("bench_lote_" + std::to_string(::getpid()));
  fs::create_directories(pasta);
  {
    std::ofstream csv(pasta / "pontos.csv", std::ios::binary);
    csv << "Ref;Vazão;Pressão\r\n";
    int n = 0;
    for (const Ponto& p : Pontos())
      csv << "P" << ++n << ";" << p.Vazao << ";" << p.Pressao << "\r\n";
  }
  const std::string comando = std::string("'") + SELECAO_CLI + "' lote --pasta '" +
                              SELECAO_PASTA_PROGRAMA + "' '" + (pasta / "pontos.csv").string() +
                              "' -o '" + (pasta / "resultado.xlsx").string() +
                              "' --melhores 3 2>/dev/null";
  for (auto _ : estado)
    if (std::system(comando.c_str()) != 0) estado.SkipWithError("lote falhou");
  fs::remove_all(pasta);
}
BENCHMARK(LoteFimAFim)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
}  // namespace selecao
