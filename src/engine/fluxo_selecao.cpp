#include "engine/fluxo_selecao.h"

#include <charconv>
#include <cstdio>

#include "engine/desempenho.h"
#include "engine/formatacao.h"
#include "engine/indice_energia.h"
#include "engine/motor.h"
#include "engine/ruido.h"
#include "engine/textos.h"
#include "registros/interacao.h"

namespace selecao {

namespace {

// "%.nf" of P, a line break, then "%.nf*" of P2.
std::string Duas(double a, double b, int casas) {
  return Fixo(a, casas) + "\r\n" + Fixo(b, casas) + "*";
}

// A typed whole number (blanks around it allowed); 0 when the text is not one.
std::int32_t InteiroDigitado(const std::string& texto) {
  const auto i = texto.find_first_not_of(" \t");
  const auto f = texto.find_last_not_of(" \t");
  if (i == std::string::npos) return 0;
  const char* ini = texto.data() + i;
  const char* fim = texto.data() + f + 1;
  if (*ini == '+') ++ini;
  std::int32_t n = 0;
  const auto [p, erro] = std::from_chars(ini, fim, n);
  return erro == std::errc() && p == fim ? n : 0;
}

}  // namespace

std::string TextoMotorPonto(const TPonto& p) {
  return TextoNumero(static_cast<float>(p.MotorCV)) + "/" +
         std::to_string(static_cast<unsigned>(p.Polos));
}

std::string TituloTamanho(const TItem& c) {
  std::string t;
  if (c.TipoPDI)
    t = c.ModeloComp.Valor();
  else if (c.TipoHVB || c.TipoHVM)
    t = Fixo(c.Ponto1.Diametro, 0) + "/" + std::to_string(static_cast<unsigned>(c.AnguloPas)) + "°";
  else
    t = Fixo(c.Ponto1.Diametro, 0);
  return t + "/" + NomeClasse(c.Ponto1.Classe);
}

const std::array<const char*, 8>& TextosDistanciaLpA() {
  static const std::array<const char*, 8> textos = {"1 m", "1.5 m", "2 m",  "3 m",
                                                    "5 m", "10 m",  "15 m", "20 m"};
  return textos;
}

std::string TituloLinhaSelecao(int linha, const std::string& distancia) {
  static const char* const titulos[] = {
      "",          "Vazão\r\nm³/h", "Vd\r\nm/s",      "RPM\r\n1/min",
      "Rend\r\n%", "PAbs.op\r\nCV", "PAbs.std\r\nCV", "Motor\r\nCV/P"};
  if (linha == kLinhaRuido) return "LpA " + distancia + "\r\n" + "dBA¹";
  if (linha == kLinhaFei) return "FEI\r\nAMCA 208";
  if (linha < 1 || linha > kLinhaMotor) return "";
  return titulos[linha];
}

ColunaCandidato PreencherColunaCandidato(const TItem& cand, OpcoesColuna opcoes) {
  ColunaCandidato col;
  auto& t = col.Celulas;
  t[kLinhaFei] = TextoFei(cand);
  col.FeiBaixo = EnergiaDoCandidato(cand).Fei < kFeiMinimo;
  const TPonto& p = opcoes.PontoConfigurado ? cand.Ponto2 : cand.Ponto1;
  const TPonto& p2 = cand.Ponto2;
  t[0] = TituloTamanho(cand);
  const int casas = p.PotOp < 0.1 ? 2 : 1;
  if (cand.UsaNovaRotacao && opcoes.VariasColunas) {
    t[1] = Duas(p.Vazao, p2.Vazao, 0);
    t[2] = Duas(p.VelDescarga, p2.VelDescarga, 1);
    t[3] = Duas(p.Rotacao, p2.Rotacao, 0);
    t[4] = Duas(p.Rendimento, p2.Rendimento, 1);
    t[5] = Duas(p.PotOp, p2.PotOp, 1);
    t[6] = Duas(p.Pot20, p2.Pot20, 1);
    t[7] = TextoMotorPonto(p) + "\r\n" + TextoMotorPonto(p2) + "*";
    t[8] = Duas(p.Ruido.LpDistancia, p2.Ruido.LpDistancia, 0);
    col.MotorVermelho = p.MotorIdx == 0;
    col.Rendimento = p.Rendimento;
    return col;
  }
  const TPonto& v = cand.UsaRotacaoMotor ? cand.Ponto3 : p;
  t[1] = Fixo(v.Vazao, 0);
  t[2] = Fixo(v.VelDescarga, 1);
  t[3] = Fixo(v.Rotacao, 0);
  t[4] = Fixo(v.Rendimento, 1);
  t[5] = Fixo(v.PotOp, casas);
  t[6] = Fixo(v.Pot20, casas);
  if (cand.UsaMotorEspecial) {
    t[7] = TextoMotorPonto(p2) + "*";
    col.MotorVermelho = p2.MotorIdx == 0;
  } else {
    t[7] = TextoMotorPonto(v);
    col.MotorVermelho = v.MotorIdx == 0;
  }
  t[8] = Fixo(v.Ruido.LpDistancia, 0);
  col.Rendimento = v.Rendimento;
  return col;
}

int ColunaMelhorRendimento(const std::vector<double>& rendimentos) {
  if (rendimentos.size() == 1) return 1;
  int melhor = 0;
  double maior = 0;
  for (std::size_t i = 0; i < rendimentos.size(); ++i) {
    if (rendimentos[i] > maior) {
      maior = rendimentos[i];
      melhor = static_cast<int>(i) + 1;
    }
  }
  return melhor;
}

std::string TextoBuscaSemCandidatos(const std::array<std::string, 4>& celulas, bool modoAltitude) {
  return celulas[0] + " m³/h\n\r" + celulas[1] + " mmCA\n\r" + celulas[2] + " °C\n\r" + celulas[3] +
         " " + (modoAltitude ? "m" : "mmHG") + "\n\r\n\r" + kMensagemNenhumDiametro;
}

std::string TextoPlanilha(const std::vector<std::vector<std::string>>& linhas) {
  std::string texto;
  for (const auto& linha : linhas) {
    for (const std::string& celula : linha) {
      std::string c;
      // "\r\n" (or a lone "\r" or "\n") becomes one blank.
      for (std::size_t i = 0; i < celula.size(); ++i) {
        if (celula[i] == '\r' || celula[i] == '\n') {
          if (celula[i] == '\r' && i + 1 < celula.size() && celula[i + 1] == '\n') ++i;
          c += ' ';
        } else {
          c += celula[i];
        }
      }
      texto += c + "\t";
    }
    texto += "\r\n";
  }
  return texto;
}

std::optional<std::int32_t> PerguntarNovaRotacao(Interacao& ui, const TItem& cand) {
  std::string inicial = Fixo(cand.Ponto1.Rotacao, 0);
  for (;;) {
    const auto resposta = ui.Entrada(kTituloNovaRotacao, kPerguntaNovaRotacao, inicial);
    if (!resposta) return std::nullopt;
    inicial = *resposta;
    const std::int32_t n = InteiroDigitado(*resposta);
    if (n <= 0) {
      ui.Erro(kMensagemRotacaoInteira);
      continue;
    }
    if (n > cand.RotMaxC) {
      ui.Erro(std::string(kInicioRotacaoMaxima) + Fixo(cand.RotMaxC, 0) + " RPM");
      continue;
    }
    return n;
  }
}

const TPonto& PontoDoGrafico(const TItem& cand) {
  if (cand.UsaNovaRotacao || cand.UsaMotorEspecial) return cand.Ponto2;
  if (cand.UsaRotacaoMotor) return cand.Ponto3;
  return cand.Ponto1;
}

PedidoArranjo ArranjosDoCandidato(const ContextoSelecao& x, const TItem& cand) {
  PedidoArranjo p;
  const EstadoBusca& b = x.Sel.Busca;
  int n = 0;
  for (int k = 1; k <= 5; ++k) {
    bool oferecido = x.Catalogo.Ventilador.Arranjos[k - 1] != 0;
    // The PDI family is offered in arrangement 2 only.
    if (b.FamiliaPDI) oferecido = k == 2;
    p.Disponivel[k - 1] = oferecido;
    if (!oferecido) continue;
    ++n;
    if (p.Unico == 0) p.Unico = k;
    if (k <= x.Catalogo.NumArranjos && x.Catalogo.Arranjos[k - 1].Especial) p.Especial = k;
  }
  p.Mostrar = n > 1 || p.Especial != -1;
  p.MarcaArranjo = cand.SemPosicao;
  p.FamiliaHVB = b.FamiliaHVB;
  p.FamiliaHVM = b.FamiliaHVM;
  const std::string nome = cand.Modelo.Valor();
  if (nome == "PDF" || nome == "PDL") p.DiametroPolos = static_cast<int>(cand.Ponto1.Diametro);
  return p;
}

bool PrepararAceitacao(ContextoSelecao& x, int c, const PerguntaArranjo& perguntar) {
  const EstadoBusca& b = x.Sel.Busca;
  TItem& cand = x.C()[c];
  if (b.FamiliaHVB || b.FamiliaHVM) {
    if (b.AcoplamentoDireto) {
      cand.Arranjo = 3;
      cand.Ponto1 = cand.Ponto3;
    } else {
      cand.Arranjo = 5;
    }
  } else {
    const PedidoArranjo pedido = ArranjosDoCandidato(x, cand);
    RespostaArranjo r;
    r.Arranjo = pedido.Unico;
    if (pedido.Mostrar) {
      const auto resposta = perguntar ? perguntar(pedido) : std::nullopt;
      if (!resposta) return false;
      r = *resposta;
      cand.Ponto3.FreqIdx = r.FreqIdx;
      // Belt drive keeps the candidate's own motor poles; the motor shaft, the chosen ones.
      cand.Ponto3.Polos = r.IndicePolos >= 0 ? 2 * r.IndicePolos + 2 : cand.Ponto1.Polos;
    }
    cand.UsaRotacaoMotor = r.Direto;
    cand.Arranjo = r.Arranjo;
    if (r.Direto) {
      const bool ok =
          r.IndicePolos >= 0 && OperarNaRotacaoDoMotor(x, c, r.IndicePolos + 1, r.FreqIdx);
      if (!ok) {
        TItem& restaurado = x.C()[c];
        restaurado.UsaRotacaoMotor = false;
        CalcularPontoGeral(x, restaurado.IndiceDiametro, c, true);
        return false;
      }
    }
  }
  TItem& aceito = x.C()[c];
  if (aceito.UsaNovaRotacao) {
    // The power at 20 °C follows the new speed, as the other powers do.
    aceito.Pot20C = Pot20CNaRotacao(aceito, aceito.Ponto2.Rotacao);
    aceito.Ponto1 = aceito.Ponto2;
    aceito.UsaNovaRotacao = false;
  }
  aceito.ModeloNum = b.ModeloAtual;
  return true;
}

void MudarDistanciaCandidatos(ContextoSelecao& x, int indice) {
  const double d = DistanciaLpA(indice + 1);
  for (int c = 1; c <= kUltimoCandidato; ++c) {
    if (!x.C().Valido(c)) continue;
    TItem& cand = x.C()[c];
    cand.DistanciaLpA = d;
    cand.Ponto1.Ruido = CalcularRuido(x, c, false);
    if (cand.UsaNovaRotacao) cand.Ponto2.Ruido = CalcularRuido(x, c, true);
    if (cand.UsaRotacaoMotor) cand.Ponto3.Ruido = CalcularRuido(x, c, false);
  }
}

void PrepararGraficoCandidato(ContextoSelecao& x, GraficoCurvas& g, int c) {
  const TItem& cand = x.C().Ler(c);
  EstadoBusca& b = x.Busca();
  b.FamiliaHVB = cand.TipoHVB;
  b.FamiliaHVM = cand.TipoHVM;
  b.FamiliaPDI = cand.TipoPDI;
  // The candidate's own tables, whatever another search or document loaded last.
  b.FamiliaPDIDX = cand.TipoPDI && ModeloPdiDuplo(x.Catalogo, cand.ModeloNum);
  if (cand.TipoHVB || cand.TipoHVM)
    CarregarCurvasDoCandidato(x, cand);
  else if (cand.TipoPDI)
    x.Fonte.CarregarPdi(x.Catalogo, b.FamiliaPDIDX);
  else
    x.Fonte.CarregarVentilador(x.Catalogo, cand.ModeloNum);

  const TPonto& ponto = PontoDoGrafico(cand);
  ContextoGrafico& ctx = g.Contexto;
  ctx.IndiceDiametroGrafico = cand.IndiceDiametro;
  ctx.DiametroGrafico = cand.Ponto1.Diametro / 1000;
  ctx.ItemAtual = cand;
  ctx.CorrecaoRuidoGrafico = ponto.Ruido.BaseRuido;
  ctx.DensidadeGrafico = ponto.DensOp;
  ctx.AnguloGrafico = cand.AnguloPas;
  const FonteGrafico fonte{x.Catalogo, b};
  CalcularCurvasRotacao(fonte, g, cand.AnguloPas, cand.DiametroM, ponto.Rotacao);
  if (ctx.LinhasIsoPotencia) CalcularLinhasIsoPotencia(fonte, g);
  if (ctx.LinhasIsoRuido) CalcularLinhasIsoRuido(fonte, g);
}

MotorSelecao::MotorSelecao(TCatalogo& catalogo, Interacao& ui)
    : sel_(std::make_unique<Selecionador>()), x_{catalogo, ui, fonte_, *sel_, true} {}

}  // namespace selecao
