#include "bancos/bancos_locais.h"

#include <QFileInfo>
#include <QSqlError>
#include <QSqlQuery>

#include "selection/programa.h"

namespace selecao {

namespace {

const char* NomeArquivo(BancoLocal banco);
const char* Prefixo(BancoLocal banco);
bool Executar(QSqlDatabase& banco, const QString& comando, std::string* erro);

// Another program holding the write lock makes SQLite wait this long before
// giving up.
constexpr int kEsperaBloqueioMs = 15000;

}  // namespace

std::string ArquivoBancoLocal(BancoLocal banco, const TPastas& pastas) {
  // The proposal index is the user's; the accessory and customer databases come
  // with the catalogue.
  return (banco == BancoLocal::Pedidos ? pastas.DadosUsuario() : pastas.Dados()) +
         NomeArquivo(banco);
}

QString NomeConexaoLocal(BancoLocal banco, const TPastas& pastas) {
  return QString::fromUtf8(Prefixo(banco)) + QLatin1Char(':') +
         QString::fromStdString(ArquivoBancoLocal(banco, pastas));
}

QSqlDatabase AbrirBancoLocal(BancoLocal banco, const TPastas& pastas, std::string* erro) {
  const QString nome = NomeConexaoLocal(banco, pastas);
  const QString arquivo = QString::fromStdString(ArquivoBancoLocal(banco, pastas));
  QSqlDatabase db = QSqlDatabase::contains(nome) ? QSqlDatabase::database(nome, false)
                                                 : QSqlDatabase::addDatabase("QSQLITE", nome);
  if (db.isOpen()) return db;
  if (!QFileInfo(arquivo).isFile()) {
    if (erro) *erro = "Banco de dados não encontrado: " + arquivo.toStdString();
    return db;
  }
  db.setDatabaseName(arquivo);
  db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(kEsperaBloqueioMs));
  if (!db.open() && erro) *erro = ErroDoBanco(db, db.lastError());
  return db;
}

std::string ErroDoBanco(const QSqlDatabase& banco, const QSqlError& erro) {
  return banco.databaseName().toStdString() + ": " + erro.text().toStdString();
}

QSqlDatabase AbrirBancoLocal(BancoLocal banco, const Programa& p, std::string* erro) {
  return AbrirBancoLocal(banco, p.Pastas, erro);
}

void FecharBancoLocal(BancoLocal banco, const TPastas& pastas) {
  const QString nome = NomeConexaoLocal(banco, pastas);
  if (!QSqlDatabase::contains(nome)) return;
  {
    QSqlDatabase db = QSqlDatabase::database(nome, false);
    db.close();
  }
  QSqlDatabase::removeDatabase(nome);
}

bool IniciarTransacaoImediata(QSqlDatabase& banco, std::string* erro) {
  return Executar(banco, QStringLiteral("BEGIN IMMEDIATE"), erro);
}

bool ConfirmarTransacao(QSqlDatabase& banco, std::string* erro) {
  return Executar(banco, QStringLiteral("COMMIT"), erro);
}

void DesfazerTransacao(QSqlDatabase& banco) {
  Executar(banco, QStringLiteral("ROLLBACK"), nullptr);
}

namespace {

const char* NomeArquivo(BancoLocal banco) {
  switch (banco) {
    case BancoLocal::Pedidos:
      return "pedidos.db";
    case BancoLocal::Acessorios:
      return "acessorios.db";
    case BancoLocal::Tarsa:
      return "tarsa.db";
  }
  return "";
}

const char* Prefixo(BancoLocal banco) {
  switch (banco) {
    case BancoLocal::Pedidos:
      return "pedidos";
    case BancoLocal::Acessorios:
      return "acessorios";
    case BancoLocal::Tarsa:
      return "tarsa";
  }
  return "";
}

bool Executar(QSqlDatabase& banco, const QString& comando, std::string* erro) {
  QSqlQuery q(banco);
  if (q.exec(comando)) return true;
  if (erro) *erro = ErroDoBanco(banco, q.lastError());
  return false;
}

}  // namespace

}  // namespace selecao
