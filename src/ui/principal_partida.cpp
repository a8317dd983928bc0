// Start-up of the main window and its first activation.

#include <QApplication>
#include <QDateTime>
#include <QFileInfo>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <chrono>
#include <cstdio>
#include <filesystem>

#include "bancos/bancos_locais.h"
#include "bancos/indice_propostas.h"
#include "bancos/registro_proposta.h"
#include "engine/arquivo_catalogo.h"
#include "engine/catalogo.h"
#include "engine/formatacao.h"
#include "selection/gravacao_segura.h"
#include "ui/tf_principal.h"
#include "ui/tfr_cliente.h"
#include "ui/tfr_dados.h"
#include "ui/tfr_preferencias.h"

namespace selecao::ui {

namespace {

// Temporaries of interrupted writes go at start-up. Another program sharing the
// folders may be writing right now: only those older than ten minutes are taken.
void RemoverTemporariosDeEscritas(const Programa& p) {
  const auto antesDe = std::filesystem::file_time_type::clock::now() - std::chrono::minutes(10);
  RemoverTemporariosAntigos(p.Pastas.Usuario, 1, antesDe);
  RemoverTemporariosAntigos(p.Selecao.PastaBase, 1, antesDe);
}

namespace fs = std::filesystem;

constexpr const char* kVersaoPrograma = "Versão: 1.215/x32.CLI";

std::string MensagemPasta(const std::string& pasta) {
  return "ERRO na criação da pasta [" + pasta + "]. Entre em contato com o responsável.";
}

bool CriarPasta(const std::string& pasta) {
  std::error_code erro;
  fs::create_directories(fs::u8path(pasta), erro);
  return fs::is_directory(fs::u8path(pasta), erro);
}

}  // namespace

bool TfPrincipal::Iniciar() {
  TSelecao& s = p_.Selecao;
  s.Cabecalho = TCabecalho{};
  ReiniciarIndicePedidos(p_.Pastas, p_.Ui);

  // "tipo.txt", "selecao.cnf" (written with its defaults on a first run) and the
  // base folder of the selections.
  if (sizeof(TConfiguracao) != 960) {
    char texto[160];
    std::snprintf(texto, sizeof texto, "Tamanho de [%s] é [%u] mas deveria ser [%u].",
                  "Configuração", static_cast<unsigned>(sizeof(TConfiguracao)), 960u);
    p_.Ui.Erro(texto);
    return false;
  }
  resize(1034, 715);
  s.Atualizando = true;
  if (!IniciarConfiguracao(p_)) return false;
  LigarRegistroEquipe();

  PrepararPastasTrabalho(p_.Pastas);
  if (!CriarPasta(p_.Pastas.Temp())) {
    p_.Ui.Erro(MensagemPasta(p_.Pastas.Temp()));
    return false;
  }
  if (!CriarPasta(s.PastaBase)) {
    p_.Ui.Erro(MensagemPasta(s.PastaBase));
    return false;
  }
  RemoverTemporariosDeEscritas(p_);

  FecharBancoLocal(BancoLocal::Acessorios, p_.Pastas);
  std::string erro;
  if (!AbrirBancoLocal(BancoLocal::Pedidos, p_, &erro).isOpen()) p_.Ui.Erro(erro);
  AbrirBancoLocal(BancoLocal::Acessorios, p_);

  try {
    CarregarCatalogo(p_.Catalogo, p_.Pastas.Dados());
  } catch (const ErroCatalogo& e) {
    p_.Ui.Erro(e.what());
    return false;
  }

  frDados->InicializarGrade();
  frCliente->CarregarRepresentantes();
  if (Ganchos.ReiniciarSelecao) Ganchos.ReiniciarSelecao();
  MarcarAlterado(s, false);
  MostrarPagina(kPaginaCapa);
  p_.TextoCondicoes.clear();
  s.Atualizando = false;
  for (const char* b : {"btBCGravar", "btBCDados", "btBCSelecao", "btBCConfig", "btBCDataSheet"})
    HabilitarBotao(b, false);
  mnuPasta->setEnabled(false);
  mnuHistorico->setEnabled(false);
  mnuFecharSelecao->setEnabled(false);
  return true;
}

void TfPrincipal::PrimeiraAtivacao() {
  // "Informar dados" is not offered.
  frDados->pmDadosUsuario = nullptr;
  frPreferencias->MostrarPreferencias();

  const QFileInfo dd(QString::fromStdString(p_.Pastas.Dados() + "dd.dat"));
  TextoVersao = QString::fromUtf8(kVersaoPrograma) +
                " : C:" + (dd.exists() ? dd.lastModified().toString("ddMMyy") : QString());
  MostrarMensagem(TextoVersao.toStdString());
  sbPainel1->setText(QString::fromStdString(p_.Configuracao.Orcamentista.Valor()));
  VerificarVersao();
}

void TfPrincipal::VerificarVersao() {
  if (VerificacaoVersaoFeita) return;
  VerificacaoVersaoFeita = true;
  const auto url = p_.Implantacao.Valores.find("UrlAtualizacao");
  if (url == p_.Implantacao.Valores.end() || url->second.empty()) return;
  // The answer is not used and any error is ignored.
  UrlConsultada = QString::fromStdString(url->second);
  QNetworkRequest pedido{QUrl(UrlConsultada)};
  pedido.setTransferTimeout(10000);
  QNetworkReply* resposta = rede_->get(pedido);
  connect(resposta, &QNetworkReply::finished, resposta, &QObject::deleteLater);
}

}  // namespace selecao::ui
