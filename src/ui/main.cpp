// The program: creates the application and the main window, nothing else.
// "selecao [ARQUIVO.slpj]" opens the file in the new window (a second start with a
// file is a second program with its own window, as any second start is);
// --medir-partida prints the time from start to the visible main window (with the
// file open) and ends; --version prints the version of the program and of its
// data, without a window.

#include <QApplication>
#include <QCommandLineParser>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QIcon>
#include <QTimer>
#include <cstdio>
#include <cstring>

#include "bancos/instalacao.h"
#include "bancos/traducao_qt.h"
#include "engine/formatacao.h"
#include "selection/programa.h"
#include "ui/interacao_qt.h"
#include "ui/tf_principal.h"

namespace {

struct Opcoes {
  std::string Pasta;  // --pasta
  bool Medir = false;
  QString Arquivo;  // absolute; empty when none was given
};

// False after printing why the arguments are not valid.
bool LerOpcoes(const QStringList& argumentos, Opcoes& opcoes) {
  QCommandLineParser parser;
  parser.addOption({"pasta", "Pasta do programa.", "PASTA"});
  parser.addOption({"medir-partida", "Mede a partida até a janela visível e termina."});
  parser.addOption({"version", "Mostra a versão do programa e dos dados."});
  parser.addPositionalArgument("arquivo", "Seleção (.slpj) a abrir.", "[ARQUIVO.slpj]");
  if (!parser.parse(argumentos) || parser.positionalArguments().size() > 1) {
    std::fprintf(stderr, "%s\n%s", parser.errorText().toUtf8().constData(),
                 parser.helpText().toUtf8().constData());
    return false;
  }
  opcoes.Pasta = parser.value("pasta").toStdString();
  opcoes.Medir = parser.isSet("medir-partida");
  if (!parser.positionalArguments().isEmpty())
    opcoes.Arquivo = QFileInfo(parser.positionalArguments().constFirst()).absoluteFilePath();
  return true;
}

bool PedeVersao(int argc, char* argv[]) {
  for (int i = 1; i < argc; ++i)
    if (std::strcmp(argv[i], "--version") == 0) return true;
  return false;
}

// Answered before any window system is needed.
int MostrarVersao(int argc, char* argv[]) {
  QCoreApplication app(argc, argv);
  Opcoes opcoes;
  if (!LerOpcoes(QCoreApplication::arguments(), opcoes)) return 2;
  const QString texto =
      selecao::TextoVersao(QStringLiteral("selecao"), selecao::PastasDaExecucao(opcoes.Pasta));
  std::fputs(texto.toUtf8().constData(), stdout);
  return 0;
}

}  // namespace

int main(int argc, char* argv[]) {
  if (PedeVersao(argc, argv)) return MostrarVersao(argc, argv);
  QElapsedTimer relogio;
  relogio.start();
  selecao::SeparadorPonto();
  selecao::PrepararPastaExecucao();
  QApplication app(argc, argv);
  QApplication::setApplicationName("Selecao de ventiladores");
  selecao::CarregarTraducaoQt(app);
  const QStringList argumentos = QApplication::arguments();
  Opcoes opcoes;
  if (!LerOpcoes(argumentos, opcoes)) return 2;
  selecao::ui::InteracaoQt interacao;
  selecao::Programa programa(selecao::PastasDaExecucao(opcoes.Pasta), interacao);
  // The desktop pairs the window with its menu entry and icon; from the build
  // folder the icon is the generated one.
  QGuiApplication::setDesktopFileName(QStringLiteral("br.com.brisatech.selecao"));
  QApplication::setWindowIcon(
      QIcon::fromTheme(QStringLiteral("selecao"),
                       QIcon(QString::fromStdString(programa.Pastas.Programa +
                                                    "icones/hicolor/256x256/apps/selecao.png"))));
  const qint64 antesJanela = relogio.elapsed();
  selecao::ui::TfPrincipal janela(programa);
  const qint64 criada = relogio.elapsed();
  interacao.DefinirJanela(&janela);
  interacao.DefinirStatus([&janela](const std::string& t) { janela.MostrarMensagem(t); });
  if (!janela.Iniciar()) return 1;
  const qint64 iniciada = relogio.elapsed();
  janela.show();
  const bool aberto = opcoes.Arquivo.isEmpty() || janela.AbrirArquivo(opcoes.Arquivo.toStdString());
  if (opcoes.Medir) {
    QTimer::singleShot(0, &janela, [&relogio, &opcoes, aberto, antesJanela, criada, iniciada] {
      std::printf(
          "Partida: %lld ms até a janela principal visível (aplicação %lld, janela %lld, "
          "início %lld, exibição %lld).\n",
          static_cast<long long>(relogio.elapsed()), static_cast<long long>(antesJanela),
          static_cast<long long>(criada - antesJanela), static_cast<long long>(iniciada - criada),
          static_cast<long long>(relogio.elapsed() - iniciada));
      if (!opcoes.Arquivo.isEmpty() && aberto)
        std::printf("Aberto: %s\n", opcoes.Arquivo.toUtf8().constData());
      std::fflush(stdout);
      QApplication::exit(aberto ? 0 : 1);
    });
  }
  return app.exec();
}
