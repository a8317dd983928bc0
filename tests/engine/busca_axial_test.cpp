// Axial families: sizes and blade angles, best angle for belt drive, motor speeds for
// direct drive, the HVB rotor variants and the limits of the candidate list.
//
// Test duty: 36 000 m³/h, 30 mmCA, ρ = 1.2. Angle a has φ = 10 + a, so the 900 mm size
// turns at 49 383 / (10 + a) rpm and the 1000 mm size at 36 000 / (10 + a) rpm; the
// tip-speed limit of 100 m/s allows 2122 and 1910 rpm, so 900 mm takes angles 14..36
// and 1000 mm angles 9..36. Efficiency 80 − |a − 21|, best at 21°.

#include "engine/busca_axial.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "catalogo_teste.h"
#include "engine/ar.h"
#include "engine/busca.h"
#include "engine/ruido.h"

namespace selecao {
namespace {

using teste::CatalogoTeste;

TItem DutyAxial() { return CatalogoTeste::Item(36000, 30); }

struct Candidato {
  double Diametro;
  int Angulo;
  int Variante;
  int Polos;
};

std::vector<Candidato> Lista(CatalogoTeste& t) {
  std::vector<Candidato> r;
  for (int c = 1; c <= kUltimoCandidato; ++c)
    if (t.C().Valido(c)) {
      const TItem& it = t.C().Ler(c);
      r.push_back({it.Ponto1.Diametro, it.AnguloPas, it.VarianteRotor, it.Ponto1.Polos});
    }
  return r;
}

bool operator==(const Candidato& a, const Candidato& b) {
  return a.Diametro == b.Diametro && a.Angulo == b.Angulo && a.Variante == b.Variante &&
         a.Polos == b.Polos;
}
void PrintTo(const Candidato& c, std::ostream* os) {
  *os << c.Diametro << "/" << c.Angulo << "° v" << c.Variante << " " << c.Polos << "p";
}

bool Buscar(CatalogoTeste& t, int modelo, bool direto, int vMin = 1, int vMax = 3) {
  t.Acoplamento(direto);
  t.Sel->Busca.VarianteMin = vMin;
  t.Sel->Busca.VarianteMax = vMax;
  return BuscarModelo(t.X, DutyAxial(), modelo, modelo == teste::kHVB ? "HVB" : "HVM");
}

TEST(BuscarAxial, CorreiaMelhorAnguloPorDiametroEVariante) {
  CatalogoTeste t;
  ASSERT_TRUE(Buscar(t, teste::kHVB, false));
  EXPECT_EQ(Lista(t), (std::vector<Candidato>{{900, 21, 1, 4},
                                              {900, 21, 2, 4},
                                              {900, 21, 3, 4},
                                              {1000, 21, 1, 4},
                                              {1000, 21, 2, 4},
                                              {1000, 21, 3, 4}}));
  const TItem& c = t.C().Ler(1);
  EXPECT_TRUE(c.TipoHVB);
  EXPECT_EQ(c.Arranjo, 5);
  EXPECT_FALSE(c.UsaRotacaoMotor);
  EXPECT_NEAR(c.Ponto1.Rotacao, 36000 / (0.729 * 31), 1e-9);
  EXPECT_NEAR(c.Ponto1.Rendimento, 80, 1e-12);
  EXPECT_EQ(c.Ponto1.FreqIdx, 2);
  // The arrangement question offered arrangements 3 and 5.
  ASSERT_FALSE(t.Ui.Mostrados.empty());
  EXPECT_EQ(t.Ui.Mostrados[0].Titulo, "Arranjo");
}

TEST(BuscarAxial, CancelarOArranjoTerminaSemCandidatos) {
  CatalogoTeste t;
  t.Ui.RespostasEscolha.push_back(-1);
  EXPECT_FALSE(BuscarModelo(t.X, DutyAxial(), teste::kHVM, "HVM"));
  EXPECT_EQ(t.Validos(), 0);
}

TEST(BuscarAxial, EmpateDeRendimentoFicaComOMenorAngulo) {
  CatalogoTeste t;
  for (int a : {20, 22}) t.Cat.CurvasHvm[1].Angulo[a - 4].Coef[6][1] = 85;
  ASSERT_TRUE(Buscar(t, teste::kHVM, false));
  EXPECT_EQ(Lista(t), (std::vector<Candidato>{{900, 20, 0, 4}, {1000, 20, 0, 4}}));
}

TEST(BuscarAxial, PrimeiroAnguloPorVarianteEPorDiametro) {
  CatalogoTeste t;
  // φ = 30 + a: every angle from 4° serves; best efficiency at 5°.
  for (int v = 1; v <= 3; ++v) t.Cat.Curvas[v] = teste::ConjuntoAngulos(30, 5);
  ASSERT_TRUE(Buscar(t, teste::kHVB, false));
  EXPECT_EQ(Lista(t), (std::vector<Candidato>{{900, 8, 1, 4},
                                              {900, 8, 2, 4},
                                              {900, 5, 3, 4},
                                              {1000, 8, 1, 4},
                                              {1000, 8, 2, 4},
                                              {1000, 5, 3, 4}}));
  // HVM from 900 mm: second set, 8° first, reference 1250 mm / 1470 rpm.
  CatalogoTeste h;
  h.Cat.CurvasHvm[0] = teste::ConjuntoAngulos(30, 30);
  h.Cat.CurvasHvm[1] = teste::ConjuntoAngulos(30, 5);
  ASSERT_TRUE(Buscar(h, teste::kHVM, false));
  EXPECT_EQ(Lista(h), (std::vector<Candidato>{{900, 8, 0, 4}, {1000, 8, 0, 4}}));
  EXPECT_EQ(h.Cat.Ventilador.DiamRef, 1250);
  EXPECT_EQ(h.Cat.Ventilador.RotRef, 1470);
}

// Direct drive: windows between neighbouring angles. 900 mm: 1750 rpm falls in the
// window of 18° (1743, 1807], 1160 rpm in that of 33° (1139, 1166]. 1000 mm: 1750 in
// 11° (1688, 1771], 1160 in 21° (1149, 1187], 870 in 32° (850, 871].
TEST(AnguloPorMotor, JanelasDeRotacao) {
  CatalogoTeste t;
  ASSERT_TRUE(Buscar(t, teste::kHVM, true));
  EXPECT_EQ(
      Lista(t),
      (std::vector<Candidato>{
          {900, 18, 0, 4}, {900, 33, 0, 6}, {1000, 11, 0, 4}, {1000, 21, 0, 6}, {1000, 32, 0, 8}}));
  const TItem& c = t.C().Ler(1);
  EXPECT_TRUE(c.UsaRotacaoMotor);
  EXPECT_EQ(c.Ponto1.Rotacao, 1750);
  EXPECT_NEAR(c.RazaoRotacao, 49382.716049382716 / 28 / 1750, 1e-9);
  EXPECT_NEAR(c.Ponto1.VelPeriferica, 1750 * 0.9 / 60 * kPi, 1e-9);
  EXPECT_DOUBLE_EQ(c.Folga, 0.15);
}

// Every candidate carries the sound at the rated speed of its motor, in Ponto1 and in
// Ponto3, with the motor's own level (size of its power at 60 Hz: 60 + j dB).
TEST(AnguloPorMotor, RuidoNaRotacaoDoMotor) {
  CatalogoTeste t;
  ASSERT_TRUE(Buscar(t, teste::kHVB, true));
  ASSERT_EQ(t.Validos(), 15);
  for (int c = 1; c <= 15; ++c) {
    SCOPED_TRACE(c);
    TItem it = t.C().Ler(c);
    EXPECT_EQ(std::memcmp(&it.Ponto1.Ruido, &it.Ponto3.Ruido, sizeof(TRuido)), 0);
    EXPECT_EQ(it.Ponto3.Rotacao, it.Ponto1.Rotacao);
    const TRuido medido = it.Ponto1.Ruido;
    TItem naCurva = it;
    naCurva.UsaRotacaoMotor = false;
    naCurva.Ponto1.Rotacao = it.RazaoRotacao * it.Ponto1.Rotacao;
    const TRuido curva = CalcularRuidoItem(t.X, naCurva, false);
    EXPECT_NEAR(medido.Lw - curva.Lw, 50 * std::log10(1 / it.RazaoRotacao), 1e-9);
    EXPECT_EQ(medido.LwMotor, 60 + it.Ponto1.MotorIdx);
    EXPECT_FLOAT_EQ(t.Cat.Motores[1].Potencia[it.Ponto1.MotorIdx - 1].CV, it.Ponto1.MotorCV);
  }
}

// Three rotor variants with direct drive: each variant is searched from the prepared
// candidates, so the later ones come out exactly as when searched alone.
TEST(AnguloPorMotor, VariantesNaoHerdamPontosDaAnterior) {
  CatalogoTeste todas;
  ASSERT_TRUE(Buscar(todas, teste::kHVB, true));
  for (int v = 1; v <= 3; ++v) {
    CatalogoTeste so;
    ASSERT_TRUE(Buscar(so, teste::kHVB, true, v, v));
    int achados = 0;
    for (int c = 1; c <= todas.Validos(); ++c) {
      const TItem& a = todas.C().Ler(c);
      if (a.VarianteRotor != v) continue;
      const TItem& b = so.C().Ler(++achados);
      SCOPED_TRACE(c);
      EXPECT_EQ(std::memcmp(&a, &b, sizeof a), 0);
    }
    EXPECT_EQ(achados, so.Validos());
  }
}

TEST(BuscarAxial, VarianteFinalSemCandidatosNaoApagaAsAnteriores) {
  CatalogoTeste t;
  t.Cat.Curvas[3] = teste::ConjuntoAngulos(10, 21, 0);  // x above every angle's limit
  ASSERT_TRUE(Buscar(t, teste::kHVB, false));
  EXPECT_EQ(Lista(t), (std::vector<Candidato>{
                          {900, 21, 1, 4}, {900, 21, 2, 4}, {1000, 21, 1, 4}, {1000, 21, 2, 4}}));
  CatalogoTeste nenhum;
  for (int v = 1; v <= 3; ++v) nenhum.Cat.Curvas[v] = teste::ConjuntoAngulos(10, 21, 0);
  EXPECT_FALSE(Buscar(nenhum, teste::kHVB, false));
  EXPECT_EQ(nenhum.Validos(), 0);
}

// x is 3.13 at 900 mm and 3.43 at 1000 mm: with a limit of 3.3 the last size has no
// angle and must not leave a candidate behind.
TEST(BuscarAxial, UltimoTamanhoSemAnguloNaoViraCandidato) {
  for (bool direto : {false, true}) {
    CatalogoTeste t;
    t.Cat.CurvasHvm[1] = teste::ConjuntoAngulos(10, 21, 3.3);
    ASSERT_TRUE(Buscar(t, teste::kHVM, direto));
    for (const auto& c : Lista(t)) {
      EXPECT_EQ(c.Diametro, 900);
      EXPECT_GE(c.Angulo, 8);
    }
    EXPECT_EQ(t.Validos(), direto ? 2 : 1);
  }
}

// Only 8° (1760 rpm) and 9° (875 rpm) serve at 900 mm; their windows hold the 4-pole
// speed (8°) and both the 6- and 8-pole speeds (9°): three candidates from two angles.
TEST(AnguloPorMotor, MaisCandidatosQueAngulosSaoTodosCopiados) {
  CatalogoTeste t;
  TCurvasAngulo& s = t.Cat.Curvas[1];
  s = teste::ConjuntoAngulos(10, 21, 0);
  s.Angulo[8 - 4].XMax = 3.3;
  s.Angulo[8 - 4].Coef[6][0] = 49382.716049382716 / 1760;
  s.Angulo[9 - 4].XMax = 3.3;
  s.Angulo[9 - 4].Coef[6][0] = 49382.716049382716 / 875;
  ASSERT_TRUE(Buscar(t, teste::kHVB, true, 1, 1));
  EXPECT_EQ(Lista(t), (std::vector<Candidato>{{900, 8, 1, 4}, {900, 9, 1, 6}, {900, 9, 1, 8}}));
}

// 25 sizes of 400..1000 mm with every angle serving: 25 × 33 angles exceed the list.
TEST(BuscarAxial, ListaCheiaParaNoUltimoSlot) {
  for (bool direto : {false, true}) {
    CatalogoTeste t;
    for (int k = 1; k <= kNumSlotsDiametro; ++k) t.Cat.Diametros[k - 1].Diametro = 400 + 25 * k;
    TVentilador& v = t.Fonte.Ventiladores[teste::kHVM];
    for (int k = 1; k <= kNumSlotsDiametro; ++k) {
      v.DiamDisponivel[k - 1] = true;
      v.Diam[k - 1] = {0, 1, 0.5, 0, {}};
    }
    t.Cat.CurvasHvm[0] = teste::ConjuntoAngulos(100, 21);
    t.Cat.CurvasHvm[1] = teste::ConjuntoAngulos(100, 21);
    t.Acoplamento(direto);
    bool achou = false;
    ASSERT_NO_THROW(achou = BuscarModelo(t.X, CatalogoTeste::Item(5000, 30), teste::kHVM, "HVM"));
    // No motor speed lies near these slow fans: direct drive ends without candidates.
    EXPECT_EQ(achou, !direto);
    EXPECT_TRUE(t.Sel->Busca.ListaCheia);
    ASSERT_EQ(t.Ui.Mostrados.size(), 2u);
    EXPECT_EQ(t.Ui.Mostrados[1].Tipo, "status");
    EXPECT_EQ(t.Ui.Mostrados[1].Texto, kMensagemListaCheia);
    if (!direto) {
      // 17 sizes × 33 angles = 561 slots; one candidate per size reached.
      EXPECT_EQ(t.Validos(), 17);
      EXPECT_EQ(t.C().Ler(17).Ponto1.Diametro, 825);
    }
  }
}

TEST(RebuscarFrequencia, CinquentaHertz) {
  CatalogoTeste t;
  ASSERT_TRUE(Buscar(t, teste::kHVM, true));
  ASSERT_TRUE(RebuscarFrequencia(t.X, 0));
  EXPECT_EQ(t.Sel->Busca.FreqAtual, 1);
  ASSERT_GT(t.Validos(), 0);
  for (int c = 1; c <= t.Validos(); ++c) {
    const TItem& it = t.C().Ler(c);
    EXPECT_EQ(it.Ponto1.FreqIdx, 1);
    const int r = static_cast<int>(it.Ponto1.Rotacao);
    EXPECT_TRUE(r == 2900 || r == 1450 || r == 960 || r == 720) << r;
  }
}

TEST(OrdenarAcumulados, DiametroDepoisVariante) {
  CatalogoTeste t;
  const std::pair<double, int> recs[] = {{1000, 1}, {900, 3}, {1000, 2}, {900, 1}, {900, 2}};
  t.Sel->NumAcumulados = 1;
  for (auto [d, v] : recs) {
    TItem& r = t.Sel->CandidatosHvb[t.Sel->NumAcumulados++];
    r.Ponto1.Diametro = d;
    r.VarianteRotor = static_cast<std::uint8_t>(v);
  }
  OrdenarAcumulados(t.X);
  std::vector<std::pair<double, int>> ordem;
  for (int i = 1; i <= 5; ++i) {
    const TItem& r = t.Sel->CandidatosHvb[t.Sel->Ordem[i]];
    ordem.push_back({r.Ponto1.Diametro, r.VarianteRotor});
  }
  EXPECT_EQ(ordem, (std::vector<std::pair<double, int>>{
                       {900, 1}, {900, 2}, {900, 3}, {1000, 1}, {1000, 2}}));
}

}  // namespace
}  // namespace selecao
