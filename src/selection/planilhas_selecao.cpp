#include "selection/planilhas_selecao.h"

#include "engine/fluxo_selecao.h"
#include "engine/textos.h"

namespace selecao {

namespace {

constexpr const char* kFolhaCandidatos = "Candidatos";
constexpr const char* kFolhaItens = "Itens";

// Columns of an item, ahead of the selected fan's.
std::vector<ColunaPlanilha> ColunasItem(bool modoAltitude) {
  std::vector<ColunaPlanilha> c{
      {"Item", "", 0}, {"Ref", "", 0}, {"Qt", "", 0}, {"Descrição", "", 0}};
  const auto ponto = ColunasPontoTrabalho(modoAltitude);
  c.insert(c.end(), ponto.begin(), ponto.end());
  return c;
}

bool ComVentilador(const TItem& item) {
  return item.Estado == kItemSelecionado || item.Estado == kItemValoresEditados;
}

std::vector<CelulaPlanilha> CelulasItem(const TItem& item, int numero) {
  bool longa = false;
  std::vector<CelulaPlanilha> c{static_cast<double>(numero), TextoReferencia(item, longa),
                                static_cast<double>(item.Quantidade), item.Descricao.Valor()};
  const auto ponto = CelulasPontoTrabalho(item);
  c.insert(c.end(), ponto.begin(), ponto.end());
  return c;
}

std::vector<CelulaPlanilha> CelulasPonto(const TItem& cand, const TPonto& p) {
  return {TextoModeloTamanho(cand),
          NomeClasse(p.Classe),
          p.Vazao,
          p.PEst,
          p.PTotOp,
          p.VelDescarga,
          p.Rotacao,
          p.Rendimento,
          p.PotOp,
          p.Pot20,
          p.MotorCV,
          static_cast<double>(p.Polos),
          p.Ruido.LpDistancia,
          cand.DistanciaLpA,
          p.Ruido.Lw};
}

// The item's fan at its point in force, in the candidate columns.
std::vector<CelulaPlanilha> CelulasVentiladorItem(const TItem& item) {
  if (!ComVentilador(item)) return std::vector<CelulaPlanilha>(ColunasCandidato().size());
  return CelulasPonto(item, item.PontoFinal);
}

}  // namespace

std::vector<ColunaPlanilha> ColunasPontoTrabalho(bool modoAltitude) {
  return {{"Vazão", "m³/h", 0},
          {"Pressão estática", "mmCA", 1},
          {"Temperatura", "°C", 1},
          modoAltitude ? ColunaPlanilha{"Altitude", "m", 0}
                       : ColunaPlanilha{"Pressão barométrica", "mmHg", 0},
          {"Densidade", "kg/m³", 3}};
}

std::vector<CelulaPlanilha> CelulasPontoTrabalho(const TItem& item) {
  return {item.Vazao, item.PressaoEstatica, item.Temperatura,
          static_cast<double>(item.AltitudePressao), item.Densidade};
}

std::vector<std::string> CabecalhoPlanilha(const TSelecao& s) {
  const TCabecalho& c = s.Cabecalho;
  return {"Proposta: " + NumeroComZeros(c.Id, 6) + "-R" + std::to_string(c.Revisao),
          "Cliente: " + NomeCliente(c), "Obra: " + c.Obra.Valor(), "Contato: " + c.Contato.Valor()};
}

const std::vector<ColunaPlanilha>& ColunasCandidato() {
  static const std::vector<ColunaPlanilha> colunas{{"Modelo", "", 0},
                                                   {"Classe", "", 0},
                                                   {"Vazão", "m³/h", 0},
                                                   {"Pressão estática", "mmCA", 1},
                                                   {"Pressão total", "mmCA", 1},
                                                   {"Velocidade de descarga", "m/s", 1},
                                                   {"Rotação", "rpm", 0},
                                                   {"Rendimento", "%", 1},
                                                   {"Potência abs op", "CV", 2},
                                                   {"Potência abs std", "CV", 2},
                                                   {"Motor", "CV", 1},
                                                   {"Polos", "", 0},
                                                   {"LpA", "dBA", 0},
                                                   {"Distância", "m", 1},
                                                   {"LwA", "dBA", 0}};
  return colunas;
}

std::vector<CelulaPlanilha> CelulasCandidato(const TItem& cand) {
  return CelulasPonto(cand, PontoDoGrafico(cand));
}

TabelaPlanilha TabelaCandidatos(const std::vector<const TItem*>& candidatos) {
  TabelaPlanilha t{kFolhaCandidatos, {}, ColunasCandidato(), {}};
  for (const TItem* c : candidatos) t.Linhas.push_back(CelulasCandidato(*c));
  return t;
}

TabelaPlanilha TabelaItens(const TSelecao& s) {
  TabelaPlanilha t{kFolhaItens, CabecalhoPlanilha(s), ColunasItem(s.ModoAltitude), {}};
  const auto& ventilador = ColunasCandidato();
  t.Colunas.insert(t.Colunas.end(), ventilador.begin(), ventilador.end());
  for (int i = 1; i <= s.NumItens(); ++i) {
    auto linha = CelulasItem(s.Item(i), i);
    const auto fan = CelulasVentiladorItem(s.Item(i));
    linha.insert(linha.end(), fan.begin(), fan.end());
    t.Linhas.push_back(std::move(linha));
  }
  return t;
}

}  // namespace selecao
