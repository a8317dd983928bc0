// selecao-cli selecionar: the fan selection for one duty point, one model or the whole
// catalogue.

#include <QCommandLineParser>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>
#include <optional>

#include "cli/argumentos.h"
#include "cli/busca_cli.h"
#include "cli/comandos.h"
#include "cli/console.h"
#include "cli/json_registros.h"
#include "cli/opcoes_ponto.h"
#include "configuration/acessorios.h"
#include "engine/ar.h"
#include "engine/busca.h"
#include "engine/busca_catalogo.h"
#include "engine/desempenho.h"
#include "engine/fluxo_selecao.h"
#include "engine/formatacao.h"
#include "engine/indice_energia.h"
#include "engine/melhores.h"
#include "engine/motor.h"
#include "engine/ruido.h"
#include "engine/textos.h"
#include "selection/aceitacao.h"
#include "selection/arquivo_selecao.h"
#include "selection/configuracao.h"
#include "selection/pastas.h"
#include "selection/programa.h"

namespace selecao::cli {

namespace {

// Output of --formato: Tabela is aligned text, Csv is comma-separated rows, and Json is a document
// built by the callers.
enum class Formato { Tabela, Json, Csv };

// Printed when --rotacao targets an axial candidate whose search is on direct drive.
constexpr const char* kMensagemRotacaoAcoplamentoDireto =
    "--rotacao não vale no acoplamento direto: o ventilador gira na rotação do motor";

// The catalogue's order without --ordem: best efficiency first.
constexpr ChaveOrdem kOrdemPadrao{ColunaMelhores::Rendimento, false};

// Everything LerOpcoes parsed, passed unchanged to both the file route and the printing route.
// Item carries only the duty point built from the options.
struct OpcoesSelecionar {
  TItem Item{};
  bool ModoAltitude = true;
  // Replaced from the configuration when --distancia is absent on the printing route, or from the
  // file header on the --arquivo route.
  int DistanciaIdx = 1;
  std::string Modelo;
  bool Direto = false;
  int FreqIdx = 2;
  Formato Saida = Formato::Tabela;
  // Rotacao and PolosEixo are never both set; LerOpcoes refuses that combination.
  std::optional<std::int32_t> Rotacao;
  std::optional<int> PolosEixo;
  // One-based slot of a candidate; 0 means not given. With --arquivo, a 0 later becomes the first
  // valid slot, or rank 1 of the catalogue.
  int Candidato = 0;
  // --arquivo: the candidate is accepted into item --item of the selection file.
  QString Arquivo;
  // One-based item number, at least 1 whenever Arquivo is set.
  int NumeroItem = 0;
  bool PontoDado = false;      // the duty options replace the item's duty
  bool PressaoDada = false;    // --altitude or --barometrica given
  int Arranjo = 0;             // --arranjo, 0 = the first belt-driven one offered
  bool DistanciaDada = false;  // --distancia given (else the file's distance)
  // Without --modelo: the catalogue's rows the filter lets through, in this order, at
  // most Melhores of them (0: all).
  FiltroMelhores Filtro;
  std::vector<ChaveOrdem> Ordem{kOrdemPadrao};
  int Melhores = 0;
};

// Sort keys of --ordem, each in the direction that puts the better fan first.
struct OrdemCli {
  const char* Nome;
  ChaveOrdem Chave;
};
// Names are matched exactly and case-sensitively against the value of --ordem.
constexpr OrdemCli kOrdens[] = {
    {"potencia", {ColunaMelhores::Potencia, true}}, {"rendimento", kOrdemPadrao},
    {"ruido", {ColunaMelhores::Ruido, true}},       {"fei", {ColunaMelhores::Fei, false}},
    {"rotacao", {ColunaMelhores::Rotacao, true}},
};
// Options that only shape the catalogue ranking, so all of them are refused together with
// --modelo.
constexpr const char* kOpcoesRanking[] = {"ordem",          "familias", "lpa-max", "rotacao-max",
                                          "rendimento-min", "vd-max",   "melhores"};

// The ranking options; the error text when one is refused.
std::optional<QString> LerOpcoesRanking(const QCommandLineParser& p, OpcoesSelecionar& o) {
  // The --modelo conflict is checked before any value is parsed, and it reports the first clashing
  // option in list order.
  for (const char* nome : kOpcoesRanking)
    if (p.isSet(nome) && !o.Modelo.empty())
      return QStringLiteral("--%1 vale sem --modelo").arg(nome);
  if (p.isSet("ordem")) {
    const auto k = std::find_if(std::begin(kOrdens), std::end(kOrdens),
                                [&](const OrdemCli& c) { return p.value("ordem") == c.Nome; });
    if (k == std::end(kOrdens))
      return QStringLiteral("--ordem deve ser potencia, rendimento, ruido, fei ou rotacao");
    // Equal values keep the best efficiency first.
    o.Ordem = {k->Chave, kOrdemPadrao};
  }
  if (p.isSet("familias")) {
    // Empty pieces are skipped and each name is trimmed, so "A, B" gives A and B. A value of only
    // commas leaves the list empty and is refused.
    for (const QString& f : p.value("familias").split(',', Qt::SkipEmptyParts))
      o.Filtro.Familias.push_back(f.trimmed().toStdString());
    if (o.Filtro.Familias.empty())
      return QStringLiteral("--familias pede os nomes das famílias separados por vírgula");
  }
  // Binds each option name to its optional filter field by reference, so one loop parses all four
  // limits.
  const struct {
    const char* Nome;
    std::optional<double>& Limite;
  } limites[] = {{"lpa-max", o.Filtro.LpAMax},
                 {"rotacao-max", o.Filtro.RotacaoMax},
                 {"rendimento-min", o.Filtro.RendimentoMin},
                 {"vd-max", o.Filtro.VelDescargaMax}};
  for (const auto& l : limites) {
    if (!p.isSet(l.Nome)) continue;
    const auto v = LerNumero(p.value(l.Nome).toStdString());
    // Unparsable, NaN, infinite or negative values are refused; zero is accepted.
    if (!v || !std::isfinite(*v) || *v < 0)
      return QStringLiteral("--%1 deve ser um número maior ou igual a zero").arg(l.Nome);
    l.Limite = *v;
  }
  // Melhores stays 0, meaning no limit, only when the option is absent; an explicit 0 is refused.
  if (p.isSet("melhores")) {
    bool ok = false;
    o.Melhores = p.value("melhores").toInt(&ok);
    if (!ok || o.Melhores < 1)
      return QStringLiteral("--melhores deve ser um inteiro maior que zero");
  }
  return std::nullopt;
}

// Returns nullopt after printing the reason, and the caller exits with 2. The checks that tie
// --item and --arranjo to --arquivo come before the duty options are read.
std::optional<OpcoesSelecionar> LerOpcoes(const QCommandLineParser& p) {
  OpcoesSelecionar o;
  // Prints the text and yields nullopt, so each failed check is a single return.
  const auto falhar = [&](const QString& texto) {
    Erro(texto);
    return std::nullopt;
  };
  o.Arquivo = p.value("arquivo");
  if (p.isSet("item") && o.Arquivo.isEmpty())
    return falhar(QStringLiteral("--item pede --arquivo"));
  if (p.isSet("arranjo") && o.Arquivo.isEmpty())
    return falhar(QStringLiteral("--arranjo pede --arquivo"));
  bool ok = false;
  if (!o.Arquivo.isEmpty()) {
    // With --arquivo, --item is required: an absent option gives an empty value whose toInt fails.
    o.NumeroItem = p.value("item").toInt(&ok);
    if (!ok || o.NumeroItem < 1)
      return falhar(QStringLiteral("informe --item com o número do item (1, 2, …)"));
    if (p.isSet("arranjo")) {
      o.Arranjo = p.value("arranjo").toInt(&ok);
      if (!ok || o.Arranjo < 1 || o.Arranjo > 5)
        return falhar(QStringLiteral("--arranjo deve ser de 1 a 5"));
    }
  }
  // With --arquivo the duty options are optional: the item's duty is used without them.
  o.PontoDado = o.Arquivo.isEmpty() || PontoInformado(p);
  const auto ponto = o.PontoDado ? LerPontoOperacao(p) : LerOpcoesSemPonto(p);
  if (!ponto) return std::nullopt;
  o.Item = ponto->Item;
  o.ModoAltitude = ponto->ModoAltitude;
  o.DistanciaIdx = ponto->DistanciaIdx;
  o.Direto = ponto->Direto;
  o.FreqIdx = ponto->FreqIdx;
  // Kept apart from the duty point because PontoDoItem checks a given pressure against the file's
  // pressure mode.
  o.PressaoDada = p.isSet("altitude") || p.isSet("barometrica");
  o.DistanciaDada = p.isSet("distancia");
  o.Modelo = p.value("modelo").toStdString();
  if (const auto erro = LerOpcoesRanking(p, o)) return falhar(*erro);
  const QString formato = p.value("formato");
  if (formato == "json")
    o.Saida = Formato::Json;
  else if (formato == "csv")
    o.Saida = Formato::Csv;
  else if (!formato.isEmpty() && formato != "tabela")
    return falhar(QStringLiteral("--formato deve ser tabela, json ou csv"));
  // With --arquivo, --candidato is optional and range-checked here; a value left at 0 is resolved
  // after the search.
  if (!o.Arquivo.isEmpty() && p.isSet("candidato")) {
    o.Candidato = p.value("candidato").toInt(&ok);
    if (!ok || o.Candidato < 1 || o.Candidato > kUltimoCandidato)
      return falhar(QStringLiteral("informe --candidato com o número da coluna (1, 2, …)"));
  }
  // Both commands act on one candidate. On the --modelo route, --candidato becomes mandatory
  // below. On the --arquivo route it was already read above and may still be 0.
  if (p.isSet("rotacao") || p.isSet("eixo-motor")) {
    if (o.Modelo.empty() && o.Arquivo.isEmpty())
      return falhar(QStringLiteral("--rotacao e --eixo-motor pedem --modelo"));
    if (p.isSet("rotacao") && p.isSet("eixo-motor"))
      return falhar(QStringLiteral("use --rotacao ou --eixo-motor, não os dois"));
    if (o.Arquivo.isEmpty()) {
      o.Candidato = p.value("candidato").toInt(&ok);
      if (!ok || o.Candidato < 1 || o.Candidato > kUltimoCandidato)
        return falhar(QStringLiteral("informe --candidato com o número da coluna (1, 2, …)"));
    }
    if (p.isSet("rotacao")) {
      // The speed must be a positive integer; "1500.5" fails toInt and is refused.
      const int n = p.value("rotacao").toInt(&ok);
      if (!ok || n <= 0) return falhar(QString::fromUtf8(kMensagemRotacaoInteira));
      o.Rotacao = n;
    } else {
      // Only 2, 4, 6 or 8 poles are accepted; callers halve the value into pole pairs.
      const int polos = p.value("eixo-motor").toInt(&ok);
      if (!ok || (polos != 2 && polos != 4 && polos != 6 && polos != 8))
        return falhar(QStringLiteral("--eixo-motor deve ser 2, 4, 6 ou 8 polos"));
      o.PolosEixo = polos;
    }
  }
  return o;
}

// Returns the one-based number of the first non-hidden model whose name equals the text exactly,
// or 0 when none matches. A hidden model can never be chosen by name.
int NumeroModelo(const TCatalogo& cat, const std::string& nome) {
  for (int i = 1; i <= kNumRegistrosModelos; ++i)
    if (!cat.Modelos[i - 1].Oculto && cat.Modelos[i - 1].Nome.Texto() == nome) return i;
  return 0;
}

// Joins a two-line grid cell into one line, so "a\r\nb" becomes "a / b".
QString Linha1(const std::string& celula) {
  QString s = QString::fromStdString(celula);
  s.replace("\r\n", " / ");
  return s;
}

// A field holding a comma or a quote is wrapped in quotes with its inner quotes doubled, so ab"c
// becomes "ab""c".
QString Csv(QString s) {
  if (s.contains(',') || s.contains('"')) s = '"' + s.replace("\"", "\"\"") + '"';
  return s;
}

// Rows of titles and values, as text, CSV or JSON.
QString Tabela(const std::vector<std::vector<QString>>& linhas, Formato f) {
  QString saida;
  if (f == Formato::Csv) {
    for (const auto& l : linhas) {
      QStringList campos;
      for (const auto& c : l) campos << Csv(c);
      saida += campos.join(',') + "\n";
    }
    return saida;
  }
  std::vector<int> largura;
  for (const auto& l : linhas)
    for (std::size_t i = 0; i < l.size(); ++i) {
      // Rows may differ in length, so the widths grow when a longer row appears.
      if (largura.size() <= i) largura.push_back(0);
      largura[i] = std::max<int>(largura[i], static_cast<int>(l[i].size()));
    }
  for (const auto& l : linhas) {
    QString linha;
    for (std::size_t i = 0; i < l.size(); ++i)
      linha += (i == 0 ? l[i].leftJustified(largura[i]) : "  " + l[i].rightJustified(largura[i]));
    saida += linha + "\n";
  }
  return saida;
}

// The grid row's title with the sound distance in metres, cut at the first CRLF. A title without
// one is kept whole, because find returns npos.
std::string TituloCurto(int linha, int distanciaIdx) {
  std::string t = TituloLinhaSelecao(linha, TextoDistancia(DistanciaLpA(distanciaIdx)) + " m");
  return t.substr(0, t.find("\r\n"));
}

// The energy figures of a candidate beside its record.
void InserirEnergia(QJsonObject& obj, const TItem& cand) {
  const EnergiaCandidato e = EnergiaDoCandidato(cand);
  obj.insert("FEI", e.Fei);
  obj.insert("RendEstatico", e.RendEstatico);
  obj.insert("RendTotal", e.RendTotal);
}

// The candidates of one model in slot order, as the selection grid shows them.
void MostrarModelo(ContextoSelecao& x, const OpcoesSelecionar& o) {
  std::vector<int> posicoes;
  for (int c = 1; c <= x.C().Alcance(); ++c)
    if (x.C().Valido(c)) posicoes.push_back(c);
  if (o.Saida == Formato::Json) {
    QJsonArray lista;
    for (int c : posicoes) {
      QJsonObject obj;
      obj.insert("Candidato", c);
      InserirEnergia(obj, x.C().Ler(c));
      obj.insert("Registro", RegistroParaJson(x.C().Ler(c)));
      lista.append(obj);
    }
    Saida(QString::fromUtf8(QJsonDocument(lista).toJson()));
    return;
  }
  std::vector<std::vector<QString>> linhas(kLinhasGradeSelecao);
  linhas[0].push_back(QString::fromStdString(x.C().Modelo().Modelo.Valor()));
  for (int l = 1; l < kLinhasGradeSelecao; ++l)
    linhas[l].push_back(QString::fromStdString(TituloCurto(l, o.DistanciaIdx)));
  for (int c : posicoes) {
    // VariasColunas tells the column filler whether more than one candidate shares the grid.
    const ColunaCandidato col =
        PreencherColunaCandidato(x.C().Ler(c), {.VariasColunas = posicoes.size() > 1});
    for (int l = 0; l < kLinhasGradeSelecao; ++l) linhas[l].push_back(Linha1(col.Celulas[l]));
  }
  // The top-left cell shows the name exactly as typed in --modelo.
  linhas[0][0] = QString::fromStdString(o.Modelo);
  Saida(Tabela(linhas, o.Saida));
}

// Positions in `linhas` of the ranking in force: the filter, the order, at most
// --melhores rows.
std::vector<int> OrdemEmVigor(const std::vector<LinhaMelhores>& linhas, const OpcoesSelecionar& o) {
  std::vector<int> ordem = FiltrarMelhores(linhas, o.Filtro, o.Ordem);
  if (o.Melhores > 0 && ordem.size() > static_cast<std::size_t>(o.Melhores))
    ordem.resize(static_cast<std::size_t>(o.Melhores));
  return ordem;
}

// Families asked for that the catalogue does not offer, as the error text.
std::optional<QString> FamiliaDesconhecida(const TCatalogo& cat, const OpcoesSelecionar& o) {
  // Reports the first requested family that FamiliasOferecidas lacks, compared exactly.
  const std::vector<std::string> oferecidas = FamiliasOferecidas(cat);
  for (const std::string& f : o.Filtro.Familias)
    if (std::find(oferecidas.begin(), oferecidas.end(), f) == oferecidas.end())
      return QStringLiteral("--familias: família desconhecida: %1").arg(QString::fromStdString(f));
  return std::nullopt;
}

// The catalogue's candidates in the ranking in force.
std::vector<int> OrdemDoCatalogo(const ResultadoCatalogo& r, const OpcoesSelecionar& o) {
  std::vector<LinhaMelhores> linhas;
  for (const TItem& c : r.Candidatos) linhas.push_back(LinhaDoCandidato(c, c.Modelo.Valor()));
  return OrdemEmVigor(linhas, o);
}

// The header is Modelo and Tamanho, then the grid titles from row 1 on. Each data row is the model
// name, then every grid cell from 0, so cell 0 falls under Tamanho.
void MostrarCatalogo(const ResultadoCatalogo& r, const std::vector<int>& ordem,
                     const OpcoesSelecionar& o) {
  if (o.Saida == Formato::Json) {
    QJsonArray lista;
    for (int i : ordem) {
      const TItem& c = r.Candidatos[i];
      QJsonObject obj;
      obj.insert("Modelo", QString::fromStdString(c.Modelo.Valor()));
      InserirEnergia(obj, c);
      obj.insert("Registro", RegistroParaJson(c));
      lista.append(obj);
    }
    Saida(QString::fromUtf8(QJsonDocument(lista).toJson()));
    return;
  }
  std::vector<std::vector<QString>> linhas;
  std::vector<QString> titulo{"Modelo", "Tamanho"};
  for (int l = 1; l < kLinhasGradeSelecao; ++l)
    titulo.push_back(QString::fromStdString(TituloCurto(l, o.DistanciaIdx)));
  linhas.push_back(titulo);
  for (int i : ordem) {
    const TItem& c = r.Candidatos[i];
    const ColunaCandidato col = PreencherColunaCandidato(c, {});
    std::vector<QString> l{QString::fromStdString(c.Modelo.Valor())};
    for (int k = 0; k < kLinhasGradeSelecao; ++k) l.push_back(Linha1(col.Celulas[k]));
    linhas.push_back(l);
  }
  Saida(Tabela(linhas, o.Saida));
}

// The search of one model at the frequency asked. The axial families on direct
// drive are searched again at 50 Hz whether or not a 60 Hz candidate met the duty,
// as the window's frequency box does.
bool BuscarNaFrequencia(ContextoSelecao& x, const TItem& ponto, int numero,
                        const std::string& designacao, const OpcoesSelecionar& o) {
  // Normally the model search's own result. For an axial family on direct drive with FreqIdx 1,
  // the result of the search again at index 0 replaces it.
  const bool achou = BuscarModelo(x, ponto, numero, designacao);
  const EstadoBusca& b = x.Busca();
  if (o.Direto && o.FreqIdx == 1 && (b.FamiliaHVB || b.FamiliaHVM)) return RebuscarFrequencia(x, 0);
  return achou;
}

// "Nova Rot." and the motor shaft on one candidate; false after telling why.
bool AplicarComando(ContextoSelecao& x, const OpcoesSelecionar& o) {
  const int c = o.Candidato;
  if (!x.C().Valido(c)) {
    Erro(QStringLiteral("não há candidato %1").arg(c));
    return false;
  }
  // A reference into the slot, so UsaRotacaoMotor is set on the candidate the search holds.
  TItem& cand = x.C()[c];
  if (o.Rotacao) {
    // On direct drive the fan turns at its motor's speed ("Nova Rot." is disabled).
    if ((cand.TipoHVB || cand.TipoHVM) && x.Busca().AcoplamentoDireto) {
      Erro(QString::fromUtf8(kMensagemRotacaoAcoplamentoDireto));
      return false;
    }
    // The limit is inclusive: a speed equal to RotMaxC is accepted.
    if (*o.Rotacao > cand.RotMaxC) {
      Erro(QString::fromStdString(kInicioRotacaoMaxima + Fixo(cand.RotMaxC, 0) + " RPM"));
      return false;
    }
    NovaRotacao(x, c, *o.Rotacao);
    return true;
  }
  if (cand.TipoHVB || cand.TipoHVM || cand.TipoPDI) {
    Erro(QStringLiteral("--eixo-motor vale para os modelos de curva geral"));
    return false;
  }
  cand.UsaRotacaoMotor = true;
  if (OperarNaRotacaoDoMotor(x, c, *o.PolosEixo / 2, o.FreqIdx)) return true;
  // The candidate is back at its duty: recomputed as the selection stage does.
  x.C()[c].UsaRotacaoMotor = false;
  CalcularPontoGeral(x, x.C()[c].IndiceDiametro, c, true);
  return false;
}

// The arrangement dialog answered from --arranjo and --eixo-motor: arrangements 1, 2
// and 5 are belt-driven, 3 and 4 put the fan on the motor shaft (poles required).
std::optional<RespostaArranjo> ResponderArranjo(const PedidoArranjo& pedido,
                                                const OpcoesSelecionar& o, QString& erro) {
  const auto oferecido = [&](int k) { return pedido.Disponivel[static_cast<std::size_t>(k - 1)]; };
  int arranjo = o.Arranjo;
  if (arranjo == 0) {
    const int ordem[] = {1, 2, 5, 3, 4};
    for (int k : ordem)
      if (oferecido(k) && ((k == 3 || k == 4) == o.PolosEixo.has_value())) {
        arranjo = k;
        break;
      }
  }
  // Nothing offered matches the kind implied by --eixo-motor.
  if (arranjo == 0) {
    erro = o.PolosEixo ? QStringLiteral("o modelo não oferece acoplamento direto")
                       : QStringLiteral(
                             "o modelo só oferece acoplamento direto: informe "
                             "--arranjo e --eixo-motor");
    return std::nullopt;
  }
  if (!oferecido(arranjo)) {
    erro = QStringLiteral("o modelo não oferece o arranjo %1").arg(arranjo);
    return std::nullopt;
  }
  const bool direto = arranjo == 3 || arranjo == 4;
  if (direto && !o.PolosEixo) {
    erro =
        QStringLiteral("o arranjo %1 (ventilador no eixo do motor) pede --eixo-motor").arg(arranjo);
    return std::nullopt;
  }
  if (!direto && o.PolosEixo) {
    erro = QStringLiteral("o arranjo %1 é por correia: --eixo-motor pede o arranjo 3 ou 4")
               .arg(arranjo);
    return std::nullopt;
  }
  return RespostaArranjo{arranjo, direto, o.FreqIdx, direto ? *o.PolosEixo / 2 - 1 : -1};
}

// The duty of the item to search: its own, or the duty options; false after telling why.
bool PontoDoItem(const TSelecao& s, const OpcoesSelecionar& o, TItem& ponto) {
  const TItem& item = s.Item(o.NumeroItem);
  std::memset(static_cast<void*>(&ponto), 0, sizeof ponto);
  ponto.Rotulo = item.Rotulo;
  ponto.Ref = item.Ref;
  ponto.Quantidade = item.Quantidade < 1 ? 1 : item.Quantidade;
  ponto.Descricao = item.Descricao;
  const TItem& duty = o.PontoDado ? o.Item : item;
  ponto.Vazao = duty.Vazao;
  ponto.PressaoEstatica = duty.PressaoEstatica;
  ponto.Temperatura = duty.Temperatura;
  ponto.AltitudePressao = duty.AltitudePressao;
  ponto.DensidadeAuto = duty.DensidadeAuto;
  ponto.Densidade = duty.Densidade;
  if (o.PontoDado) {
    if (o.PressaoDada && o.ModoAltitude != s.ModoAltitude) {
      Erro(s.ModoAltitude
               ? QStringLiteral("a seleção usa altitude: informe --altitude, não --barometrica")
               : QStringLiteral("a seleção usa pressão barométrica: informe --barometrica"));
      return false;
    }
    // With duty options but no pressure option, the item's own value is not kept: altitude 0 or
    // kPressaoNivelMar is used.
    if (!o.PressaoDada)
      ponto.AltitudePressao = s.ModoAltitude ? 0 : static_cast<std::int32_t>(kPressaoNivelMar);
  }
  // The checks and the automatic density of the grid's validation.
  InteracaoConsole ui;
  if (const FalhaPonto f = ValidarPonto(ponto, s.ModoAltitude, ui); f != FalhaPonto::Nenhuma) {
    Erro(QStringLiteral("item %1: %2").arg(o.NumeroItem).arg(TextoFalhaPonto(f)));
    return false;
  }
  return true;
}

// Without --modelo: the model of the K-th best candidate of the whole catalogue, and
// that candidate's slot in its model's search. 0 when nothing answers the duty.
int MelhorDoCatalogo(ContextoSelecao& x, const TItem& ponto, int posicao, int& candidato,
                     const OpcoesSelecionar& o) {
  std::vector<LinhaMelhores> linhas;
  for (int numero = 1; numero <= kNumRegistrosModelos; ++numero) {
    if (!ModeloOferecido(x.Catalogo, numero)) continue;
    if (!BuscarModelo(x, ponto, numero, x.Catalogo.Modelos[numero - 1].Nome.Texto())) continue;
    for (int c = 1; c <= x.C().Alcance(); ++c) {
      if (!x.C().Valido(c)) continue;
      LinhaMelhores& l =
          linhas.emplace_back(LinhaDoCandidato(x.C().Ler(c), x.C().Ler(c).Modelo.Valor()));
      l.ModeloNum = numero;
      l.Coluna = c;
    }
  }
  const std::vector<int> ordem = OrdemEmVigor(linhas, o);
  if (posicao < 1 || posicao > static_cast<int>(ordem.size())) return 0;
  const LinhaMelhores& l =
      linhas[static_cast<std::size_t>(ordem[static_cast<std::size_t>(posicao - 1)])];
  candidato = l.Coluna;
  return l.ModeloNum;
}

// selecionar --arquivo F --item N: the search for the item's duty, candidate K accepted
// into the item (arrangement, default accessories, motor data), the file written.
int SelecionarNoArquivo(const QCommandLineParser& parser, const OpcoesSelecionar& o) {
  InteracaoSelecionar ui(o.Direto);
  auto p = std::make_unique<Programa>(PastasDoPrograma(parser), ui);
  if (!IniciarConfiguracao(*p)) return 1;
  const std::string dados = p->Pastas.Dados();
  if (const auto ausentes = ArquivosCatalogoAusentes(dados); !ausentes.empty()) {
    Erro(QString::fromStdString(MensagemArquivosAusentes(ausentes)));
    return 1;
  }
  TSelecao& s = p->Selecao;
  CarregarCatalogo(p->Catalogo, dados);
  s.ArquivoAtual = CaminhoDoArgumento(o.Arquivo);
  if (LerSelecao(s, AjustesCargaDoPrograma(*p), ui) < 0) return 1;
  // The pressure mode follows the header: ModoPressao 0 means altitude.
  s.ModoAltitude = s.Cabecalho.ModoPressao == 0;
  if (o.NumeroItem > s.NumItens()) {
    Erro(QStringLiteral("item %1 não existe: a seleção tem %2 itens")
             .arg(o.NumeroItem)
             .arg(s.NumItens()));
    return 2;
  }
  TItem ponto;
  if (!PontoDoItem(s, o, ponto)) return 2;

  auto sel = std::make_unique<Selecionador>();
  // --distancia wins; otherwise the index stored in the file's header is used.
  sel->Busca.DistanciaAtualIdx =
      o.DistanciaDada ? o.DistanciaIdx : IndiceDistanciaGravada(s.Cabecalho.DistanciaIdx);
  FonteCatalogoArquivos fonte;
  ContextoSelecao x{p->Catalogo, ui, fonte, *sel, s.ModoAltitude};

  int numero = 0;
  int c = o.Candidato;
  std::string designacao = o.Modelo;
  if (o.Modelo.empty()) {
    if (const auto erro = FamiliaDesconhecida(p->Catalogo, o)) {
      Erro(*erro);
      return 2;
    }
    // With no --candidato, the best-ranked candidate is taken.
    numero = MelhorDoCatalogo(x, ponto, o.Candidato == 0 ? 1 : o.Candidato, c, o);
    if (numero == 0) {
      Erro(o.Candidato == 0 ? QString::fromUtf8(kMensagemNenhumModeloAtende)
                            : QStringLiteral("não há candidato %1").arg(o.Candidato));
      return 1;
    }
    designacao = p->Catalogo.Modelos[numero - 1].Nome.Texto();
  } else {
    numero = NumeroModelo(p->Catalogo, o.Modelo);
    if (numero == 0) {
      Erro(QStringLiteral("modelo desconhecido: %1").arg(QString::fromStdString(o.Modelo)));
      return 2;
    }
  }
  // The chosen model is searched again so the context holds its candidates, not those of the last
  // model MelhorDoCatalogo searched.
  if (!BuscarNaFrequencia(x, ponto, numero, designacao, o)) {
    Erro(QString::fromUtf8(kMensagemNenhumDiametro));
    return 1;
  }
  // With no slot chosen, the first valid slot is used.
  if (c == 0)
    for (int k = 1; k <= x.C().Alcance() && c == 0; ++k)
      if (x.C().Valido(k)) c = k;
  if (!x.C().Valido(c)) {
    Erro(QStringLiteral("não há candidato %1").arg(c));
    return 1;
  }
  const EstadoBusca& b = x.Busca();
  const bool axial = b.FamiliaHVB || b.FamiliaHVM;
  if (axial && o.PolosEixo) {
    Erro(QStringLiteral("--eixo-motor vale para os modelos de curva geral"));
    return 2;
  }
  // Axial arrangements are fixed by drive: 3 for direct and 5 for belt. --arranjo may only repeat
  // that value.
  if (axial && o.Arranjo != 0 && o.Arranjo != (b.AcoplamentoDireto ? 3 : 5)) {
    Erro(QStringLiteral("axiais: o arranjo segue --acoplamento (correia 5, direto 3)"));
    return 2;
  }
  if (!axial) {
    // A single arrangement is taken without the dialog: check what was asked of it.
    const PedidoArranjo pedido = ArranjosDoCandidato(x, x.C().Ler(c));
    QString erro;
    if (!pedido.Mostrar && (o.Arranjo != 0 || o.PolosEixo) && !ResponderArranjo(pedido, o, erro)) {
      Erro(erro);
      return 2;
    }
  }
  // A copy aimed at the resolved slot c, so AplicarComando acts on the candidate that will be
  // accepted.
  if (o.Rotacao) {
    OpcoesSelecionar rotacao = o;
    rotacao.Candidato = c;
    rotacao.PolosEixo.reset();
    if (!AplicarComando(x, rotacao)) return 1;
  }
  QString erroArranjo;
  // Called when the arrangement dialog would be shown. Its error text is kept so the failure
  // message can tell an arrangement refusal from a motor-shaft failure.
  const auto perguntar = [&](const PedidoArranjo& pedido) {
    return ResponderArranjo(pedido, o, erroArranjo);
  };
  if (!SelecionarCandidato(x, c, s, o.NumeroItem, perguntar, AcessoriosIniciaisDoPrograma(*p))) {
    Erro(erroArranjo.isEmpty()
             ? QStringLiteral("o ventilador não pode operar no eixo do motor pedido")
             : erroArranjo);
    return 1;
  }
  // The selection is written back to the same file it was read from.
  GravarSelecao(s, DestinoGravacao::ArquivoAtual, p->TextoCondicoes);
  const TItem& item = s.Item(o.NumeroItem);
  // A PDI item shows its ModeloComp, and others show the diameter with no decimals.
  Saida(QStringLiteral("%1: item %2 = %3 %4, arranjo %5, motor %6\n")
            .arg(o.Arquivo)
            .arg(o.NumeroItem)
            .arg(QString::fromStdString(item.Modelo.Valor()))
            .arg(item.TipoPDI ? QString::fromStdString(item.ModeloComp.Valor())
                              : QString::number(item.PontoFinal.Diametro, 'f', 0))
            .arg(item.Arranjo)
            .arg(QString::fromStdString(DescricaoMotor(item))));
  return 0;
}

}  // namespace

// Exit code 2 means bad options or an unknown model or family; 1 means missing catalogue files or
// no answer. There are three routes. --arquivo accepts a candidate into a file. Without --modelo,
// the whole catalogue is ranked. With --modelo, one model's candidates are listed, after --rotacao
// or --eixo-motor if given.
int ComandoSelecionar(const QStringList& argumentos) {
  QCommandLineParser parser;
  parser.setApplicationDescription(
      "Seleciona ventiladores para um ponto de trabalho: os candidatos de um modelo (--modelo) "
      "ou de todo o catálogo, melhor rendimento primeiro.");
  AdicionarOpcaoPasta(parser);
  AdicionarOpcoesPonto(parser);
  parser.addOptions({
      {"modelo", "Designação do modelo (sem ela: todo o catálogo).", "NOME"},
      {"formato", "tabela (padrão), json ou csv.", "FORMATO"},
      {"rotacao", "Nova rotação do candidato --candidato.", "N"},
      {"eixo-motor", "Ventilador no eixo do motor de POLOS polos (candidato --candidato).",
       "POLOS"},
      {"candidato",
       "Coluna do candidato para --rotacao ou --eixo-motor; com --arquivo, o candidato aceito "
       "(sem --modelo: a posição na ordem e nos filtros em vigor; padrão 1).",
       "C"},
      {"arquivo", "Arquivo de seleção (.slpj): aceita o candidato no item --item e grava.",
       "ARQUIVO"},
      {"item", "Número do item do arquivo (a vazão e a pressão do item, sem --vazao).", "N"},
      {"arranjo", "Com --arquivo: arranjo 1 a 5 (3 e 4 pedem --eixo-motor).", "N"},
      {"ordem",
       "Sem --modelo: potencia, rendimento (padrão), ruido, fei ou rotacao, o melhor primeiro.",
       "CHAVE"},
      {"familias", "Sem --modelo: só estas famílias (nomes separados por vírgula).", "LISTA"},
      {"lpa-max", "Sem --modelo: LpA máximo, dBA.", "DB"},
      {"rotacao-max", "Sem --modelo: rotação máxima, 1/min.", "N"},
      {"rendimento-min", "Sem --modelo: rendimento mínimo, %.", "PCT"},
      {"vd-max", "Sem --modelo: velocidade de descarga máxima, m/s.", "MS"},
      {"melhores", "Sem --modelo: só as N primeiras linhas.", "N"},
  });
  if (!Analisar(parser, argumentos)) return 2;
  auto o = LerOpcoes(parser);
  if (!o) return 2;
  if (!o->Arquivo.isEmpty()) return SelecionarNoArquivo(parser, *o);
  // Only this route takes the configured distance; the file route uses the file's own distance.
  if (!o->DistanciaDada) o->DistanciaIdx = DistanciaConfigurada(parser);

  const std::string dados = PastasDoPrograma(parser).Dados();
  if (const auto ausentes = ArquivosCatalogoAusentes(dados); !ausentes.empty()) {
    Erro(QString::fromStdString(MensagemArquivosAusentes(ausentes)));
    return 1;
  }
  auto cat = std::make_unique<TCatalogo>();
  CarregarCatalogo(*cat, dados);
  InteracaoSelecionar ui(o->Direto);
  FonteCatalogoArquivos fonte;
  auto sel = std::make_unique<Selecionador>();
  sel->Busca.DistanciaAtualIdx = o->DistanciaIdx;
  ContextoSelecao x{*cat, ui, fonte, *sel, o->ModoAltitude};

  if (o->Modelo.empty()) {
    if (const auto erro = FamiliaDesconhecida(*cat, *o)) {
      Erro(*erro);
      return 2;
    }
    ResultadoCatalogo r;
    BuscarCatalogo(x, o->Item, r);
    const std::vector<int> ordem = OrdemDoCatalogo(r, *o);
    if (ordem.empty()) {
      Erro(QString::fromUtf8(kMensagemNenhumModeloAtende));
      return 1;
    }
    MostrarCatalogo(r, ordem, *o);
    return 0;
  }
  const int numero = NumeroModelo(*cat, o->Modelo);
  if (numero == 0) {
    Erro(QStringLiteral("modelo desconhecido: %1").arg(QString::fromStdString(o->Modelo)));
    return 2;
  }
  if (!BuscarNaFrequencia(x, o->Item, numero, o->Modelo, *o)) {
    Erro(QString::fromUtf8(kMensagemNenhumDiametro));
    return 1;
  }
  // The grid is printed even when the command fails, showing the candidates as they stand; only
  // the exit code reports the failure.
  const bool aplicado = !o->Rotacao && !o->PolosEixo ? true : AplicarComando(x, *o);
  MostrarModelo(x, *o);
  return aplicado ? 0 : 1;
}

}  // namespace selecao::cli
