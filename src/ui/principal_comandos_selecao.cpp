// Commands that open and close the selection: New, Open, Recover, Close, Exit.

#include <QApplication>

#include "engine/textos.h"
#include "registros/erros.h"
#include "selection/arquivo_selecao.h"
#include "ui/tf_principal.h"
#include "ui/tfr_cliente.h"
#include "ui/tfr_dados.h"

namespace selecao::ui {

bool TfPrincipal::ConfirmarDescarte(const char* titulo) {
  if (!p_.Selecao.Alterado) return true;
  const int r =
      p_.Ui.Escolha(titulo, "Dados alterados. Deseja Gravar antes?", {"Sim", "Não", "Cancelar"});
  if (r == 0) {
    // The work is replaced only once it is safely saved.
    btGravarClick();
    return !p_.Selecao.Alterado;
  }
  return r == 1;
}

void TfPrincipal::ModoSelecaoAberta() {
  selecaoAberta_ = true;
  AtualizarTitulo();
  btBCSair->setText("(X) Sel");
  btBCSair->setToolTip("Fechar a seleção");
  mnuFecharSelecao->setEnabled(true);
  for (const char* b : {"btBCDados", "btBCSelecao", "btBCDataSheet", "btBCConfig"})
    HabilitarBotao(b, true);
}

void TfPrincipal::btNovaClick() {
  if (!ConfirmarDescarte("Novo projeto")) return;
  TSelecao& s = p_.Selecao;
  s.SoLeitura = false;
  s.NovaRevisao = false;
  s.Validado = false;
  Revisoes = {};
  MarcarAlterado(s, false);
  s.Atualizando = true;
  frCliente->SelecaoNova = true;
  frCliente->NumeroAlterado = false;
  if (Ganchos.FiltroPas) Ganchos.FiltroPas(0);
  s.ModoAltitude = p_.Configuracao.UnidadeAltitude == 0;

  CondicoesMemo = CondicoesPadrao;
  NovaSelecao(s, p_.Configuracao, Agora());
  s.ArquivoAtual.clear();
  frCliente->MostrarCabecalho();
  frDados->MostrarModo();
  frDados->DefinirPermitirAdicionar(true);
  if (Ganchos.ReiniciarSelecao) Ganchos.ReiniciarSelecao();
  ModoSelecaoAberta();
  frDados->InicializarGrade();
  s.Atualizando = false;
  s.Carregando = false;
  btDadosClick();
  if (p_.Configuracao.CursorNaGrade)
    frDados->sg->setFocus();
  else
    frCliente->edComplemento->setFocus();
  AtualizarTitulo();
  mnuPasta->setEnabled(false);
  mnuHistorico->setEnabled(false);
  s.DefinirNumItens(0);
  HabilitarBotao("btBCGravar", false);
}

bool TfPrincipal::CarregarArquivoAtual() {
  AjustesCarga ajustes = AjustesCargaDoPrograma(p_);
  ajustes.ReconstruirTextosMotor = [](TItem& item) { ReconstruirTextosMotor(item); };
  return LerSelecao(p_.Selecao, ajustes, p_.Ui) >= 0;
}

void TfPrincipal::btAbrirClick() {
  if (!ConfirmarDescarte(kTituloConfirmacao)) return;
  if (selecaoAberta_) FecharSelecaoAtual();
  if (!Ganchos.DialogoAbertura) return;
  const auto escolha = Ganchos.DialogoAbertura();
  if (!escolha) return;
  AbrirSelecao(escolha->Arquivo, escolha->Id);
}

bool TfPrincipal::AbrirArquivo(const std::string& arquivo) {
  if (!ConfirmarDescarte(kTituloConfirmacao)) return false;
  if (selecaoAberta_) FecharSelecaoAtual();
  return AbrirSelecao(arquivo, std::nullopt);
}

bool TfPrincipal::AbrirSelecao(const std::string& arquivo, std::optional<int> idDoIndice) {
  TSelecao& s = p_.Selecao;
  const std::string arquivoAntes = s.ArquivoAtual;
  s.ArquivoAtual = arquivo;
  s.Atualizando = true;
  s.Carregando = true;
  if (!CarregarArquivoAtual()) {
    s.ArquivoAtual = arquivoAntes;
    s.Atualizando = false;
    s.Carregando = false;
    return false;
  }
  if (Ganchos.ReiniciarSelecao) Ganchos.ReiniciarSelecao();
  CondicoesMemo = s.Cabecalho.CondicoesEditadas ? p_.TextoCondicoes : CondicoesPadrao;
  frCliente->SelecaoNova = false;
  s.Validado = false;
  MarcarAlterado(s, false);
  if (idDoIndice && *idDoIndice != s.Cabecalho.Id) {
    // The index decides the identifier: the file is brought in line at once.
    s.Cabecalho.Id = *idDoIndice;
    try {
      GravarSelecao(s, DestinoGravacao::ArquivoAtual, p_.TextoCondicoes);
    } catch (const ErroEntradaSaida& e) {
      p_.Ui.Mensagem(kTituloPrograma, e.what());
    }
  }
  s.NovaRevisao = false;
  frCliente->NumeroAlterado = false;
  Revisoes.RevisaoAberta = s.Cabecalho.Revisao;
  Revisoes.RevisaoMax = s.Cabecalho.Revisao;
  MostrarSelecaoCarregada(s.NumItens());
  s.Carregando = false;
  return true;
}

void TfPrincipal::MostrarSelecaoCarregada(int itens) {
  TSelecao& s = p_.Selecao;
  s.ModoAltitude = s.Cabecalho.ModoPressao == 0;
  frCliente->MostrarCabecalho();
  frDados->MostrarModo();
  ModoSelecaoAberta();
  mnuPasta->setEnabled(true);
  mnuHistorico->setEnabled(true);
  s.Atualizando = false;
  if (itens == 0) {
    frDados->DefinirPermitirAdicionar(true);
    frDados->InicializarGrade();
    btDadosClick();
  } else {
    frDados->CarregarGrade(itens);
    frDados->DefinirPermitirAdicionar(true);
    frDados->AtualizarBotoes(1);
    btSelecaoClick();
  }
  HabilitarBotao("btBCGravar", s.Alterado);
}

void TfPrincipal::pmRecuperarClick() {
  TSelecao& s = p_.Selecao;
  const std::string antes = s.ArquivoAtual;
  s.ArquivoAtual =
      p_.Pastas.Usuario + NumeroComZeros(s.Cabecalho.Id, 6) + kSeparador + "selecao-R0.slpj";
  s.Carregando = true;
  s.Atualizando = true;
  if (!CarregarArquivoAtual()) {
    s.ArquivoAtual = antes;
    s.Carregando = false;
    s.Atualizando = false;
    return;
  }
  s.ArquivoAtual.clear();
  s.SoLeitura = false;
  if (Ganchos.ReiniciarSelecao) Ganchos.ReiniciarSelecao();
  MostrarSelecaoCarregada(s.NumItens());
  s.Carregando = false;
}

void TfPrincipal::FecharSelecaoAtual() {
  TSelecao& s = p_.Selecao;
  FecharSelecao(s);
  s.ArquivoAtual.clear();
  selecaoAberta_ = false;
  etapaSelecaoVisivel_ = false;
  for (const char* b : {"btBCDados", "btBCSelecao", "btBCConfig", "btBCDataSheet", "btBCGravar"})
    HabilitarBotao(b, false);
  mnuPasta->setEnabled(false);
  mnuHistorico->setEnabled(false);
  mnuFecharSelecao->setEnabled(false);
  s.Atualizando = true;
  frCliente->MostrarCabecalho();
  frDados->InicializarGrade();
  s.Atualizando = false;
  AtualizarTitulo();
  MostrarPagina(kPaginaCapa);
  MostrarMensagem(TextoVersao.toStdString());
  MarcarAlterado(s, false);
  btBCSair->setText("Sair");
  btBCSair->setToolTip("Encerrar o programa");
}

// Closing the selection from the menu asks about unsaved changes as "Sair" does.
void TfPrincipal::pmFecharSelecaoClick() {
  if (selecaoAberta_) btSairClick();
}

void TfPrincipal::btSairClick() {
  const char* titulo = selecaoAberta_ ? "Fechar seleção" : "Encerrar programa";
  if (btBCGravar->isEnabled()) {
    const int r =
        p_.Ui.Escolha(titulo, "Dados alterados. Deseja Gravar antes?", {"Sim", "Não", "Cancelar"});
    if (r == 0) {
      btGravarClick();
      if (btBCGravar->isEnabled()) return;
    } else if (r == 1) {
      HabilitarBotao("btBCGravar", false);
      MarcarAlterado(p_.Selecao, false);
    } else {
      return;
    }
  }
  MostrarPagina(kPaginaCapa);
  if (selecaoAberta_) {
    FecharSelecaoAtual();
  } else {
    close();
  }
}

}  // namespace selecao::ui
