#pragma once
// The Firebird server of the database tests (scripts/firebird.sh starts one and
// exports SELECAO_FB_*). Without those variables the tests are skipped on a
// developer's machine and fail in CI.

#include <gtest/gtest.h>
#include <signal.h>

#include <QSqlDatabase>
#include <QString>
#include <charconv>
#include <cstdlib>
#include <cstring>
#include <string>

#include "bancos/configuracao_firebird.h"
#include "registros/erros.h"
#include "selection/gravacao_segura.h"

namespace selecao::teste {

inline bool EmCI() {
  const char* ci = std::getenv("CI");
  return ci != nullptr && *ci != '\0' && std::strcmp(ci, "false") != 0;
}

#define EXIGIR_FIREBIRD()                                                                        \
  do {                                                                                           \
    if (!selecao::AmbienteFirebirdDefinido()) {                                                  \
      if (selecao::teste::EmCI()) FAIL() << "SELECAO_FB_HOST/SELECAO_FB_USUARIO ausentes na CI"; \
      GTEST_SKIP() << "sem servidor Firebird (SELECAO_FB_HOST/SELECAO_FB_USUARIO): "             \
                      "rode source scripts/firebird.sh; iniciar_firebird";                       \
    }                                                                                            \
  } while (0)

// The pid of the test server (the file named by SELECAO_FB_PID); 0 when unknown.
inline pid_t PidDoServidor() {
  const char* arquivo = std::getenv("SELECAO_FB_PID");
  if (arquivo == nullptr) return 0;
  std::string texto;
  try {
    texto = LerArquivoInteiro(arquivo);
  } catch (const ErroEntradaSaida&) {
    return 0;
  }
  pid_t pid = 0;
  std::from_chars(texto.data(), texto.data() + texto.size(), pid);
  return pid;
}

// A connection of the test itself to the server, under its own name, to look at
// what the program wrote. It is closed and forgotten at the end of its scope: a
// connection left at the program's exit outlives the client library.
class ConexaoDireta {
 public:
  explicit ConexaoDireta(QString nome) : nome_(std::move(nome)) {
    const auto cfg = AplicarAmbienteFirebird({});
    QSqlDatabase db = QSqlDatabase::addDatabase("QIBASE", nome_);
    db.setHostName(QString::fromStdString(cfg.Servidor));
    db.setPort(cfg.Porta);
    db.setDatabaseName(QString::fromStdString(cfg.Banco));
    db.setUserName(QString::fromStdString(cfg.Usuario));
    db.setPassword(qEnvironmentVariable("SELECAO_FB_SENHA"));
    db.setConnectOptions(QStringLiteral("ISC_DPB_LC_CTYPE=UTF8"));
    db.open();
  }
  ~ConexaoDireta() {
    Banco().close();
    QSqlDatabase::removeDatabase(nome_);
  }
  ConexaoDireta(const ConexaoDireta&) = delete;
  ConexaoDireta& operator=(const ConexaoDireta&) = delete;
  QSqlDatabase Banco() const { return QSqlDatabase::database(nome_, false); }

 private:
  QString nome_;
};

}  // namespace selecao::teste
