#include "bancos/indice_propostas.h"

#include <QLockFile>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>
#include <filesystem>
#include <fstream>
#include <system_error>

#include "bancos/bancos_locais.h"
#include "bancos/datas_banco.h"
#include "registros/erros.h"
#include "selection/gravacao_segura.h"

namespace selecao {

namespace fs = std::filesystem;

namespace {

bool CopiarModelo(const fs::path& modelo, const fs::path& destino);
bool CriarMarcador(const fs::path& marcador);
std::string ErroConsulta(const QSqlQuery& q);
QString Texto(std::string_view texto);

}  // namespace

bool ReiniciarIndicePedidos(const TPastas& pastas, Interacao& ui) {
  const fs::path dados = pastas.DadosUsuario();
  const fs::path modelo = fs::path(pastas.Dados()) / "_pedidos.db";
  const fs::path marcador = dados / "ped.flg";
  std::error_code erro;
  if (fs::exists(marcador, erro)) return true;
  // An installed program's first start: the user's data folder is made here.
  fs::create_directories(dados, erro);
  // Two programs started together on a fresh installation: only one resets, and
  // the other sees the marker once it gets the lock.
  QLockFile trava(QString::fromStdString((dados / "ped.flg.lock").string()));
  trava.setStaleLockTime(30000);
  if (!trava.tryLock(60000)) {
    ui.Mensagem(kTituloPrograma, kMensagemErroCopiaPedidos);
    return false;
  }
  if (fs::exists(marcador, erro)) return true;

  FecharBancoLocal(BancoLocal::Pedidos, pastas);
  if (!CopiarModelo(modelo, dados / "pedidos.db")) {
    ui.Mensagem(kTituloPrograma, kMensagemErroCopiaPedidos);
    return false;
  }
  bool ok = true;
  // An installed template is shared by every user of the machine and stays.
  if (pastas.UmaPasta() && (!fs::remove(modelo, erro) || erro)) {
    ui.Mensagem(kTituloPrograma, kMensagemErroExclusaoModelo);
    ok = false;
  }
  // The index was just replaced: without the marker the next start would replace
  // it again and lose every proposal saved meanwhile.
  if (!CriarMarcador(marcador)) {
    ui.Mensagem(kTituloPrograma, "Erro na criação de " + marcador.string());
    ok = false;
  }
  return ok;
}

bool NovoId(QSqlDatabase& banco, TCabecalho& cabecalho, std::string* erro) {
  if (cabecalho.Id != 0) return true;
  QSqlQuery q(banco);
  if (!q.exec(QStringLiteral("SELECT COALESCE(MAX(id), 0) + 1 FROM pedidos")) || !q.next()) {
    if (erro) *erro = ErroConsulta(q);
    return false;
  }
  bool ok = false;
  const qlonglong id = q.value(0).toLongLong(&ok);
  if (!ok || id <= 0 || id > std::numeric_limits<std::int32_t>::max()) {
    if (erro) *erro = "identificador fora da faixa";
    return false;
  }
  cabecalho.Id = static_cast<std::int32_t>(id);
  return true;
}

bool PropostaRegistrada(QSqlDatabase& banco, int id) {
  QSqlQuery q(banco);
  q.prepare(QStringLiteral("SELECT 1 FROM pedidos WHERE id = ?"));
  q.addBindValue(id);
  return q.exec() && q.next();
}

bool CriarPastaPropostaNova(QSqlDatabase& banco, TSelecao& s, bool idFixo, std::string& mensagem,
                            const std::function<std::optional<int>()>& proximoId) {
  constexpr int kMaxTentativas = 100000;
  std::error_code erro;
  fs::create_directories(s.PastaBase, erro);
  for (int tentativa = 0; tentativa < kMaxTentativas; ++tentativa) {
    const std::string pasta =
        ComSeparador(s.PastaBase + kSeparador + NumeroComZeros(s.Cabecalho.Id, 6));
    // mkdir is the test and the claim in one step: two machines never both succeed.
    if (fs::create_directory(pasta, erro)) {
      s.ArquivoAtual = pasta;
      return true;
    }
    if (erro || idFixo || s.Cabecalho.Id >= std::numeric_limits<std::int32_t>::max()) {
      mensagem = kMensagemErroPasta + pasta;
      return false;
    }
    if (proximoId) {
      const auto id = proximoId();
      if (!id) {
        mensagem = kMensagemErroPasta + pasta;
        return false;
      }
      s.Cabecalho.Id = *id;
      continue;
    }
    do {
      ++s.Cabecalho.Id;
    } while (s.Cabecalho.Id < std::numeric_limits<std::int32_t>::max() &&
             PropostaRegistrada(banco, s.Cabecalho.Id));
  }
  mensagem = kMensagemErroPasta + s.PastaBase;
  return false;
}

bool InserirProposta(QSqlDatabase& banco, const TSelecao& s, std::string* erro) {
  const TCabecalho& c = s.Cabecalho;
  QSqlQuery q(banco);
  q.prepare(QStringLiteral(
      "INSERT INTO PEDIDOS (id, Complemento, NumeroCli, Data, Cliente, Revisao, Caminho, Obra, "
      "Status, Tipo) values (:id, :Complemento, :NumeroCli, :Data, :Cliente, :Revisao, "
      ":Caminho, :Obra, :Status, :Tipo)"));
  q.bindValue(":id", c.Id);
  q.bindValue(":Complemento", Texto(Aparar(c.Complemento.Texto())));
  q.bindValue(":NumeroCli", Texto(Aparar(c.NumeroCli.Texto())));
  q.bindValue(":Data", DataDoCabecalho(c.Data).toString(Qt::ISODate));
  q.bindValue(":Cliente", Texto(NomeCliente(c)));
  q.bindValue(":Revisao", c.Revisao);
  q.bindValue(":Caminho", Texto(PastaDoArquivo(s.ArquivoAtual)));
  q.bindValue(":Obra", Texto(Aparar(c.Obra.Texto())));
  q.bindValue(":Status", 1);
  q.bindValue(":Tipo", c.Tipo);
  if (q.exec()) return true;
  if (erro) *erro = ErroConsulta(q);
  return false;
}

std::string PastaDoArquivo(const std::string& arquivo) {
  if (!arquivo.empty() && (arquivo.back() == '/' || arquivo.back() == '\\')) return arquivo;
  const auto fim = arquivo.find_last_of("/\\");
  if (fim == std::string::npos) return std::string(".") + kSeparador;
  return arquivo.substr(0, fim + 1);
}

namespace {

// Copied under a temporary name and renamed over it, so a failed copy never
// leaves half a database.
bool CopiarModelo(const fs::path& modelo, const fs::path& destino) {
  std::error_code erro;
  if (!fs::is_regular_file(modelo, erro)) return false;
  try {
    ProduzirArquivoSeguro(destino.string(), [&](const std::string& temporario) {
      return fs::copy_file(modelo, temporario, fs::copy_options::overwrite_existing, erro);
    });
  } catch (const ErroEntradaSaida&) {
    return false;
  }
  return true;
}

bool CriarMarcador(const fs::path& marcador) {
  std::ofstream f(marcador, std::ios::binary);
  return static_cast<bool>(f);
}

std::string ErroConsulta(const QSqlQuery& q) { return q.lastError().text().toStdString(); }

QString Texto(std::string_view texto) {
  return QString::fromUtf8(texto.data(), static_cast<qsizetype>(texto.size()));
}

}  // namespace

}  // namespace selecao
