#include "shell/registro_proposta.h"

#include <QSqlDatabase>
#include <cstdio>

#include "selection/erros.h"
#include "selection/programa.h"
#include "selection/texto_fixo.h"
#include "shell/bancos_locais.h"
#include "shell/indice_propostas.h"

namespace selecao {

namespace {

ResultadoGravacao Falha(std::string mensagem) {
  return {false, kTituloPrograma, std::move(mensagem)};
}

// What a failed registration must give back to the header.
struct EstadoAnterior {
  std::int32_t Id;
  decltype(TCabecalho::Complemento) Complemento;
  std::string ArquivoAtual;
};

ResultadoGravacao RegistrarNoIndice(Programa& p, QSqlDatabase& banco, bool numeroPeloId);
bool GravarArquivo(TSelecao& s, bool novo, const std::vector<std::string>& condicoes);

}  // namespace

ResultadoGravacao GravarSelecaoAtual(Programa& p, const TRevisoes& revisoes,
                                     const MostrarRevisao& mostrar, DadosRevisao& dados) {
  TSelecao& s = p.Selecao;
  if (Aparar(s.Cabecalho.Obra.Texto()).empty()) return {false, kTituloErro, kMensagemSemObra};
  s.Cabecalho.Orcamentista = p.Configuracao.Orcamentista.Texto();
  s.Cabecalho.ModoPressao = s.ModoAltitude ? 0 : 1;
  const ResultadoGravacao r = s.ArquivoAtual.empty()
                                  ? GravarNovaProposta(p)
                                  : GravarPropostaExistente(p, revisoes, mostrar, dados);
  if (r.Ok && s.Cabecalho.Id != 0) MarcarAlterado(s, false);
  return r;
}

ResultadoGravacao GravarNovaProposta(Programa& p, bool numeroPeloId) {
  TSelecao& s = p.Selecao;
  QSqlDatabase banco = AbrirBancoLocal(BancoLocal::Pedidos, p.Pastas);
  if (!banco.isOpen() || !IniciarTransacaoImediata(banco)) return Falha(kMensagemErroId);

  const EstadoAnterior anterior{s.Cabecalho.Id, s.Cabecalho.Complemento, s.ArquivoAtual};
  ResultadoGravacao r = RegistrarNoIndice(p, banco, numeroPeloId);
  if (r.Ok && !ConfirmarTransacao(banco)) r = Falha(kMensagemErroPedido);
  if (!r.Ok) {
    DesfazerTransacao(banco);
    s.Cabecalho.Id = anterior.Id;
    s.Cabecalho.Complemento = anterior.Complemento;
    s.ArquivoAtual = anterior.ArquivoAtual;
  }
  return r;
}

ResultadoGravacao GravarPropostaExistente(Programa& p, const TRevisoes& revisoes,
                                          const MostrarRevisao& mostrar, DadosRevisao& dados) {
  TSelecao& s = p.Selecao;
  const TCabecalho cabecalhoAntes = s.Cabecalho;
  const bool orcamentistaAntes = s.OrcamentistaDefinido;
  const bool novaRevisaoAntes = s.NovaRevisao;
  const std::string arquivoAntes = s.ArquivoAtual;
  if (!DialogoRevisao(s, p.Configuracao, revisoes, mostrar, dados, Agora())) return {};
  if (!GravarArquivo(s, false, p.TextoCondicoes)) {
    s.Cabecalho = cabecalhoAntes;
    s.OrcamentistaDefinido = orcamentistaAntes;
    s.NovaRevisao = novaRevisaoAntes;
    s.ArquivoAtual = arquivoAntes;
    return Falha(kMensagemErroItens);
  }
  return {true, {}, {}};
}

namespace {

// Runs inside the write transaction: identifier, folder, file, row.
ResultadoGravacao RegistrarNoIndice(Programa& p, QSqlDatabase& banco, bool numeroPeloId) {
  TSelecao& s = p.Selecao;
  const bool idDado = s.Cabecalho.Id != 0;
  if (!NovoId(banco, s.Cabecalho)) return Falha(kMensagemErroId);
  // A kept identifier that is already registered belongs to another proposal:
  // its file must not be overwritten.
  if (idDado && PropostaRegistrada(banco, s.Cabecalho.Id)) return Falha(kMensagemErroPedido);
  if (numeroPeloId) {
    char numero[16];
    std::snprintf(numero, sizeof numero, "%.6d", static_cast<int>(s.Cabecalho.Id));
    s.Cabecalho.Complemento = numero;
  }
  s.ArquivoAtual.clear();
  std::string mensagem;
  if (!PrepararPasta(s, p.Pastas, mensagem)) return Falha(mensagem);
  if (!GravarArquivo(s, true, p.TextoCondicoes)) return Falha(kMensagemErroItens);
  if (!InserirProposta(banco, s)) return Falha(kMensagemErroPedido);
  return {true, {}, {}};
}

bool GravarArquivo(TSelecao& s, bool novo, const std::vector<std::string>& condicoes) {
  try {
    GravarSelecao(s, novo, condicoes);
    return true;
  } catch (const ErroEntradaSaida&) {
    return false;
  }
}

}  // namespace

}  // namespace selecao
