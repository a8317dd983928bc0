// Commands on the proposal index: propostas (the open dialog's list) and gravar
// (registers a selection file as a new proposal, as the first save does, in the
// team's shared registry too when "implantacao.ini" names one).

#include <QCommandLineParser>
#include <QSqlError>
#include <QStringList>
#include <memory>

#include "bancos/bancos_locais.h"
#include "bancos/consulta_pedidos.h"
#include "bancos/indice_propostas.h"
#include "bancos/registro_equipe.h"
#include "bancos/registro_proposta.h"
#include "cli/argumentos.h"
#include "cli/comandos.h"
#include "cli/console.h"
#include "registros/erros.h"
#include "registros/texto_fixo.h"
#include "selection/arquivo_selecao.h"
#include "selection/gravacao_segura.h"
#include "selection/programa.h"

namespace selecao::cli {

namespace {

QString Q(const std::string& texto) { return QString::fromStdString(texto); }

// The index as the program finds it at start-up (first-run reset included).
bool AbrirIndice(Programa& p, QSqlDatabase& banco) {
  if (!ReiniciarIndicePedidos(p.Pastas, p.Ui)) return false;
  std::string erro;
  banco = AbrirBancoLocal(BancoLocal::Pedidos, p.Pastas, &erro);
  if (!banco.isOpen()) {
    Erro(Q(erro));
    return false;
  }
  return true;
}

QString LinhaTabela(const LinhaPedido& l) {
  return QStringList{
      QString::number(l.Id),      Q(l.Complemento),     Q(l.Data),   Q(l.Obra), Q(l.Cliente),
      QString::number(l.Revisao), Q(TextoTipo(l.Tipo)), Q(l.Caminho)}
      .join('\t');
}

// The selection file's records become the open selection, untouched, as a
// selection not yet saved.
bool CarregarComoNova(Programa& p, const std::string& arquivo) {
  ConteudoSelecao conteudo;
  if (auto falha = ExaminarSelecao(LerArquivoInteiro(arquivo), arquivo, conteudo)) {
    Erro(Q(*falha));
    return false;
  }
  TSelecao& s = p.Selecao;
  s.Cabecalho = conteudo.Cabecalho;
  s.DefinirNumItens(static_cast<int>(conteudo.Itens.size()));
  for (std::size_t i = 0; i < conteudo.Itens.size(); ++i)
    s.Item(static_cast<int>(i) + 1) = conteudo.Itens[i];
  s.Cabecalho.Id = 0;
  s.Cabecalho.Revisao = 0;
  s.ArquivoAtual.clear();
  s.ModoAltitude = s.Cabecalho.ModoPressao == 0;
  return true;
}

}  // namespace

int ComandoPropostas(const QStringList& argumentos) {
  QCommandLineParser parser;
  parser.setApplicationDescription(
      "Lista as propostas do índice (pedidos.db) como o diálogo Abrir. Sem filtros, as de "
      "Status > 0; \"*\" vale qualquer texto.");
  parser.addOption({"numero", "Filtro do número (Complemento), ex.: 12*.", "TEXTO"});
  parser.addOption({"cliente", "Filtro do cliente.", "TEXTO"});
  AdicionarOpcaoPasta(parser);
  if (!Analisar(parser, argumentos)) return 2;

  InteracaoConsole ui;
  // The program state is large (the engine's candidates): never on the stack.
  const auto programa = std::make_unique<Programa>(PastasDoPrograma(parser), ui);
  Programa& p = *programa;
  QSqlDatabase banco;
  if (!AbrirIndice(p, banco)) return 1;
  const FiltroPedidos filtro{parser.value("numero").toStdString(),
                             parser.value("cliente").toStdString()};
  QSqlQuery consulta = PadraoFiltro(filtro.Numero).empty() && PadraoFiltro(filtro.Cliente).empty()
                           ? ConsultaPedidosInicial(banco)
                           : ConsultaPedidosFiltrada(banco, filtro);
  if (!consulta.isActive()) {
    Erro(QString::fromStdString(ErroDoBanco(banco, consulta.lastError())));
    return 1;
  }
  const auto linhas = LinhasPedidos(consulta);
  QString texto = "id\tNúmero\tData\tObra\tCliente\tRevisão\tStatus\tCaminho\n";
  for (const auto& l : linhas) texto += LinhaTabela(l) + '\n';
  texto += Q(TextoContagemPedidos(static_cast<int>(linhas.size()))) + '\n';
  Saida(texto);
  return 0;
}

int ComandoGravar(const QStringList& argumentos) {
  QCommandLineParser parser;
  parser.setApplicationDescription(
      "Registra um arquivo de seleção (feito por \"nova\") como proposta nova: identificador, "
      "pasta arquivos/NNNNNN/selecao.slpj e linha do índice.");
  parser.addPositionalArgument("arquivo", "Arquivo de seleção (.slpj).");
  AdicionarOpcaoPasta(parser);
  if (!Analisar(parser, argumentos)) return 2;
  if (parser.positionalArguments().size() != 1) {
    Erro("Informe um arquivo de seleção.");
    return 2;
  }
  InteracaoConsole ui;
  const auto programa = std::make_unique<Programa>(PastasDoPrograma(parser), ui);
  Programa& p = *programa;
  if (!IniciarConfiguracao(p)) return 1;
  // The file is read first: a bad input changes nothing, not even the index's first run.
  if (!CarregarComoNova(p, CaminhoDoArgumento(parser.positionalArguments().first()))) return 1;
  QSqlDatabase banco;
  if (!AbrirIndice(p, banco)) return 1;

  // A file given on the command line is always a new proposal: no revision dialog.
  DadosRevisao revisao;
  RegistroEquipe equipe(p, FonteSenhaPadrao(ui));
  const ResultadoGravacao r = GravarSelecaoAtual(
      p, {}, [](DadosRevisao&) { return false; }, revisao, &equipe);
  if (!r.Ok) {
    ui.Mensagem(r.Titulo, r.Mensagem);
    return 1;
  }
  const TCabecalho& c = p.Selecao.Cabecalho;
  Saida(QStringLiteral("Id: %1\nNúmero: %2\nArquivo: %3\n")
            .arg(c.Id)
            .arg(Q(c.Complemento.Valor()), Q(p.Selecao.ArquivoAtual)));
  return 0;
}

}  // namespace selecao::cli
