// A selection file named on the command line, as a double click on it in the file
// manager starts the program: opened whether the proposal index knows it or not,
// with the file's own identifier.

#include <QSqlQuery>
#include <filesystem>

#include "apoio_ui.h"
#include "bancos/bancos_locais.h"
#include "selection/arquivo_selecao.h"
#include "selection/grade_itens.h"
#include "support/pasta_temporaria.h"
#include "ui/tfr_cliente.h"

using namespace selecao;
using selecao::teste::JanelaTeste;

namespace {

// Proposal 000057 of another machine, saved outside the proposal folders and never
// entered in this index; the running program is then started afresh.
std::string GravarPropostaDeFora(JanelaTeste& t, const std::string& pasta) {
  t.NovaComPontos({{"10000", "50"}});
  QTest::keyClicks(t.janela->Cliente()->edObra, "obra de fora");
  // The selection stage takes the grid's points into the selection.
  QTest::mouseClick(t.janela->btBCSelecao, Qt::LeftButton);
  TSelecao& s = t.p->Selecao;
  s.Cabecalho.Id = 57;
  s.ArquivoAtual = pasta + "de fora.slpj";
  GravarSelecao(s, DestinoGravacao::ArquivoAtual, {});
  MarcarAlterado(s, false);
  return s.ArquivoAtual;
}

int LinhasDoIndice(Programa& p) {
  QSqlQuery q(AbrirBancoLocal(BancoLocal::Pedidos, p));
  return q.exec("SELECT COUNT(*) FROM pedidos") && q.next() ? q.value(0).toInt() : -1;
}

}  // namespace

class LinhaComandoTeste : public QObject {
  Q_OBJECT
 private slots:
  void arquivoForaDoIndiceAbreComOProprioId();
  void programaAbreOArquivoDadoNaLinhaDeComando();
};

void LinhaComandoTeste::arquivoForaDoIndiceAbreComOProprioId() {
  teste::PastaTemporaria fora;
  JanelaTeste t;
  QVERIFY(t.Iniciar());
  const std::string arquivo = GravarPropostaDeFora(t, fora.Caminho());
  const std::string obra = t.p->Selecao.Cabecalho.Obra.Valor();
  const auto bytes = teste::LerBytes(arquivo);
  QVERIFY(t.Reiniciar());

  QVERIFY(t.janela->AbrirArquivo(arquivo));
  const TSelecao& s = t.p->Selecao;
  QCOMPARE(s.ArquivoAtual, arquivo);
  QCOMPARE(s.Cabecalho.Id, 57);
  QCOMPARE(t.janela->Cliente()->edObra->text().toStdString(), obra);
  QCOMPARE(s.NumItens(), 1);
  QCOMPARE(t.Celula(1, kColVazao), QStringLiteral("10000"));
  QVERIFY(t.janela->SelecaoAberta());
  // Opening neither registers the file nor rewrites it.
  QCOMPARE(LinhasDoIndice(*t.p), 0);
  QVERIFY(teste::LerBytes(arquivo) == bytes);
}

void LinhaComandoTeste::programaAbreOArquivoDadoNaLinhaDeComando() {
  teste::PastaTemporaria fora;
  JanelaTeste t;
  QVERIFY(t.Iniciar());
  const std::string arquivo = GravarPropostaDeFora(t, fora.Caminho());

  // Named relative to the folder it was started in, as a file manager may.
  teste::OpcoesExecucao opcoes;
  opcoes.Pasta = QString::fromStdString(fora.Caminho());
  opcoes.Ambiente = teste::Variavel("QT_QPA_PLATFORM", "offscreen");
  const auto r = teste::Executar(
      SELECAO_PROGRAMA, {"--pasta", t.Caminho(), "--medir-partida", "de fora.slpj"}, opcoes);
  QVERIFY2(r.Codigo == 0, r.Erro.constData());
  QVERIFY2(r.TextoSaida().find("Aberto: " + arquivo + "\n") != std::string::npos,
           r.Saida.constData());
}

QTEST_MAIN(LinhaComandoTeste)
#include "linha_comando_test.moc"
