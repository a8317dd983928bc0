#pragma once
// Small hand-made catalogue for the engine tests: models whose figures can be worked
// out by hand (constant flow coefficients and efficiencies), a PDI table, axial curve
// sets and a motor table.

#include <cstring>
#include <map>
#include <memory>

#include "engine/candidatos.h"
#include "support/interacao_roteirizada.h"

namespace selecao::teste {

// Model numbers of the test catalogue.
enum ModeloTeste : int { kGX = 1, kPAF = 2, kPDI = 3, kHVB = 4, kHVM = 5, kNumModelosTeste = 5 };

// Motor powers of sizes 1..40, CV.
inline constexpr float kPotencias[40] = {
    0.16f, 0.25f, 0.33f, 0.5f, 0.75f, 1,   1.5f, 2,   3,   4,   5,   6,   7.5f, 10,
    12.5f, 15,    20,    25,   30,    40,  50,   60,  75,  100, 125, 150, 175,  200,
    250,   300,   350,   400,  450,   500, 550,  600, 700, 800, 900, 1000};

// Serves records kept in memory.
class FonteCatalogoMemoria : public FonteCatalogo {
 public:
  std::map<int, TVentilador> Ventiladores;  // by record number
  TPdi Pdi{};
  int CargasVentilador = 0;

  void CarregarVentilador(TCatalogo& cat, int registro) override {
    ++CargasVentilador;
    cat.Ventilador = Ventiladores.at(registro);
    cat.RegistroVentilador = registro;
  }
  void CarregarPdi(TCatalogo& cat, bool dx) override {
    cat.Pdi = Pdi;
    cat.PdiDx = dx;
  }
  void SelecionarCurvas(TCatalogo& cat, int v) override { cat.CurvasAtuais = cat.Curvas[v]; }
  void SelecionarCurvasHvm(TCatalogo& cat, double d) override {
    cat.CurvasAtuais = cat.CurvasHvm[d < 900 ? 0 : 1];
  }
};

// Polynomial with only the constant term.
inline void Constante(double coef[7][5], int col, double valor) {
  for (int i = 0; i < 7; ++i) coef[i][col] = 0;
  coef[6][col] = valor;
}

inline void DefinirXLimites(TVentilador& v, double xMin, double xMax) {
  for (int i = 1; i <= 7; ++i) {
    PontoCurvaValores p{80, 80, i == 7 ? xMin : xMax - (xMax - xMin) * (i - 1) / 6};
    DefinirPontoCurva(v, i, p);
  }
}

// Blade-angle set: angle a has φ = phiBase + a, efficiency 80 − |a − picoRend|, sound 0.
inline TCurvasAngulo ConjuntoAngulos(double phiBase, int picoRend, double xMax = 50) {
  TCurvasAngulo c;
  std::memset(&c, 0, sizeof c);
  for (int a = 4; a <= 36; ++a) {
    TCurvaAngulo& r = c.Angulo[a - 4];
    r.RendRef = 80;
    r.XMax = xMax;
    r.Coef[6][0] = phiBase + a;
    r.Coef[6][1] = 80 - (a > picoRend ? a - picoRend : picoRend - a);
    r.Coef[6][2] = 0;
  }
  return c;
}

struct CatalogoTeste {
  TCatalogo Cat;
  FonteCatalogoMemoria Fonte;
  InteracaoRoteirizada Ui;
  std::unique_ptr<Selecionador> Sel = std::make_unique<Selecionador>();
  ContextoSelecao X{Cat, Ui, Fonte, *Sel, false};

  CatalogoTeste() {
    Cat.NumModelos = kNumModelosTeste;
    const char* nomes[] = {"GX", "PAF", "PDI", "HVB", "HVM"};
    const char* tipos[] = {"Limite", "Limite", "Radial", "Axial", "Axial"};
    for (int i = 0; i < kNumModelosTeste; ++i) {
      Cat.Modelos[i].Nome.Definir(nomes[i]);
      Cat.Modelos[i].Tipo.Definir(tipos[i]);
      Cat.Modelos[i].TemBotao = true;
    }
    // Sizes 500, 630, 800 (general), 900, 1000 (axial), then larger ones.
    const int diametros[] = {500, 630, 800, 900, 1000};
    for (int k = 1; k <= kNumSlotsDiametro; ++k)
      Cat.Diametros[k - 1].Diametro = k <= 5 ? diametros[k - 1] : 1000 + 100 * (k - 5);
    Cat.NumDiametros = kNumSlotsDiametro;
    Cat.Arranjos[2].Nome.Definir("3");
    Cat.Arranjos[4].Nome.Definir("5");
    Cat.Diversos.LimiteCarcaca = 150;
    MontarMotores();
    Fonte.Ventiladores[kGX] = Geral("GX");
    Fonte.Ventiladores[kPAF] = Geral("PAF");
    Fonte.Ventiladores[kHVM] = Axial("HVM");
    for (int v = 1; v <= 3; ++v) Fonte.Ventiladores[kNumModelosTeste + v] = Axial("HVB");
    Fonte.Ventiladores[kHVB] = Fonte.Ventiladores[kNumModelosTeste + 1];
    for (int v = 0; v < 4; ++v) Cat.Curvas[v] = ConjuntoAngulos(10, 21);
    Cat.CurvasHvm[0] = ConjuntoAngulos(10, 21);
    Cat.CurvasHvm[1] = ConjuntoAngulos(10, 21);
    MontarPdi();
  }

  // General model: sizes 1..3 (500, 630, 800 mm), φ = 80 and efficiency 80 % at every
  // x in (1, 10), so n = Q / (D³ · 80); reference 500 mm, so size 1 has no correction.
  static TVentilador Geral(const char* nome) {
    TVentilador v;
    std::memset(&v, 0, sizeof v);
    v.Completo = true;
    v.Nome.Definir(nome);
    v.Arranjos[0] = true;
    const double areas[] = {0.25, 0.4, 0.64};
    for (int k = 1; k <= 3; ++k) {
      v.DiamDisponivel[k - 1] = true;
      v.Diam[k - 1] = {areas[k - 1], 1, 0.5, 3000, {}};
    }
    v.DiamRef = 500;
    v.RotRef = 1000;
    v.RendRef = 80;
    v.VelDescargaMax = 20;
    v.PerifMax[0] = 30;
    v.PerifMax[1] = 40;
    v.PerifMax[2] = 50;
    v.PerifMax[3] = 60;
    v.FolgaMotorMenor = 15;
    v.FolgaMotorMaior = 10;
    Constante(v.Coef, 0, 80);
    Constante(v.Coef, 1, 80);
    Constante(v.Coef, 2, 0);
    DefinirXLimites(v, 1, 10);
    for (int e = 1; e <= kNumRuidoDiametro; ++e) {
      TRuidoDiametro& r = v.Ruido[e - 1];
      r.DiamMax = 400 + 100 * e;  // entry 1 up to 500 mm, entry 2 up to 600 mm …
      r.CorrLw = 80;
      r.CorrA = -3;
      for (int i = 0; i < 8; ++i) r.Banda[i] = static_cast<float>(-5 - i);
    }
    return v;
  }

  // Axial model: sizes 4 and 5 (900, 1000 mm); reference 900 mm, no size correction
  // there; tip-speed limit 100 m/s, speed limit 3000 rpm.
  static TVentilador Axial(const char* nome) {
    TVentilador v;
    std::memset(&v, 0, sizeof v);
    v.Completo = true;
    v.Nome.Definir(nome);
    v.Arranjos[2] = true;
    v.Arranjos[4] = true;
    for (int k = 4; k <= 5; ++k) {
      v.DiamDisponivel[k - 1] = true;
      v.Diam[k - 1] = {0, 1, 0.5, 0, {}};
    }
    v.DiamRef = 900;
    v.RotRef = 1000;
    v.RendRef = 80;
    v.VelDescargaMax = 30;
    for (int t = 0; t < 4; ++t) v.PerifMax[t] = 40 + 20 * t;
    v.FolgaMotorMenor = 15;
    v.FolgaMotorMaior = 10;
    v.PerifMaxAxial = 100;
    v.RotMaxAxial = 3000;
    v.CoefCapacidade = 1e9;
    return v;
  }

  // Motor sizes 1..40 with the powers above; threshold of size j = power of size j − 1.
  // Rated speeds 3500/1750/1160/870 at 60 Hz and 2900/1450/960/720 at 50 Hz; 8-pole
  // motors exist only up to size 30. Sound 60 + j dB (60 Hz) and 50 + j dB (50 Hz).
  void MontarMotores() {
    const std::int32_t rot[2][4] = {{2900, 1450, 960, 720}, {3500, 1750, 1160, 870}};
    for (int f = 0; f < 2; ++f) {
      TTabelaMotores& t = Cat.Motores[f];
      std::memset(&t, 0, sizeof t);
      for (int j = 1; j <= 40; ++j) {
        t.Potencia[j - 1].CV = kPotencias[j - 1];
        t.Potencia[j - 1].Limiar = j == 1 ? 0 : kPotencias[j - 2];
        for (int p = 1; p <= 4; ++p) {
          TMotorPolos& m = t.Motor[j - 1][p - 1];
          m.Rotacao = p == 4 && j > 30 ? 0 : rot[f][p - 1];
          m.Ruido = p == 4 && j > 30 ? 0 : (f == 0 ? 50 : 60) + j;
          m.CarcacaMotor.Definir(std::to_string(60 + 5 * j) + "M");
          m.SufixoMotor.Definir("S" + std::to_string(p));
          m.DadoMotor = 100 * j + p;
        }
      }
    }
  }

  // PDI sizes 1..2 ("P40" 400 mm, "P50" 500 mm), φ = 80, efficiency 70 %.
  void MontarPdi() {
    TPdi& p = Fonte.Pdi;
    std::memset(&p, 0, sizeof p);
    p.PerifClasse1 = 30;
    p.PerifClasse2 = 45;
    p.FolgaMotorMenor = 20;
    p.FolgaMotorMaior = 10;
    const char* nomes[] = {"P40", "P50"};
    const double d[] = {400, 500};
    for (int k = 1; k <= 2; ++k) {
      p.NomeTamanho[k - 1].Definir(nomes[k - 1]);
      p.Diametro[k - 1] = d[k - 1];
      p.RuidoRotRef[k - 1] = 1000;
      p.RotMax[k - 1] = 5000;
      p.AreaDescarga[k - 1] = 0.2;
      p.VelDescargaMax[k - 1] = 20;
      p.XMin[k - 1] = 1;
      p.XMax[k - 1] = 10;
      p.CoefPhi[6][k - 1] = 80;
      p.CoefRend[6][k - 1] = 70;
      p.CoefRuido[6][k - 1] = 0;
    }
    for (int e = 0; e < 24; ++e) {
      p.Ruido[e].CorrLw = 70 + e;
      p.Ruido[e].CorrA = -2;
      p.Ruido[e].NomeTamanho.Definir("Z" + std::to_string(e));
    }
    p.Ruido[5].NomeTamanho.Definir("P50");
  }

  // Duty item: flow, static pressure, density typed; 760 mmHg (ρ20 = 1.2052084…).
  static TItem Item(double vazao, double pressao, double densidade = 1.2) {
    TItem it;
    std::memset(&it, 0, sizeof it);
    it.Estado = 2;
    it.Quantidade = 1;
    it.Vazao = vazao;
    it.PressaoEstatica = pressao;
    it.Temperatura = 20;
    it.AltitudePressao = 760;
    it.Densidade = densidade;
    it.Ref.Definir("V-01");
    return it;
  }

  ListaCandidatos& C() { return Sel->Candidatos; }
  int Validos() {
    int n = 0;
    for (int c = 1; c <= kUltimoCandidato; ++c) n += C().Valido(c) ? 1 : 0;
    return n;
  }
  // Answers the axial arrangement question: 0 = direct drive (3), 1 = belt (5).
  void Acoplamento(bool direto) { Ui.RespostasEscolha.push_back(direto ? 0 : 1); }
};

}  // namespace selecao::teste
