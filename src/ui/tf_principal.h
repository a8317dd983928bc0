#pragma once
// The main window (uPrincipal): the stage buttons, the hidden-tab page control
// with the stages, the status bar, and the commands on the open selection. The
// command flows live in principal_*.cpp.

#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QNetworkAccessManager>
#include <QSplitter>
#include <QStackedWidget>
#include <QToolButton>
#include <functional>
#include <memory>
#include <optional>

#include "bancos/revisao.h"
#include "selection/programa.h"

namespace selecao {
class RegistroEquipe;
}  // namespace selecao

namespace selecao::ui {

class TfrDados;
class TfrCliente;
class TfrPreferencias;
class TfrmRevisao;

// Pages of the page control; the index is the stage number.
enum PaginaEtapa {
  kPaginaGrafico = 0,
  kPaginaCatalogo = 1,
  kPaginaSelecao = 2,
  kPaginaConfiguracao = 3,
  kPaginaDataSheet = 4,
  kPaginaPreferencias = 5,
  kPaginaCapa = 6,
  kPaginaImpressao = 7,
  kPaginaAjuda = 8,
  kPaginaSobre = 9,
  kNumPaginas = 10
};

// What the open-selection dialog hands back.
struct EscolhaAbertura {
  int Id = 0;
  std::string Arquivo;  // the proposal folder + "selecao.slpj"
};

// Where the stages built elsewhere plug into the main window. A hook that is not
// set leaves its command without effect beyond what the window itself does.
struct GanchosPrincipal {
  // The open-selection dialog: nothing when it was not confirmed.
  std::function<std::optional<EscolhaAbertura>()> DialogoAbertura;
  // The selection frame: reset, prepare, whether its grid shows candidates, and
  // showing the fan of an item.
  std::function<void()> ReiniciarSelecao;
  std::function<void()> PrepararSelecao;
  std::function<bool()> SelecaoComResultado;
  std::function<void(int)> MostrarVentiladorItem;
  std::function<void(int)> FiltroPas;
  // Other stages.
  std::function<void()> Configurar;
  std::function<void()> FolhaDados;
  std::function<void()> Proposta;
  std::function<void()> Catalogo;
  std::function<void()> Filtros;
  std::function<void(int)> InformarDados;
  // Status change of the proposal in the shared registry (2, 4 or 99); returns
  // the error text, empty on success.
  std::function<std::string(int)> MudarStatus;
};

class TfPrincipal : public QMainWindow {
  Q_OBJECT
 public:
  explicit TfPrincipal(Programa& p, QWidget* parent = nullptr);
  ~TfPrincipal() override;

  // The start-up sequence; false when the program cannot go on (the user was told).
  bool Iniciar();
  // First activation: preferences, version text, update check.
  void PrimeiraAtivacao();

  // Commands.
  void btNovaClick();
  void btAbrirClick();
  // A file named on the command line: opened as "Abrir" opens the file chosen in
  // the index, whether the index knows it or not; the file keeps its identifier.
  // False when it was not opened (the user was told, or kept unsaved work).
  bool AbrirArquivo(const std::string& arquivo);
  void btGravarClick();
  void btDadosClick();
  void btSelecaoClick();
  void btConfigClick();
  void btDataSheetClick();
  void btImprimirClick();
  void btCatalogoClick();
  void btAjudaClick();
  void btSobreClick();
  void btPreferenciasClick();
  void btSairClick();
  void pmFecharSelecaoClick();
  void pmRecuperarClick();
  void pmAbrirPastaClick();
  void pmAbrirHistoricoClick();
  void pmImportarClick();
  void pmHistoricoPropostaClick();
  void MudarStatus(int tipo);

  void MostrarMensagem(const std::string& texto);
  void HabilitarBotao(const QString& nome, bool habilitar);
  void AtualizarTitulo();
  void MostrarPagina(int pagina);
  bool ValidarGradeOuVoltarAosDados(bool exigirItens);
  int Etapa() const { return etapa_; }
  bool SelecaoAberta() const { return selecaoAberta_; }
  bool EtapaSelecaoVisivel() const { return etapaSelecaoVisivel_; }

  // Pages 0..9; stages built elsewhere put their frame on their page.
  QWidget* Pagina(int indice) const;
  // The selection frame goes under the item grid on page 2.
  void DefinirFrameSelecao(QWidget* frame);

  Programa& Prog() { return p_; }
  TfrDados* Dados() { return frDados; }
  TfrCliente* Cliente() { return frCliente; }
  TfrPreferencias* Preferencias() { return frPreferencias; }
  TfrmRevisao* Revisao() { return frmRevisao; }
  // The shared registry of the team, made on first use from "implantacao.ini"
  // (after the configuration is read, which places the data folder).
  RegistroEquipe& Equipe();

  GanchosPrincipal Ganchos;
  TRevisoes Revisoes;
  std::vector<std::string> CondicoesMemo;    // the conditions memo (edit buffer)
  std::vector<std::string> CondicoesPadrao;  // the standard conditions text
  QString TextoVersao;
  // The update check asked for this address (empty: no request was made).
  QString UrlConsultada;
  bool VerificacaoVersaoFeita = false;

  // Toolbar.
  QToolButton *btBCNova, *btBCAbrir, *btBCGravar, *btBCDados, *btBCSelecao, *btBCConfig,
      *btBCDataSheet, *btBCCatalogo, *btBCAjuda, *btBCPreferencias, *btBCSair;
  QMenu *pmAbrir, *pmSelecao, *pmImprimir, *pmAjuda, *pmSair;
  QAction *mnuPasta, *mnuHistorico, *mnuRespondida, *mnuFechada, *mnuDeclinada, *mnuFolhaDados,
      *mnuProposta, *mnuSobre, *mnuFecharSelecao, *mnuEtapaSelecao, *mnuAjuda,
      *mnuHistoricoProposta;
  QStackedWidget* pgEtapa;
  QLabel *sbPainel0, *sbPainel1;

 protected:
  void closeEvent(QCloseEvent* evento) override;
  void changeEvent(QEvent* evento) override;
  void showEvent(QShowEvent* evento) override;
  void keyReleaseEvent(QKeyEvent* evento) override;
  void dragEnterEvent(QDragEnterEvent* evento) override;
  void dropEvent(QDropEvent* evento) override;

 private:
  void CriarBarra();
  void CriarPaginas();
  void CriarStatus();
  void LigarFrames();
  void LigarRegistroEquipe();
  // "Dados alterados. Deseja Gravar antes?": true to go on (saved or not), false
  // to stop.
  bool ConfirmarDescarte(const char* titulo);
  bool CarregarArquivoAtual();
  // Loads `arquivo` as the open selection; the index's identifier, when given, wins
  // over the file's.
  bool AbrirSelecao(const std::string& arquivo, std::optional<int> idDoIndice);
  void MostrarSelecaoCarregada(int itens);
  void FecharSelecaoAtual();
  void ModoSelecaoAberta();
  void VerificarVersao();
  QString PastaAtual() const;

  Programa& p_;
  TfrDados* frDados = nullptr;
  TfrCliente* frCliente = nullptr;
  TfrPreferencias* frPreferencias = nullptr;
  TfrmRevisao* frmRevisao = nullptr;
  QWidget* pnCliente = nullptr;
  QWidget* pnSelecao = nullptr;
  QSplitter* divisor = nullptr;
  QNetworkAccessManager* rede_ = nullptr;
  std::shared_ptr<RegistroEquipe> equipe_;  // shared: this header only names the type
  int etapa_ = kPaginaCapa;
  bool selecaoAberta_ = false;
  bool etapaSelecaoVisivel_ = false;
  bool ativado_ = false;
};

}  // namespace selecao::ui
