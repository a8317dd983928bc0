#pragma once
// The help page (fHelp): the user manual "doc/doc.html" of the program folder in a
// read-only viewer; and the about page with the program's and the data's versions.

#include <QTextBrowser>
#include <QWidget>
#include <string>

namespace selecao::ui {

class TfPrincipal;

class TfrHelp : public QWidget {
  Q_OBJECT
 public:
  explicit TfrHelp(QWidget* parent = nullptr);

  // Shows the manual `arquivo`; pictures and links are found beside it. False
  // when the file cannot be read (the viewer then says where it was looked for).
  bool Carregar(const std::string& arquivo);

  QTextBrowser* html;
};

// The about text: what the program is, its version text and the data version.
QString TextoSobre(const QString& textoVersao, const std::string& versaoDados);

// Puts the help frame on the help page and the about viewer on the about page.
void InstalarEtapaAjuda(TfPrincipal& janela);

}  // namespace selecao::ui
