#include "engine/desempenho.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/ar.h"
#include "engine/motor.h"
#include "engine/ruido.h"
#include "registros/interacao.h"

namespace selecao {

namespace {

bool TamanhoOferecido(const ContextoSelecao& x, int k) {
  return x.Vent().DiamDisponivel[k - 1] && !x.Catalogo.Diametros[k - 1].Indisponivel &&
         x.Catalogo.Diametros[k - 1].Diametro > 0;
}

bool PontoGeral(ContextoSelecao& x, int k, TItem& it) {
  const TVentilador& v = x.Vent();
  TPonto& p1 = it.Ponto1;
  it.Modelo.Definir(v.Nome.Texto());
  if (!it.UsaRotacaoMotor) {
    p1.Diametro = x.Catalogo.Diametros[k - 1].Diametro;
    it.IndiceDiametro = k;
    it.DiametroM = p1.Diametro / 1000;
    it.AreaDescargaC = v.Diam[k - 1].AreaDescarga;
    it.FatorRotacaoC = v.Diam[k - 1].FatorRotacao;
  } else {
    // Recomputed at the motor speed: duty and speed of the motor-shaft point.
    p1.Vazao = it.Ponto3.Vazao;
    p1.PEst = it.Ponto3.PEst;
    p1.Rotacao = it.Ponto3.Rotacao;
  }
  const double q = p1.Vazao, pe = p1.PEst, rho = p1.DensOp, rho20 = p1.Dens20;
  const double d = p1.Diametro, dm = it.DiametroM;
  const bool estatica = ClassificadoPorPressaoEstatica(v.Nome.Texto());

  p1.VelDescarga = VelocidadeDescarga(q, it.AreaDescargaC);
  p1.PEst20 = rho20 * pe / rho;
  p1.PTot20 = p1.PEst20;
  if (!estatica) p1.PTot20 += PressaoDinamica(p1.VelDescarga, rho20);
  it.TipoHVB = false;
  it.TipoHVM = false;
  if (p1.VelDescarga > v.VelDescargaMax) {
    it.Estado = kCandidatoLivre;
    return false;
  }
  p1.PStd = kDensStd * pe / rho;
  if (!estatica) p1.PStd += kFatorDinStd * p1.VelDescarga * p1.VelDescarga;
  p1.PTotOp = rho * p1.PStd / kDensStd;
  it.AjusteRendC = CorrecaoRendimento(v.RendRef, d, v.DiamRef, v.Diam[k - 1].AjusteRend);

  it.X = ParametroSistema(dm, p1.PStd, q);
  if (!(XMin(v) < it.X && it.X < XMax(v))) {
    it.Estado = kCandidatoForaDaCurva;
    return false;
  }
  it.Phi = PolinomioCatalogo(v, 0, it.X);
  it.RotacaoCurva = q / std::pow(dm, 3) / it.Phi;
  it.RotMaxC = v.Diam[k - 1].RotMax;
  if (!it.UsaRotacaoMotor) p1.Rotacao = it.RotacaoCurva / it.FatorRotacaoC;

  p1.VelPeriferica = VelocidadePeriferica(dm, p1.Rotacao);
  p1.Classe = ClassePorPeriferica(v, p1.VelPeriferica);
  p1.RotMaxClasse = RotacaoPelaPeriferica(v.PerifMax[p1.Classe - 1], dm);
  if (p1.Rotacao > it.RotMaxC) {
    it.Estado = kCandidatoAcimaRotacao;
    return false;
  }
  p1.Rendimento = PolinomioCatalogo(v, 1, it.Phi) + it.AjusteRendC;
  p1.PEst20 = rho20 * pe / rho;
  p1.PEstRef = p1.PEst20;
  it.Pot20C = PotenciaAbsorvida(p1.PTot20, q, p1.Rendimento);
  p1.PotOp = rho * it.Pot20C / rho20;
  p1.Pot20 = it.Pot20C;
  MotorGeral(x, it);
  p1.Ruido = CalcularRuidoItem(x, it, false);
  it.Estado = kCandidatoValido;
  return true;
}

bool PontoPdi(ContextoSelecao& x, int k, TItem& it) {
  const TPdi& pdi = x.Catalogo.Pdi;
  TPonto& p1 = it.Ponto1;
  it.Estado = kCandidatoPdiVelocidade;
  it.UsaNovaRotacao = false;
  it.TipoPDI = true;
  it.ModeloComp.Definir(pdi.NomeTamanho[k - 1].Texto());
  it.IndiceDiametro = k;
  it.Modelo.Definir("PDI");
  p1.Diametro = pdi.Diametro[k - 1];
  it.DiametroM = p1.Diametro / 1000;
  it.AreaDescargaC = pdi.AreaDescarga[k - 1];
  const double q = p1.Vazao, pe = p1.PEst, rho = p1.DensOp, rho20 = p1.Dens20;
  const double dm = it.DiametroM;

  p1.VelDescarga = VelocidadeDescarga(q, it.AreaDescargaC);
  if (p1.VelDescarga > pdi.VelDescargaMax[k - 1]) return false;
  p1.PStd = kDensStd * pe / rho + kFatorDinStdPci * p1.VelDescarga * p1.VelDescarga;
  p1.PEstRef = kDensStd * pe / rho;
  p1.PTotOp = rho * p1.PStd / kDensStd;
  it.Estado = kCandidatoValido;

  it.X = ParametroSistema(dm, p1.PStd, q);
  if (!(pdi.XMin[k - 1] < it.X && it.X < pdi.XMax[k - 1])) {
    it.Estado = kCandidatoForaDaCurva;
    return false;
  }
  double c[7];
  for (int i = 0; i < 7; ++i) c[i] = pdi.CoefPhi[i][k - 1];
  it.Phi = Polinomio(c, it.X);
  it.RotacaoCurva = std::nearbyint(q / std::pow(dm, 3) / it.Phi);
  it.FatorRotacaoC = 1;
  p1.Rotacao = it.RotacaoCurva;

  p1.VelPeriferica = VelocidadePeriferica(dm, p1.Rotacao);
  if (p1.VelPeriferica < pdi.PerifClasse1)
    p1.Classe = 1;
  else if (p1.VelPeriferica < pdi.PerifClasse2)
    p1.Classe = 2;
  else {
    it.Estado = kCandidatoForaDaCurva;
    return false;
  }
  p1.RotMaxClasse = RotacaoPelaPeriferica(p1.Classe == 1 ? pdi.PerifClasse1 : pdi.PerifClasse2, dm);
  it.RotMaxC = std::min<double>(RotacaoPelaPeriferica(pdi.PerifClasse2, dm), pdi.RotMax[k - 1]);

  for (int i = 0; i < 7; ++i) c[i] = pdi.CoefRend[i][k - 1];
  p1.Rendimento = Polinomio(c, it.Phi);
  it.AjusteRendC = 0;  // the size is its own reference diameter
  p1.PEst20 = rho20 * pe / rho;
  p1.PTot20 = p1.PEst20 + PressaoDinamica(p1.VelDescarga, rho20);
  it.Pot20C = PotenciaAbsorvida(p1.PTot20, q, p1.Rendimento);
  it.PStdPdi = p1.PStd;
  p1.PotOp = rho * it.Pot20C / rho20;
  p1.Pot20 = it.Pot20C;
  MotorGeral(x, it);
  p1.Ruido = CalcularRuidoItem(x, it, false);
  it.Estado = kCandidatoValido;
  it.Ponto2 = it.Ponto1;
  return true;
}

// Margin of the motor of Ponto1 by the rule of the candidate's family.
double MargemPonto1(ContextoSelecao& x, const TItem& it) {
  if (it.TipoHVB || it.TipoHVM) {
    if (x.Busca().AcoplamentoDireto) return 0.15;
    return (it.Ponto1.PotOp >= 15 ? x.Vent().FolgaMotorMaior : x.Vent().FolgaMotorMenor) / 100;
  }
  TItem copia = it;
  DefinirFolga(x, copia);
  return copia.Folga;
}

}  // namespace

double Polinomio(const double c[7], double v) {
  double s = 0;
  for (int i = 0; i < 7; ++i) s += c[i] * std::pow(v, 6 - i);
  return s;
}

// The table is read through its packed record: a pointer to one of its doubles
// may be misaligned.
double PolinomioCatalogo(const TVentilador& ventilador, int col, double v) {
  double c[7];
  for (int i = 0; i < 7; ++i) c[i] = ventilador.Coef[i][col];
  return Polinomio(c, v);
}

double PolinomioAngulo(const TCurvaAngulo& curva, int col, double v) {
  double c[7];
  for (int i = 0; i < 7; ++i) c[i] = curva.Coef[i][col];
  return Polinomio(c, v);
}

bool ClassificadoPorPressaoEstatica(std::string_view modelo) {
  return modelo == "PAF" || modelo == "PLL";
}

double CorrecaoRendimento(double rendRef, double d, double dRef, double ajuste) {
  return (100 - (100 - rendRef) * (0.5 / std::pow(d / dRef, 0.2) + ajuste)) - rendRef;
}

double ParametroSistema(double diametroM, double pressao, double vazao) {
  return std::log(1e9 * std::pow(diametroM, 4) * pressao / std::pow(vazao, 2));
}

std::int32_t ClassePorPeriferica(const TVentilador& v, double u) {
  for (int t = 1; t <= 4; ++t)
    if (u <= v.PerifMax[t - 1]) return t;
  return 4;
}

bool CalcularPontoGeral(ContextoSelecao& x, int k, int c, bool unico) {
  const TVentilador& v = x.Vent();
  if (!v.Completo) {
    x.Ui.Erro(std::string(kInicioDadosIncompletos) + v.Nome.Valor() + kFimDadosIncompletos);
    return false;
  }
  if (unico) return k >= 1 && k <= kNumSlotsDiametro && PontoGeral(x, k, x.C()[c]);
  int slot = 1;
  for (k = 1; k <= kNumSlotsDiametro; ++k) {
    if (!TamanhoOferecido(x, k)) continue;
    TItem& it = x.C()[slot];
    if (!PontoGeral(x, k, it)) continue;
    it.Ponto2 = it.Ponto1;
    ++slot;
  }
  x.Busca().NumCandidatos = slot - 1;
  return slot > 1;
}

bool CalcularPontoPdi(ContextoSelecao& x, int k, int c, bool unico) {
  if (unico) return k >= 1 && k <= kNumTamanhosPdi && PontoPdi(x, k, x.C()[c]);
  int slot = 1;
  for (k = 1; k <= kNumTamanhosPdi; ++k)
    if (PontoPdi(x, k, x.C()[slot])) ++slot;
  x.Busca().NumCandidatos = slot - 1;
  return slot > 1;
}

bool PreCalcularAxial(ContextoSelecao& x, int k) {
  const TVentilador& v = x.Vent();
  const EstadoBusca& b = x.Busca();
  TItem& it = x.C()[1];
  TPonto& p1 = it.Ponto1;
  it.Modelo.Definir(v.Nome.Texto());
  it.TipoHVB = b.FamiliaHVB;
  it.TipoHVM = b.FamiliaHVM;
  it.VarianteRotor = static_cast<std::uint8_t>(b.FamiliaHVB ? b.VarianteAtual : 0);

  const double d = x.Catalogo.Diametros[k - 1].Diametro;
  if (b.FamiliaHVB ? d < 900 : d > 1000) return false;
  if (!(d > 0)) return false;
  p1.Diametro = d;
  it.IndiceDiametro = k;
  it.DiametroM = d / 1000;
  it.AreaDescargaC = v.Diam[k - 1].AreaDescarga;
  it.FatorRotacaoC = v.Diam[k - 1].FatorRotacao;
  const double q = p1.Vazao, pe = p1.PEst, rho = p1.DensOp, rho20 = p1.Dens20;
  const double dm = it.DiametroM;

  p1.VelDescarga = VelocidadeDescarga(q, AreaRotor(dm));
  if (p1.VelDescarga > v.VelDescargaMax) return false;
  p1.PEstRef = kDensStd * pe / rho;
  p1.PStd = kDensStd * (0.5 * p1.VelDescarga * p1.VelDescarga / kG) + p1.PEstRef;
  p1.PEst20 = rho20 * pe / rho;
  p1.PTot20 = PressaoDinamica(p1.VelDescarga, rho20) + p1.PEst20;
  p1.PTotOp = rho * p1.PTot20 / rho20;

  it.AjusteRendC = v.Diam[k - 1].AjusteRend;
  it.RotMaxC = std::min<double>(RotacaoPelaPeriferica(v.PerifMaxAxial, dm), v.RotMaxAxial);
  p1.RotMaxClasse = it.RotMaxC;
  it.RotacaoCurva = RotacaoSincrona(static_cast<std::int32_t>(it.RotMaxC), b.FreqAtual);

  it.ProdutoQP = q / 1000 * p1.PStd;
  const double n = b.FamiliaHVM ? it.RotMaxC : it.RotacaoCurva;
  it.Capacidade = std::pow(dm, 5) * v.CoefCapacidade * std::pow(n, 3) * 1e-6 / 1000;
  if (it.ProdutoQP > it.Capacidade) return false;

  it.X = ParametroSistema(dm, p1.PStd, q);
  it.Estado = kCandidatoValido;
  return true;
}

bool CalcularAngulo(ContextoSelecao& x, int c, int angulo) {
  TItem& it = x.C()[c];
  TPonto& p1 = it.Ponto1;
  const TCurvaAngulo& curva = x.Catalogo.CurvasAtuais.Angulo[angulo - kPrimeiroAngulo];
  if (it.X > curva.XMax) return false;
  const double phi = PolinomioAngulo(curva, 0, it.X);
  // Below the angle's curve φ is no longer positive and gives no speed at all.
  if (!(phi > 0)) return false;
  const double n = p1.Vazao / (std::pow(it.DiametroM, 3) * phi);
  if (n > it.RotMaxC) return false;

  const double q = p1.Vazao, pe = p1.PEst, rho = p1.DensOp, rho20 = p1.Dens20;
  const TVentilador& v = x.Vent();
  p1.RendRefAngulo = curva.RendRef;
  const double rend = PolinomioAngulo(curva, 1, phi) +
                      CorrecaoRendimento(curva.RendRef, p1.Diametro, v.DiamRef, it.AjusteRendC);
  it.RendAngulo = static_cast<float>(rend);
  it.AnguloPas = angulo;
  it.RotacaoCurva = n / it.FatorRotacaoC;
  p1.Rotacao = it.FatorRotacaoC * it.RotacaoCurva;
  p1.Rendimento = rend;
  it.Phi = phi;

  it.PEst20Axial = rho20 * pe / rho;
  it.Pot20C = PotenciaAbsorvida(p1.PTot20, q, p1.Rendimento);
  p1.PotOp = rho * it.Pot20C / rho20;
  p1.Pot20 = PotenciaAbsorvida(p1.PStd, q, p1.Rendimento);
  it.Arranjo = 5;
  p1.VelPeriferica = VelocidadePeriferica(it.DiametroM, p1.Rotacao);
  p1.Classe = ClassePorPeriferica(v, p1.VelPeriferica);
  MotorCorreia(x, it);
  p1.Ruido = CalcularRuidoItem(x, it, false);
  return true;
}

double Pot20CNaRotacao(const TItem& it, double rotacao) {
  if (!(it.Ponto1.Rotacao > 0)) return it.Pot20C;
  return it.Pot20C * EscalarPorRotacao(rotacao / it.Ponto1.Rotacao).Potencia;
}

void NovaRotacao(ContextoSelecao& x, int c, std::int32_t rotacao) {
  TItem& it = x.C()[c];
  const TPonto& p1 = it.Ponto1;
  TPonto& p2 = it.Ponto2;
  const EscalaRotacao e = EscalarPorRotacao(rotacao / p1.Rotacao);
  it.UsaNovaRotacao = true;
  p2 = p1;
  p2.Rotacao = rotacao;
  p2.Polos = PolosPelaRotacao(p2.FreqIdx, rotacao);

  p2.Vazao = e.Vazao * p1.Vazao;
  p2.PEst = e.Pressao * p1.PEst;
  p2.VelDescarga = e.Velocidade * p1.VelDescarga;
  p2.PotOp = e.Potencia * p1.PotOp;
  p2.Pot20 = e.Potencia * p1.Pot20;
  p2.VelPeriferica = e.Velocidade * p1.VelPeriferica;

  std::int32_t limite;
  if (it.TipoPDI) {
    const TPdi& pdi = x.Catalogo.Pdi;
    p2.Classe = p2.VelPeriferica < pdi.PerifClasse1 ? 1 : 2;
    limite = p2.Classe == 1 ? pdi.PerifClasse1 : pdi.PerifClasse2;
  } else {
    p2.Classe = ClassePorPeriferica(x.Vent(), p2.VelPeriferica);
    limite = x.Vent().PerifMax[p2.Classe - 1];
  }
  p2.RotMaxClasse = RotacaoPelaPeriferica(limite, it.DiametroM);
  p2.PTotOp = p2.VelDescarga * p2.VelDescarga / kDoisG * p2.DensOp + p2.PEst;

  const double w = (1 + MargemPonto1(x, it)) * p2.PotOp;
  const MotorEscolhido m = MotorPorLimiar(TabelaMotores(x.Catalogo, p2.FreqIdx), w);
  p2.MotorIdx = m.Idx;
  p2.MotorCV = m.CV;

  p2.Ruido.Lw = p1.Ruido.Lw + e.Ruido;
  p2.Ruido.LpDistancia = p1.Ruido.LpDistancia + e.Ruido;
  p2.Ruido.LwTot = p1.Ruido.LwTot + e.Ruido;
  for (int i = 0; i < 8; ++i)
    p2.Ruido.Bandas[i] = static_cast<std::int32_t>(std::trunc(p1.Ruido.Bandas[i] + e.Ruido));
}

}  // namespace selecao
