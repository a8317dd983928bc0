#include "bancos/registro_compartilhado.h"

#include <QDataStream>
#include <QDateTime>
#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QStringList>
#include <QTcpSocket>
#include <QVariant>
#include <atomic>
#include <cstring>
#include <limits>

#include "bancos/datas_banco.h"
#include "bancos/indice_propostas.h"
#include "bancos/limite_tempo_firebird.h"
#include "registros/erros.h"
#include "registros/texto_fixo.h"
#include "selection/arquivo_selecao.h"
#include "selection/gravacao_segura.h"
#include "selection/programa.h"

namespace selecao {

namespace {

// An unreachable or silent server, or a row another program keeps locked, is
// given up after this long.
constexpr std::chrono::milliseconds kTempoLimite{5000};
constexpr int kTamanhoObs = 1024;
constexpr int kTentativasHistorico = 3;

QString NovoNomeConexao();
QString Q(std::string_view texto);
bool ServidorAlcancavel(const ConfiguracaoFirebird& cfg, QString& erro);
QByteArray PedidoDeConexao(const std::string& banco);
void EscreverTextoXdr(QDataStream& saida, const std::string& texto);
bool PrepararBiblioteca(const ConfiguracaoFirebird& cfg, QString& erro);
PropostaCompartilhada LerProposta(const QSqlQuery& q);
double EmReais(Moeda valor) { return static_cast<double>(valor) / kMoedaUnidade; }
bool AlterouUmaLinha(const QSqlQuery& q) { return q.numRowsAffected() == 1; }
bool TrocarTipoNoArquivo(const std::string& arquivo, int tipo, Interacao& ui);
std::string CaminhoNoRegistro(const std::string& pasta, const std::string& pastaBase);

}  // namespace

RegistroCompartilhado::RegistroCompartilhado(ConfiguracaoFirebird cfg, Interacao& ui,
                                             FonteSenha senha, std::string pastaBase)
    : cfg_(std::move(cfg)),
      ui_(ui),
      fonteSenha_(std::move(senha)),
      pastaBase_(std::move(pastaBase)),
      conexao_(NovoNomeConexao()) {}

RegistroCompartilhado::~RegistroCompartilhado() {
  if (!QSqlDatabase::contains(conexao_)) return;
  {
    QSqlDatabase db = QSqlDatabase::database(conexao_, false);
    db.close();
  }
  QSqlDatabase::removeDatabase(conexao_);
}

bool RegistroCompartilhado::Conectado() const {
  return QSqlDatabase::contains(conexao_) && QSqlDatabase::database(conexao_, false).isOpen();
}

bool RegistroCompartilhado::Conectar() {
  if (Conectado()) return true;
  const std::string semConexao = "Não foi possível conectar ao banco de dados compartilhado (" +
                                 cfg_.Servidor + ":" + std::to_string(cfg_.Porta) + "/" +
                                 cfg_.Banco + "): ";
  QString erro;
  if (cfg_.Usuario.empty())
    return Falhar(semConexao + "usuário não configurado (FirebirdUsuario em implantacao.ini).");
  if (!QSqlDatabase::isDriverAvailable(QStringLiteral("QIBASE")))
    return Falhar(semConexao + "o driver QIBASE do Qt não está instalado.");
  if (!PrepararBiblioteca(cfg_, erro) || !ServidorAlcancavel(cfg_, erro))
    return Falhar(semConexao + erro.toStdString());
  if (!senha_) senha_ = fonteSenha_(cfg_);
  if (!senha_) return Falhar(semConexao + "senha não informada.");

  QSqlDatabase db = QSqlDatabase::contains(conexao_)
                        ? QSqlDatabase::database(conexao_, false)
                        : QSqlDatabase::addDatabase("QIBASE", conexao_);
  db.setHostName(Q(cfg_.Servidor));
  db.setPort(cfg_.Porta);
  db.setDatabaseName(Q(cfg_.Banco));
  db.setUserName(Q(cfg_.Usuario));
  db.setPassword(QString::fromStdString(*senha_));
  db.setConnectOptions(QStringLiteral("ISC_DPB_LC_CTYPE=UTF8"));
  if (db.open()) return true;
  // The driver's text says what the server refused; it never holds the password.
  senha_.reset();
  db.setPassword(QString());
  return Falhar(semConexao + db.lastError().databaseText().trimmed().toStdString());
}

bool RegistroCompartilhado::AbrirProposta(int id) {
  if (!Conectar()) return false;
  QSqlQuery q(QSqlDatabase::database(conexao_, false));
  q.prepare(
      QStringLiteral("SELECT p.*, u.NOME AS NOME_ORCAMENTISTA FROM pedidos p "
                     "LEFT JOIN usuarios u ON u.CODIGO = p.ORCAMENTISTA WHERE p.ID = ?"));
  q.addBindValue(id);
  if (!Executar(q)) return Falhar("Erro no banco de dados: ", q.lastError().databaseText());
  if (!q.next()) {
    atual_.reset();
    return Falhar("Proposta " + std::to_string(id) +
                  " não encontrada no banco de dados compartilhado.");
  }
  atual_ = LerProposta(q);
  atual_->Caminho = PastaLocal(atual_->Caminho);
  return true;
}

bool RegistroCompartilhado::RegistrarProposta(const Programa& p, bool novo,
                                              const std::string& historico) {
  return Registrar(DadosDoPrograma(p, novo, historico));
}

bool RegistroCompartilhado::Registrar(const DadosRegistro& d, bool reenvio) {
  if (!Conectar()) return false;
  QSqlDatabase db = QSqlDatabase::database(conexao_, false);
  if (d.Novo) {
    if (!(reenvio && LinhaExiste(d.Id)) && !InserirLinha(d)) return Falhar(kMensagemErroInclusao);
    const bool historicoGravado = GravarHistorico(d, kHistoricoInicio, reenvio);
    AbrirProposta(d.Id);
    return historicoGravado || Falhar(kMensagemErroHistoricoInicio);
  }

  if (!GarantirProposta(d.Id)) return false;
  if (d.NovaRevisao) {
    QSqlQuery q(db);
    q.prepare(QStringLiteral("UPDATE pedidos SET REVISAO = ? WHERE ID = ?"));
    q.addBindValue(d.Revisao);
    q.addBindValue(d.Id);
    if (!Executar(q) || !AlterouUmaLinha(q)) return Falhar(kMensagemErroRevisao);
  }
  if (d.Tipo < kTipoPedido) {
    QSqlQuery q(db);
    // The estimator changes only when this save took it from the configuration.
    q.prepare(QStringLiteral("UPDATE pedidos SET %1COMPLEMENTO = ?, DATA = ?, CLIENTE = ?, "
                             "OBRA = ?, TIPO = ?, REPRESENTANTE = ?, TOT_VENTILADOR = ?, "
                             "TOT_ACESSORIOS = ?, TOT_MOTOR = ?, TOT_GERAL = ? WHERE ID = ?")
                  .arg(d.OrcamentistaDefinido ? QStringLiteral("ORCAMENTISTA = ?, ") : QString()));
    if (d.OrcamentistaDefinido) q.addBindValue(d.OrcamentistaConfigurado);
    for (const QVariant& v :
         {QVariant(Q(d.Complemento)), QVariant(QDate::fromString(Q(d.Data), Qt::ISODate)),
          QVariant(Q(d.Cliente)), QVariant(Q(d.Obra)), QVariant(d.Tipo), QVariant(d.Representante),
          QVariant(d.TotVentilador), QVariant(d.TotAcessorios), QVariant(d.TotMotor),
          QVariant(d.TotGeral), QVariant(d.Id)})
      q.addBindValue(v);
    if (!Executar(q) || !AlterouUmaLinha(q)) return Falhar(kMensagemErroAlteracao);
  }
  const bool historicoGravado = GravarHistorico(d, d.Historico, reenvio);
  AbrirProposta(d.Id);
  return historicoGravado || Falhar(kMensagemErroHistorico);
}

bool RegistroCompartilhado::RegistrarHistorico(const Programa& p, const std::string& texto,
                                               std::string* erro) {
  if (!Conectar()) return false;
  if (GravarHistorico(DadosDoPrograma(p, false, texto), texto, false)) return true;
  if (erro) *erro = ultimoErro_;
  return false;
}

std::vector<EntradaHistorico> RegistroCompartilhado::Historico(int id) {
  std::vector<EntradaHistorico> lista;
  if (!Conectar()) return lista;
  QSqlQuery q(QSqlDatabase::database(conexao_, false));
  q.prepare(QStringLiteral(
      "SELECT h.ORDEM, h.DATA, u.NOME, h.REVISAO, h.TIPO, h.OBS FROM historico h "
      "LEFT JOIN usuarios u ON u.CODIGO = h.ORCAMENTISTA WHERE h.ID = ? ORDER BY h.ORDEM"));
  q.addBindValue(id);
  if (!Executar(q)) return lista;
  while (q.next())
    lista.push_back(
        {q.value(0).toInt(),
         q.value(1).toDateTime().toString(QStringLiteral("dd/MM/yyyy HH:mm")).toStdString(),
         q.value(2).toString().toStdString(), q.value(3).toInt(), q.value(4).toInt(),
         q.value(5).toString().toStdString()});
  return lista;
}

bool RegistroCompartilhado::CaminhoRevisao(std::string& arquivoAtual, TRevisoes& revisoes,
                                           int revisao) {
  if (!atual_) return false;
  const int r = revisao == -1 ? atual_->Revisao : revisao;
  revisoes.RevisaoAberta = r;
  arquivoAtual = ComSeparador(atual_->Caminho) + "selecao-R" + std::to_string(r) + ".slpj";
  return true;
}

bool RegistroCompartilhado::MudarStatus(Programa& p, TRevisoes& revisoes, int tipo) {
  TSelecao& s = p.Selecao;
  if (!Conectar() || !GarantirProposta(s.Cabecalho.Id)) return false;
  // The revision file is changed on its own: the open selection keeps its items.
  // Saves keep no file per revision: the proposal's own file then carries the
  // status, so a later save of it does not bring the old one back.
  std::string arquivo;
  CaminhoRevisao(arquivo, revisoes, -1);
  if (!QFileInfo::exists(Q(arquivo))) arquivo = ComSeparador(atual_->Caminho) + kNomeArquivoSelecao;
  TrocarTipoNoArquivo(arquivo, tipo, ui_);

  QSqlQuery q(QSqlDatabase::database(conexao_, false));
  q.prepare(QStringLiteral("UPDATE pedidos SET TIPO = ? WHERE ID = ?"));
  q.addBindValue(tipo);
  q.addBindValue(s.Cabecalho.Id);
  if (!Executar(q) || !AlterouUmaLinha(q))
    return Falhar("Erro no banco de dados: ", q.lastError().databaseText());
  // A later save must not put the old status back into the registry.
  s.Cabecalho.Tipo = tipo;
  const std::string texto = "Status: " + TextoTipo(tipo) + ".";
  const bool historicoGravado = GravarHistorico(DadosDoPrograma(p, false, texto), texto, false);
  AbrirProposta(s.Cabecalho.Id);
  return historicoGravado || Falhar(kMensagemErroHistorico);
}

std::vector<Usuario> RegistroCompartilhado::Usuarios() {
  std::vector<Usuario> lista;
  if (!Conectar()) return lista;
  QSqlQuery q(QSqlDatabase::database(conexao_, false));
  q.prepare(QStringLiteral("select * from usuarios order by nome"));
  if (!Executar(q)) return lista;
  while (q.next())
    lista.push_back({q.value("CODIGO").toInt(), q.value("NOME").toString().toStdString()});
  return lista;
}

std::optional<std::vector<PropostaCompartilhada>> RegistroCompartilhado::Propostas(
    const FiltroPedidos& filtro) {
  if (!Conectar()) return std::nullopt;
  QString sql = QStringLiteral(
      "SELECT p.*, u.NOME AS NOME_ORCAMENTISTA FROM pedidos p "
      "LEFT JOIN usuarios u ON u.CODIGO = p.ORCAMENTISTA");
  QStringList condicoes;
  QVariantList valores;
  for (const auto& [coluna, campo] :
       {std::pair{"p.COMPLEMENTO", &filtro.Numero}, std::pair{"p.CLIENTE", &filtro.Cliente}}) {
    const std::string padrao = PadraoFiltro(*campo);
    if (padrao.empty()) continue;
    condicoes << QStringLiteral("UPPER(%1) LIKE UPPER(?)").arg(QLatin1String(coluna));
    valores << Q(padrao);
  }
  if (!condicoes.isEmpty()) sql += QStringLiteral(" WHERE ") + condicoes.join(" AND ");
  QSqlQuery q(QSqlDatabase::database(conexao_, false));
  q.prepare(sql + QStringLiteral(" ORDER BY p.ID"));
  for (const QVariant& v : valores) q.addBindValue(v);
  if (!Executar(q)) {
    Falhar("Erro no banco de dados: ", q.lastError().databaseText());
    return std::nullopt;
  }
  std::vector<PropostaCompartilhada> lista;
  while (q.next()) {
    lista.push_back(LerProposta(q));
    lista.back().Caminho = PastaLocal(lista.back().Caminho);
  }
  return lista;
}

std::optional<int> RegistroCompartilhado::ProximoId() { return ValorDaSequencia(1); }

std::optional<std::pair<int, int>> RegistroCompartilhado::ReservarBloco(int tamanho) {
  const auto ultimo = ValorDaSequencia(tamanho);
  if (!ultimo) return std::nullopt;
  return std::pair{*ultimo - tamanho + 1, *ultimo};
}

bool RegistroCompartilhado::Responde() {
  if (!Conectado()) return Conectar();
  QString erro;
  if (!ServidorAlcancavel(cfg_, erro)) {
    ultimoErro_ = erro.toStdString();
    return false;
  }
  QSqlQuery q(QSqlDatabase::database(conexao_, false));
  if (q.exec(QStringLiteral("SELECT 1 FROM RDB$DATABASE")) && q.next()) return true;
  q = QSqlQuery();
  Desconectar();
  return Conectar();
}

void RegistroCompartilhado::Desconectar() {
  atual_.reset();
  if (!QSqlDatabase::contains(conexao_)) return;
  QSqlDatabase::database(conexao_, false).close();
}

bool RegistroCompartilhado::Falhar(const std::string& mensagem, const QString& detalhe) {
  ultimoErro_ = mensagem + detalhe.trimmed().toStdString();
  if (avisar_) ui_.Mensagem(kTituloPrograma, ultimoErro_);
  return false;
}

bool RegistroCompartilhado::InserirLinha(const DadosRegistro& d) {
  QSqlQuery q(QSqlDatabase::database(conexao_, false));
  q.prepare(QStringLiteral(
      "INSERT INTO pedidos (ID, COMPLEMENTO, NUMEROCLI, DATA, CLIENTE, ORCAMENTISTA, REVISAO, "
      "TIPO, CAMINHO, OBRA, REPRESENTANTE, TOT_VENTILADOR, TOT_MOTOR, TOT_ACESSORIOS, TOT_GERAL) "
      "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"));
  for (const QVariant& v :
       {QVariant(d.Id), QVariant(Q(d.Complemento)), QVariant(Q(d.NumeroCli)),
        QVariant(QDate::fromString(Q(d.Data), Qt::ISODate)), QVariant(Q(d.Cliente)),
        QVariant(d.Orcamentista), QVariant(d.Revisao), QVariant(d.Tipo),
        QVariant(Q(CaminhoNoRegistro(d.Caminho, pastaBase_))), QVariant(Q(d.Obra)),
        QVariant(d.Representante), QVariant(d.TotVentilador), QVariant(d.TotMotor),
        QVariant(d.TotAcessorios), QVariant(d.TotGeral)})
    q.addBindValue(v);
  return Executar(q);
}

bool RegistroCompartilhado::LinhaExiste(int id) {
  QSqlQuery q(QSqlDatabase::database(conexao_, false));
  q.prepare(QStringLiteral("SELECT 1 FROM pedidos WHERE ID = ?"));
  q.addBindValue(id);
  return Executar(q) && q.next();
}

bool RegistroCompartilhado::GravarHistorico(const DadosRegistro& d, const std::string& texto,
                                            bool reenvio) {
  const QString obs = Q(texto).left(kTamanhoObs);
  if (reenvio && HistoricoExiste(d, obs)) return true;
  QSqlDatabase db = QSqlDatabase::database(conexao_, false);
  // Two programs may add to the same history at once: the later one finds its
  // ORDEM taken (primary key) and takes the next.
  QString falha;
  for (int tentativa = 0; tentativa < kTentativasHistorico; ++tentativa) {
    QSqlQuery ordem(db);
    ordem.prepare(QStringLiteral("SELECT COALESCE(MAX(ORDEM), 0) + 1 FROM historico WHERE ID = ?"));
    ordem.addBindValue(d.Id);
    if (!Executar(ordem) || !ordem.next()) {
      falha = ordem.lastError().databaseText();
      continue;
    }
    QSqlQuery q(db);
    q.prepare(QStringLiteral(
        "INSERT INTO historico (ID, DATA, ORDEM, ORCAMENTISTA, REVISAO, TIPO, STATUS, OBS) "
        "VALUES (?, ?, ?, ?, ?, ?, ?, ?)"));
    q.addBindValue(d.Id);
    q.addBindValue(QDateTime::fromString(Q(d.Momento), Qt::ISODateWithMs));
    q.addBindValue(ordem.value(0).toInt());
    q.addBindValue(d.Autor);
    q.addBindValue(d.Revisao);
    q.addBindValue(d.Tipo);
    q.addBindValue(1);
    q.addBindValue(obs);
    if (Executar(q)) return true;
    falha = q.lastError().databaseText();
  }
  ultimoErro_ = falha.toStdString();
  return false;
}

bool RegistroCompartilhado::HistoricoExiste(const DadosRegistro& d, const QString& texto) {
  QSqlQuery q(QSqlDatabase::database(conexao_, false));
  q.prepare(QStringLiteral("SELECT 1 FROM historico WHERE ID = ? AND DATA = ? AND OBS = ?"));
  q.addBindValue(d.Id);
  q.addBindValue(QDateTime::fromString(Q(d.Momento), Qt::ISODateWithMs));
  q.addBindValue(texto);
  return Executar(q) && q.next();
}

// GEN_ID returns the sequence after adding the increment: concurrent callers
// never get overlapping values, and nothing is rolled back.
std::optional<int> RegistroCompartilhado::ValorDaSequencia(int incremento) {
  if (!Conectar()) return std::nullopt;
  QSqlQuery q(QSqlDatabase::database(conexao_, false));
  q.prepare(QStringLiteral("SELECT GEN_ID(GEN_PEDIDOS, %1) FROM RDB$DATABASE").arg(incremento));
  if (!Executar(q) || !q.next()) {
    ultimoErro_ = q.lastError().databaseText().toStdString();
    return std::nullopt;
  }
  bool ok = false;
  const qlonglong valor = q.value(0).toLongLong(&ok);
  if (!ok || valor <= 0 || valor > std::numeric_limits<std::int32_t>::max()) return std::nullopt;
  return static_cast<int>(valor);
}

// A relative folder is under this machine's data folder.
std::string RegistroCompartilhado::PastaLocal(const std::string& caminho) const {
  if (caminho.empty() || pastaBase_.empty() || QFileInfo(Q(caminho)).isAbsolute()) return caminho;
  return ComSeparador(pastaBase_) + caminho;
}

DadosRegistro DadosDoPrograma(const Programa& p, bool novo, const std::string& historico) {
  const TSelecao& s = p.Selecao;
  const TCabecalho& c = s.Cabecalho;
  DadosRegistro d;
  d.Novo = novo;
  d.Id = c.Id;
  d.Complemento = Aparar(c.Complemento.Texto());
  d.NumeroCli = Aparar(c.NumeroCli.Texto());
  d.Data = DataDoCabecalho(c.Data).toString(Qt::ISODate).toStdString();
  d.Cliente = NomeCliente(c);
  d.Obra = Aparar(c.Obra.Texto());
  d.Caminho = PastaDoArquivo(s.ArquivoAtual);
  d.Orcamentista = c.OrcamentistaCod;
  d.OrcamentistaDefinido = s.OrcamentistaDefinido;
  d.OrcamentistaConfigurado = p.Configuracao.OrcamentistaCod;
  d.NovaRevisao = s.NovaRevisao;
  d.Revisao = c.Revisao;
  d.Tipo = c.Tipo;
  d.Representante = static_cast<int>(c.RepresentanteCod);
  d.TotVentilador = EmReais(s.Totais.TotVentilador);
  d.TotMotor = EmReais(s.Totais.TotMotor);
  d.TotAcessorios = EmReais(s.Totais.TotAcessorios);
  d.TotGeral = EmReais(s.Totais.TotGeral);
  d.Historico = historico;
  d.Momento = QDateTime::currentDateTime().toString(Qt::ISODateWithMs).toStdString();
  d.Autor = p.Configuracao.OrcamentistaCod;
  return d;
}

bool RegistroCompartilhado::Executar(QSqlQuery& q) {
  const LimiteTempoFirebird limite(QSqlDatabase::database(conexao_, false), kTempoLimite);
  return q.exec();
}

bool RegistroCompartilhado::GarantirProposta(int id) {
  if (atual_ && atual_->Id == id) return true;
  return AbrirProposta(id);
}

namespace {

QString NovoNomeConexao() {
  static std::atomic<int> contador{0};
  return QStringLiteral("registro-compartilhado-%1").arg(++contador);
}

QString Q(std::string_view texto) {
  return QString::fromUtf8(texto.data(), static_cast<qsizetype>(texto.size()));
}

// A server whose process is stopped still has its port accepted by the system,
// and the client library would then wait minutes for its answer. So the probe
// also asks for a connection in the server's own protocol: any reaction, an
// answer or the connection closed, shows the server alive.
bool ServidorAlcancavel(const ConfiguracaoFirebird& cfg, QString& erro) {
  const QDeadlineTimer prazo(kTempoLimite);
  QTcpSocket s;
  s.connectToHost(Q(cfg.Servidor), static_cast<quint16>(cfg.Porta));
  if (!s.waitForConnected(static_cast<int>(prazo.remainingTime()))) {
    erro = QStringLiteral("servidor inacessível (%1).").arg(s.errorString());
    return false;
  }
  s.write(PedidoDeConexao(cfg.Banco));
  s.flush();
  if (s.waitForReadyRead(static_cast<int>(prazo.remainingTime())) ||
      s.error() != QAbstractSocket::SocketTimeoutError) {
    s.abort();
    return true;
  }
  erro = QStringLiteral("servidor sem resposta em %1 segundos.")
             .arg(std::chrono::duration_cast<std::chrono::seconds>(kTempoLimite).count());
  return false;
}

// op_connect of the Firebird wire protocol (XDR: big-endian words, strings
// padded to 4 bytes). It offers no protocol version, so a live server answers
// at once with op_reject and keeps nothing of it.
QByteArray PedidoDeConexao(const std::string& banco) {
  constexpr quint32 kOpConnect = 1;
  constexpr quint32 kOpAttach = 19;
  constexpr quint32 kVersaoConexao = 3;
  constexpr quint32 kArquiteturaGenerica = 1;
  constexpr quint32 kProtocolosOferecidos = 0;
  QByteArray pacote;
  QDataStream saida(&pacote, QIODevice::WriteOnly);
  saida << kOpConnect << kOpAttach << kVersaoConexao << kArquiteturaGenerica;
  EscreverTextoXdr(saida, banco);
  saida << kProtocolosOferecidos;
  EscreverTextoXdr(saida, {});  // user identification
  return pacote;
}

// Length, bytes, zeros up to a multiple of 4.
void EscreverTextoXdr(QDataStream& saida, const std::string& texto) {
  const auto tamanho = static_cast<quint32>(texto.size());
  saida << tamanho;
  saida.writeRawData(texto.data(), static_cast<int>(tamanho));
  const char zeros[3] = {};
  saida.writeRawData(zeros, static_cast<int>((4 - tamanho % 4) % 4));
}

// The client library is found through the search path of the system; a
// configured location is put first on it.
bool PrepararBiblioteca(const ConfiguracaoFirebird& cfg, QString& erro) {
  if (cfg.Biblioteca.empty()) return true;
  const QFileInfo local(Q(cfg.Biblioteca));
  if (!local.exists()) {
    erro = QStringLiteral("biblioteca cliente não encontrada: %1").arg(local.filePath());
    return false;
  }
  const QString pasta =
      QDir::toNativeSeparators(local.isDir() ? local.absoluteFilePath() : local.absolutePath());
  const QByteArray caminho = qgetenv("PATH");
  if (!caminho.contains(pasta.toLocal8Bit()))
    qputenv("PATH", pasta.toLocal8Bit() + QDir::listSeparator().toLatin1() + caminho);
  return true;
}

PropostaCompartilhada LerProposta(const QSqlQuery& q) {
  PropostaCompartilhada p;
  p.Id = q.value("ID").toInt();
  p.Complemento = q.value("COMPLEMENTO").toString().toStdString();
  p.Data = q.value("DATA").toDate().toString(QStringLiteral("dd/MM/yyyy")).toStdString();
  p.Cliente = q.value("CLIENTE").toString().toStdString();
  p.Obra = q.value("OBRA").toString().toStdString();
  p.Caminho = q.value("CAMINHO").toString().toStdString();
  p.Revisao = q.value("REVISAO").toInt();
  p.Tipo = q.value("TIPO").toInt();
  p.Orcamentista = q.value("ORCAMENTISTA").toInt();
  p.NomeOrcamentista = q.value("NOME_ORCAMENTISTA").toString().toStdString();
  p.Representante = q.value("REPRESENTANTE").toInt();
  p.TotGeral = q.value("TOT_GERAL").toDouble();
  return p;
}

std::string CaminhoNoRegistro(const std::string& pasta, const std::string& pastaBase) {
  if (pastaBase.empty()) return pasta;
  const std::string base = ComSeparador(pastaBase);
  return pasta.rfind(base, 0) == 0 ? pasta.substr(base.size()) : pasta;
}

// Only the status bytes of the file change; a missing file is reported as a
// load would report it.
bool TrocarTipoNoArquivo(const std::string& arquivo, int tipo, Interacao& ui) {
  if (!QFileInfo(Q(arquivo)).isFile()) {
    ui.Mensagem(kTituloPrograma, kMensagemArquivoAusente + arquivo);
    return false;
  }
  try {
    std::string bytes = LerArquivoInteiro(arquivo);
    ConteudoSelecao conteudo;
    if (auto falha = ExaminarSelecao(bytes, arquivo, conteudo)) {
      ui.Mensagem(kTituloPrograma, *falha);
      return false;
    }
    const std::int32_t codigo = tipo;
    std::memcpy(bytes.data() + offsetof(TCabecalho, Tipo), &codigo, sizeof codigo);
    GravarArquivoSeguro(arquivo, bytes);
    return true;
  } catch (const ErroEntradaSaida& e) {
    ui.Mensagem(kTituloPrograma, e.what());
    return false;
  }
}

}  // namespace

}  // namespace selecao
