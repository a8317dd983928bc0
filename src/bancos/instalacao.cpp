#include "bancos/instalacao.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <cstdlib>

#ifndef _WIN32
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

#include "registros/erros.h"
#include "selection/configuracao.h"
#include "selection/gravacao_segura.h"

namespace selecao {

namespace {

QString VersaoDados(const TPastas& pastas);

}  // namespace

TPastas PastasDaExecucao(const std::string& opcaoPasta) {
  OrigemPastas origem;
  origem.Opcao = opcaoPasta;
  origem.Variavel = std::getenv("SELECAO_PASTA");
  origem.Executavel = QCoreApplication::applicationDirPath().toStdString();
  origem.DadosInstalados = SELECAO_DADOS_INSTALADOS;
  origem.DadosUsuario =
      (QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + "/selecao")
          .toStdString();
  origem.ConfiguracaoSistema = SELECAO_CONFIGURACAO_SISTEMA;
  return EscolherPastas(origem);
}

void PrepararPastaExecucao() {
#ifndef _WIN32
  if (!qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR")) return;
  const passwd* usuario = getpwuid(geteuid());
  if (usuario == nullptr) return;
  const QByteArray pasta =
      QFile::encodeName(QDir::tempPath()) + "/runtime-" + QByteArray(usuario->pw_name);
  mkdir(pasta.constData(), 0700);
  struct stat estado {};
  if (lstat(pasta.constData(), &estado) != 0 || !S_ISDIR(estado.st_mode) ||
      estado.st_uid != geteuid() || (estado.st_mode & 0777) != 0700)
    return;
  qputenv("XDG_RUNTIME_DIR", pasta);
#endif
}

QString TextoVersao(const QString& programa, const TPastas& pastas) {
  return programa + QStringLiteral(" " SELECAO_VERSAO "\n") + VersaoDados(pastas) + '\n';
}

namespace {

QString VersaoDados(const TPastas& pastas) {
  const QString tipo = QString::fromStdString(pastas.ArquivoTipo());
  try {
    const QString versao =
        QString::fromStdString(VersaoDoTipo(LerArquivoInteiro(pastas.ArquivoTipo())));
    const QFileInfo dd(QString::fromStdString(pastas.Dados() + "dd.dat"));
    const QString data = dd.exists() ? dd.lastModified().toString(QStringLiteral("dd/MM/yyyy"))
                                     : QStringLiteral("?");
    return QStringLiteral("Dados %1 de %2 (%3)")
        .arg(versao, data, QString::fromStdString(pastas.Programa));
  } catch (const ErroEntradaSaida&) {
    return QStringLiteral("Dados ausentes (%1)").arg(tipo);
  }
}

}  // namespace

}  // namespace selecao
