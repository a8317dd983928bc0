// selecao-cli lote: the whole-catalogue selection of selecionar for every duty of a
// CSV file, written as a workbook (a summary sheet, then one sheet per duty) or as CSV.

#include <unistd.h>

#include <QCommandLineParser>
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <memory>
#include <variant>

#include "cli/argumentos.h"
#include "cli/busca_cli.h"
#include "cli/comandos.h"
#include "cli/console.h"
#include "cli/opcoes_ponto.h"
#include "documents/planilha_xlsx.h"
#include "engine/ar.h"
#include "engine/busca.h"
#include "engine/busca_catalogo.h"
#include "engine/catalogo.h"
#include "engine/fluxo_selecao.h"
#include "engine/formatacao.h"
#include "selection/gravacao_segura.h"
#include "selection/importacao_pontos.h"
#include "selection/pastas.h"
#include "selection/planilhas_selecao.h"

namespace selecao::cli {

namespace {

constexpr int kMelhoresPadrao = 3;
constexpr const char* kFolhaResumo = "Resumo";
constexpr const char* kSemCandidato = "nenhum modelo atende";

struct OpcoesLote {
  std::string Pontos;
  std::string Saida;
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
  const PontoValido v = std::get<PontoValido>(ValidarPonto(p.Celulas));
  TItem it;
  std::memset(static_cast<void*>(&it), 0, sizeof it);
  it.Estado = kItemValidado;
  it.Ref = p.Ref;
  it.Quantidade = v.Quantidade;
  it.Vazao = v.Vazao;
  it.PressaoEstatica = v.Pressao;
  it.Temperatura = v.Temperatura;
  it.AltitudePressao = v.AltitudePressao;
  it.DensidadeAuto = !p.DensidadeDada;
  it.Densidade = p.DensidadeDada ? v.Densidade
                                 : DensidadeAr(v.AltitudePressao, v.Temperatura, modoAltitude, ui);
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
  return {{"Linha", "", 0},
          {"Ref", "", 0},
          {"Qt", "", 0},
          {"Vazão", "m³/h", 0},
          {"Pressão estática", "mmCA", 1},
          {"Temperatura", "°C", 1},
          modoAltitude ? ColunaPlanilha{"Altitude", "m", 0}
                       : ColunaPlanilha{"Pressão barométrica", "mmHg", 0},
          {"Densidade", "kg/m³", 3}};
}

std::vector<CelulaPlanilha> CelulasPonto(const ResultadoPonto& r) {
  const TItem& it = r.Item;
  return {static_cast<double>(r.Ponto.Linha),
          r.Ponto.Ref,
          static_cast<double>(it.Quantidade),
          it.Vazao,
          it.PressaoEstatica,
          it.Temperatura,
          static_cast<double>(it.AltitudePressao),
          it.Densidade};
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

  const std::string dados = TPastas{PastaPrograma(parser)}.Dados();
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
  return pontos.Recusadas.empty() ? 0 : 1;
}

}  // namespace selecao::cli
