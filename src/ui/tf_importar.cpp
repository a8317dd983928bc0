/*
 * Builds the dialog that imports an old process folder and hooks it into the menu of the main
 * window's "Dados" button. InstalarImportar creates a single TfImportar as a child of the main
 * window. pmImportarClick finds it by type, resets it with Preparar and runs it modally. On
 * success it opens the imported proposal through the window's normal open path by briefly
 * replacing the open-dialog hook. Inside the dialog, typing or choosing a folder refills the file
 * list, and OK runs ImportarProcesso with the selected file name and shows its log.
 */
#include "ui/tf_importar.h"

#include <QDir>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QVBoxLayout>

#include "bancos/registro_equipe.h"
#include "configuration/importacao.h"
#include "ui/tf_principal.h"

namespace selecao::ui {

namespace {

constexpr const char* kNaoCopiado = "Não copiado: ";

}  // namespace

void InstalarImportar(TfPrincipal& janela) {
  auto* importar = new TfImportar(janela.Prog(), &janela);
  importar->setObjectName("fImportar");
  // The window is captured by reference. The dialog is its child, so it cannot outlive it, and the
  // team registry is fetched on each call rather than stored.
  importar->Equipe = [&janela] { return &janela.Equipe(); };
  auto* menu = new QMenu(&janela);
  menu->setObjectName("pmImportar");
  QAction* mnuImportar = menu->addAction("Importar");
  mnuImportar->setObjectName("mnuImportar");
  // MenuButtonPopup keeps the button's own click action and adds an arrow that opens this menu;
  // the size is then fixed to that of btBCAbrir.
  janela.btBCDados->setMenu(menu);
  janela.btBCDados->setPopupMode(QToolButton::MenuButtonPopup);
  janela.btBCDados->setFixedSize(janela.btBCAbrir->size());
  QObject::connect(mnuImportar, &QAction::triggered, &janela, &TfPrincipal::pmImportarClick);
}

// The old process becomes a new registered proposal, which is then opened as any
// proposal of the index is.
void TfPrincipal::pmImportarClick() {
  // findChild finds the dialog installed by InstalarImportar. If there is none, or the user
  // declines to discard the current selection, nothing happens.
  auto* importar = findChild<TfImportar*>();
  if (!importar || !ConfirmarDescarte(kTituloConfirmacao)) return;
  importar->Preparar();
  importar->exec();
  if (!importar->Importou()) return;
  TSelecao& s = p_.Selecao;
  // The id and file of the selection the import left open are taken before btAbrirClick runs.
  const EscolhaAbertura importada{s.Cabecalho.Id, s.ArquivoAtual};
  // Marked unchanged so the open that follows does not treat the freshly imported selection as
  // unsaved work.
  MarcarAlterado(s, false);  // saved by the import
  const auto abertura = Ganchos.DialogoAbertura;
  // The hook is swapped so that btAbrirClick opens the imported proposal without asking the user.
  // The previous hook is restored right after, so later opens show the dialog again.
  Ganchos.DialogoAbertura = [importada] { return std::optional(importada); };
  btAbrirClick();
  Ganchos.DialogoAbertura = abertura;
}

TfImportar::TfImportar(Programa& p, QWidget* parent) : QDialog(parent), p_(p) {
  setWindowTitle("Importar dados de processo antigo");
  setModal(true);
  resize(613, 467);
  auto* l = new QVBoxLayout(this);

  auto* linhaPasta = new QHBoxLayout;
  de = new QLineEdit(this);
  de->setObjectName("de");
  btPasta = new QToolButton(this);
  btPasta->setObjectName("btPasta");
  btPasta->setText("...");
  btPasta->setToolTip("Procurar a pasta do processo");
  linhaPasta->addWidget(new QLabel("Pasta do processo:", this));
  linhaPasta->addWidget(de, 1);
  linhaPasta->addWidget(btPasta);
  l->addLayout(linhaPasta);

  auto* meio = new QHBoxLayout;
  flb = new QListWidget(this);
  flb->setObjectName("flb");
  flb->setFixedHeight(130);
  flb->setSelectionMode(QAbstractItemView::SingleSelection);
  meio->addWidget(flb, 1);
  auto* botoes = new QVBoxLayout;
  btOK = new QPushButton("OK", this);
  btOK->setObjectName("btOK");
  btOK->setDefault(true);
  btCancelar = new QPushButton("Cancelar", this);
  btCancelar->setObjectName("btCancelar");
  botoes->addWidget(btOK);
  botoes->addWidget(btCancelar);
  botoes->addStretch(1);
  meio->addLayout(botoes);
  l->addLayout(meio);

  m = new QPlainTextEdit(this);
  m->setObjectName("m");
  m->setReadOnly(true);
  m->setLineWrapMode(QPlainTextEdit::NoWrap);
  QFont fonte("Consolas", 13);
  fonte.setStyleHint(QFont::Monospace);
  m->setFont(fonte);
  l->addWidget(m, 1);

  connect(de, &QLineEdit::textChanged, this, &TfImportar::deChange);
  connect(btPasta, &QToolButton::clicked, this, &TfImportar::btPastaClick);
  connect(btOK, &QPushButton::clicked, this, &TfImportar::btOKClick);
  connect(btCancelar, &QPushButton::clicked, this, &QDialog::reject);
}

void TfImportar::Preparar() {
  // The dialog is reused between runs, so each run starts from a clean state. OK is enabled again,
  // the button reads "Cancelar" again, and the file list is rebuilt from the folder field's
  // current text.
  importou_ = false;
  m->clear();
  btOK->setEnabled(true);
  btCancelar->setText("Cancelar");
  deChange();
}

void TfImportar::btOKClick() {
  const QString pasta = de->text().trimmed();
  // Without a folder the file list is empty: there is nothing compatible to import
  // (an empty path must not mean the program's working folder).
  if (pasta.isEmpty() || !QDir(pasta).exists()) {
    p_.Ui.Mensagem(kTituloPrograma, kSemExtensaoCompativel);
    return;
  }
  // Single selection allows at most one item; with none selected, an empty name is passed to
  // ImportarProcesso.
  const QList<QListWidgetItem*> escolhido = flb->selectedItems();
  const std::string nome = escolhido.isEmpty() ? "" : escolhido.first()->text().toStdString();
  // The import registers like a first save: in the team's registry too.
  RegistrarProposta registrar;
  // Without Equipe the registrar stays empty. With it, registration goes through the team
  // registry's GravarNova(false).
  if (Equipe) registrar = [this](Programa&) { return Equipe()->GravarNova(false); };
  const ResultadoImportacao r = ImportarProcesso(p_, pasta.toStdString(), nome, registrar);
  // On failure importou_ stays false, the log is not touched and the dialog stays open for another
  // try.
  if (!r.Ok) return;
  importou_ = true;
  std::vector<std::string> log = r.Log;
  // Files that were not copied are listed after the log lines, each with the "Não copiado: "
  // prefix.
  for (const auto& n : r.NaoCopiados) log.push_back(kNaoCopiado + n);
  MostrarLog(log);
  // The proposal exists now: a second OK would register the same process again.
  btOK->setEnabled(false);
  btCancelar->setText("Fechar");
}

void TfImportar::btPastaClick() {
  // The folder chooser starts at the field's text. Cancelling returns an empty string, which
  // leaves the field as it was. Setting the field fires deChange through textChanged, which
  // refills the list.
  const QString pasta = QFileDialog::getExistingDirectory(this, windowTitle(), de->text());
  if (!pasta.isEmpty()) de->setText(QDir::toNativeSeparators(pasta));
}

void TfImportar::deChange() {
  flb->clear();
  const QString pasta = de->text().trimmed();
  if (pasta.isEmpty()) return;
  // Only files are listed, sorted by name; a folder that does not exist gives an empty list.
  flb->addItems(QDir(pasta).entryList(QDir::Files, QDir::Name));
}

void TfImportar::MostrarLog(const std::vector<std::string>& linhas) {
  m->clear();
  for (const auto& linha : linhas) m->appendPlainText(QString::fromStdString(linha));
}

}  // namespace selecao::ui
