// selecao-cli selecionar: the fan selection for one duty point, one model or the whole
// catalogue.

#include <QCommandLineParser>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <cstring>
#include <memory>
#include <optional>

#include "cli/comandos.h"
#include "cli/console.h"
#include "cli/json_registros.h"
#include "cli/opcoes_ponto.h"
#include "engine/ar.h"
#include "engine/busca.h"
#include "engine/busca_catalogo.h"
#include "engine/desempenho.h"
#include "engine/fluxo_selecao.h"
#include "engine/formatacao.h"
#include "engine/motor.h"
#include "engine/ruido.h"
#include "engine/textos.h"
#include "selection/pastas.h"

namespace selecao::cli {

namespace {

enum class Formato { Tabela, Json, Csv };

struct OpcoesSelecionar {
  TItem Item{};
  bool ModoAltitude = true;
  int DistanciaIdx = 1;
  std::string Modelo;
  bool Direto = false;
  int FreqIdx = 2;
  Formato Saida = Formato::Tabela;
  std::optional<std::int32_t> Rotacao;
  std::optional<int> PolosEixo;
  int Candidato = 0;
};

// The arrangement question of the axial families is answered by --acoplamento.
class InteracaoSelecionar : public InteracaoConsole {
 public:
  explicit InteracaoSelecionar(bool direto) : direto_(direto) {}
  int Escolha(const std::string& titulo, const std::string& texto,
              const std::vector<std::string>& botoes) override {
    if (titulo == kTituloArranjo && botoes.size() == 2) return direto_ ? 0 : 1;
    return InteracaoConsole::Escolha(titulo, texto, botoes);
  }
  void Status(const std::string& texto) override { cli::Erro(QString::fromStdString(texto)); }

 private:
  bool direto_;
};

std::optional<OpcoesSelecionar> LerOpcoes(const QCommandLineParser& p) {
  OpcoesSelecionar o;
  const auto falhar = [&](const QString& texto) {
    Erro(texto);
    return std::nullopt;
  };
  const auto ponto = LerPontoOperacao(p);
  if (!ponto) return std::nullopt;
  o.Item = ponto->Item;
  o.ModoAltitude = ponto->ModoAltitude;
  o.DistanciaIdx = ponto->DistanciaIdx;
  o.Direto = ponto->Direto;
  o.FreqIdx = ponto->FreqIdx;
  o.Modelo = p.value("modelo").toStdString();
  const QString formato = p.value("formato");
  if (formato == "json")
    o.Saida = Formato::Json;
  else if (formato == "csv")
    o.Saida = Formato::Csv;
  else if (!formato.isEmpty() && formato != "tabela")
    return falhar(QStringLiteral("--formato deve ser tabela, json ou csv"));
  if (p.isSet("rotacao") || p.isSet("eixo-motor")) {
    if (o.Modelo.empty()) return falhar(QStringLiteral("--rotacao e --eixo-motor pedem --modelo"));
    if (p.isSet("rotacao") && p.isSet("eixo-motor"))
      return falhar(QStringLiteral("use --rotacao ou --eixo-motor, não os dois"));
    bool ok = false;
    o.Candidato = p.value("candidato").toInt(&ok);
    if (!ok || o.Candidato < 1 || o.Candidato > kUltimoCandidato)
      return falhar(QStringLiteral("informe --candidato com o número da coluna (1, 2, …)"));
    if (p.isSet("rotacao")) {
      const int n = p.value("rotacao").toInt(&ok);
      if (!ok || n <= 0) return falhar(QString::fromUtf8(kMensagemRotacaoInteira));
      o.Rotacao = n;
    } else {
      const int polos = p.value("eixo-motor").toInt(&ok);
      if (!ok || (polos != 2 && polos != 4 && polos != 6 && polos != 8))
        return falhar(QStringLiteral("--eixo-motor deve ser 2, 4, 6 ou 8 polos"));
      o.PolosEixo = polos;
    }
  }
  return o;
}

int NumeroModelo(const TCatalogo& cat, const std::string& nome) {
  for (int i = 1; i <= kNumRegistrosModelos; ++i)
    if (!cat.Modelos[i - 1].Oculto && cat.Modelos[i - 1].Nome.Texto() == nome) return i;
  return 0;
}

QString Linha1(const std::string& celula) {
  QString s = QString::fromStdString(celula);
  s.replace("\r\n", " / ");
  return s;
}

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

std::string TituloCurto(int linha, int distanciaIdx) {
  std::string t = TituloLinhaSelecao(linha, TextoDistancia(DistanciaLpA(distanciaIdx)) + " m");
  return t.substr(0, t.find("\r\n"));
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
    const ColunaCandidato col = PreencherColunaCandidato(x.C().Ler(c), false, posicoes.size() > 1);
    for (int l = 0; l < kLinhasGradeSelecao; ++l) linhas[l].push_back(Linha1(col.Celulas[l]));
  }
  linhas[0][0] = QString::fromStdString(o.Modelo);
  Saida(Tabela(linhas, o.Saida));
}

void MostrarCatalogo(const ResultadoCatalogo& r, const OpcoesSelecionar& o) {
  if (o.Saida == Formato::Json) {
    QJsonArray lista;
    for (int i : r.Ordem) {
      const TItem& c = r.Candidatos[i];
      QJsonObject obj;
      obj.insert("Modelo", QString::fromStdString(c.Modelo.Valor()));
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
  for (int i : r.Ordem) {
    const TItem& c = r.Candidatos[i];
    const ColunaCandidato col = PreencherColunaCandidato(c, false, false);
    std::vector<QString> l{QString::fromStdString(c.Modelo.Valor())};
    for (int k = 0; k < kLinhasGradeSelecao; ++k) l.push_back(Linha1(col.Celulas[k]));
    linhas.push_back(l);
  }
  Saida(Tabela(linhas, o.Saida));
}

// "Nova Rot." and the motor shaft on one candidate; false after telling why.
bool AplicarComando(ContextoSelecao& x, const OpcoesSelecionar& o) {
  const int c = o.Candidato;
  if (!x.C().Valido(c)) {
    Erro(QStringLiteral("não há candidato %1").arg(c));
    return false;
  }
  TItem& cand = x.C()[c];
  if (o.Rotacao) {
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

}  // namespace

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
      {"candidato", "Coluna do candidato para --rotacao ou --eixo-motor.", "C"},
  });
  if (!Analisar(parser, argumentos)) return 2;
  const auto o = LerOpcoes(parser);
  if (!o) return 2;

  const std::string dados = TPastas{PastaPrograma(parser)}.Dados();
  if (const auto ausentes = ArquivosCatalogoAusentes(dados); !ausentes.empty()) {
    Erro(QString::fromStdString(MensagemArquivosAusentes(ausentes)));
    return 1;
  }
  try {
    auto cat = std::make_unique<TCatalogo>();
    CarregarCatalogo(*cat, dados);
    InteracaoSelecionar ui(o->Direto);
    FonteCatalogoArquivos fonte;
    auto sel = std::make_unique<Selecionador>();
    sel->Busca.DistanciaAtualIdx = o->DistanciaIdx;
    ContextoSelecao x{*cat, ui, fonte, *sel, o->ModoAltitude};

    if (o->Modelo.empty()) {
      ResultadoCatalogo r;
      if (BuscarCatalogo(x, o->Item, r) == 0) {
        Erro(QString::fromUtf8(kMensagemNenhumModeloAtende));
        return 1;
      }
      MostrarCatalogo(r, *o);
      return 0;
    }
    const int numero = NumeroModelo(*cat, o->Modelo);
    if (numero == 0) {
      Erro(QStringLiteral("modelo desconhecido: %1").arg(QString::fromStdString(o->Modelo)));
      return 2;
    }
    bool achou = BuscarModelo(x, o->Item, numero, o->Modelo);
    if (achou && o->Direto && o->FreqIdx == 1 && (sel->Busca.FamiliaHVB || sel->Busca.FamiliaHVM))
      achou = RebuscarFrequencia(x, 0);
    if (!achou) {
      Erro(QString::fromUtf8(kMensagemNenhumDiametro));
      return 1;
    }
    const bool aplicado = !o->Rotacao && !o->PolosEixo ? true : AplicarComando(x, *o);
    MostrarModelo(x, *o);
    return aplicado ? 0 : 1;
  } catch (const ErroCatalogo& e) {
    Erro(QString::fromStdString(e.what()));
    return 1;
  }
}

}  // namespace selecao::cli
