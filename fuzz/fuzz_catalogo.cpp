// Any content of a catalogue file is loaded or reported as ErroCatalogo, never a
// crash or an out-of-bounds read, and what was loaded can be read back whole.
// The first input byte chooses the file; the rest is its content.

#include <unistd.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/catalogo.h"

using namespace selecao;

namespace {

// The work folder lives until the process ends and is removed then; it is kept
// on the heap so that the exit handler never sees it destroyed.
const std::string& Pasta() {
  static const std::string* const pasta = [] {
    const auto p =
        std::filesystem::temp_directory_path() / ("fuzz_catalogo_" + std::to_string(getpid()));
    std::filesystem::create_directories(p);
    std::atexit([] {
      std::error_code erro;
      std::filesystem::remove_all(Pasta(), erro);
    });
    return new std::string(p.string() + "/");
  }();
  return *pasta;
}

void Gravar(const std::string& nome, const std::uint8_t* dados, std::size_t tamanho) {
  std::ofstream f(Pasta() + nome, std::ios::binary | std::ios::trunc);
  f.write(reinterpret_cast<const char*>(dados), static_cast<std::streamsize>(tamanho));
}

// Reads every text and value the program later shows or compares.
volatile std::size_t gSoma;
template <std::size_t N>
void Ler(const Str<N>& s) {
  gSoma = gSoma + s.Texto().size();
}

void UsarModelos(const TCatalogo& cat) {
  if (cat.NumModelos < 0 || cat.NumModelos > kNumRegistrosModelos) std::abort();
  if (cat.NumSemBotao > cat.NumModelos) std::abort();
  for (const TModelo& m : cat.Modelos) {
    Ler(m.Nome);
    Ler(m.Descricao);
    Ler(m.Tipo);
  }
}

void UsarVentilador(const TCatalogo& cat) {
  const TVentilador& v = cat.Ventilador;
  Ler(v.Nome);
  for (int i = 1; i <= 7; ++i)
    gSoma = gSoma + static_cast<std::size_t>(std::isnan(PontoCurva(v, i).X));
  gSoma = gSoma + static_cast<std::size_t>(XMin(v) < XMax(v));
}

void UsarPdi(const TCatalogo& cat) {
  for (const auto& n : cat.Pdi.NomeTamanho) Ler(n);
  for (int e = 1; e <= kNumRuidoPdi; ++e) Ler(RuidoPdi(cat.Pdi, e).NomeTamanho);
}

void UsarMotores(const TCatalogo& cat) {
  for (const auto& t : cat.Motores)
    for (const auto& linha : t.Motor)
      for (const TMotorPolos& m : linha) {
        Ler(m.CarcacaMotor);
        Ler(m.SufixoMotor);
      }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dados, std::size_t tamanho) {
  if (tamanho < 1) return 0;
  const std::uint8_t escolha = dados[0];
  ++dados;
  --tamanho;
  TCatalogo cat;
  cat.PastaDados = Pasta();
  try {
    switch (escolha % 10) {
      case 0:
        Gravar("modelos.dat", dados, tamanho);
        CarregarModelos(cat);
        UsarModelos(cat);
        break;
      case 1:
        Gravar("diametros.dat", dados, tamanho);
        CarregarDiametros(cat);
        if (cat.NumDiametros < 0 || cat.NumDiametros > kNumSlotsDiametro) std::abort();
        break;
      case 2:
        Gravar("ventiladores.dat", dados, tamanho);
        CarregarVentilador(cat, escolha / 10 - 1);  // records -1..24
        UsarVentilador(cat);
        break;
      case 3:
        Gravar("curvas.dat", dados, tamanho);
        CarregarCurvas(cat);
        SelecionarCurvas(cat, escolha / 10 - 5);
        break;
      case 4:
        Gravar("chvm.dat", dados, tamanho);
        CarregarCurvasHvm(cat);
        SelecionarCurvasHvm(cat, escolha * 10.0);
        break;
      case 5:
        Gravar("motores.dat", dados, tamanho);
        CarregarMotores(cat);
        UsarMotores(cat);
        break;
      case 6:
        Gravar("pci.dat", dados, tamanho);
        CarregarPdi(cat, false);
        UsarPdi(cat);
        break;
      case 7:
        Gravar("arranjos.dat", dados, tamanho);
        CarregarArranjos(cat);
        for (const TArranjo& a : cat.Arranjos) Ler(a.Nome);
        break;
      case 8:
        Gravar("diversos.dat", dados, tamanho);
        CarregarDiversos(cat);
        break;
      case 9: {
        Gravar("dim.dat", dados, tamanho);
        static const char* const kModelos[] = {"RLS", "HVM", "PLL", "TCA", "", "AFS/AFD"};
        const ResultadoDimensoes r = BuscarDimensoes(cat, kModelos[(escolha / 10) % 6], "500");
        Ler(r.Dimensao.Grupo);
        Ler(r.Dimensao.Tamanho);
        break;
      }
    }
  } catch (const ErroCatalogo&) {
    // A damaged file is reported; nothing else may escape.
  }
  return 0;
}
