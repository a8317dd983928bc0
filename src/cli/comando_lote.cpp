// selecao-cli lote: the whole-catalogue selection of selecionar for every duty of a
// CSV file, written as a workbook (a summary sheet, then one sheet per duty) or as CSV.

#include <unistd.h>

#include <QCommandLineParser>
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <memory>
#include <variant>

#include "bancos/bancos_locais.h"
#include "cli/argumentos.h"
#include "cli/busca_cli.h"
#include "cli/comandos.h"
#include "cli/console.h"
#include "cli/opcoes_ponto.h"
#include "configuration/acessorios.h"
#include "documents/planilha_xlsx.h"
#include "engine/ar.h"
#include "engine/busca.h"
#include "engine/busca_catalogo.h"
#include "engine/catalogo.h"
#include "engine/fluxo_selecao.h"
#include "engine/formatacao.h"
#include "registros/erros.h"
#include "selection/aceitacao.h"
#include "selection/arquivo_selecao.h"
#include "selection/gravacao_segura.h"
#include "selection/importacao_pontos.h"
#include "selection/pastas.h"
#include "selection/planilhas_selecao.h"
#include "selection/programa.h"

namespace selecao::cli {

namespace {

constexpr int kMelhoresPadrao = 3;
constexpr const char* kFolhaResumo = "Resumo";
constexpr const char* kSemCandidato = "nenhum modelo atende";

struct OpcoesLote {
  std::string Pontos;
  std::string Saida;
  std::string Selecao;  // --selecao: the new selection file, empty without it
  int Melhores = kMelhoresPadrao;
  PontoOperacao Complementos;
};

// One duty of the file and the best candidates found for it.
struct ResultadoPonto {
  PontoImportado Ponto;
  TItem Item{};
  std::vector<TItem> Melhores;
};

std::optional<OpcoesLote> LerOpcoes(const QCommandLineParser& p) {
  const auto falhar = [](const QString& texto) {
    Erro(texto);
    return std::nullopt;
  };
  OpcoesLote o;
  if (p.positionalArguments().size() != 1)
    return falhar(QStringLiteral("informe o arquivo CSV dos pontos"));
  if (PontoInformado(p))
    return falhar(QStringLiteral("os pontos vêm do arquivo: --vazao e --pressao não valem"));
  o.Pontos = CaminhoDoArgumento(p.positionalArguments().front());
  o.Saida = CaminhoDoArgumento(p.value("saida"));
  o.Selecao = CaminhoDoArgumento(p.value("selecao"));
  if (o.Saida.empty()) return falhar(QStringLiteral("informe -o RESULTADO.xlsx ou .csv"));
  if (p.isSet("melhores")) {
    bool ok = false;
    o.Melhores = p.value("melhores").toInt(&ok);
    if (!ok || o.Melhores < 1) return falhar(QStringLiteral("--melhores deve ser 1 ou mais"));
  }
  const auto complementos = LerOpcoesSemPonto(p);
  if (!complementos) return std::nullopt;
  o.Complementos = *complementos;
  return o;
}

// The file read in the mode its columns give (altitude, else barometric pressure).
ImportacaoPontos LerPontos(const std::string& bytes, bool& modoAltitude, Interacao& ui) {
  modoAltitude = true;
  ImportacaoPontos r = LerPontosCsv(bytes, true, ui);
  if (r.Erro.empty()) return r;
  ImportacaoPontos barometrica = LerPontosCsv(bytes, false, ui);
  if (!barometrica.Erro.empty()) return r;
  modoAltitude = false;
  return barometrica;
}

// The item the search takes, as the grid's validation makes it; an automatic
// density is computed whole, not from its three-decimal cell.
TItem ItemDoPonto(const PontoImportado& p, bool modoAltitude, Interacao& ui) {
  const PontoValido v =
      std::get<PontoValido>(ValidarPonto(p.Celulas, modoAltitude, !p.DensidadeDada, ui));
  TItem it;
  std::memset(static_cast<void*>(&it), 0, sizeof it);
  AplicarPontoValido(it, v);
  it.Ref = p.Ref;
  it.Descricao = p.Descricao;
  it.DensidadeAuto = !p.DensidadeDada;
  return it;
}

// "ponto 3/20" over itself on a terminal; nothing otherwise.
class Progresso {
 public:
  explicit Progresso(std::size_t total) : total_(total), terminal_(isatty(fileno(stderr))) {}
  void Ponto(std::size_t i) {
    if (terminal_) std::fprintf(stderr, "\rponto %zu/%zu", i, total_);
  }
  ~Progresso() {
    if (terminal_) std::fprintf(stderr, "\n");
  }

 private:
  std::size_t total_;
  bool terminal_;
};

std::string Rotulo(const ResultadoPonto& r) {
  return r.Ponto.Ref.empty() ? "Linha " + std::to_string(r.Ponto.Linha) : r.Ponto.Ref;
}

std::vector<ColunaPlanilha> ColunasPonto(bool modoAltitude) {
  std::vector<ColunaPlanilha> c{{"Linha", "", 0}, {"Ref", "", 0}, {"Qt", "", 0}};
  const auto ponto = ColunasPontoTrabalho(modoAltitude);
  c.insert(c.end(), ponto.begin(), ponto.end());
  return c;
}

std::vector<CelulaPlanilha> CelulasPonto(const ResultadoPonto& r) {
  std::vector<CelulaPlanilha> c{static_cast<double>(r.Ponto.Linha), r.Ponto.Ref,
                                static_cast<double>(r.Item.Quantidade)};
  const auto ponto = CelulasPontoTrabalho(r.Item);
  c.insert(c.end(), ponto.begin(), ponto.end());
  return c;
}

// The duty with the best candidate of each, or the reason there is none.
TabelaPlanilha Resumo(const std::vector<ResultadoPonto>& resultados, bool modoAltitude) {
  TabelaPlanilha t{kFolhaResumo,
                   {"Seleção em lote: melhor rendimento de todo o catálogo"},
                   ColunasPonto(modoAltitude),
                   {}};
  const auto& candidato = ColunasCandidato();
  t.Colunas.insert(t.Colunas.end(), candidato.begin(), candidato.end());
  for (const ResultadoPonto& r : resultados) {
    auto linha = CelulasPonto(r);
    std::vector<CelulaPlanilha> melhor(candidato.size());
    if (r.Melhores.empty())
      melhor.front() = std::string(kSemCandidato);
    else
      melhor = CelulasCandidato(r.Melhores.front());
    linha.insert(linha.end(), melhor.begin(), melhor.end());
    t.Linhas.push_back(std::move(linha));
  }
  return t;
}

TabelaPlanilha FolhaPonto(const ResultadoPonto& r) {
  const TItem& it = r.Item;
  TabelaPlanilha t{Rotulo(r),
                   {"Linha " + std::to_string(r.Ponto.Linha) + ": " + Rotulo(r) + ", " +
                    Fixo(it.Vazao, 0) + " m³/h, " + Fixo(it.PressaoEstatica, 1) + " mmCA, " +
                    Fixo(it.Temperatura, 1) + " °C, densidade " + Fixo(it.Densidade, 3)},
                   {{"Posição", "", 0}},
                   {}};
  const auto& candidato = ColunasCandidato();
  t.Colunas.insert(t.Colunas.end(), candidato.begin(), candidato.end());
  if (r.Melhores.empty()) t.Cabecalho.push_back(kSemCandidato);
  for (std::size_t i = 0; i < r.Melhores.size(); ++i) {
    std::vector<CelulaPlanilha> linha{static_cast<double>(i + 1)};
    const auto celulas = CelulasCandidato(r.Melhores[i]);
    linha.insert(linha.end(), celulas.begin(), celulas.end());
    t.Linhas.push_back(std::move(linha));
  }
  return t;
}

// The first belt-driven arrangement the model offers (1, 2 or 5), as selecionar
// without --arranjo; none when it offers only the motor shaft.
std::optional<RespostaArranjo> ArranjoCorreia(const PedidoArranjo& pedido, int freqIdx) {
  for (int k : {1, 2, 5})
    if (pedido.Disponivel[static_cast<std::size_t>(k - 1)])
      return RespostaArranjo{k, false, freqIdx, -1};
  return std::nullopt;
}

int NumeroModelo(const TCatalogo& cat, const std::string& nome) {
  for (int i = 1; i <= kNumRegistrosModelos; ++i)
    if (ModeloOferecido(cat, i) && cat.Modelos[i - 1].Nome.Texto() == nome) return i;
  return 0;
}

// The slot of `melhor` in its model's search done again for the item; 0 when gone.
int SlotDoCandidato(ContextoSelecao& x, const TItem& item, const TItem& melhor) {
  const std::string nome(melhor.Modelo.Texto());
  const int numero = NumeroModelo(x.Catalogo, nome);
  if (numero == 0 || !BuscarModelo(x, item, numero, nome)) return 0;
  for (int c = 1; c <= x.C().Alcance(); ++c) {
    if (!x.C().Valido(c)) continue;
    const TItem& cand = x.C().Ler(c);
    if (cand.IndiceDiametro == melhor.IndiceDiametro && cand.AnguloPas == melhor.AnguloPas &&
        cand.Ponto1.Rotacao == melhor.Ponto1.Rotacao)
      return c;
  }
  return 0;
}

// --selecao: a new selection of one item per duty read, each holding its best
// candidate accepted as selecionar --arquivo accepts one (arrangement, accessories,
// motor); a duty without a candidate stays an item to select in the window.
int GravarSelecaoLote(const QCommandLineParser& parser, const OpcoesLote& o,
                      const std::vector<ResultadoPonto>& resultados, bool modoAltitude,
                      int distancia) {
  InteracaoSelecionar ui(o.Complementos.Direto);
  auto p = std::make_unique<Programa>(PastasDoPrograma(parser), ui);
  if (!IniciarConfiguracao(*p)) return 1;
  CarregarCatalogo(p->Catalogo, p->Pastas.Dados());
  TSelecao& s = p->Selecao;
  NovaSelecao(s, p->Configuracao, Agora());
  s.ModoAltitude = modoAltitude;
  s.Cabecalho.ModoPressao = modoAltitude ? 0 : 1;
  s.DefinirNumItens(static_cast<int>(resultados.size()));
  for (std::size_t i = 0; i < resultados.size(); ++i)
    s.Item(static_cast<int>(i) + 1) = resultados[i].Item;

  FonteCatalogoArquivos fonte;
  auto sel = std::make_unique<Selecionador>();
  sel->Busca.DistanciaAtualIdx = distancia;
  ContextoSelecao x{p->Catalogo, ui, fonte, *sel, modoAltitude};
  const auto perguntar = [&](const PedidoArranjo& pedido) {
    return ArranjoCorreia(pedido, o.Complementos.FreqIdx);
  };
  const auto acessorios = [&](TItem& item) {
    try {
      AcessoriosIniciais(AbrirBancoLocal(BancoLocal::Acessorios, *p), p->Catalogo, item);
    } catch (const ErroPrograma& e) {
      Erro(QString::fromStdString(e.what()));  // accepted; accessories added later
    }
  };
  int aceitos = 0;
  for (std::size_t i = 0; i < resultados.size(); ++i) {
    const ResultadoPonto& r = resultados[i];
    const int item = static_cast<int>(i) + 1;
    const int c = r.Melhores.empty() ? 0 : SlotDoCandidato(x, r.Item, r.Melhores.front());
    if (c != 0 && SelecionarCandidato(x, c, s, item, perguntar, acessorios))
      ++aceitos;
    else
      Erro(QStringLiteral("linha %1: item %2 sem ventilador").arg(r.Ponto.Linha).arg(item));
  }
  s.ArquivoAtual = o.Selecao;
  GravarSelecao(s, DestinoGravacao::ArquivoAtual, p->TextoCondicoes);
  Saida(QStringLiteral("%1: %2 itens, %3 com ventilador\n")
            .arg(QString::fromStdString(o.Selecao))
            .arg(s.NumItens())
            .arg(aceitos));
  return 0;
}

}  // namespace

int ComandoLote(const QStringList& argumentos) {
  QCommandLineParser parser;
  parser.setApplicationDescription(
      "Seleciona, para cada ponto de um arquivo CSV (colunas Ref, Qt, Vazão, Pressão, "
      "Temperatura, Altitude ou Pressão barométrica, Densidade), os melhores candidatos de todo "
      "o catálogo, como selecionar sem --modelo. Grava uma planilha .xlsx (resumo e uma folha "
      "por ponto) ou um .csv.");
  AdicionarOpcaoPasta(parser);
  AdicionarOpcoesPonto(parser);
  parser.addOptions({
      {{"o", "saida"}, "Planilha de resultado (.xlsx ou .csv).", "ARQUIVO"},
      {"melhores", "Candidatos por ponto (padrão 3).", "N"},
      {"selecao",
       "Grava também um arquivo de seleção (.slpj) com o melhor candidato de cada ponto.",
       "ARQUIVO"},
  });
  parser.addPositionalArgument("pontos", "Arquivo CSV dos pontos.");
  if (!Analisar(parser, argumentos)) return 2;
  auto o = LerOpcoes(parser);
  if (!o) return 2;
  const int distancia =
      parser.isSet("distancia") ? o->Complementos.DistanciaIdx : DistanciaConfigurada(parser);

  InteracaoSelecionar ui(o->Complementos.Direto);
  bool modoAltitude = true;
  const ImportacaoPontos pontos = LerPontos(LerArquivoInteiro(o->Pontos), modoAltitude, ui);
  if (!pontos.Erro.empty()) {
    Erro(QString::fromStdString(pontos.Erro));
    return 2;
  }
  for (const LinhaRecusada& r : pontos.Recusadas)
    Erro(QStringLiteral("linha %1: %2").arg(r.Linha).arg(QString::fromStdString(r.Motivo)));

  const std::string dados = PastasDoPrograma(parser).Dados();
  if (const auto ausentes = ArquivosCatalogoAusentes(dados); !ausentes.empty()) {
    Erro(QString::fromStdString(MensagemArquivosAusentes(ausentes)));
    return 1;
  }
  auto cat = std::make_unique<TCatalogo>();
  CarregarCatalogo(*cat, dados);
  FonteCatalogoArquivos fonte;
  auto sel = std::make_unique<Selecionador>();
  sel->Busca.DistanciaAtualIdx = distancia;
  ContextoSelecao x{*cat, ui, fonte, *sel, modoAltitude};

  std::vector<ResultadoPonto> resultados;
  ResultadoCatalogo r;
  {
    Progresso progresso(pontos.Pontos.size());
    for (const PontoImportado& p : pontos.Pontos) {
      progresso.Ponto(resultados.size() + 1);
      ResultadoPonto res{p, ItemDoPonto(p, modoAltitude, ui), {}};
      BuscarCatalogo(x, res.Item, r);
      const std::size_t n = std::min(r.Ordem.size(), static_cast<std::size_t>(o->Melhores));
      for (std::size_t i = 0; i < n; ++i)
        res.Melhores.push_back(r.Candidatos[static_cast<std::size_t>(r.Ordem[i])]);
      resultados.push_back(std::move(res));
    }
  }
  std::vector<TabelaPlanilha> tabelas{Resumo(resultados, modoAltitude)};
  for (const ResultadoPonto& res : resultados) tabelas.push_back(FolhaPonto(res));
  if (ArquivoXlsx(o->Saida))
    GravarXlsx(o->Saida, tabelas);
  else
    GravarCsv(o->Saida, tabelas);
  if (!o->Selecao.empty())
    if (const int status = GravarSelecaoLote(parser, *o, resultados, modoAltitude, distancia))
      return status;
  return pontos.Recusadas.empty() ? 0 : 1;
}

}  // namespace selecao::cli
