// The save command: job-name check, number change, grid validation, then either
// the registration of a new proposal or the revision dialog and the file; the
// team's shared registry, when there is one, follows every save.

#include "bancos/registro_equipe.h"
#include "bancos/registro_proposta.h"
#include "registros/texto_fixo.h"
#include "ui/tf_principal.h"
#include "ui/tfr_cliente.h"
#include "ui/tfr_dados.h"
#include "ui/tfrm_revisao.h"

namespace selecao::ui {

namespace {

constexpr const char* kMensagemSemObra = "É necessário o nome da obra para gravar o orçamento.";
constexpr const char* kPerguntaNumeroAlterado = "Número alterado, deseja gravar outra seleção?";

}  // namespace

void TfPrincipal::btGravarClick() {
  if (!selecaoAberta_) return;
  TSelecao& s = p_.Selecao;
  if (Aparar(s.Cabecalho.Obra.Texto()).empty()) {
    p_.Ui.Erro(kMensagemSemObra);
    btDadosClick();
    frCliente->edObra->setFocus();
    return;
  }
  s.Cabecalho.Orcamentista = p_.Configuracao.Orcamentista.Texto();
  s.Cabecalho.ModoPressao = s.ModoAltitude ? 0 : 1;

  if (frCliente->NumeroAlterado && !frCliente->SelecaoNova) {
    frCliente->NumeroAlterado = false;
    if (p_.Ui.Pergunta(kTituloConfirmacao, kPerguntaNumeroAlterado)) {
      s.ArquivoAtual.clear();
      s.Cabecalho.Id = 0;
      s.Cabecalho.Revisao = 0;
      Revisoes = {};
    }
  }

  if (!s.Validado && !ValidarGradeOuVoltarAosDados(false)) return;

  if (s.ArquivoAtual.empty()) {
    const ResultadoGravacao r = Equipe().GravarNova();
    if (!r.Ok) {
      p_.Ui.Mensagem(r.Titulo, r.Mensagem);
      return;
    }
    frCliente->MostrarCabecalho();
    Revisoes.RevisaoAberta = s.Cabecalho.Revisao;
    Revisoes.RevisaoMax = s.Cabecalho.Revisao;
  } else {
    DadosRevisao dados;
    const ResultadoGravacao r = GravarPropostaExistente(
        p_, Revisoes, [this](DadosRevisao& d) { return frmRevisao->Mostrar(d); }, dados);
    if (!r.Ok) {
      if (!r.Mensagem.empty()) p_.Ui.Mensagem(r.Titulo, r.Mensagem);
      return;
    }
    if (s.NovaRevisao) Revisoes.RevisaoMax = s.Cabecalho.Revisao;
    Equipe().RegistrarSalvamento(dados.Informacoes);
  }
  // A grid emptied by the validation keeps a row to type in.
  if (frDados->Linhas() == 1) frDados->AdicionarLinha();
  if (s.Cabecalho.Id != 0) {
    MarcarAlterado(s, false);
    mnuPasta->setEnabled(true);
    mnuHistorico->setEnabled(true);
  }
  AtualizarTitulo();
}

}  // namespace selecao::ui
