// Datasheet of 50 and of 200 items with their charts (time, and the process's peak
// memory for 200), proposal of 50 items and its preview, from
// fans found by the search in the generated catalogue; the documents go to a
// temporary folder.

#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <QGuiApplication>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "documents/folha_dados.h"
#include "documents/graficos_documentos.h"
#include "documents/proposta_pdf.h"
#include "documents/visualizacao_proposta.h"
#include "engine/ar.h"
#include "engine/busca.h"
#include "engine/catalogo.h"

namespace {

using namespace selecao;
namespace fs = std::filesystem;

constexpr int kItens = 50;

class InteracaoMuda : public Interacao {
 public:
  void Mensagem(const std::string&, const std::string&) override {}
  bool Pergunta(const std::string&, const std::string&) override { return true; }
  int Escolha(const std::string&, const std::string&, const std::vector<std::string>&) override {
    return 0;
  }
  std::optional<std::string> Entrada(const std::string&, const std::string&,
                                     const std::string& inicial) override {
    return inicial;
  }
  void Status(const std::string&) override {}
};

void GarantirAplicacao() {
  static int argc = 1;
  static char nome[] = "bench_documentos";
  static char* argv[] = {nome, nullptr};
  if (QGuiApplication::instance() == nullptr) {
    if (std::getenv("QT_QPA_PLATFORM") == nullptr) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    new QGuiApplication(argc, argv);
  }
}

// A program folder in a temporary folder that shares the generated catalogue, and a
// selection of 50 items, each the best candidate of model RLS for its duty.
struct Cenario {
  InteracaoMuda ui;
  std::string pasta;
  std::unique_ptr<Programa> p;

  explicit Cenario(int itens = kItens) {
    GarantirAplicacao();
    pasta = (fs::temp_directory_path() / "bench_documentos").string() + "/";
    fs::remove_all(pasta);
    fs::create_directories(pasta + "temp");
    for (const char* d : {"dados", "doc", "dim", "imagens", "fonts"})
      fs::create_directory_symlink(std::string(SELECAO_PASTA_PROGRAMA) + "/" + d, pasta + d);
    p = std::make_unique<Programa>(pasta, ui);
    CarregarCatalogo(p->Catalogo, p->Pastas.Dados());
    p->Selecao.Cabecalho.Cliente = "Frigorífico Serra Azul";
    p->Selecao.DefinirNumItens(itens);
    for (int i = 1; i <= itens; ++i) p->Selecao.Item(i) = ItemSelecionado(i);
  }
  ~Cenario() { fs::remove_all(pasta); }

  TItem ItemSelecionado(int i) {
    int numero = 0;
    for (int m = 1; m <= kNumRegistrosModelos && numero == 0; ++m)
      if (p->Catalogo.Modelos[static_cast<std::size_t>(m - 1)].Nome.Texto() == "RLS") numero = m;
    TItem item{};
    item.Estado = kItemValidado;
    item.Quantidade = 1;
    item.Vazao = 6000 + 400 * i;
    item.PressaoEstatica = 30 + i;
    item.Temperatura = 20;
    item.Densidade = DensidadeAr(0, 20, true, ui);
    item.DensidadeAuto = true;
    FonteCatalogoArquivos fonte;
    auto sel = std::make_unique<Selecionador>();
    ContextoSelecao x{p->Catalogo, ui, fonte, *sel, true};
    TItem escolhido = item;
    if (BuscarModelo(x, item, numero, "RLS"))
      for (int c = 1; c <= kUltimoCandidato; ++c)
        if (x.C().Valido(c)) {
          escolhido = x.C().Ler(c);
          break;
        }
    escolhido.ModeloNum = numero;
    escolhido.PontoFinal = escolhido.Ponto1;
    escolhido.Estado = kItemSelecionado;
    escolhido.PrecoVentilador = (20000 + 100 * i) * kMoedaUnidade;
    return escolhido;
  }
};

// The datasheet of the scenario's `itens` items, charts drawn, written each iteration.
void FolhaDadosComGraficos(benchmark::State& state, Cenario& c, int itens) {
  std::vector<EntradaFolhaDados> entradas;
  for (int i = 1; i <= itens; ++i) entradas.push_back({i, std::to_string(i)});
  for (auto _ : state) {
    DocumentoPdf doc(*c.p);
    doc.AbrirAoGravar = false;
    doc.ArquivoPdf = c.pasta + "folha_de_dados.pdf";
    if (GerarFolhaDados(doc, entradas, false, DesenharGraficoItem) != ResultadoGravacao::Gravado)
      state.SkipWithError("folha de dados não gravada");
  }
  state.counters["bytes"] = static_cast<double>(fs::file_size(c.pasta + "folha_de_dados.pdf"));
}

void BM_FolhaDados50ItensComGraficos(benchmark::State& state) {
  Cenario c;
  FolhaDadosComGraficos(state, c, kItens);
  // A copy to look at, on request.
  if (const char* copia = std::getenv("SELECAO_COPIA_PDF_DIR"))
    fs::copy_file(c.pasta + "folha_de_dados.pdf", std::string(copia) + "/folha_50.pdf",
                  fs::copy_options::overwrite_existing);
}

// 200 items: the charts are read from their files as the PDF is written, so the
// memory does not grow with the item count (it held about 3.4 MB of pixels per item).
void BM_FolhaDados200ItensComGraficos(benchmark::State& state) {
  Cenario c(200);
  FolhaDadosComGraficos(state, c, 200);
  rusage uso{};
  getrusage(RUSAGE_SELF, &uso);
  state.counters["pico_rss_mb"] = static_cast<double>(uso.ru_maxrss) / 1024.0;
}

// The same document with the 50 charts already drawn: the PDF part alone.
void BM_FolhaDados50ItensGraficosProntos(benchmark::State& state) {
  Cenario c;
  std::vector<EntradaFolhaDados> itens;
  for (int i = 1; i <= kItens; ++i) {
    itens.push_back({i, std::to_string(i)});
    DesenharGraficoItem(*c.p, i, i - 1);
  }
  for (auto _ : state) {
    DocumentoPdf doc(*c.p);
    doc.AbrirAoGravar = false;
    doc.ArquivoPdf = c.pasta + "folha_de_dados.pdf";
    if (GerarFolhaDados(doc, itens, false, nullptr) != ResultadoGravacao::Gravado)
      state.SkipWithError("folha de dados não gravada");
  }
  state.counters["png_bytes"] = static_cast<double>(fs::file_size(c.pasta + "temp/curva0.png"));
}

void BM_Proposta50Itens(benchmark::State& state) {
  Cenario c;
  for (auto _ : state) {
    DocumentoPdf doc(*c.p);
    doc.AbrirAoGravar = false;
    doc.ArquivoPdf = c.pasta + "proposta.pdf";
    if (GerarProposta(doc, OpcoesProposta{}, nullptr) != ResultadoGravacao::Gravado)
      state.SkipWithError("proposta não gravada");
  }
  state.counters["bytes"] = static_cast<double>(fs::file_size(c.pasta + "proposta.pdf"));
  if (const char* copia = std::getenv("SELECAO_COPIA_PDF_DIR"))
    fs::copy_file(c.pasta + "proposta.pdf", std::string(copia) + "/proposta_50.pdf",
                  fs::copy_options::overwrite_existing);
}

// The print stage's preview of the same 50 items, drawn at every option change.
void BM_Visualizacao50Itens(benchmark::State& state) {
  Cenario c;
  for (auto _ : state) {
    const QImage im = DesenharVisualizacao(*c.p, OpcoesProposta{}, nullptr);
    benchmark::DoNotOptimize(im.constBits());
  }
}

BENCHMARK(BM_FolhaDados50ItensComGraficos)->Unit(benchmark::kMillisecond)->Iterations(3);
// First: the peak memory it reports is the process's, so nothing larger runs before it.
BENCHMARK(BM_FolhaDados200ItensComGraficos)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_FolhaDados50ItensGraficosProntos)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_Proposta50Itens)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Visualizacao50Itens)->Unit(benchmark::kMillisecond);

}  // namespace
