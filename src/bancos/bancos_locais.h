#pragma once
// The local SQLite databases of the "dados" folder: the proposal index
// "pedidos.db", the accessory catalogue "acessorios.db" and the customer
// database "tarsa.db". One connection per database and program folder.

#include <QSqlDatabase>
#include <QSqlError>
#include <QString>
#include <string>

#include "selection/pastas.h"

namespace selecao {

class Programa;

enum class BancoLocal { Pedidos, Acessorios, Tarsa };

// File of the database in the "dados" folder of the program (of the user for the
// proposal index).
std::string ArquivoBancoLocal(BancoLocal banco, const TPastas& pastas);

// Name of the connection (QSqlDatabase::database) of the database; it includes
// the file, so two program folders in one process never share a connection.
QString NomeConexaoLocal(BancoLocal banco, const TPastas& pastas);

// The open connection of the database, opened on first use. A missing file is
// never created (an empty database would only fail later): the returned
// connection is then not open and `erro`, when given, tells why.
QSqlDatabase AbrirBancoLocal(BancoLocal banco, const TPastas& pastas, std::string* erro = nullptr);
// An error of database `banco` as the user reads it: the file's name first (SQLite's
// own text, "file is not a database", names none).
std::string ErroDoBanco(const QSqlDatabase& banco, const QSqlError& erro);
QSqlDatabase AbrirBancoLocal(BancoLocal banco, const Programa& p, std::string* erro = nullptr);

// Closes and forgets the connection (before the file is replaced).
void FecharBancoLocal(BancoLocal banco, const TPastas& pastas);

// Runs "BEGIN IMMEDIATE": the write lock is taken at once, so two programs that
// share the folder never both read a value and then write from it.
bool IniciarTransacaoImediata(QSqlDatabase& banco, std::string* erro = nullptr);
bool ConfirmarTransacao(QSqlDatabase& banco, std::string* erro = nullptr);
void DesfazerTransacao(QSqlDatabase& banco);

}  // namespace selecao
