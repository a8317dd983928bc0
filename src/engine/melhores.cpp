#include "engine/melhores.h"

#include <algorithm>
#include <cmath>

#include "engine/busca.h"
#include "engine/fluxo_selecao.h"
#include "engine/formatacao.h"
#include "engine/motor.h"
#include "registros/interacao.h"

namespace selecao {

namespace {

// The searches of the ranking answer the axial arrangement question themselves and
// keep their messages to themselves: the ranking shows what was found, not why a
// size was left out.
class InteracaoMelhores : public Interacao {
 public:
  bool Direto = false;
  void Mensagem(const std::string&, const std::string&) override {}
  bool Pergunta(const std::string&, const std::string&) override { return false; }
  int Escolha(const std::string&, const std::string&, const std::vector<std::string>&) override {
    return Direto ? 0 : 1;  // the buttons are arrangement 3 (direct), then 5 (belt)
  }
  std::optional<std::string> Entrada(const std::string&, const std::string&,
                                     const std::string&) override {
    return std::nullopt;
  }
  void Status(const std::string&) override {}
};

void AcrescentarLinha(const TItem& cand, int numero, const std::string& familia, bool axial,
                      bool direto, int coluna, std::vector<LinhaMelhores>& linhas) {
  LinhaMelhores& l = linhas.emplace_back(LinhaDoCandidato(cand, familia));
  l.ModeloNum = numero;
  l.Axial = axial;
  l.Direto = direto;
  l.Coluna = coluna;
}

void BuscarAcionamento(ContextoSelecao& y, const TItem& item, int numero,
                       const std::string& familia, bool direto,
                       std::vector<LinhaMelhores>& linhas) {
  static_cast<InteracaoMelhores&>(y.Ui).Direto = direto;
  if (!BuscarModelo(y, item, numero, familia)) return;
  const bool axial = y.Busca().FamiliaHVB || y.Busca().FamiliaHVM;
  for (int c = 1; y.C().Valido(c); ++c)
    AcrescentarLinha(y.C().Ler(c), numero, familia, axial, direto, c, linhas);
}

// −1, 0 or 1 as row a comes before, ties with or comes after row b in column k,
// ascending.
int Comparar(const LinhaMelhores& a, const LinhaMelhores& b, ColunaMelhores k) {
  const auto cmp = [](const auto& u, const auto& v) { return u < v ? -1 : (v < u ? 1 : 0); };
  switch (k) {
    case ColunaMelhores::Modelo:
      if (const int r = cmp(a.Familia, b.Familia)) return r;
      return cmp(a.Direto, b.Direto);
    case ColunaMelhores::Tamanho:
      return cmp(a.Diametro, b.Diametro);
    case ColunaMelhores::Rotacao:
      return cmp(a.Rotacao, b.Rotacao);
    case ColunaMelhores::Rendimento:
      return cmp(a.Rendimento, b.Rendimento);
    case ColunaMelhores::RendEstatico:
      return cmp(a.Energia.RendEstatico, b.Energia.RendEstatico);
    case ColunaMelhores::RendTotal:
      return cmp(a.Energia.RendTotal, b.Energia.RendTotal);
    case ColunaMelhores::Potencia:
      return cmp(a.Potencia, b.Potencia);
    case ColunaMelhores::Motor:
      if (const int r = cmp(a.MotorCV, b.MotorCV)) return r;
      return cmp(a.Polos, b.Polos);
    case ColunaMelhores::VelDescarga:
      return cmp(a.VelDescarga, b.VelDescarga);
    case ColunaMelhores::Ruido:
      return cmp(a.LpA, b.LpA);
    case ColunaMelhores::Fei:
      return cmp(a.Energia.Fei, b.Energia.Fei);
  }
  return 0;
}

bool Passa(const LinhaMelhores& l, const FiltroMelhores& f) {
  if (!f.Familias.empty()) {
    bool achou = false;
    for (const std::string& nome : f.Familias) achou = achou || nome == l.Familia;
    if (!achou) return false;
  }
  if (f.LpAMax && l.LpA > *f.LpAMax) return false;
  if (f.RotacaoMax && l.Rotacao > *f.RotacaoMax) return false;
  if (f.RendimentoMin && l.Rendimento < *f.RendimentoMin) return false;
  if (f.VelDescargaMax && l.VelDescarga > *f.VelDescargaMax) return false;
  return true;
}

}  // namespace

LinhaMelhores LinhaDoCandidato(const TItem& cand, const std::string& familia) {
  const TPonto& p = PontoEmVigor(cand);
  LinhaMelhores l;
  l.Familia = familia;
  l.Tamanho = TituloTamanho(cand);
  l.Diametro = p.Diametro;
  l.Rotacao = p.Rotacao;
  l.Rendimento = p.Rendimento;
  l.Potencia = p.PotOp;
  l.MotorCV = p.MotorCV;
  l.Polos = p.Polos;
  l.Motor = TextoMotorPonto(p);
  l.VelDescarga = p.VelDescarga;
  l.LpA = p.Ruido.LpDistancia;
  l.Energia = EnergiaDoCandidato(cand);
  return l;
}

std::string TituloColunaMelhores(ColunaMelhores k, const std::string& distancia) {
  switch (k) {
    case ColunaMelhores::Modelo:
      return "Modelo";
    case ColunaMelhores::Tamanho:
      return "Tamanho";
    case ColunaMelhores::Rotacao:
      return "RPM";
    case ColunaMelhores::Rendimento:
      return "Rend. %";
    case ColunaMelhores::RendEstatico:
      return "Rend. est. %";
    case ColunaMelhores::RendTotal:
      return "Rend. tot. %";
    case ColunaMelhores::Potencia:
      return "PAbs.op CV";
    case ColunaMelhores::Motor:
      return "Motor CV/P";
    case ColunaMelhores::VelDescarga:
      return "Vd m/s";
    case ColunaMelhores::Ruido:
      return "LpA " + distancia + " dBA";
    case ColunaMelhores::Fei:
      return "FEI";
  }
  return {};
}

std::string TextoCelulaMelhores(const LinhaMelhores& l, ColunaMelhores k) {
  switch (k) {
    case ColunaMelhores::Modelo:
      if (!l.Axial) return l.Familia;
      return l.Familia + (l.Direto ? " direto" : " correia");
    case ColunaMelhores::Tamanho:
      return l.Tamanho;
    case ColunaMelhores::Rotacao:
      return Fixo(l.Rotacao, 0);
    case ColunaMelhores::Rendimento:
      return Fixo(l.Rendimento, 1);
    case ColunaMelhores::RendEstatico:
      return Fixo(l.Energia.RendEstatico, 1);
    case ColunaMelhores::RendTotal:
      return Fixo(l.Energia.RendTotal, 1);
    case ColunaMelhores::Potencia:
      return Fixo(l.Potencia, l.Potencia < 0.1 ? 2 : 1);
    case ColunaMelhores::Motor:
      return l.Motor;
    case ColunaMelhores::VelDescarga:
      return Fixo(l.VelDescarga, 1);
    case ColunaMelhores::Ruido:
      return Fixo(l.LpA, 0);
    case ColunaMelhores::Fei:
      return Fixo(l.Energia.Fei, 2);
  }
  return {};
}

// On the figure shown, two decimals: a 0.996 shown as 1.00 meets the reference.
bool AbaixoDaReferencia(const LinhaMelhores& l) { return std::round(l.Energia.Fei * 100) < 100; }

std::vector<ChaveOrdem> OrdemPadraoMelhores() {
  return {{ColunaMelhores::Potencia, true}, {ColunaMelhores::Rendimento, false}};
}

int BuscarMelhores(ContextoSelecao& x, const TItem& item, std::vector<LinhaMelhores>& linhas) {
  linhas.clear();
  InteracaoMelhores mudo;
  ContextoSelecao y{x.Catalogo, mudo, x.Fonte, x.Sel, x.ModoAltitude};
  for (int numero = 1; numero <= kNumRegistrosModelos; ++numero) {
    if (!ModeloOferecido(x.Catalogo, numero)) continue;
    const std::string familia = x.Catalogo.Modelos[numero - 1].Nome.Valor();
    BuscarAcionamento(y, item, numero, familia, false, linhas);
    if (y.Busca().FamiliaHVB || y.Busca().FamiliaHVM)
      BuscarAcionamento(y, item, numero, familia, true, linhas);
  }
  return static_cast<int>(linhas.size());
}

std::optional<TItem> CandidatoDaLinha(ContextoSelecao& x, const TItem& item,
                                      const LinhaMelhores& l) {
  InteracaoMelhores mudo;
  mudo.Direto = l.Direto;
  ContextoSelecao y{x.Catalogo, mudo, x.Fonte, x.Sel, x.ModoAltitude};
  const std::string familia = x.Catalogo.Modelos[l.ModeloNum - 1].Nome.Valor();
  if (!BuscarModelo(y, item, l.ModeloNum, familia) || !y.C().Valido(l.Coluna)) return std::nullopt;
  return y.C().Ler(l.Coluna);
}

std::vector<int> FiltrarMelhores(const std::vector<LinhaMelhores>& linhas, const FiltroMelhores& f,
                                 const std::vector<ChaveOrdem>& ordem) {
  std::vector<int> r;
  for (int i = 0; i < static_cast<int>(linhas.size()); ++i)
    if (Passa(linhas[i], f)) r.push_back(i);
  std::stable_sort(r.begin(), r.end(), [&](int a, int b) {
    for (const ChaveOrdem& k : ordem) {
      const int c = Comparar(linhas[a], linhas[b], k.Coluna);
      if (c != 0) return k.Crescente ? c < 0 : c > 0;
    }
    return false;
  });
  return r;
}

std::vector<std::string> FamiliasOferecidas(const TCatalogo& cat) {
  std::vector<std::string> r;
  for (int numero : ModelosOferecidos(cat)) r.push_back(cat.Modelos[numero - 1].Nome.Valor());
  return r;
}

}  // namespace selecao
