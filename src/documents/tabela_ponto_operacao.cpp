#include "documents/tabela_ponto_operacao.h"

#include "engine/ar.h"
#include "engine/formatacao.h"
#include "engine/textos.h"

namespace selecao {

namespace {

struct LinhaTabela {
  const char* Rotulo;
  const char* Unidade;
};

// Rows 1..22 (row 4 in altitude mode).
constexpr LinhaTabela kLinhas[kLinhasPontoProposta] = {
    {"Vazão de ar", "m³/h"},
    {"Pressão estática (op)", "mmCA"},
    {"Temperatura de operação", "°C"},
    {"Altitude", "m"},
    {"Densidade do fluido", "kg/m³"},
    {"Rotação", "1/min"},
    {"Velocidade de descarga", "m/s"},
    {"Pressão total op", "mmCA"},
    {"Pressão estática a 20°C", "mmCA"},
    {"Pressão total a 20°C", "mmCA"},
    {"Pressão estática std", "mmCA"},
    {"Pressão total std", "mmCA"},
    {"Potência abs op", "CV"},
    {"Potência abs a 20°C", "CV"},
    {"Potência abs std", "CV"},
    {"Velocidade periférica", "m/s"},
    {"Rendimento total", "%"},
    {"Nível de pressão sonora¹", "dBA(m)"},
    {"Motor sugerido", "CV/polos"},
    {"Posição Vent+Motor", " "},
    {" ", " "},
    {"Posição Vent+Motor", " "},
};

// Part of the standard position text before (parte 0) or after (parte 1) the "/".
std::string ParteDaPosicao(const TItem& item, int parte) {
  const std::string t = TextoPosicaoPadrao(item);
  const auto barra = t.find('/');
  if (barra == std::string::npos) return parte == 0 ? t : "";
  return parte == 0 ? t.substr(0, barra) : t.substr(barra + 1);
}

std::string TextoNivelSonoro(const TItem& item, bool conjunto) {
  return Fixo(RuidoImpresso(item, conjunto).Lp, 0) + "(" + TextoDistancia(item.DistanciaLpA) + ")";
}

}  // namespace

std::string RotuloLinhaPonto(int linha, bool modoAltitude) {
  if (linha == 4 && !modoAltitude) return "Pressão barométrica";
  return kLinhas[linha - 1].Rotulo;
}

std::string UnidadeLinhaPonto(int linha, bool modoAltitude) {
  if (linha == 4 && !modoAltitude) return "mmHg";
  return kLinhas[linha - 1].Unidade;
}

bool LinhaCondicoesStd(int linha) { return linha == 11 || linha == 12 || linha == 15; }

ConjuntoRuido RuidoImpresso(const TItem& item, bool conjunto) {
  const TRuido& r = item.PontoFinal.Ruido;
  if (conjunto) return {r.BandasConjunto, r.LwTotConjunto, r.LpConjunto};
  return {r.Bandas, r.LwTot, r.LpDistancia};
}

std::string TextoBanda(std::int32_t db) { return db < 0 ? "<0" : std::to_string(db); }

std::string FonteDoEspectro(bool conjunto) {
  return conjunto ? " Conjunto ventilador + motor." : " Só o ventilador.";
}

std::string ValorLinhaPonto(const TItem& item, int linha, DocumentoPonto documento) {
  const TPonto& p = item.PontoFinal;
  const bool folha = documento == DocumentoPonto::FolhaDados;
  const bool axial = item.TipoHVB || item.TipoHVM;
  switch (linha) {
    case 1:
      return Fixo(p.Vazao, 0);
    case 2:
      return Fixo(p.PEst, folha ? 1 : 0);
    case 3:
      return Fixo(p.Temperatura, 1);
    case 4:
      return Inteiro(p.AltPressao);
    case 5:
      return Fixo(p.DensOp, 3) + (folha && !item.DensidadeAuto ? "*" : "");
    case 6:
      return Fixo(p.Rotacao, 0) + (folha && item.UsaNovaRotacao ? "*" : "");
    case 7:
      return Fixo(p.VelDescarga, 1);
    case 8:
      return Fixo(p.PTotOp, 1);
    case 9:
      return Fixo(p.PEst20, 1);
    case 10:
      return Fixo(p.PTot20, 1);
    // Standard air: the static pressure and the total one (which already holds the
    // outlet velocity pressure), as computed or as typed in the value table.
    case 11:
      return Fixo(p.PEstRef, 1);
    case 12:
      return Fixo(p.PStd, 1);
    case 13:
      return Fixo(p.PotOp, 1);
    case 14:
      return Fixo(item.Pot20C, 1);
    case 15:
      return Fixo(p.Pot20, 1);
    case 16:
      return Fixo(p.VelPeriferica, 1);
    case 17:
      return Fixo(p.Rendimento, 1);
    case 18:
      return TextoNivelSonoro(item, axial);
    case 19:
      return DescricaoMotor(item);
    case 20:
      return folha ? TextoPosicao(item) : ParteDaPosicao(item, 0);
    case 21:
      return ParteDaPosicao(item, 1);
    case 22:
      return TextoPosicao(item);
    default:
      return "";
  }
}

}  // namespace selecao
