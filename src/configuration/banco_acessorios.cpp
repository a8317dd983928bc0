#include "configuration/banco_acessorios.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>
#include <algorithm>
#include <set>

namespace selecao {

namespace {

// Codes bound per IN (...) statement, well below SQLite's parameter limit.
constexpr std::size_t kCodigosPorConsulta = 500;

QSqlQuery Executar(const QSqlDatabase& banco, const QString& sql, const QVariantList& valores);
std::vector<LinhaAcessorio> Linhas(QSqlQuery& q);
QString Texto(const std::string& s) { return QString::fromStdString(s); }

}  // namespace

std::vector<LinhaAcessorio> CatalogoPadrao(const QSqlDatabase& banco) {
  QSqlQuery q = Executar(
      banco, "SELECT Codigo, Descricao FROM ACESSORIOS WHERE padrao=1 ORDER BY Descricao ASC", {});
  return Linhas(q);
}

std::vector<LinhaAcessorio> CatalogoPorDescricao(const QSqlDatabase& banco,
                                                 const std::string& padrao) {
  QSqlQuery q = Executar(banco,
                         "SELECT Codigo, Descricao FROM ACESSORIOS WHERE Descricao LIKE ? "
                         "AND PADRAO=1 ORDER BY Descricao ASC",
                         {Texto(padrao)});
  return Linhas(q);
}

std::vector<LinhaAcessorio> AcessoriosDosCodigos(const QSqlDatabase& banco,
                                                 const std::vector<std::string>& codigos) {
  // Each catalogue row comes once however many items carry it, so duplicates are
  // dropped before binding; long lists go in several statements.
  const std::set<std::string> unicos(codigos.begin(), codigos.end());
  const std::vector<std::string> lista(unicos.begin(), unicos.end());
  std::vector<LinhaAcessorio> resultado;
  for (std::size_t inicio = 0; inicio < lista.size(); inicio += kCodigosPorConsulta) {
    const std::size_t fim = std::min(lista.size(), inicio + kCodigosPorConsulta);
    QVariantList valores;
    QStringList marcas;
    for (std::size_t k = inicio; k < fim; ++k) {
      valores << Texto(lista[k]);
      marcas << "?";
    }
    QSqlQuery q = Executar(banco,
                           "SELECT Codigo, Descricao FROM ACESSORIOS WHERE Codigo IN (" +
                               marcas.join(',') + ") ORDER BY Descricao ASC",
                           valores);
    for (auto& linha : Linhas(q)) resultado.push_back(std::move(linha));
  }
  // Byte order of UTF-8 is the database's own ordering of texts.
  std::stable_sort(resultado.begin(), resultado.end(),
                   [](const auto& a, const auto& b) { return a.Descricao < b.Descricao; });
  return resultado;
}

std::string TabelaDaRelacao(const QSqlDatabase& banco, const std::string& modelo,
                            const std::string& arranjo, const std::string& classe) {
  QSqlQuery q =
      Executar(banco, "SELECT Tabela FROM Relacao WHERE Modelo=? AND Arranjo=? AND Classe=?",
               {Texto(modelo), Texto(arranjo), Texto(classe)});
  return q.next() ? q.value(0).toString().toStdString() : std::string();
}

std::vector<LinhaAcessorio> AcessoriosDaTabela(const QSqlDatabase& banco,
                                               const std::string& tabela) {
  QSqlQuery q = Executar(banco,
                         "SELECT ModAce.Acessorio, ACESSORIOS.Descricao FROM ModAce, ACESSORIOS "
                         "WHERE ModAce.Tabela = ? AND ModAce.Acessorio = ACESSORIOS.Codigo "
                         "ORDER BY ACESSORIOS.uso DESC, ACESSORIOS.Descricao ASC",
                         {Texto(tabela)});
  return Linhas(q);
}

std::vector<LinhaAcessorio> TodosAcessorios(const QSqlDatabase& banco) {
  QSqlQuery q = Executar(banco, "SELECT Codigo, Descricao FROM ACESSORIOS ORDER BY Descricao", {});
  return Linhas(q);
}

namespace {

QSqlQuery Executar(const QSqlDatabase& banco, const QString& sql, const QVariantList& valores) {
  QSqlQuery q(banco);
  q.setForwardOnly(true);
  bool ok = q.prepare(sql);
  for (int k = 0; ok && k < valores.size(); ++k) q.bindValue(k, valores[k]);
  if (ok) ok = q.exec();
  if (!ok)
    throw ErroBancoAcessorios("acessorios.db: " + q.lastError().text().toStdString() + " (" +
                              sql.toStdString() + ")");
  return q;
}

std::vector<LinhaAcessorio> Linhas(QSqlQuery& q) {
  std::vector<LinhaAcessorio> linhas;
  while (q.next())
    linhas.push_back({q.value(0).toString().toStdString(), q.value(1).toString().toStdString()});
  return linhas;
}

}  // namespace

}  // namespace selecao
