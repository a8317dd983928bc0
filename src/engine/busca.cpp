#include "engine/busca.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "engine/ar.h"
#include "engine/busca_axial.h"
#include "engine/desempenho.h"
#include "engine/ordenacao.h"
#include "engine/ruido.h"
#include "registros/interacao.h"

namespace selecao {

namespace {

// While AVX code has left the upper halves of the vector registers in use, an Intel
// processor runs the SSE instructions of the search (its arithmetic, pow and log)
// several times slower. Qt's image fill returns so (at the GUI application's start
// and with every chart drawn), hence a search clears them first.
void LiberarRegistrosAvx() {
#if defined(__x86_64__) && defined(__GNUC__)
  if (__builtin_cpu_supports("avx")) asm volatile("vzeroupper");
#endif
}

// Loads cached by the engine are trusted only while a search runs: outside it the
// program may load other records for its charts.
class MarcadorBusca {
 public:
  explicit MarcadorBusca(Selecionador& s) : s_(s), antes_(s.EmBusca) {
    Esquecer();
    s_.EmBusca = true;
  }
  ~MarcadorBusca() {
    Esquecer();
    s_.EmBusca = antes_;
  }

 private:
  void Esquecer() {
    s_.CurvasCarregadas = -1;
    s_.VentiladorCarregado = 0;
  }
  Selecionador& s_;
  bool antes_;
};

void DefinirFamilia(ContextoSelecao& x, int numero, std::string_view designacao) {
  EstadoBusca& b = x.Busca();
  const TModelo& m = x.Catalogo.Modelos[numero - 1];
  b.ModeloAtual = numero;
  b.FamiliaHVB = designacao == "HVB";
  b.FamiliaHVM = designacao == "HVM";
  b.FamiliaPDIDX = designacao == "PDIDX";
  b.FamiliaPDI = designacao == "PDI" || b.FamiliaPDIDX;
  b.TipoModeloAtual = m.Tipo.Valor();
  b.EmLinha = b.TipoModeloAtual == "In line";
  b.SemMinimoAtual = m.SemMinimoMotor;
  b.ListaCheia = false;
}

void CarregarVentiladorBusca(ContextoSelecao& x, int registro) {
  x.Fonte.CarregarVentilador(x.Catalogo, registro);
  x.Sel.VentiladorCarregado = registro;
}

// Arrangement of an axial fan: 3 (direct drive) or 5 (belt). False when cancelled.
bool PerguntarArranjoAxial(ContextoSelecao& x) {
  // The button texts are kept with the engine: a search allocates nothing.
  auto& botoes = x.Sel.BotoesArranjoAxial;
  botoes.resize(2);
  const int arranjos[2] = {3, 5};
  for (int i = 0; i < 2; ++i) {
    const std::string_view n = x.Catalogo.Arranjos[arranjos[i] - 1].Nome.Texto();
    if (n.empty())
      botoes[i] = static_cast<char>('0' + arranjos[i]);
    else if (botoes[i] != n)
      botoes[i] = n;
  }
  const int r = x.Ui.Escolha(kTituloArranjo, "", botoes);
  if (r < 0) return false;
  x.Busca().AcoplamentoDireto = r == 0;
  return true;
}

// The accumulated HVB candidates of every variant, ordered, into slots 1..n.
bool FecharAcumulados(ContextoSelecao& x) {
  const int n = x.Sel.NumAcumulados - 1;
  x.C().Liberar(1);
  if (n <= 0) return false;
  OrdenarAcumulados(x);
  for (int i = 1; i <= n; ++i) x.C().Substituir(i) = x.Sel.CandidatosHvb[x.Sel.Ordem[i]];
  return true;
}

// Every variant is searched from the prepared slots; the search fails only when no
// variant found a candidate.
bool BuscarVariantesHvb(ContextoSelecao& x) {
  EstadoBusca& b = x.Busca();
  for (int v = b.VarianteMin; v <= b.VarianteMax; ++v) {
    b.VarianteAtual = v;
    b.PrimeiroAngulo = v == 3 ? 4 : 8;
    CarregarVentiladorBusca(x, RegistroVarianteHvb(x.Catalogo, v));
    x.Fonte.SelecionarCurvas(x.Catalogo, v);
    x.Sel.CurvasCarregadas = 10 + v;
    BuscarAxial(x);
  }
  return FecharAcumulados(x);
}

bool Despachar(ContextoSelecao& x) {
  EstadoBusca& b = x.Busca();
  if (b.FamiliaPDI) return CalcularPontoPdi(x, 0, 0, false);
  if (b.FamiliaHVM) {
    b.VarianteAtual = 0;
    return BuscarAxial(x);
  }
  if (b.FamiliaHVB) return BuscarVariantesHvb(x);
  return CalcularPontoGeral(x, 0, 0, false);
}

}  // namespace

bool BuscarModelo(ContextoSelecao& x, const TItem& item, int numero, std::string_view designacao) {
  if (numero < 1 || numero > kNumRegistrosModelos) return false;
  MarcadorBusca marcador(x.Sel);
  LiberarRegistrosAvx();
  EstadoBusca& b = x.Busca();
  DefinirFamilia(x, numero, designacao);
  if (b.FamiliaPDI)
    x.Fonte.CarregarPdi(x.Catalogo, b.FamiliaPDIDX);
  else
    CarregarVentiladorBusca(x, numero);
  x.C().Modelo() = item;
  b.FreqAtual = 2;
  b.AcoplamentoDireto = false;
  PrepararCandidatos(x);
  if ((b.FamiliaHVB || b.FamiliaHVM) && !PerguntarArranjoAxial(x)) return false;
  return Despachar(x);
}

void PrepararCandidatos(ContextoSelecao& x) {
  const EstadoBusca& b = x.Busca();
  const TItem& t = x.C().Modelo();
  x.Sel.NumAcumulados = 1;
  TItem& s = x.C().Imagem();
  std::memset(static_cast<void*>(&s), 0, sizeof s);
  s.Estado = kCandidatoLivre;
  s.ModeloDoc.Definir(b.TipoModeloAtual);
  s.ModeloNum = b.ModeloAtual;
  s.SemPosicao = b.EmLinha;
  s.SemMinimoMotor = b.SemMinimoAtual;
  s.DistanciaLpA = DistanciaLpA(b.DistanciaAtualIdx);
  // Identification and duty of the item: from the label up to the first point.
  CopiarCampos(s, t, offsetof(TItem, Rotulo), offsetof(TItem, Ponto1));
  s.Ponto1.Vazao = t.Vazao;
  s.Ponto1.PEst = t.PressaoEstatica;
  s.Ponto1.Temperatura = t.Temperatura;
  s.Ponto1.AltPressao = t.AltitudePressao;
  s.Ponto1.DensOp = t.Densidade;
  s.Ponto2 = s.Ponto1;
  s.Ponto1.FreqIdx = b.FreqAtual;
  s.Ponto1.Dens20 = Densidade20(t.AltitudePressao, x.ModoAltitude);
  s.Ref.Definir(t.Ref.Texto());
  x.C().ReiniciarSlots();
}

void OrdenarAcumulados(ContextoSelecao& x) {
  const int n = x.Sel.NumAcumulados - 1;
  auto& o = x.Sel.Ordem;
  const auto& h = x.Sel.CandidatosHvb;
  for (int i = 1; i <= n; ++i) o[i] = i;
  // By diameter, then rotor variant; records equal in both keep their order (the
  // direct-drive candidates of one variant stay by poles, then angle).
  OrdenarEstavel(o.begin() + 1, o.begin() + n + 1, [&](int a, int b) {
    const TItem& ra = h[a];
    const TItem& rb = h[b];
    if (ra.Ponto1.Diametro != rb.Ponto1.Diametro) return ra.Ponto1.Diametro < rb.Ponto1.Diametro;
    return ra.VarianteRotor < rb.VarianteRotor;
  });
}

bool RebuscarFrequencia(ContextoSelecao& x, int indiceCaixa) {
  MarcadorBusca marcador(x.Sel);
  LiberarRegistrosAvx();
  EstadoBusca& b = x.Busca();
  b.FreqAtual = indiceCaixa + 1;
  b.ListaCheia = false;
  PrepararCandidatos(x);
  if (b.FamiliaHVM) {
    CarregarVentiladorBusca(x, b.ModeloAtual);
    b.VarianteAtual = 0;
    return BuscarAxial(x);
  }
  if (b.FamiliaHVB) return BuscarVariantesHvb(x);
  return false;
}

bool ModeloOferecido(const TCatalogo& cat, int numero) {
  const TModelo& m = cat.Modelos[numero - 1];
  return !m.Oculto && m.TemBotao && !m.Nome.Vazio();
}

std::vector<int> ModelosOferecidos(const TCatalogo& cat) {
  std::vector<int> r;
  for (int i = 1; i <= kNumRegistrosModelos; ++i)
    if (ModeloOferecido(cat, i)) r.push_back(i);
  return r;
}

}  // namespace selecao
