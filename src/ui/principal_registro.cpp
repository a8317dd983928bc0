// The main window and the team's shared registry: the status menu and the
// proposal's history.

#include "bancos/registro_equipe.h"
#include "ui/tf_historico_proposta.h"
#include "ui/tf_principal.h"

namespace selecao::ui {

RegistroEquipe& TfPrincipal::Equipe() {
  if (!equipe_) equipe_ = std::make_shared<RegistroEquipe>(p_, FonteSenhaPadrao(p_.Ui));
  return *equipe_;
}

// Without a configured server the status menu keeps its old answer and the
// history entry stays hidden.
void TfPrincipal::LigarRegistroEquipe() {
  if (!Equipe().Configurado()) return;
  Ganchos.MudarStatus = [this](int tipo) { return Equipe().MudarStatus(Revisoes, tipo); };
  mnuHistoricoProposta->setVisible(true);
}

void TfPrincipal::pmHistoricoPropostaClick() {
  const TCabecalho& c = p_.Selecao.Cabecalho;
  if (!selecaoAberta_ || c.Id == 0) return;
  const auto linhas = Equipe().Historico(c.Id);
  if (!linhas) return;
  TfHistoricoProposta dialogo(this);
  dialogo.Mostrar(c.Complemento.Valor(), *linhas);
  dialogo.exec();
}

}  // namespace selecao::ui
