// selecao-cli grafico: the performance chart of a model size as PNG. Without a duty
// the catalogue chart (compact, iso-lines; the axial chart for HVB and HVM); with a
// duty the chart of the chosen candidate with its operating point, as the selection
// stage and the datasheet draw it.

#include <QBuffer>
#include <QCommandLineParser>
#include <QImage>
#include <QString>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "cli/argumentos.h"
#include "cli/comandos.h"
#include "cli/console.h"
#include "cli/opcoes_ponto.h"
#include "documents/grafico_axial.h"
#include "documents/grafico_curvas.h"
#include "documents/grafico_estilo.h"
#include "engine/ar.h"
#include "engine/busca.h"
#include "engine/catalogo.h"
#include "engine/grafico_tabelas.h"
#include "engine/ruido.h"
#include "registros/erros.h"
#include "selection/gravacao_segura.h"
#include "selection/pastas.h"

namespace selecao::cli {

namespace {

constexpr const char* kTituloCatalogo = "Densidade = 1.205 kg/m³";
constexpr double kDensidadeCatalogo = 1.205;

struct OpcoesGrafico {
  std::string Modelo;
  int Tamanho = 0;
  std::optional<int> Angulo;
  int Rotacao = 1760;
  int Pas = 12;
  bool Catalogo = false;
  bool ComPonto = false;
  PontoOperacao Ponto;  // the duty options, shared with selecionar
  int Largura = 0, Altura = 0;
  QString Saida;
};

// The arrangement question of the axial search is answered from the options.
class InteracaoGrafico : public InteracaoConsole {
 public:
  explicit InteracaoGrafico(bool direto) : direto_(direto) {}
  int Escolha(const std::string& titulo, const std::string& texto,
              const std::vector<std::string>& botoes) override {
    if (titulo == kTituloArranjo && botoes.size() == 2) return direto_ ? 0 : 1;
    return InteracaoConsole::Escolha(titulo, texto, botoes);
  }

 private:
  bool direto_;
};

void AdicionarOpcoes(QCommandLineParser& parser) {
  AdicionarOpcaoPasta(parser);
  AdicionarOpcoesPonto(parser);
  parser.addOptions({
      {"modelo", "Designação do modelo (ex.: RLS, PDI, HVB).", "NOME"},
      {"tamanho", "Diâmetro do rotor em mm (PDI: diâmetro ou designação do tamanho).", "D"},
      {"angulo", "Ângulo das pás (famílias axiais, com ponto de operação).", "A"},
      {"rotacao", "Rotação do gráfico axial de catálogo (padrão 1760).", "RPM"},
      {"pas", "Número de pás do rotor HVB: 6, 9 ou 12 (padrão 12).", "N"},
      {"catalogo", "Gráfico compacto de catálogo também com ponto de operação."},
      {"largura", "Largura da imagem em pixels.", "W"},
      {"altura", "Altura da imagem em pixels.", "H"},
      {{"o", "saida"}, "Arquivo PNG de saída.", "ARQUIVO"},
  });
}

std::optional<OpcoesGrafico> LerOpcoes(const QCommandLineParser& parser) {
  OpcoesGrafico o;
  o.Modelo = parser.value("modelo").toUpper().toStdString();
  o.Tamanho = parser.value("tamanho").toInt();
  o.Saida = parser.value("saida");
  if (o.Modelo.empty() || !parser.isSet("tamanho") || o.Saida.isEmpty()) {
    Erro("informe --modelo, --tamanho e -o");
    return std::nullopt;
  }
  if (o.Tamanho <= 0) {
    Erro("--tamanho deve ser o diâmetro em mm, um inteiro maior que zero: \"" +
         parser.value("tamanho") + "\"");
    return std::nullopt;
  }
  if (parser.isSet("angulo")) o.Angulo = parser.value("angulo").toInt();
  if (parser.isSet("rotacao")) o.Rotacao = parser.value("rotacao").toInt();
  if (parser.isSet("pas")) o.Pas = parser.value("pas").toInt();
  o.ComPonto = PontoInformado(parser);
  if (o.ComPonto) {
    const auto ponto = LerPontoOperacao(parser);
    if (!ponto) return std::nullopt;
    o.Ponto = *ponto;
  } else {
    const auto resto = LerOpcoesSemPonto(parser);
    if (!resto) return std::nullopt;
    o.Ponto = *resto;
  }
  o.Catalogo = parser.isSet("catalogo") || !o.ComPonto;
  o.Largura =
      parser.isSet("largura") ? parser.value("largura").toInt() : (o.Catalogo ? 1200 : 1000);
  // The axial catalogue chart is 1200 × 1300, the other catalogue charts 1200 × 1400.
  const bool axial = o.Modelo == "HVB" || o.Modelo == "HVM";
  const int alturaCatalogo = axial && !o.ComPonto ? 1300 : 1400;
  o.Altura = parser.isSet("altura") ? parser.value("altura").toInt()
                                    : (o.Catalogo ? alturaCatalogo : 1000);
  // Beyond 10 000 pixels a side the image would take gigabytes.
  if (o.Largura < 50 || o.Altura < 50 || o.Largura > 10000 || o.Altura > 10000) {
    Erro("--largura e --altura devem estar entre 50 e 10000 pixels");
    return std::nullopt;
  }
  return o;
}

int NumeroModelo(const TCatalogo& cat, const std::string& nome) {
  for (int i = 1; i <= kNumRegistrosModelos; ++i)
    if (cat.Modelos[i - 1].Nome.Valor() == nome) return i;
  return 0;
}

// Size index of a diameter (PDI: of a diameter or a size designation).
int IndiceTamanho(const TCatalogo& cat, bool pdi, int tamanho, const std::string& texto) {
  for (int k = 1; k <= (pdi ? kNumTamanhosPdi : kNumSlotsDiametro); ++k) {
    if (pdi && (static_cast<int>(cat.Pdi.Diametro[k - 1]) == tamanho ||
                cat.Pdi.NomeTamanho[k - 1].Valor() == texto))
      return k;
    if (!pdi && cat.Diametros[k - 1].Diametro == tamanho && cat.Ventilador.DiamDisponivel[k - 1])
      return k;
  }
  return 0;
}

// The PNG is encoded in memory and written through the safe replacement: a failed
// write leaves the previous picture whole.
bool Gravar(const QImage& imagem, const QString& arquivo) {
  QByteArray png;
  QBuffer buffer(&png);
  buffer.open(QIODevice::WriteOnly);
  if (!imagem.save(&buffer, "PNG")) {
    Erro("não foi possível gravar " + arquivo);
    return false;
  }
  const std::string destino = CaminhoDoArgumento(arquivo);
  GravarArquivoSeguro(destino, std::string_view(png.constData(), png.size()));
  return true;
}

// The catalogue sheet's chart of an axial size.
int GraficoAxialCatalogo(TCatalogo& cat, EstadoBusca& b, GraficoCurvas& g, int k,
                         const OpcoesGrafico& o) {
  if (b.FamiliaHVB) {
    const int variante = o.Pas == 6 ? 1 : (o.Pas == 9 ? 2 : 3);
    b.PrimeiroAngulo = variante == 3 ? 4 : 8;
    CarregarVentilador(cat, RegistroVarianteHvb(cat, variante));
    SelecionarCurvas(cat, variante);
  } else {
    const bool segundo = cat.Diametros[k - 1].Diametro > 899;
    SelecionarCurvasHvm(cat, cat.Diametros[k - 1].Diametro);
    b.PrimeiroAngulo = segundo ? 8 : 4;
    cat.Ventilador.DiamRef = segundo ? 1250 : 1000;
    cat.Ventilador.RotRef = segundo ? 1470 : 1000;
  }
  const DadosGraficoAxial dados =
      PrepararGraficoAxial(cat, b.PrimeiroAngulo, g.Contexto, o.Rotacao);
  GraficoAxial grafico(dados);
  return Gravar(grafico.Renderizar(QSize(o.Largura, o.Altura)), o.Saida) ? 0 : 1;
}

int GraficoCatalogo(TCatalogo& cat, EstadoBusca& b, GraficoCurvas& g, int k,
                    const OpcoesGrafico& o) {
  g.Contexto.IndiceDiametroGrafico = k;
  g.Contexto.DiametroGrafico =
      (b.FamiliaPDI ? cat.Pdi.Diametro[k - 1] : cat.Diametros[k - 1].Diametro) / 1000.0;
  g.Contexto.DensidadeGrafico = kDensidadeCatalogo;
  g.Contexto.ItemAtual.Densidade = kDensidadeCatalogo;
  if (b.FamiliaHVB || b.FamiliaHVM) return GraficoAxialCatalogo(cat, b, g, k, o);

  const FonteGrafico fonte{cat, b};
  CalcularCurvasRotacao(fonte, g, 0, g.Contexto.DiametroGrafico, 0);
  CalcularLinhasIsoPotencia(fonte, g);
  CalcularLinhasIsoRuido(fonte, g);
  GraficoDesempenho grafico(g.Tabelas);
  grafico.DefinirAreaGrafico(nullptr, QRect(0, 0, o.Largura, o.Altura), true);
  grafico.Titulo = kTituloCatalogo;
  grafico.PrepararEscalasGrafico(b.FamiliaPDI ? cat.Pdi.AreaDescarga[k - 1]
                                              : cat.Ventilador.Diam[k - 1].AreaDescarga);
  return Gravar(grafico.Renderizar(), o.Saida) ? 0 : 1;
}

// The first valid candidate of the size (and angle), as the search ordered them.
int CandidatoDoTamanho(ContextoSelecao& x, const OpcoesGrafico& o) {
  for (int c = 1; c <= kUltimoCandidato; ++c) {
    if (!x.C().Valido(c)) continue;
    const TItem& it = x.C().Ler(c);
    const bool tamanho = static_cast<int>(it.Ponto1.Diametro) == o.Tamanho ||
                         it.ModeloComp.Valor() == std::to_string(o.Tamanho);
    if (!tamanho) continue;
    if (o.Angulo && it.AnguloPas != *o.Angulo) continue;
    return c;
  }
  return 0;
}

int GraficoComPonto(TCatalogo& cat, int numero, const OpcoesGrafico& o) {
  const PontoOperacao& p = o.Ponto;
  InteracaoGrafico ui(p.Direto);
  FonteCatalogoArquivos fonteArquivos;
  auto sel = std::make_unique<Selecionador>();
  sel->Busca.DistanciaAtualIdx = p.DistanciaIdx;
  ContextoSelecao x{cat, ui, fonteArquivos, *sel, p.ModoAltitude};
  const std::string designacao = cat.Modelos[numero - 1].Nome.Valor();
  bool achou = BuscarModelo(x, p.Item, numero, designacao);
  if (achou && p.Direto && p.FreqIdx == 1 && (sel->Busca.FamiliaHVB || sel->Busca.FamiliaHVM))
    achou = RebuscarFrequencia(x, 0);
  if (!achou) {
    Erro("nenhum ventilador do modelo atende ao ponto");
    return 1;
  }
  const int c = CandidatoDoTamanho(x, o);
  if (c == 0) {
    Erro("o tamanho pedido não está entre os candidatos");
    return 1;
  }
  const TItem cand = x.C().Ler(c);
  if (x.Busca().FamiliaHVB || x.Busca().FamiliaHVM) CarregarCurvasDoCandidato(x, cand);

  auto g = std::make_unique<GraficoCurvas>();
  g->Contexto.IndiceDiametroGrafico = cand.IndiceDiametro;
  g->Contexto.DiametroGrafico = cand.Ponto1.Diametro / 1000;
  g->Contexto.ItemAtual = cand;
  const FonteGrafico fonte{cat, x.Busca()};
  CalcularCurvasRotacao(fonte, *g, cand.AnguloPas, cand.DiametroM, cand.Ponto1.Rotacao);
  g->Contexto.CorrecaoRuidoGrafico = cand.Ponto1.Ruido.BaseRuido;
  g->Contexto.DensidadeGrafico = cand.Ponto1.DensOp;
  g->Contexto.AnguloGrafico = cand.AnguloPas;
  if (o.Catalogo) {
    CalcularLinhasIsoPotencia(fonte, *g);
    CalcularLinhasIsoRuido(fonte, *g);
  }
  GraficoDesempenho grafico(g->Tabelas);
  grafico.DefinirAreaGrafico(nullptr, QRect(0, 0, o.Largura, o.Altura), o.Catalogo);
  grafico.Titulo = cand.Modelo.Valor() + " " + std::to_string(o.Tamanho);
  grafico.PrepararEscalasGrafico(cand.AreaDescargaC);
  grafico.DefinirPontoGrafico(QualPonto::Operacao, cand.Ponto1.Vazao, cand.Ponto1.PTotOp);
  return Gravar(grafico.Renderizar(), o.Saida) ? 0 : 1;
}

}  // namespace

int ComandoGrafico(const QStringList& argumentos) {
  QCommandLineParser parser;
  parser.setApplicationDescription(
      "Desenha o gráfico de desempenho de um tamanho de modelo em PNG: sem ponto de operação o "
      "gráfico de catálogo; com --vazao e --pressao o do candidato escolhido, com o ponto.");
  AdicionarOpcoes(parser);
  if (!Analisar(parser, argumentos)) return 2;
  const auto opcoes = LerOpcoes(parser);
  if (!opcoes) return 2;
  const OpcoesGrafico& o = *opcoes;

  const TPastas pastas = PastasDoPrograma(parser);
  RegistrarFontesGrafico(pastas.Fontes());
  auto cat = std::make_unique<TCatalogo>();
  CarregarCatalogo(*cat, pastas.Dados());
  const int numero = NumeroModelo(*cat, o.Modelo);
  if (numero == 0) {
    Erro(QString::fromStdString("modelo desconhecido: " + o.Modelo));
    return 2;
  }
  EstadoBusca b;
  b.FamiliaPDI = cat->Modelos[numero - 1].MarcaCatalogo59 != 0;
  b.FamiliaHVB = o.Modelo == "HVB";
  b.FamiliaHVM = o.Modelo == "HVM";
  if (b.FamiliaPDI)
    CarregarPdi(*cat, o.Modelo == "PDIDX");
  else
    CarregarVentilador(*cat, numero);
  if (o.ComPonto) return GraficoComPonto(*cat, numero, o);

  const int k = IndiceTamanho(*cat, b.FamiliaPDI, o.Tamanho, parser.value("tamanho").toStdString());
  if (k == 0) {
    Erro("tamanho não oferecido pelo modelo");
    return 2;
  }
  auto g = std::make_unique<GraficoCurvas>();
  return GraficoCatalogo(*cat, b, *g, k, o);
}

}  // namespace selecao::cli
