// Speed of the model search on the generated catalogue, and the allocations it makes.

#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <memory>
#include <new>
#include <string>
#include <vector>

#include "engine/busca.h"
#include "engine/busca_catalogo.h"
#include "engine/catalogo.h"
#include "engine/melhores.h"
#include "registros/interacao.h"

namespace {

std::atomic<long> alocacoes{0};

}  // namespace

// Counting replacement of the global allocation functions (malloc/free underneath).
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t n) {
  alocacoes.fetch_add(1, std::memory_order_relaxed);
  if (void* p = std::malloc(n ? n : 1)) return p;
  throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace selecao {
namespace {

// Answers the axial arrangement question with belt drive (or direct drive).
class InteracaoMuda : public Interacao {
 public:
  bool Direto = false;
  void Mensagem(const std::string&, const std::string&) override {}
  bool Pergunta(const std::string&, const std::string&) override { return false; }
  int Escolha(const std::string&, const std::string&, const std::vector<std::string>&) override {
    return Direto ? 0 : 1;
  }
  std::optional<std::string> Entrada(const std::string&, const std::string&,
                                     const std::string&) override {
    return std::nullopt;
  }
  void Status(const std::string&) override {}
};

struct Ambiente {
  std::unique_ptr<TCatalogo> Cat = std::make_unique<TCatalogo>();
  InteracaoMuda Ui;
  FonteCatalogoArquivos Fonte;
  std::unique_ptr<Selecionador> Sel = std::make_unique<Selecionador>();
  ContextoSelecao X{*Cat, Ui, Fonte, *Sel, true};
  TItem Item{};

  Ambiente(double vazao, double pressao) {
    CarregarCatalogo(*Cat, std::string(SELECAO_PASTA_PROGRAMA) + "/dados/");
    Item.Estado = 2;
    Item.Quantidade = 1;
    Item.Vazao = vazao;
    Item.PressaoEstatica = pressao;
    Item.Temperatura = 20;
    Item.Densidade = 1.2052084220001842;
  }
  int Numero(const char* nome) const {
    for (int i = 1; i <= kNumRegistrosModelos; ++i)
      if (Cat->Modelos[i - 1].Nome.Texto() == nome) return i;
    return 0;
  }
};

void Modelo(benchmark::State& estado, const char* nome, double vazao, double pressao) {
  Ambiente a(vazao, pressao);
  const int n = a.Numero(nome);
  if (n == 0 || !BuscarModelo(a.X, a.Item, n, nome)) {
    estado.SkipWithError("modelo sem candidatos no catálogo gerado");
    return;
  }
  const long antes = alocacoes.load();
  for (auto _ : estado) benchmark::DoNotOptimize(BuscarModelo(a.X, a.Item, n, nome));
  estado.counters["alocacoes/busca"] = benchmark::Counter(
      static_cast<double>(alocacoes.load() - antes) / static_cast<double>(estado.iterations()));
  estado.counters["slots"] = a.Sel->Candidatos.Alcance();
}

void Geral(benchmark::State& s) { Modelo(s, "RLS", 10000, 50); }
void Pdi(benchmark::State& s) { Modelo(s, "PDI", 10000, 50); }
void HvbTresVariantes(benchmark::State& s) { Modelo(s, "HVB", 36000, 30); }
void Hvm(benchmark::State& s) { Modelo(s, "HVM", 10000, 30); }

void CatalogoInteiro(benchmark::State& estado) {
  Ambiente a(10000, 50);
  ResultadoCatalogo r;
  BuscarCatalogo(a.X, a.Item, r);
  const long antes = alocacoes.load();
  for (auto _ : estado) benchmark::DoNotOptimize(BuscarCatalogo(a.X, a.Item, r));
  estado.counters["alocacoes/busca"] = benchmark::Counter(
      static_cast<double>(alocacoes.load() - antes) / static_cast<double>(estado.iterations()));
  estado.counters["candidatos"] = static_cast<double>(r.Candidatos.size());
}

// The ranking of the selection stage: every model with both drives of the axial
// families, the energy index of each row, and the window's default order.
void Melhores(benchmark::State& estado) {
  Ambiente a(10000, 50);
  std::vector<LinhaMelhores> linhas;
  BuscarMelhores(a.X, a.Item, linhas);
  for (auto _ : estado) {
    BuscarMelhores(a.X, a.Item, linhas);
    benchmark::DoNotOptimize(FiltrarMelhores(linhas, {}, OrdemPadraoMelhores()));
  }
  estado.counters["linhas"] = static_cast<double>(linhas.size());
}

BENCHMARK(Geral)->Unit(benchmark::kMicrosecond);
BENCHMARK(Pdi)->Unit(benchmark::kMicrosecond);
BENCHMARK(HvbTresVariantes)->Unit(benchmark::kMicrosecond);
BENCHMARK(Hvm)->Unit(benchmark::kMicrosecond);
BENCHMARK(CatalogoInteiro)->Unit(benchmark::kMicrosecond);
BENCHMARK(Melhores)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace selecao
