#include "configuration/tabela_valores.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

#include "engine/formatacao.h"
#include "engine/textos.h"

namespace selecao {

namespace {

enum class TipoLinha {
  Texto,    // text of the item, written back cut to its field
  Numero,   // number with the current decimal separator
  Inteiro,  // whole number
  Secao,    // section title: no text accepted
  Fixo,     // changed only in the configuration dialog
  Derivado  // shown only (the item label)
};

std::optional<long long> LerInteiro(const std::string& texto);
std::optional<double> LerNumeroAntesDoParentese(const std::string& texto);

}  // namespace

struct TabelaValores::Linha {
  const char* Rotulo;
  const char* Unidade;
  TipoLinha Tipo;
  bool SoStd;
  std::string (*Mostrar)(const TItem&);
  void (*Gravar)(TItem&, const std::string&);  // nullptr: not written back
};

namespace {

using Linha = TabelaValores::Linha;

template <double TPonto::*Campo, int Casas>
std::string MostrarPf(const TItem& i) {
  return Fixo(i.PontoFinal.*Campo, Casas);
}
template <double TPonto::*Campo>
void GravarPf(TItem& i, const std::string& t) {
  if (const auto v = LerNumero(t)) i.PontoFinal.*Campo = *v;
}
template <std::size_t N, Str<N> TItem::*Campo>
std::string MostrarTexto(const TItem& i) {
  return (i.*Campo).Valor();
}
template <std::size_t N, Str<N> TItem::*Campo>
void GravarTexto(TItem& i, const std::string& t) {
  (i.*Campo).Definir(t);
}
template <int Banda>
std::string MostrarBanda(const TItem& i) {
  return std::to_string(i.PontoFinal.Ruido.BandasConjunto[Banda]);
}
template <int Banda>
void GravarBanda(TItem& i, const std::string& t) {
  const auto v = LerInteiro(t);
  if (v && *v >= std::numeric_limits<std::int32_t>::min() &&
      *v <= std::numeric_limits<std::int32_t>::max())
    i.PontoFinal.Ruido.BandasConjunto[Banda] = static_cast<std::int32_t>(*v);
}

std::string Nada(const TItem&) { return {}; }

std::string MostrarRotuloItem(const TItem& i) {
  return i.Rotulo.Vazio() ? i.Ref.Valor() : i.Rotulo.Valor();
}
std::string MostrarQuantidade(const TItem& i) { return Inteiro(i.Quantidade); }
void GravarQuantidade(TItem& i, const std::string& t) {
  // A quantity is a whole number of fans, at least one.
  const auto v = LerInteiro(t);
  if (v && *v >= 1 && *v <= std::numeric_limits<std::int32_t>::max())
    i.Quantidade = static_cast<std::int32_t>(*v);
}
std::string MostrarModelo(const TItem& i) {
  return Aparar(i.Modelo.Valor() + " " + i.ModeloComp.Valor());
}
// "Modelo/tamanho": the designation before the first blank, the size after it.
void GravarModelo(TItem& i, const std::string& t) {
  const std::string texto = Aparar(t);
  const auto branco = texto.find(' ');
  i.Modelo.Definir(texto.substr(0, branco));
  i.ModeloComp.Definir(branco == std::string::npos ? "" : Aparar(texto.substr(branco + 1)));
}
// Signed, so a site below sea level is not shown as a huge positive number.
std::string MostrarAltitude(const TItem& i) { return Inteiro(i.AltitudePressao); }
void GravarAltitude(TItem& i, const std::string& t) {
  const auto v = LerInteiro(t);
  if (v && *v >= std::numeric_limits<std::int32_t>::min() &&
      *v <= std::numeric_limits<std::int32_t>::max())
    i.AltitudePressao = static_cast<std::int32_t>(*v);
}
std::string MostrarPot20(const TItem& i) { return Fixo(i.Pot20C, 1); }
void GravarPot20(TItem& i, const std::string& t) {
  if (const auto v = LerNumero(t)) i.Pot20C = *v;
}
std::string MostrarSonora(const TItem& i) {
  return Fixo(i.PontoFinal.Ruido.LpDistancia, 0) + "(" + TextoDistancia(i.DistanciaLpA) + ")";
}
void GravarSonora(TItem& i, const std::string& t) {
  if (const auto v = LerNumeroAntesDoParentese(t)) i.PontoFinal.Ruido.LpDistancia = *v;
}
std::string MostrarLwTot(const TItem& i) { return Fixo(i.PontoFinal.Ruido.LwTotConjunto, 0); }
void GravarLwTot(TItem& i, const std::string& t) {
  if (const auto v = LerNumero(t)) i.PontoFinal.Ruido.LwTotConjunto = *v;
}
std::string MostrarMotor(const TItem& i) { return DescricaoMotor(i); }
std::string MostrarTipoMotor(const TItem& i) { return DescricaoTipoMotor(i); }
std::string MostrarTensao(const TItem& i) { return DescricaoTensao(i); }
std::string MostrarPosicao(const TItem& i) { return TextoPosicao(i); }

// clang-format off
const Linha kLinhas[] = {
  {"Item", "", TipoLinha::Derivado, false, MostrarRotuloItem, nullptr},
  {"Ref/TAG", "", TipoLinha::Texto, false, MostrarTexto<20, &TItem::Ref>, GravarTexto<20, &TItem::Ref>},
  {"Qt", "", TipoLinha::Inteiro, false, MostrarQuantidade, GravarQuantidade},
  {"Tipo de ventilador", "", TipoLinha::Texto, false, MostrarTexto<9, &TItem::TextoConfig1>, nullptr},
  {"Modelo/tamanho", "", TipoLinha::Texto, false, MostrarModelo, GravarModelo},
  {"Arranjo", "", TipoLinha::Texto, false, MostrarTexto<2, &TItem::TextoConfig2>, GravarTexto<2, &TItem::TextoConfig2>},
  {"Classe", "", TipoLinha::Texto, false, MostrarTexto<4, &TItem::TextoConfig3>, GravarTexto<4, &TItem::TextoConfig3>},
  {"Ponto de operação", "", TipoLinha::Secao, false, Nada, nullptr},
  {"Vazão de ar", "m³/h", TipoLinha::Numero, false, MostrarPf<&TPonto::Vazao, 0>, GravarPf<&TPonto::Vazao>},
  {"Pressão estática (op)", "mmCA", TipoLinha::Numero, false, MostrarPf<&TPonto::PEst, 1>, GravarPf<&TPonto::PEst>},
  {"Temperatura de operação", "°C", TipoLinha::Numero, false, MostrarPf<&TPonto::Temperatura, 1>, GravarPf<&TPonto::Temperatura>},
  {"Altitude", "m", TipoLinha::Inteiro, false, MostrarAltitude, GravarAltitude},
  {"Densidade do fluido", "kg/m³", TipoLinha::Numero, false, MostrarPf<&TPonto::DensOp, 3>, GravarPf<&TPonto::DensOp>},
  {"Rotação", "1/min", TipoLinha::Numero, false, MostrarPf<&TPonto::Rotacao, 0>, GravarPf<&TPonto::Rotacao>},
  {"Velocidade de descarga", "m/s", TipoLinha::Numero, false, MostrarPf<&TPonto::VelDescarga, 1>, GravarPf<&TPonto::VelDescarga>},
  {"Pressão total op", "mmCA", TipoLinha::Numero, false, MostrarPf<&TPonto::PTotOp, 1>, GravarPf<&TPonto::PTotOp>},
  {"Pressão estática a 20°C", "mmCA", TipoLinha::Numero, false, MostrarPf<&TPonto::PEst20, 1>, GravarPf<&TPonto::PEst20>},
  {"Pressão total a 20°C", "mmCA", TipoLinha::Numero, false, MostrarPf<&TPonto::PTot20, 1>, GravarPf<&TPonto::PTot20>},
  {"Pressão estática std", "mmCA", TipoLinha::Numero, true, MostrarPf<&TPonto::PEstRef, 1>, GravarPf<&TPonto::PEstRef>},
  {"Pressão total std", "mmCA", TipoLinha::Numero, true, MostrarPf<&TPonto::PStd, 1>, GravarPf<&TPonto::PStd>},
  {"Potência abs op", "CV", TipoLinha::Numero, false, MostrarPf<&TPonto::PotOp, 1>, GravarPf<&TPonto::PotOp>},
  {"Potência abs a 20°C", "CV", TipoLinha::Numero, false, MostrarPot20, GravarPot20},
  {"Potência abs std", "CV", TipoLinha::Numero, true, MostrarPf<&TPonto::Pot20, 1>, GravarPf<&TPonto::Pot20>},
  {"Velocidade periférica", "m/s", TipoLinha::Numero, false, MostrarPf<&TPonto::VelPeriferica, 1>, GravarPf<&TPonto::VelPeriferica>},
  {"Rendimento total", "%", TipoLinha::Numero, false, MostrarPf<&TPonto::Rendimento, 1>, GravarPf<&TPonto::Rendimento>},
  {"Nível de pressão sonora¹", "dBA(m)", TipoLinha::Numero, false, MostrarSonora, GravarSonora},
  {"Motor sugerido", "CV/polos", TipoLinha::Fixo, false, MostrarMotor, GravarTexto<6, &TItem::TextoMotor>},
  {" ", "", TipoLinha::Fixo, false, MostrarTipoMotor, GravarTexto<11, &TItem::TipoMotor>},
  {" ", "", TipoLinha::Fixo, false, MostrarTensao, GravarTexto<11, &TItem::Tensao>},
  {"Posição Vent+Motor", "", TipoLinha::Fixo, false, MostrarPosicao, nullptr},
  {"Potência sonora Lw (dB)", "", TipoLinha::Secao, false, Nada, nullptr},
  {"", "63 Hz", TipoLinha::Inteiro, false, MostrarBanda<0>, GravarBanda<0>},
  {"", "125 Hz", TipoLinha::Inteiro, false, MostrarBanda<1>, GravarBanda<1>},
  {"", "250 Hz", TipoLinha::Inteiro, false, MostrarBanda<2>, GravarBanda<2>},
  {"", "500 Hz", TipoLinha::Inteiro, false, MostrarBanda<3>, GravarBanda<3>},
  {"", "1 kHz", TipoLinha::Inteiro, false, MostrarBanda<4>, GravarBanda<4>},
  {"", "2 kHz", TipoLinha::Inteiro, false, MostrarBanda<5>, GravarBanda<5>},
  {"", "4 kHz", TipoLinha::Inteiro, false, MostrarBanda<6>, GravarBanda<6>},
  {"", "8 kHz", TipoLinha::Inteiro, false, MostrarBanda<7>, GravarBanda<7>},
  {"", "Lw Tot", TipoLinha::Numero, false, MostrarLwTot, GravarLwTot},
};
// clang-format on

constexpr int kLinhaAltitude = 11;
constexpr int kLinhaTipoVentilador = 3;
constexpr const char* kRotuloPressaoBarometrica = "Pressão barométrica";
constexpr const char* kUnidadePressaoBarometrica = "(mmHG)";

bool Valido(TipoLinha tipo, const std::string& texto, const Linha& linha) {
  if (linha.Gravar == GravarQuantidade) return LerInteiro(texto).value_or(0) >= 1;
  if (tipo == TipoLinha::Inteiro) return LerInteiro(texto).has_value();
  if (tipo != TipoLinha::Numero) return true;
  return linha.Gravar == GravarSonora ? LerNumeroAntesDoParentese(texto).has_value()
                                      : LerNumero(texto).has_value();
}

}  // namespace

TabelaValores::TabelaValores(TSelecao& s, Interacao& ui) : s_(s), ui_(ui) {}

void TabelaValores::Preencher(int primeiro, int ultimo) {
  linhas_.clear();
  for (const Linha& l : kLinhas)
    if (!l.SoStd || s_.Cabecalho.CondicoesPadrao) linhas_.push_back(&l);
  colunas_.clear();
  for (int i = std::max(primeiro, 1); i <= std::min(ultimo, s_.NumItens()); ++i)
    colunas_.push_back(ColunaDoItem(i));
}

std::string TabelaValores::Rotulo(int linha) const {
  const Linha* l = linhas_.at(static_cast<std::size_t>(linha));
  return l == &kLinhas[kLinhaAltitude] && !s_.ModoAltitude ? kRotuloPressaoBarometrica : l->Rotulo;
}

std::string TabelaValores::Unidade(int linha) const {
  const Linha* l = linhas_.at(static_cast<std::size_t>(linha));
  return l == &kLinhas[kLinhaAltitude] && !s_.ModoAltitude ? kUnidadePressaoBarometrica
                                                           : l->Unidade;
}

bool TabelaValores::ValidarCelula(int coluna, int linha, const std::string& texto) {
  Coluna& c = colunas_.at(static_cast<std::size_t>(coluna));
  const Linha& l = *linhas_.at(static_cast<std::size_t>(linha));
  std::string& celula = c.Celulas.at(static_cast<std::size_t>(linha));
  switch (l.Tipo) {
    case TipoLinha::Secao:
      celula.clear();
      return false;
    case TipoLinha::Fixo:
      ui_.Mensagem(kTituloErro, kMensagemAltereNaConfiguracao);
      return false;
    default:
      break;
  }
  // A numeric cell never takes a text that is not a number.
  if (!Valido(l.Tipo, texto, l)) {
    ui_.Erro("Valor inválido: " + texto);
    return false;
  }
  celula = texto;
  c.Editada = true;
  return true;
}

void TabelaValores::DesfazerColuna(int coluna) {
  Coluna& c = colunas_.at(static_cast<std::size_t>(coluna));
  s_.Item(c.Item).Estado = kItemSelecionado;
  c = ColunaDoItem(c.Item);
  c.Editada = false;
}

void TabelaValores::Gravar() {
  for (const Coluna& c : colunas_)
    if (c.Editada) GravarColuna(c);
}

TabelaValores::Coluna TabelaValores::ColunaDoItem(int item) const {
  const TItem& it = s_.Item(item);
  Coluna c;
  c.Item = item;
  c.Editada = it.Estado == kItemValoresEditados;
  for (const Linha* l : linhas_) c.Celulas.push_back(l->Mostrar(it));
  return c;
}

void TabelaValores::GravarColuna(const Coluna& c) {
  TItem& item = s_.Item(c.Item);
  item.Rotulo.Definir("");
  for (std::size_t k = 0; k < linhas_.size(); ++k)
    if (linhas_[k]->Gravar) linhas_[k]->Gravar(item, c.Celulas[k]);
  // "Tipo de ventilador" is kept only when it is not a plain number.
  const auto tipo = std::find(linhas_.begin(), linhas_.end(), &kLinhas[kLinhaTipoVentilador]);
  const std::string& textoTipo = c.Celulas[static_cast<std::size_t>(tipo - linhas_.begin())];
  item.TextoConfig1.Definir(LerInteiro(textoTipo) ? std::string() : textoTipo);
  item.Ponto2 = item.PontoFinal;
  item.Estado = kItemValoresEditados;
  MarcarAlterado(s_, true);
}

namespace {

std::optional<long long> LerInteiro(const std::string& texto) {
  const std::string t = Aparar(texto);
  if (t.empty() || t.size() > 18) return std::nullopt;
  std::size_t k = t[0] == '-' || t[0] == '+' ? 1 : 0;
  if (k == t.size()) return std::nullopt;
  for (std::size_t p = k; p < t.size(); ++p)
    if (t[p] < '0' || t[p] > '9') return std::nullopt;
  return std::stoll(t);
}

std::optional<double> LerNumeroAntesDoParentese(const std::string& texto) {
  return LerNumero(texto.substr(0, texto.find('(')));
}

}  // namespace

}  // namespace selecao
