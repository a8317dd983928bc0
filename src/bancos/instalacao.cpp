#include "bancos/instalacao.h"

#include <QFileInfo>

#include "registros/erros.h"
#include "selection/configuracao.h"
#include "selection/gravacao_segura.h"

namespace selecao {

namespace {

QString VersaoDados(const TPastas& pastas);

}  // namespace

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
