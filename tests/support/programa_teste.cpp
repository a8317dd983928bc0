#include "support/programa_teste.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QStringList>
#include <filesystem>
#include <stdexcept>

namespace selecao::teste {

namespace fs = std::filesystem;

namespace {

void CriarModeloIndice(const fs::path& origem, const fs::path& dados);
void FecharBancosDaPasta(const std::string& pasta);

// What a run of the program leaves in "dados": the index, its marker and lock.
bool GeradoPelaExecucao(const fs::path& arquivo) {
  const std::string nome = arquivo.filename().string();
  return nome.rfind("pedidos.db", 0) == 0 || nome == "ped.flg" || arquivo.extension() == ".lck";
}

}  // namespace

void CopiarPastaPrograma(const PastaTemporaria& pasta) {
  const fs::path origem = SELECAO_PASTA_PROGRAMA;
  const fs::path destino = pasta.Caminho();
  constexpr auto substituir = fs::copy_options::overwrite_existing;
  if (fs::exists(origem / "doc"))
    fs::copy(origem / "doc", destino / "doc", fs::copy_options::recursive | substituir);
  for (const char* nome : {"tipo.txt", "implantacao.ini"})
    fs::copy_file(origem / nome, destino / nome, substituir);
  // The pictures and fonts are only read: the build's own serve.
  for (const char* nome : {"dim", "imagens", "fonts"})
    if (fs::exists(origem / nome) && !fs::exists(destino / nome))
      fs::create_directory_symlink(origem / nome, destino / nome);
  fs::create_directories(destino / "dados");
  for (const auto& e : fs::directory_iterator(origem / "dados"))
    if (e.is_regular_file() && !GeradoPelaExecucao(e.path()))
      fs::copy_file(e.path(), destino / "dados" / e.path().filename(), substituir);
  if (!fs::exists(destino / "dados/_pedidos.db")) CriarModeloIndice(origem, destino / "dados");
}

ProgramaTeste::ProgramaTeste() {
  CopiarPastaPrograma(Pasta);
  Reabrir();
}

ProgramaTeste::~ProgramaTeste() {
  P.reset();
  FecharBancosDaPasta(Pasta.Caminho());
}

void ProgramaTeste::Reabrir() {
  P.reset();
  P = std::make_unique<Programa>(Pasta.Caminho(), Ui);
}

namespace {

// The build's program folder was started once and its template became its index:
// an emptied copy of that index is the same template.
void CriarModeloIndice(const fs::path& origem, const fs::path& dados) {
  fs::copy_file(origem / "dados/pedidos.db", dados / "_pedidos.db");
  const QString conexao = QStringLiteral("modelo-pedidos");
  {
    QSqlDatabase b = QSqlDatabase::addDatabase("QSQLITE", conexao);
    b.setDatabaseName(QString::fromStdString((dados / "_pedidos.db").string()));
    if (!b.open() || !QSqlQuery(b).exec("DELETE FROM pedidos"))
      throw std::runtime_error("modelo do índice não criado em " + dados.string());
    b.close();
  }
  QSqlDatabase::removeDatabase(conexao);
}

void FecharBancosDaPasta(const std::string& pasta) {
  const QString prefixo = QString::fromStdString(pasta);
  for (const QString& nome : QSqlDatabase::connectionNames()) {
    {
      QSqlDatabase b = QSqlDatabase::database(nome, false);
      if (!b.databaseName().startsWith(prefixo)) continue;
      b.close();
    }
    QSqlDatabase::removeDatabase(nome);
  }
}

}  // namespace

}  // namespace selecao::teste
