#include "bancos/registro_equipe.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QSqlQuery>
#include <QVariant>

#include "bancos/bancos_locais.h"
#include "registros/interacao.h"
#include "selection/programa.h"

namespace selecao {

namespace {

// A machine renews its block when fewer identifiers than this are left: enough
// for a day of saves while the server is away.
constexpr int kReservaMinima = 10;
constexpr int kTamanhoBloco = 30;

QSqlDatabase BancoEquipe(const Programa& p);
QByteArray ParaJson(const DadosRegistro& d);
DadosRegistro DeJson(const QByteArray& json);
int Contar(const Programa& p, const char* tabela);

}  // namespace

RegistroEquipe::RegistroEquipe(Programa& p, FonteSenha senha) : p_(p) {
  const ConfiguracaoFirebird cfg = LerConfiguracaoFirebird(p.Implantacao);
  if (cfg.Usuario.empty()) return;
  registro_ = std::make_unique<RegistroCompartilhado>(AplicarAmbienteFirebird(cfg), p.Ui,
                                                      std::move(senha), p.Selecao.PastaBase);
}

RegistroEquipe::~RegistroEquipe() = default;

ResultadoGravacao RegistroEquipe::GravarNova(bool numeroPeloId) {
  if (!registro_) return GravarNovaProposta(p_, numeroPeloId);
  const bool noServidor = Sincronizar();
  const FonteIds ids = [this, noServidor]() -> std::optional<int> {
    if (noServidor) {
      registro_->DefinirAvisos(false);
      const auto id = registro_->ProximoId();
      registro_->DefinirAvisos(true);
      if (id) return id;
    }
    return IdReservado();
  };
  const ResultadoGravacao r = GravarNovaProposta(p_, numeroPeloId, ids);
  // A server that did not answer a moment ago is not waited for again.
  if (r.Ok) Registrar(DadosDoPrograma(p_, true, kHistoricoInicio), noServidor);
  return r;
}

void RegistroEquipe::RegistrarSalvamento(const std::string& historico) {
  if (registro_) Registrar(DadosDoPrograma(p_, false, historico), Sincronizar());
}

std::string RegistroEquipe::MudarStatus(TRevisoes& revisoes, int tipo) {
  if (!registro_) return kMensagemSemRegistro;
  Sincronizar();
  registro_->DefinirAvisos(false);
  const bool ok = registro_->MudarStatus(p_, revisoes, tipo);
  registro_->DefinirAvisos(true);
  return ok ? std::string() : registro_->UltimoErro();
}

std::optional<std::vector<PropostaCompartilhada>> RegistroEquipe::Propostas(
    const FiltroPedidos& filtro) {
  if (!registro_) return std::nullopt;
  Sincronizar();
  return registro_->Propostas(filtro);
}

std::optional<std::vector<EntradaHistorico>> RegistroEquipe::Historico(int id) {
  if (!registro_ || !registro_->Conectar()) return std::nullopt;
  return registro_->Historico(id);
}

bool RegistroEquipe::Sincronizar() {
  if (!registro_) return false;
  registro_->DefinirAvisos(false);
  const bool ok = registro_->Responde() && EnviarPendentes();
  if (ok) RenovarReserva();
  registro_->DefinirAvisos(true);
  return ok;
}

int RegistroEquipe::Pendentes() { return Contar(p_, "registros_pendentes"); }

int RegistroEquipe::IdsReservados() { return Contar(p_, "ids_reservados"); }

// A save that reached a live server but was refused shows its numbered message,
// as it always did; only a server that went away leaves it for later.
void RegistroEquipe::Registrar(const DadosRegistro& d, bool noServidor) {
  if (!noServidor) return Adiar(d);
  registro_->DefinirAvisos(false);
  const bool ok = registro_->Registrar(d);
  const std::string erro = registro_->UltimoErro();
  const bool responde = ok || registro_->Responde();
  registro_->DefinirAvisos(true);
  if (ok) return;
  if (!responde) return Adiar(d);
  p_.Ui.Mensagem(kTituloPrograma, erro);
}

void RegistroEquipe::Adiar(const DadosRegistro& d) {
  QSqlQuery q(BancoEquipe(p_));
  q.prepare(QStringLiteral("INSERT INTO registros_pendentes (dados) VALUES (?)"));
  q.addBindValue(QString::fromUtf8(ParaJson(d)));
  if (!q.exec()) {
    p_.Ui.Mensagem(kTituloPrograma, ErroDoBanco(BancoEquipe(p_), q.lastError()));
    return;
  }
  p_.Ui.Mensagem(kTituloPrograma, kMensagemRegistroAdiado);
}

// In the order of the saves. A row leaves the table only after the server took
// it; one sent again after an interruption is applied once (Registrar with
// reenvio). One the live server refuses is reported and dropped, as the save
// itself would have been.
bool RegistroEquipe::EnviarPendentes() {
  QSqlDatabase banco = BancoEquipe(p_);
  for (;;) {
    QSqlQuery q(banco);
    if (!q.exec(
            QStringLiteral("SELECT ordem, dados FROM registros_pendentes ORDER BY ordem LIMIT 1")))
      return false;
    if (!q.next()) return true;
    const qlonglong ordem = q.value(0).toLongLong();
    const DadosRegistro d = DeJson(q.value(1).toString().toUtf8());
    q.finish();
    if (!registro_->Registrar(d, true)) {
      const std::string erro = registro_->UltimoErro();
      if (!registro_->Responde()) return false;
      p_.Ui.Mensagem(kTituloPrograma, erro);
    }
    QSqlQuery apagar(banco);
    apagar.prepare(QStringLiteral("DELETE FROM registros_pendentes WHERE ordem = ?"));
    apagar.addBindValue(ordem);
    if (!apagar.exec()) return false;
  }
}

void RegistroEquipe::RenovarReserva() {
  if (IdsReservados() >= kReservaMinima) return;
  const auto bloco = registro_->ReservarBloco(kTamanhoBloco);
  if (!bloco) return;
  // Values of a block lost here are only skipped: the sequence never gives them again.
  QSqlDatabase banco = BancoEquipe(p_);
  if (!IniciarTransacaoImediata(banco)) return;
  QSqlQuery q(banco);
  q.prepare(QStringLiteral("INSERT INTO ids_reservados (id) VALUES (?)"));
  for (int id = bloco->first; id <= bloco->second; ++id) {
    q.addBindValue(id);
    if (!q.exec()) {
      DesfazerTransacao(banco);
      return;
    }
  }
  ConfirmarTransacao(banco);
}

// Runs inside the write transaction of the save: the identifier leaves the
// block only if the proposal is saved.
std::optional<int> RegistroEquipe::IdReservado() {
  QSqlDatabase banco = BancoEquipe(p_);
  QSqlQuery q(banco);
  if (!q.exec(QStringLiteral("SELECT MIN(id) FROM ids_reservados")) || !q.next() ||
      q.value(0).isNull())
    return std::nullopt;
  const int id = q.value(0).toInt();
  QSqlQuery apagar(banco);
  apagar.prepare(QStringLiteral("DELETE FROM ids_reservados WHERE id = ?"));
  apagar.addBindValue(id);
  if (!apagar.exec()) return std::nullopt;
  return id;
}

namespace {

// The index of this machine, with the two tables of the team registry.
QSqlDatabase BancoEquipe(const Programa& p) {
  QSqlDatabase banco = AbrirBancoLocal(BancoLocal::Pedidos, p.Pastas);
  QSqlQuery q(banco);
  q.exec(
      QStringLiteral("CREATE TABLE IF NOT EXISTS registros_pendentes ("
                     "ordem INTEGER PRIMARY KEY AUTOINCREMENT, dados TEXT NOT NULL)"));
  q.exec(QStringLiteral("CREATE TABLE IF NOT EXISTS ids_reservados (id INTEGER PRIMARY KEY)"));
  return banco;
}

int Contar(const Programa& p, const char* tabela) {
  QSqlQuery q(BancoEquipe(p));
  if (!q.exec(QStringLiteral("SELECT COUNT(*) FROM %1").arg(QLatin1String(tabela))) || !q.next())
    return 0;
  return q.value(0).toInt();
}

QByteArray ParaJson(const DadosRegistro& d) {
  const auto t = [](const std::string& s) { return QString::fromStdString(s); };
  const QJsonObject o{{"Novo", d.Novo},
                      {"Id", d.Id},
                      {"Complemento", t(d.Complemento)},
                      {"NumeroCli", t(d.NumeroCli)},
                      {"Data", t(d.Data)},
                      {"Cliente", t(d.Cliente)},
                      {"Obra", t(d.Obra)},
                      {"Caminho", t(d.Caminho)},
                      {"Orcamentista", d.Orcamentista},
                      {"OrcamentistaDefinido", d.OrcamentistaDefinido},
                      {"OrcamentistaConfigurado", d.OrcamentistaConfigurado},
                      {"NovaRevisao", d.NovaRevisao},
                      {"Revisao", d.Revisao},
                      {"Tipo", d.Tipo},
                      {"Representante", d.Representante},
                      {"TotVentilador", d.TotVentilador},
                      {"TotMotor", d.TotMotor},
                      {"TotAcessorios", d.TotAcessorios},
                      {"TotGeral", d.TotGeral},
                      {"Historico", t(d.Historico)},
                      {"Momento", t(d.Momento)},
                      {"Autor", d.Autor}};
  return QJsonDocument(o).toJson(QJsonDocument::Compact);
}

DadosRegistro DeJson(const QByteArray& json) {
  const QJsonObject o = QJsonDocument::fromJson(json).object();
  const auto t = [&o](const char* chave) { return o.value(chave).toString().toStdString(); };
  const auto i = [&o](const char* chave) { return o.value(chave).toInt(); };
  DadosRegistro d;
  d.Novo = o.value("Novo").toBool();
  d.Id = i("Id");
  d.Complemento = t("Complemento");
  d.NumeroCli = t("NumeroCli");
  d.Data = t("Data");
  d.Cliente = t("Cliente");
  d.Obra = t("Obra");
  d.Caminho = t("Caminho");
  d.Orcamentista = i("Orcamentista");
  d.OrcamentistaDefinido = o.value("OrcamentistaDefinido").toBool();
  d.OrcamentistaConfigurado = i("OrcamentistaConfigurado");
  d.NovaRevisao = o.value("NovaRevisao").toBool();
  d.Revisao = i("Revisao");
  d.Tipo = i("Tipo");
  d.Representante = i("Representante");
  d.TotVentilador = o.value("TotVentilador").toDouble();
  d.TotMotor = o.value("TotMotor").toDouble();
  d.TotAcessorios = o.value("TotAcessorios").toDouble();
  d.TotGeral = o.value("TotGeral").toDouble();
  d.Historico = t("Historico");
  d.Momento = t("Momento");
  d.Autor = i("Autor");
  return d;
}

}  // namespace

}  // namespace selecao
