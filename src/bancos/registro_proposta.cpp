#include "bancos/registro_proposta.h"

#include <QSqlDatabase>
#include <filesystem>
#include <system_error>

#include "bancos/bancos_locais.h"
#include "bancos/indice_propostas.h"
#include "bancos/registro_equipe.h"
#include "registros/erros.h"
#include "registros/texto_fixo.h"
#include "selection/programa.h"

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

ResultadoGravacao RegistrarNoIndice(Programa& p, QSqlDatabase& banco, bool numeroPeloId,
                                    const FonteIds& ids);
bool GravarArquivo(TSelecao& s, bool novo, const std::vector<std::string>& condicoes);

}  // namespace

ResultadoGravacao GravarSelecaoAtual(Programa& p, const TRevisoes& revisoes,
                                     const MostrarRevisao& mostrar, DadosRevisao& dados,
                                     RegistroEquipe* equipe) {
  TSelecao& s = p.Selecao;
  if (Aparar(s.Cabecalho.Obra.Texto()).empty()) return {false, kTituloErro, kMensagemSemObra};
  s.Cabecalho.Orcamentista = p.Configuracao.Orcamentista.Texto();
  s.Cabecalho.ModoPressao = s.ModoAltitude ? 0 : 1;
  const bool novo = s.ArquivoAtual.empty();
  ResultadoGravacao r;
  if (novo)
    r = equipe ? equipe->GravarNova() : GravarNovaProposta(p);
  else
    r = GravarPropostaExistente(p, revisoes, mostrar, dados);
  if (r.Ok && !novo && equipe) equipe->RegistrarSalvamento(dados.Informacoes);
  if (r.Ok && s.Cabecalho.Id != 0) MarcarAlterado(s, false);
  return r;
}

ResultadoGravacao GravarNovaProposta(Programa& p, bool numeroPeloId, const FonteIds& ids) {
  TSelecao& s = p.Selecao;
  QSqlDatabase banco = AbrirBancoLocal(BancoLocal::Pedidos, p.Pastas);
  if (!banco.isOpen() || !IniciarTransacaoImediata(banco)) return Falha(kMensagemErroId);

  const EstadoAnterior anterior{s.Cabecalho.Id, s.Cabecalho.Complemento, s.ArquivoAtual};
  ResultadoGravacao r = RegistrarNoIndice(p, banco, numeroPeloId, ids);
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
ResultadoGravacao RegistrarNoIndice(Programa& p, QSqlDatabase& banco, bool numeroPeloId,
                                    const FonteIds& ids) {
  TSelecao& s = p.Selecao;
  const bool idDado = s.Cabecalho.Id != 0;
  if (ids && !idDado) {
    const auto id = ids();
    if (!id) return Falha(kMensagemErroId);
    s.Cabecalho.Id = *id;
  }
  if (!NovoId(banco, s.Cabecalho)) return Falha(kMensagemErroId);
  // A kept identifier that is already registered belongs to another proposal:
  // its file must not be overwritten.
  if (idDado && PropostaRegistrada(banco, s.Cabecalho.Id)) return Falha(kMensagemErroPedido);
  s.ArquivoAtual.clear();
  std::string mensagem;
  if (!CriarPastaPropostaNova(banco, s, idDado, mensagem, idDado ? FonteIds{} : ids))
    return Falha(mensagem);
  if (numeroPeloId) s.Cabecalho.Complemento = NumeroComZeros(s.Cabecalho.Id, 6);
  // The folder was made for this proposal: a failed save leaves nothing behind.
  const std::string pasta = s.ArquivoAtual;
  const auto falhar = [&pasta](const char* texto) {
    std::error_code ignorado;
    std::filesystem::remove_all(pasta, ignorado);
    return Falha(texto);
  };
  if (!GravarArquivo(s, true, p.TextoCondicoes)) return falhar(kMensagemErroItens);
  if (!InserirProposta(banco, s)) return falhar(kMensagemErroPedido);
  return {true, {}, {}};
}

bool GravarArquivo(TSelecao& s, bool novo, const std::vector<std::string>& condicoes) {
  try {
    GravarSelecao(s, novo ? DestinoGravacao::NaPasta : DestinoGravacao::ArquivoAtual, condicoes);
    return true;
  } catch (const ErroEntradaSaida&) {
    return false;
  }
}

}  // namespace

}  // namespace selecao
