// The ranking of the whole generated catalogue for one duty: its rows, their order
// and filters, and the way back from a row to the model's candidate grid.

#include "engine/melhores.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <set>

#include "apoio_catalogo_gerado.h"
#include "engine/busca.h"
#include "engine/catalogo.h"
#include "support/interacao_roteirizada.h"

namespace selecao {
namespace {

// A duty of 20000 m³/h at 40 mmCA, ranked over the whole catalogue. The catalogue's
// interaction is unscripted: the ranking asks the user nothing.
struct MelhoresCatalogo : teste::CatalogoGeradoComPonto {
  // Runs the base fixture's setup first so that the catalogue and the item exist, then replaces
  // the duty and builds the ranking once for each test. The ASSERT stops the test unless more than
  // 20 rows come back, so the later tests always work on a sizable, varied set.
  void SetUp() override {
    CatalogoGeradoComPonto::SetUp();
    item.Vazao = 20000;
    item.PressaoEstatica = 40;
    ASSERT_GT(BuscarMelhores(x, item, linhas), 20);
  }
  // Rows as BuscarMelhores filled them. FiltrarMelhores returns positions in this vector, and the
  // tests index it with those positions.
  std::vector<LinhaMelhores> linhas;
};

// Collects every family and every family/drive pair the rows show, then checks that each family is
// one the catalogue offers.
TEST_F(MelhoresCatalogo, CadaLinhaEAColunaDaGradeDoSeuModelo) {
  std::set<std::string> familias;
  std::set<std::pair<std::string, bool>> acionamentos;
  for (const LinhaMelhores& l : linhas) {
    familias.insert(l.Familia);
    acionamentos.insert({l.Familia, l.Direto});
  }
  // PDI and PDIDX are two families; the axial ones come with both drives.
  EXPECT_TRUE(familias.contains("PDI"));
  EXPECT_TRUE(familias.contains("PDIDX"));
  EXPECT_TRUE(acionamentos.contains({"HVB", false}));
  EXPECT_TRUE(acionamentos.contains({"HVB", true}));
  const std::vector<std::string> lista = FamiliasOferecidas(*cat);
  const std::set<std::string> oferecidas(lista.begin(), lista.end());
  for (const std::string& f : familias) EXPECT_TRUE(oferecidas.contains(f)) << f;

  // The model's own search, answered with the row's drive, has the row's candidate
  // in the row's column.
  for (const LinhaMelhores& l : linhas) {
    SCOPED_TRACE(l.Familia + " " + l.Tamanho + (l.Direto ? " direto" : ""));
    // The HVB and HVM searches ask for the drive. The scripted answer is 0 for a direct row and 1
    // otherwise, and it is queued before the search reads it.
    if (l.Familia == "HVB" || l.Familia == "HVM") ui.RespostasEscolha.push_back(l.Direto ? 0 : 1);
    ASSERT_TRUE(BuscarModelo(x, item, l.ModeloNum, l.Familia));
    ASSERT_TRUE(x.C().Valido(l.Coluna));
    const TItem& c = x.C().Ler(l.Coluna);
    // The point in force is Ponto3 when the candidate runs at motor speed, otherwise Ponto1. The
    // comparisons are exact because the row is expected to carry these values unchanged.
    const TPonto& p = c.UsaRotacaoMotor ? c.Ponto3 : c.Ponto1;
    EXPECT_EQ(p.Diametro, l.Diametro);
    EXPECT_EQ(p.Rotacao, l.Rotacao);
    EXPECT_EQ(p.Rendimento, l.Rendimento);
    EXPECT_EQ(p.PotOp, l.Potencia);
    EXPECT_EQ(c.UsaRotacaoMotor, l.Direto);
    EXPECT_GT(l.Energia.Fei, 0);
  }
}

// For each ordering, consecutive rows must be monotone on the first key, and on the second key
// only within runs tied on the first.
TEST_F(MelhoresCatalogo, OrdemPorDuasColunas) {
  struct Caso {
    const char* Nome;
    std::vector<ChaveOrdem> Ordem;
  };
  const Caso casos[] = {
      {"padrão: potência, depois rendimento", OrdemPadraoMelhores()},
      {"FEI decrescente, depois ruído",
       {{ColunaMelhores::Fei, false}, {ColunaMelhores::Ruido, true}}},
      {"modelo, depois rotação decrescente",
       {{ColunaMelhores::Modelo, true}, {ColunaMelhores::Rotacao, false}}},
  };
  // Maps a column to the number that is compared. Modelo has no number here and returns 0, so it
  // is judged separately by family name.
  const auto valor = [](const LinhaMelhores& l, ColunaMelhores k) -> double {
    switch (k) {
      case ColunaMelhores::Potencia:
        return l.Potencia;
      case ColunaMelhores::Rendimento:
        return l.Rendimento;
      case ColunaMelhores::Fei:
        return l.Energia.Fei;
      case ColunaMelhores::Ruido:
        return l.LpA;
      case ColunaMelhores::Rotacao:
        return l.Rotacao;
      default:
        return 0;
    }
  };
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.Nome);
    // An empty filter keeps every row, so the result must have one index per row.
    const std::vector<int> ordem = FiltrarMelhores(linhas, {}, caso.Ordem);
    ASSERT_EQ(ordem.size(), linhas.size());
    const ChaveOrdem k1 = caso.Ordem[0], k2 = caso.Ordem[1];
    bool desempatou = false;
    for (std::size_t i = 1; i < ordem.size(); ++i) {
      const LinhaMelhores& a = linhas[ordem[i - 1]];
      const LinhaMelhores& b = linhas[ordem[i]];
      // For the Modelo key, a tie means the same family and the same drive flag. Otherwise it
      // means equal numeric values.
      const bool mesmoPrimeiro = k1.Coluna == ColunaMelhores::Modelo
                                     ? a.Familia == b.Familia && a.Direto == b.Direto
                                     : valor(a, k1.Coluna) == valor(b, k1.Coluna);
      if (k1.Coluna == ColunaMelhores::Modelo)
        EXPECT_LE(a.Familia, b.Familia);
      else if (k1.Crescente)
        EXPECT_LE(valor(a, k1.Coluna), valor(b, k1.Coluna));
      else
        EXPECT_GE(valor(a, k1.Coluna), valor(b, k1.Coluna));
      // Rows that differ on the first key put no constraint on the second.
      if (!mesmoPrimeiro) continue;
      desempatou = desempatou || valor(a, k2.Coluna) != valor(b, k2.Coluna);
      if (k2.Crescente)
        EXPECT_LE(valor(a, k2.Coluna), valor(b, k2.Coluna));
      else
        EXPECT_GE(valor(a, k2.Coluna), valor(b, k2.Coluna));
    }
    // Only the model ordering must show a second-key difference somewhere. That proves the
    // tie-break was exercised, while numeric first keys may have no ties at all.
    if (k1.Coluna == ColunaMelhores::Modelo) {
      EXPECT_TRUE(desempatou);
    }
  }
}

TEST_F(MelhoresCatalogo, FiltrosDeixamPassarSoOQueAtende) {
  // Limits at the middle of the values found, so that each filter removes rows and
  // keeps rows.
  const auto mediana = [&](double LinhaMelhores::*campo) {
    // Takes the element at index size/2 of the sorted values (index 10 for 21 rows). The filters
    // are inclusive, so the median row itself passes.
    std::vector<double> v;
    for (const LinhaMelhores& l : linhas) v.push_back(l.*campo);
    std::ranges::sort(v);
    return v[v.size() / 2];
  };
  const double lpa = mediana(&LinhaMelhores::LpA);
  const double rpm = mediana(&LinhaMelhores::Rotacao);
  const double rend = mediana(&LinhaMelhores::Rendimento);
  const double vd = mediana(&LinhaMelhores::VelDescarga);
  struct Caso {
    const char* Nome;
    std::function<void(FiltroMelhores&)> Definir;
    std::function<bool(const LinhaMelhores&)> Atende;
  };
  const Caso casos[] = {
      {"famílias",
       [](FiltroMelhores& f) {
         f.Familias = {"PDI", "HVB"};
       },
       [](const LinhaMelhores& l) { return l.Familia == "PDI" || l.Familia == "HVB"; }},
      {"LpA máximo", [&](FiltroMelhores& f) { f.LpAMax = lpa; },
       [&](const LinhaMelhores& l) { return l.LpA <= lpa; }},
      {"rotação máxima", [&](FiltroMelhores& f) { f.RotacaoMax = rpm; },
       [&](const LinhaMelhores& l) { return l.Rotacao <= rpm; }},
      {"rendimento mínimo", [&](FiltroMelhores& f) { f.RendimentoMin = rend; },
       [&](const LinhaMelhores& l) { return l.Rendimento >= rend; }},
      {"velocidade de descarga máxima", [&](FiltroMelhores& f) { f.VelDescargaMax = vd; },
       [&](const LinhaMelhores& l) { return l.VelDescarga <= vd; }},
  };
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.Nome);
    FiltroMelhores filtro;
    caso.Definir(filtro);
    const std::vector<int> r = FiltrarMelhores(linhas, filtro, OrdemPadraoMelhores());
    std::set<int> passaram(r.begin(), r.end());
    int atendem = 0;
    // Each row must be in the result exactly when the predicate accepts it. The matches are
    // counted so that each limit is shown to both keep and drop rows.
    for (int i = 0; i < static_cast<int>(linhas.size()); ++i) {
      EXPECT_EQ(passaram.contains(i), caso.Atende(linhas[i]))
          << linhas[i].Familia << " " << linhas[i].Tamanho;
      atendem += caso.Atende(linhas[i]) ? 1 : 0;
    }
    EXPECT_GT(atendem, 0);
    EXPECT_LT(atendem, static_cast<int>(linhas.size()));
  }
}

}  // namespace
}  // namespace selecao
