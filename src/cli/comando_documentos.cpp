// folha-dados, proposta, catalogo-pdf: the datasheet and proposal PDFs of a selection
// file and the catalogue sheet of a model size.

#include <unistd.h>

#include <QCommandLineParser>
#include <QFileInfo>
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <iterator>

#include "bancos/bancos_locais.h"
#include "cli/argumentos.h"
#include "cli/comandos.h"
#include "cli/console.h"
#include "configuration/banco_acessorios.h"
#include "configuration/fonte_acessorios_pedido.h"
#include "documents/catalogo_pdf.h"
#include "documents/folha_dados.h"
#include "documents/graficos_documentos.h"
#include "documents/proposta_pdf.h"
#include "engine/arquivo_catalogo.h"
#include "engine/catalogo.h"
#include "registros/erros.h"

namespace selecao::cli {

namespace {

void AdicionarOpcoesDocumento(QCommandLineParser& parser) {
  parser.addPositionalArgument("ARQUIVO", "Arquivo de seleção (.slpj).");
  parser.addOption({{"o", "saida"}, "PDF a gravar.", "ARQUIVO"});
  parser.addOption({"nao-abrir", "Não abre o PDF no visualizador."});
  AdicionarOpcaoPasta(parser);
}

// Loads the catalogue and the selection file; false after telling why.
bool CarregarSelecao(Programa& p, const std::string& arquivo) {
  if (!IniciarConfiguracao(p)) return false;
  CarregarCatalogo(p.Catalogo, p.Pastas.Dados());
  p.Selecao.ArquivoAtual = arquivo;
  if (LerSelecao(p.Selecao, AjustesCargaDoPrograma(p), p.Ui) < 0) return false;
  p.Selecao.ModoAltitude = p.Selecao.Cabecalho.ModoPressao == 0;
  return true;
}

// -o, else the document's name beside the selection file.
std::string Destino(const QCommandLineParser& parser, const std::string& arquivo,
                    const char* nome) {
  if (parser.isSet("saida")) return CaminhoDoArgumento(parser.value("saida"));
  return std::filesystem::path(arquivo).replace_filename(std::string(nome) + ".pdf").string();
}

// The charts are drawn into the program's temporary folder.
void CriarPastaTemp(const Programa& p) {
  std::error_code erro;
  std::filesystem::create_directories(p.Pastas.Temp(), erro);
}

// With --itens the user named the items to print: the question whether to go on
// without the uncalculated ones is already answered.
class InteracaoItensEscolhidos : public InteracaoConsole {
 public:
  explicit InteracaoItensEscolhidos(bool escolhidos) : escolhidos_(escolhidos) {}
  bool Pergunta(const std::string& titulo, const std::string& texto) override {
    if (escolhidos_ && texto == kItensNaoCalculados) return true;
    return InteracaoConsole::Pergunta(titulo, texto);
  }

 private:
  bool escolhidos_;
};

// On a terminal a long document shows "folha de dados: 12/200 páginas" on one line
// (never in a pipe or a log).
ProgressoDocumento ProgressoNoTerminal(const char* documento) {
  if (isatty(fileno(stderr)) == 0) return {};
  return [documento](int feitas, int total) {
    std::fprintf(stderr, "\r%s: %d/%d páginas", documento, feitas, total);
    if (feitas == total) std::fprintf(stderr, "\n");
    std::fflush(stderr);
    return true;
  };
}

int Status(ResultadoGravacao r) {
  return r == ResultadoGravacao::Gravado || r == ResultadoGravacao::Aberto ? 0 : 1;
}

}  // namespace

int ComandoFolhaDados(const QStringList& argumentos) {
  QCommandLineParser parser;
  parser.setApplicationDescription("Grava a folha de dados dos itens calculados de uma seleção.");
  AdicionarOpcoesDocumento(parser);
  parser.addOption({"itens", "Itens a imprimir (ex.: 1,3); todos os calculados sem ela.", "LISTA"});
  parser.addOption({"std", "Imprime as condições padrão (Condições Std)."});
  if (!Analisar(parser, argumentos)) return 2;
  if (parser.positionalArguments().size() != 1) {
    Erro("Informe um arquivo de seleção.");
    return 2;
  }
  const std::string arquivo = CaminhoDoArgumento(parser.positionalArguments().first());
  InteracaoItensEscolhidos ui(parser.isSet("itens"));
  Programa p(PastasDoPrograma(parser), ui);
  if (!CarregarSelecao(p, arquivo)) return 1;
  const auto entradas = ItensFolhaDados(p);
  if (!entradas) return 1;
  std::vector<EntradaFolhaDados> escolhidos;
  if (parser.isSet("itens")) {
    for (const QString& t : parser.value("itens").split(',', Qt::SkipEmptyParts)) {
      bool ok = false;
      const int n = t.trimmed().toInt(&ok);
      auto it = std::find_if(entradas->begin(), entradas->end(),
                             [&](const EntradaFolhaDados& e) { return e.Item == n; });
      if (!ok || it == entradas->end()) {
        Erro(QStringLiteral("Item %1 não está calculado ou não existe.").arg(t));
        return 2;
      }
      escolhidos.push_back(*it);
    }
  } else {
    escolhidos = *entradas;
  }
  CriarPastaTemp(p);
  DocumentoPdf doc(p);
  doc.ArquivoPdf = Destino(parser, arquivo, kNomeFolhaDados);
  doc.AbrirAoGravar = !parser.isSet("nao-abrir");
  return Status(GerarFolhaDados(doc, escolhidos, parser.isSet("std"), DesenharGraficoItem,
                                ProgressoNoTerminal("folha de dados")));
}

int ComandoProposta(const QStringList& argumentos) {
  QCommandLineParser parser;
  parser.setApplicationDescription("Grava a proposta (proposta.pdf) de uma seleção.");
  AdicionarOpcoesDocumento(parser);
  parser.addOption({"forma", "0 Completa, 1 Completa (-dB), 2 Resumo.", "N", "0"});
  parser.addOption({"precos", "Mostra os preços em vez de \"Incluso\"."});
  parser.addOption({"vent-acess", "Soma os acessórios ao preço do ventilador."});
  if (!Analisar(parser, argumentos)) return 2;
  if (parser.positionalArguments().size() != 1) {
    Erro("Informe um arquivo de seleção.");
    return 2;
  }
  bool ok = false;
  const int forma = parser.value("forma").toInt(&ok);
  if (!ok || forma < 0 || forma > 2) {
    Erro("--forma deve ser 0, 1 ou 2.");
    return 2;
  }
  const std::string arquivo = CaminhoDoArgumento(parser.positionalArguments().first());
  InteracaoConsole ui;
  Programa p(PastasDoPrograma(parser), ui);
  if (!CarregarSelecao(p, arquivo)) return 1;
  OpcoesProposta opcoes;
  opcoes.Forma = forma;
  opcoes.Precos = parser.isSet("precos");
  opcoes.VentAcess = parser.isSet("vent-acess");
  std::string erro;
  const QSqlDatabase banco = AbrirBancoLocal(BancoLocal::Acessorios, p, &erro);
  if (!banco.isOpen()) {
    Erro(QString::fromStdString(erro));
    return 1;
  }
  FonteAcessoriosPedido acessorios(banco, p.Selecao);
  DocumentoPdf doc(p);
  doc.ArquivoPdf = Destino(parser, arquivo, kNomeProposta);
  doc.AbrirAoGravar = !parser.isSet("nao-abrir");
  return Status(GerarProposta(doc, opcoes, &acessorios));
}

int ComandoCatalogoPdf(const QStringList& argumentos) {
  QCommandLineParser parser;
  parser.setApplicationDescription("Grava a folha de catálogo (PDF) de um modelo e tamanho.");
  parser.addOption({"modelo", "Designação do modelo (ex.: RLS, PDI, HVB).", "NOME"});
  parser.addOption(
      {"tamanho", "Tamanho como na lista do catálogo (diâmetro em mm; PDI: designação).", "D"});
  parser.addOption({"rotacao",
                    "Rotação das famílias axiais: 860, 1160, 1760, 3510, 720, 960, 1460 ou 2900.",
                    "RPM", "1760"});
  parser.addOption({"pas", "Pás do rotor HVB: 6, 9 ou 12.", "N", "12"});
  parser.addOption(
      {{"o", "saida"}, "PDF a gravar (sem ela, o primeiro nome livre da pasta temp).", "ARQUIVO"});
  parser.addOption({"nao-abrir", "Não abre o PDF no visualizador."});
  AdicionarOpcaoPasta(parser);
  if (!Analisar(parser, argumentos)) return 2;
  const int rotacao = parser.value("rotacao").toInt();
  const int pas = parser.value("pas").toInt();
  if (std::find(std::begin(kRotacoesCatalogo), std::end(kRotacoesCatalogo), rotacao) ==
          std::end(kRotacoesCatalogo) ||
      std::find(std::begin(kPasCatalogo), std::end(kPasCatalogo), pas) == std::end(kPasCatalogo)) {
    Erro("--rotacao ou --pas fora das opções do catálogo.");
    return 2;
  }
  InteracaoConsole ui;
  Programa p(PastasDoPrograma(parser), ui);
  CarregarCatalogo(p.Catalogo, p.Pastas.Dados());
  const std::string nome = parser.value("modelo").toUpper().toStdString();
  int modelo = 0;
  for (int m = 1; m <= kNumRegistrosModelos && modelo == 0; ++m)
    if (p.Catalogo.Modelos[static_cast<std::size_t>(m - 1)].Nome.Valor() == nome) modelo = m;
  if (modelo == 0) {
    Erro(nome.empty() ? QStringLiteral("informe --modelo")
                      : QString::fromStdString("modelo desconhecido: " + nome));
    return 2;
  }
  FolhaCatalogo f;
  f.Pas = pas;
  f.Rotacao = rotacao;
  for (const auto& t : EscolherModeloCatalogo(p.Catalogo, f, modelo))
    if (t.Texto == parser.value("tamanho").toStdString()) f.Tamanho = t;
  if (f.Tamanho.K == 0) {
    Erro("tamanho não oferecido pelo modelo");
    return 2;
  }
  CriarPastaTemp(p);
  DocumentoPdf doc(p);
  doc.AbrirAoGravar = !parser.isSet("nao-abrir");
  const auto r = GerarCatalogoPdf(doc, f, DesenharGraficoFolhaCatalogo,
                                  CaminhoDoArgumento(parser.value("saida")));
  if (Status(r) == 0) Saida(QString::fromStdString(doc.ArquivoPdf + "\n"));
  return Status(r);
}

}  // namespace selecao::cli
