// The configuration stage as a user works it in the main window: two items with
// accepted fans, "Configurar", "Editar" on one item, the accessory editor's
// double clicks, search, keys and questions, OK and Cancel, and the grid after it.

#include "configuration/acessorios.h"

#include <QApplication>
#include <QTimer>
#include <algorithm>
#include <cstring>

#include "apoio_ui.h"
#include "bancos/bancos_locais.h"
#include "configuration/configuracao_itens.h"
#include "selection/grade_itens.h"
#include "ui/interacao_qt.h"
#include "ui/tcnf_clientes.h"
#include "ui/tfrm_acessorios.h"

using namespace selecao;
using selecao::teste::Capturar;
using selecao::teste::JanelaTeste;
using selecao::teste::QuandoAbrir;
using selecao::ui::TcnfClientes;
using selecao::ui::TfrmAcessorios;

namespace {

// Two items with fans and their default accessories, nothing left to save, the
// cursor on item 1.
bool PrepararItens(JanelaTeste& t) {
  if (!t.Iniciar()) return false;
  auto& j = *t.janela;
  t.NovaComPontos({{"10000", "50", "1.205"}, {"3000", "80"}});
  QTest::mouseClick(j.btBCSelecao, Qt::LeftButton);
  t.AceitarModelo("RLS");
  t.AceitarModelo("RLS");
  t.Grade()->setCurrentCell(0, kColRef);
  MarcarAlterado(t.p->Selecao, false);  // as after a save
  const TSelecao& s = t.p->Selecao;
  return s.Item(1).Estado == kItemSelecionado && s.Item(2).Estado == kItemSelecionado &&
         j.btBCConfig->isEnabled();
}

std::vector<std::string> Codigos(const TItem& item) {
  std::vector<std::string> c;
  for (int j = 1; j <= item.NumAcessorios; ++j) c.push_back(Acessorio(item, j).Codigo.Valor());
  return c;
}

bool Carrega(const TItem& item, const std::string& codigo) {
  const auto c = Codigos(item);
  return std::find(c.begin(), c.end(), codigo) != c.end();
}

int Linha(QTableWidget* g, const std::string& codigo) {
  for (int r = 0; r < g->rowCount(); ++r)
    if (g->item(r, 0)->text().toStdString() == codigo) return r;
  return -1;
}

std::vector<std::string> CodigosDaGrade(QTableWidget* g) {
  std::vector<std::string> c;
  for (int r = 0; r < g->rowCount(); ++r) c.push_back(g->item(r, 0)->text().toStdString());
  return c;
}

std::vector<std::string> DescricoesDaGrade(QTableWidget* g) {
  std::vector<std::string> d;
  for (int r = 0; r < g->rowCount(); ++r) d.push_back(g->item(r, 1)->text().toStdString());
  return d;
}

void DuploClique(QTableWidget* g, int linha) {
  QTableWidgetItem* celula = g->item(linha, 1);
  g->scrollToItem(celula);
  const QPoint ponto = g->visualItemRect(celula).center();
  // The press of the double click's first click picks the row.
  QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, ponto);
  QTest::mouseDClick(g->viewport(), Qt::LeftButton, {}, ponto);
}

// The catalogue row of `codigo` double-clicked.
void Incluir(TfrmAcessorios* e, const std::string& codigo) {
  const int r = Linha(e->DBGrid1, codigo);
  QVERIFY2(r >= 0, codigo.c_str());
  DuploClique(e->DBGrid1, r);
}

// Every cell of the configuration grid, row by row.
std::vector<QString> Celulas(TcnfClientes* d) {
  std::vector<QString> c;
  for (int r = 0; r < d->Linhas(); ++r)
    for (int col = 0; col <= d->sg->columnCount(); ++col) c.push_back(d->Celula(r, col));
  return c;
}

// Row of the configuration grid labelled `descricao`, or -1.
int LinhaDoRotulo(TcnfClientes* d, const QString& descricao) {
  for (int r = 4; r < d->Linhas(); ++r)
    if (d->Celula(r, 0) == descricao) return r;
  return -1;
}

const char* kDescricaoUnica = "Base Única p/ ventilador e motor";
const char* kDescricaoRegulavel = "Base Regulável p/ ventilador e motor";

// "Configurar" on the two items, `acao` on the configuration dialog; false when the
// dialog did not reach its end (`acao` sets `fim`).
template <typename F>
void NaConfiguracao(JanelaTeste& t, F acao) {
  bool fim = false;
  QuandoAbrir<TcnfClientes>([&](TcnfClientes* d) {
    acao(d, fim);
    QTest::mouseClick(d->BitBtn1, Qt::LeftButton);
  });
  QTest::mouseClick(t.janela->btBCConfig, Qt::LeftButton);
  QVERIFY(fim);
}

// "Editar" on item 1 of the configuration dialog, `acao` on the accessory editor,
// which it leaves with OK or Cancel.
template <typename F>
void NoEditorDoItem1(TcnfClientes* d, F acao) {
  bool aberto = false;
  d->sg->setCurrentCell(0, 0);
  QuandoAbrir<TfrmAcessorios>([&](TfrmAcessorios* e) {
    aberto = true;
    acao(e);
  });
  QTest::mouseClick(d->btEditar, Qt::LeftButton);
  QVERIFY(aberto);
}

}  // namespace

class AcessoriosTeste : public QObject {
  Q_OBJECT
 private slots:
  void gradeDaConfiguracao();
  void perguntaDasDuasBases();
  void filtrosPedemPortaEGabinete();
  void okGuardaAListaEAtualizaAGrade();
  void cancelarDeixaOItemComoEstava();
  void quebrasDeLinhaDasPerguntas();
};

void AcessoriosTeste::gradeDaConfiguracao() {
  JanelaTeste t;
  QVERIFY(PrepararItens(t));
  const TSelecao& s = t.p->Selecao;
  // The defaults of a centrifugal fan in arrangement "1".
  for (const char* c : {kBaseUnica, kProtetorPolias, kPoliasCorreias})
    QVERIFY2(Carrega(s.Item(1), c) && Carrega(s.Item(2), c), c);
  QVERIFY(s.Item(1).TemAcessorio1);
  const std::string designacao = DesignacaoItem(t.p->Catalogo, s.Item(1));
  NaConfiguracao(t, [&](TcnfClientes* d, bool& fim) {
    QCOMPARE(d->windowTitle(), QString("Configuração dos itens"));
    QCOMPARE(d->sg->columnCount(), 2);
    const std::vector<std::pair<int, QString>> fixas = {
        {0, "item"}, {1, "Modelo"}, {2, "Vazão"}, {3, "Pressão"}};
    for (const auto& [linha, texto] : fixas) QCOMPARE(d->Celula(linha, 0), texto);
    QCOMPARE(d->Celula(0, 1), QString("1"));
    QCOMPARE(d->Celula(0, 2), QString("2"));
    QCOMPARE(d->Celula(1, 1).toStdString(), designacao);
    QCOMPARE(d->Celula(2, 1), QString("10000"));
    QCOMPARE(d->Celula(3, 2), QString("80"));
    QVERIFY(LinhaDoRotulo(d, kDescricaoUnica) >= 4);
    QCOMPARE(d->Celula(LinhaDoRotulo(d, kDescricaoUnica), 2), QString("Sim"));
    QCOMPARE(LinhaDoRotulo(d, "Gabinete"), -1);
    Capturar(d, "configuracao_itens");
    fim = true;
  });
}

void AcessoriosTeste::perguntaDasDuasBases() {
  JanelaTeste t;
  QVERIFY(PrepararItens(t));
  const TSelecao& s = t.p->Selecao;
  const std::string designacao = DesignacaoItem(t.p->Catalogo, s.Item(1));
  NaConfiguracao(t, [&](TcnfClientes* d, bool& fim) {
    NoEditorDoItem1(d, [&](TfrmAcessorios* e) {
      auto& ui = t.ui;
      QCOMPARE(e->windowTitle(), QString("Seleção de acessórios"));
      QCOMPARE(e->pnVentilador->text().toStdString(), "1 - " + designacao);
      QCOMPARE(e->DBGrid2->rowCount(), s.Item(1).NumAcessorios);
      // The list is ordered by description.
      const auto descricoes = DescricoesDaGrade(e->DBGrid2);
      QVERIFY(std::is_sorted(descricoes.begin(), descricoes.end()));
      Capturar(e, "editor_acessorios");

      // Chosen catalogue rows are painted dark red on yellow, the others not.
      const int unica = Linha(e->DBGrid1, kBaseUnica);
      QCOMPARE(e->DBGrid1->item(unica, 0)->background().color(), QColor(128, 0, 0));
      QCOMPARE(e->DBGrid1->item(unica, 0)->foreground().color(), QColor(255, 255, 0));
      QCOMPARE(e->DBGrid1->item(Linha(e->DBGrid1, kBaseRegulavel), 0)->background().style(),
               Qt::NoBrush);

      // The adjustable base while the single base is in the list, each answer.
      const std::string pergunta =
          "Base única e regulável no mesmo modelo. Você deseja?\n\r\n\rTROCAR base Única por "
          "Regulável\n\rMANTER as duas bases (Única e Regulável)\n\rCANCELAR";
      struct Caso {
        int resposta;  // "Trocar", "Manter as 2", "Cancelar"
        bool unica, regulavel;
      };
      for (const Caso& c : {Caso{2, true, false}, Caso{1, true, true}, Caso{0, false, true}}) {
        const auto lista = CodigosDaGrade(e->DBGrid2);
        if (Linha(e->DBGrid2, kBaseRegulavel) >= 0) {
          ui.RespostasPergunta = {true};
          DuploClique(e->DBGrid2, Linha(e->DBGrid2, kBaseRegulavel));
          QCOMPARE(ui.Mostrados.back().Texto,
                   std::string("Excluir o acessório: ") + kDescricaoRegulavel + "?");
        }
        ui.Mostrados.clear();
        ui.RespostasEscolha = {c.resposta};
        Incluir(e, kBaseRegulavel);
        QCOMPARE(ui.Mostrados.size(), std::size_t(1));
        QCOMPARE(ui.Mostrados[0].Titulo, std::string("Base"));
        QCOMPARE(ui.Mostrados[0].Texto, pergunta);
        QCOMPARE(Linha(e->DBGrid2, kBaseUnica) >= 0, c.unica);
        QCOMPARE(Linha(e->DBGrid2, kBaseRegulavel) >= 0, c.regulavel);
        if (c.resposta == 2) QCOMPARE(CodigosDaGrade(e->DBGrid2), lista);
      }
      // Added again: nothing asked, nothing shown.
      ui.Mostrados.clear();
      Incluir(e, kBaseRegulavel);
      QVERIFY(ui.Mostrados.empty());
      QTest::mouseClick(e->btCancela, Qt::LeftButton);
    });
    fim = true;
  });
}

void AcessoriosTeste::filtrosPedemPortaEGabinete() {
  JanelaTeste t;
  QVERIFY(PrepararItens(t));
  NaConfiguracao(t, [&](TcnfClientes* d, bool& fim) {
    NoEditorDoItem1(d, [&](TfrmAcessorios* e) {
      auto& ui = t.ui;
      // A filter found by the search and Enter, without a filter holder: a notice,
      // the filter added, the search emptied.
      const int completo = e->DBGrid1->rowCount();
      QTest::keyClicks(e->edCodigo, "filtro g4");
      QCOMPARE(e->DBGrid1->rowCount(), 1);
      QTest::keyClick(e->edCodigo, Qt::Key_Return);
      QVERIFY(e->isVisible());
      QVERIFY(t.Mostrou("É necessário incluir porta filtros."));
      QVERIFY(Linha(e->DBGrid2, "VPACE01028") >= 0);
      QVERIFY(e->edCodigo->text().isEmpty());
      QCOMPARE(e->DBGrid1->rowCount(), completo);

      // A filter holder without a cabinet: a notice; removing it warns of the
      // filters and asks.
      ui.Mostrados.clear();
      Incluir(e, kPortaFiltroSimples);
      QVERIFY(t.Mostrou("É necessário incluir Gabinete."));
      QVERIFY(Linha(e->DBGrid2, kPortaFiltroSimples) >= 0);
      ui.RespostasPergunta = {true};
      DuploClique(e->DBGrid2, Linha(e->DBGrid2, kPortaFiltroSimples));
      QVERIFY(t.Mostrou("ATENÇÃO: será necessário excluir também os Filtros."));
      QVERIFY(t.Mostrou("Excluir o acessório: Porta filtro simples?"));
      QCOMPARE(Linha(e->DBGrid2, kPortaFiltroSimples), -1);
      QCOMPARE(e->DBGrid1->item(Linha(e->DBGrid1, kPortaFiltroSimples), 0)->background().style(),
               Qt::NoBrush);

      // The cabinet over the belt guard, "Excluir".
      ui.Mostrados.clear();
      ui.RespostasEscolha = {0};
      Incluir(e, kGabinete);
      QCOMPARE(ui.Mostrados.size(), std::size_t(1));
      QCOMPARE(ui.Mostrados[0].Titulo, std::string("GABINETE"));
      QVERIFY(Linha(e->DBGrid2, kGabinete) >= 0);
      QCOMPARE(Linha(e->DBGrid2, kProtetorPolias), -1);
      QVERIFY(ui.RespostasEscolha.empty() && ui.RespostasPergunta.empty());
      QTest::mouseClick(e->btCancela, Qt::LeftButton);
    });
    fim = true;
  });
}

void AcessoriosTeste::okGuardaAListaEAtualizaAGrade() {
  JanelaTeste t;
  QVERIFY(PrepararItens(t));
  TSelecao& s = t.p->Selecao;
  NaConfiguracao(t, [&](TcnfClientes* d, bool& fim) {
    // The adjustable base in place of the single one, a filter, and the cabinet in
    // place of the belt guard.
    NoEditorDoItem1(d, [&](TfrmAcessorios* e) {
      auto& ui = t.ui;
      ui.RespostasEscolha = {0};
      Incluir(e, kBaseRegulavel);
      ui.RespostasEscolha = {0};
      Incluir(e, kGabinete);
      QTest::keyClicks(e->edCodigo, "filtro g4");
      QTest::keyClick(e->edCodigo, Qt::Key_Return);
      QVERIFY(ui.RespostasEscolha.empty() && ui.RespostasPergunta.empty());
      QTest::mouseClick(e->btOK, Qt::LeftButton);
    });

    // The item holds the list in order of description, priced 0.
    const TItem& item = s.Item(1);
    std::vector<std::string> nomes;
    for (const std::string& c : Codigos(item)) {
      QCOMPARE(Acessorio(item, static_cast<int>(nomes.size()) + 1).Preco, Moeda(0));
      nomes.push_back(c);
    }
    QVERIFY(Carrega(item, kBaseRegulavel) && Carrega(item, kGabinete) &&
            Carrega(item, "VPACE01028"));
    QVERIFY(!Carrega(item, kBaseUnica) && !Carrega(item, kProtetorPolias));
    QVERIFY(!item.TemAcessorio1 && item.TemAcessorio2);
    QVERIFY(s.Alterado);
    QVERIFY(t.janela->btBCGravar->isEnabled());

    // The grid after the edit: "Sim" where each item carries the accessory.
    struct Marca {
      const char* descricao;
      const char* item1;
      const char* item2;
    };
    for (const Marca& m : {Marca{kDescricaoRegulavel, "Sim", ""}, Marca{kDescricaoUnica, "", "Sim"},
                           Marca{"Gabinete", "Sim", ""}, Marca{"Filtro G4 plissado", "Sim", ""},
                           Marca{"Protetor de Polias e Correias", "", "Sim"}}) {
      const int r = LinhaDoRotulo(d, m.descricao);
      QVERIFY2(r >= 4, m.descricao);
      QCOMPARE(d->Celula(r, 1), QString(m.item1));
      QCOMPARE(d->Celula(r, 2), QString(m.item2));
    }
    QCOMPARE(LinhaDoRotulo(d, "Porta filtro simples"), -1);
    QCOMPARE(d->Linhas(),
             4 + static_cast<int>(
                     ListaAcessoriosPedido(AbrirBancoLocal(BancoLocal::Acessorios, *t.p), s, 1, 0)
                         .size()));

    // OK on an unchanged list leaves nothing to save.
    MarcarAlterado(s, false);
    const TItem antes = s.Item(1);
    NoEditorDoItem1(d, [](TfrmAcessorios* e) { QTest::mouseClick(e->btOK, Qt::LeftButton); });
    QCOMPARE(std::memcmp(&antes, &s.Item(1), sizeof(TItem)), 0);
    QVERIFY(!s.Alterado);
    fim = true;
  });
}

void AcessoriosTeste::cancelarDeixaOItemComoEstava() {
  JanelaTeste t;
  QVERIFY(PrepararItens(t));
  TSelecao& s = t.p->Selecao;
  // A special accessory (not in the catalogue) on item 2.
  QVERIFY(AcrescentarAcessorio(s.Item(2), "ESP0001"));
  const TItem antes = s.Item(2);

  bool cancelado = false;
  QuandoAbrir<TcnfClientes>([&](TcnfClientes* d) {
    const std::vector<QString> grade = Celulas(d);
    d->sg->setCurrentCell(2, 1);
    QuandoAbrir<TfrmAcessorios>([&](TfrmAcessorios* e) {
      auto& ui = t.ui;
      QVERIFY(e->pnVentilador->text().startsWith("2 - "));
      // The special accessory: not found in the catalogue, painted pink.
      const int especial = Linha(e->DBGrid2, "ESP0001");
      QVERIFY(especial >= 0);
      QCOMPARE(e->DBGrid2->item(especial, 1)->text().toStdString(),
               std::string(kDescricaoNaoLocalizada));
      QCOMPARE(e->DBGrid2->item(especial, 0)->background().color(), QColor(255, 185, 185));
      QCOMPARE(e->DBGrid2->item(Linha(e->DBGrid2, kBaseUnica), 0)->background().style(),
               Qt::NoBrush);

      // Changes that Cancel must drop.
      ui.RespostasEscolha = {0};
      Incluir(e, kGabinete);
      ui.RespostasPergunta = {true};
      DuploClique(e->DBGrid2, Linha(e->DBGrid2, kBaseUnica));
      QCOMPARE(Linha(e->DBGrid2, kBaseUnica), -1);

      // Down goes to the catalogue; Esc there starts the search again instead of
      // closing the editor.
      const int completo = e->DBGrid1->rowCount();
      QTest::keyClicks(e->edCodigo, "porta");
      QVERIFY(e->DBGrid1->rowCount() > 1 && e->DBGrid1->rowCount() < completo);
      QTest::keyClick(e->edCodigo, Qt::Key_Down);
      QCOMPARE(e->focusWidget(), static_cast<QWidget*>(e->DBGrid1));
      QTest::keyClick(e->DBGrid1, Qt::Key_Escape);
      QVERIFY(e->isVisible());
      QVERIFY(e->edCodigo->text().isEmpty());
      QCOMPARE(e->DBGrid1->rowCount(), completo);
      QCOMPARE(e->focusWidget(), static_cast<QWidget*>(e->edCodigo));
      // Enter on a search without rows.
      QTest::keyClicks(e->edCodigo, "xyz'\"");
      QCOMPARE(e->DBGrid1->rowCount(), 0);
      QTest::keyClick(e->edCodigo, Qt::Key_Return);
      QVERIFY(t.Mostrou(kNenhumRegistro));
      QVERIFY(e->isVisible());
      cancelado = true;
      QTest::mouseClick(e->btCancela, Qt::LeftButton);
    });
    QTest::mouseClick(d->btEditar, Qt::LeftButton);
    QVERIFY(cancelado);
    QCOMPARE(Celulas(d), grade);
    QTest::mouseClick(d->BitBtn1, Qt::LeftButton);
  });
  QTest::mouseClick(t.janela->btBCConfig, Qt::LeftButton);
  QVERIFY(cancelado);
  QCOMPARE(std::memcmp(&antes, &s.Item(2), sizeof(TItem)), 0);
  QVERIFY(!s.Alterado);
}

// The questions of the editor break lines with "\n\r", other texts with "\r\n":
// either is one line break in a box.
void AcessoriosTeste::quebrasDeLinhaDasPerguntas() {
  const std::vector<std::pair<std::string, QString>> casos = {
      {"a\r\nb", "a\nb"},
      {"a\r\n\r\nb", "a\n\nb"},
      {"a\n\r\n\rb\n\rc", "a\n\nb\nc"},
      {"a\nb", "a\nb"},
  };
  for (const auto& [texto, tela] : casos) QCOMPARE(selecao::ui::TextoTela(texto), tela);
}

QTEST_MAIN(AcessoriosTeste)
#include "acessorios_test.moc"
