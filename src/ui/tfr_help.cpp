#include "ui/tfr_help.h"

#include <QFileInfo>
#include <QLayout>
#include <QStackedWidget>
#include <QVBoxLayout>

#include "ui/tf_principal.h"

namespace selecao::ui {

namespace {

// Both pages are read-only documents: text can be selected and copied, links to
// other programs open outside.
QTextBrowser* Visualizador(QWidget* pai, const char* nome) {
  auto* v = new QTextBrowser(pai);
  v->setObjectName(nome);
  v->setReadOnly(true);
  v->setOpenExternalLinks(true);
  v->setTextInteractionFlags(Qt::TextBrowserInteraction);
  return v;
}

QString SemMarcacao(const QString& texto) { return texto.toHtmlEscaped(); }

}  // namespace

TfrHelp::TfrHelp(QWidget* parent) : QWidget(parent) {
  setObjectName("frHelp");
  auto* l = new QVBoxLayout(this);
  l->setContentsMargins(0, 0, 0, 0);
  html = Visualizador(this, "html");
  html->setStyleSheet("QTextBrowser { background: white; }");
  l->addWidget(html);
}

bool TfrHelp::Carregar(const std::string& arquivo) {
  const QString caminho = QString::fromStdString(arquivo);
  if (!QFileInfo(caminho).isReadable()) {
    html->setHtml(QStringLiteral("<p>Manual não encontrado: %1</p>").arg(SemMarcacao(caminho)));
    return false;
  }
  html->setSource(QUrl::fromLocalFile(caminho));
  // The manual is one document: no way back to keep.
  html->clearHistory();
  return true;
}

QString TextoSobre(const QString& textoVersao, const std::string& versaoDados) {
  return QStringLiteral(
             "<h2>Seleção de Ventiladores</h2>"
             "<p>Programa de seleção de ventiladores industriais da Brisatech para "
             "engenheiros de vendas e representantes: entrada dos pontos de operação, "
             "busca no catálogo, escolha do ventilador e do motor, configuração dos itens, "
             "folha de dados e proposta em PDF.</p>"
             "<p>%1<br>Versão dos dados: %2</p>")
      .arg(SemMarcacao(textoVersao), SemMarcacao(QString::fromStdString(versaoDados)));
}

void InstalarEtapaAjuda(TfPrincipal& janela) {
  Programa& p = janela.Prog();
  auto* ajuda = new TfrHelp;
  janela.Pagina(kPaginaAjuda)->layout()->addWidget(ajuda);
  ajuda->Carregar(p.Pastas.Doc() + "doc.html");

  auto* htmlSobre = Visualizador(nullptr, "htmlSobre");
  janela.Pagina(kPaginaSobre)->layout()->addWidget(htmlSobre);
  // The version texts are known only after start-up: the page is written each
  // time it is shown.
  QObject::connect(janela.pgEtapa, &QStackedWidget::currentChanged, htmlSobre,
                   [&janela, htmlSobre](int pagina) {
                     if (pagina != kPaginaSobre) return;
                     htmlSobre->setHtml(TextoSobre(janela.TextoVersao, janela.Prog().VersaoDados));
                   });
}

}  // namespace selecao::ui
