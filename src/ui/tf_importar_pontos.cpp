/*
 * Shows what was read from a CSV file of duty points before the points are added to the items. The
 * dialog has a summary line, a table of the accepted points, and a list of refused lines with
 * their reasons. It only displays the reading it is given: "Acrescentar aos itens" accepts and
 * Cancelar rejects, and the caller acts on the result. The accept button is disabled when no point
 * was read. The refused list and its title are hidden when no line was refused.
 */
#include "ui/tf_importar_pontos.h"

#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QVBoxLayout>

#include "selection/grade_itens.h"
#include "ui/interacao_qt.h"

namespace selecao::ui {

namespace {

// The altitude column's title follows the selection's mode.
constexpr const char* kTitulosPontos[] = {"Linha",   "Ref",   "Qt", "Descrição", "Vazão",
                                          "Pressão", "Temp.", "",   "Densidade"};
// Index 7 is the empty entry of kTitulosPontos. Its title comes from TituloColunaAltitude
// according to the selection's mode.
constexpr int kColunaAltitude = 7;

// Any separator other than ';' or tab is named as a comma.
std::string NomeSeparador(char separador) {
  switch (separador) {
    case ';':
      return "\";\"";
    case '\t':
      return "tabulação";
    default:
      return "\",\"";
  }
}

}  // namespace

// For example, 12 points, 2 refused lines, separator ';', decimal ',' and UTF-8 give: 12 ponto(s)
// lido(s), 2 linha(s) recusada(s). Separador ";", decimal ",", UTF-8.
std::string ResumoImportacao(const ImportacaoPontos& leitura) {
  return std::to_string(leitura.Pontos.size()) + " ponto(s) lido(s), " +
         std::to_string(leitura.Recusadas.size()) + " linha(s) recusada(s). Separador " +
         NomeSeparador(leitura.Separador) + ", decimal \"" + leitura.Decimal + "\", " +
         (leitura.Windows1252 ? "Windows-1252" : "UTF-8") + ".";
}

TfImportarPontos::TfImportarPontos(const ImportacaoPontos& leitura, const QString& arquivo,
                                   bool modoAltitude, QWidget* parent)
    : QDialog(parent) {
  setObjectName("TfImportarPontos");
  // Only the file name is shown in the title, not its folder.
  setWindowTitle(QString::fromUtf8(kTituloImportarPontos) + " - " + QFileInfo(arquivo).fileName());
  resize(860, 520);
  auto* layout = new QVBoxLayout(this);

  lbResumo = new QLabel(TextoTela(ResumoImportacao(leitura)), this);
  lbResumo->setObjectName("lbResumo");
  lbResumo->setWordWrap(true);
  layout->addWidget(lbResumo);

  sgPontos = new QTableWidget(this);
  sgPontos->setObjectName("sgPontos");
  PreencherPontos(leitura, modoAltitude);
  layout->addWidget(sgPontos, 3);

  auto* titulo = new QLabel("Linhas recusadas:", this);
  layout->addWidget(titulo);
  lbRecusadas = new QListWidget(this);
  lbRecusadas->setObjectName("lbRecusadas");
  for (const LinhaRecusada& r : leitura.Recusadas)
    lbRecusadas->addItem(TextoTela("Linha " + std::to_string(r.Linha) + ": " + r.Motivo));
  titulo->setVisible(!leitura.Recusadas.empty());
  lbRecusadas->setVisible(!leitura.Recusadas.empty());
  layout->addWidget(lbRecusadas, 1);

  auto* botoes = new QHBoxLayout;
  botoes->addStretch(1);
  btAcrescentar = new QPushButton("Acrescentar aos itens", this);
  btAcrescentar->setObjectName("btAcrescentar");
  btAcrescentar->setEnabled(!leitura.Pontos.empty());
  btAcrescentar->setDefault(true);
  btCancelar = new QPushButton("Cancelar", this);
  btCancelar->setObjectName("btCancelar");
  botoes->addWidget(btAcrescentar);
  botoes->addWidget(btCancelar);
  layout->addLayout(botoes);
  connect(btAcrescentar, &QPushButton::clicked, this, &QDialog::accept);
  connect(btCancelar, &QPushButton::clicked, this, &QDialog::reject);
}

void TfImportarPontos::PreencherPontos(const ImportacaoPontos& leitura, bool modoAltitude) {
  // The column count comes from the title array. Each row's celulas array holds the same nine
  // entries in the same order, so the two must change together.
  constexpr int colunas = static_cast<int>(std::size(kTitulosPontos));
  sgPontos->setColumnCount(colunas);
  sgPontos->setRowCount(static_cast<int>(leitura.Pontos.size()));
  for (int c = 0; c < colunas; ++c)
    sgPontos->setHorizontalHeaderItem(
        c, new QTableWidgetItem(TextoTela(c == kColunaAltitude ? TituloColunaAltitude(modoAltitude)
                                                               : kTitulosPontos[c])));
  sgPontos->verticalHeader()->setVisible(false);
  sgPontos->setEditTriggers(QAbstractItemView::NoEditTriggers);
  for (int r = 0; r < sgPontos->rowCount(); ++r) {
    const PontoImportado& p = leitura.Pontos[static_cast<std::size_t>(r)];
    // The cells show the text held in Celulas rather than converted numbers. A density given in
    // the file is marked with a trailing "*", for example "1.2*".
    const std::string celulas[] = {std::to_string(p.Linha),
                                   p.Ref,
                                   p.Celulas.Quantidade,
                                   p.Descricao,
                                   p.Celulas.Vazao,
                                   p.Celulas.Pressao,
                                   p.Celulas.Temperatura,
                                   p.Celulas.AltitudePressao,
                                   p.Celulas.Densidade + (p.DensidadeDada ? "*" : "")};
    for (int c = 0; c < colunas; ++c)
      sgPontos->setItem(r, c, new QTableWidgetItem(TextoTela(celulas[c])));
  }
  // Column widths are fitted only after every cell is set, so they cover the longest text in each
  // column.
  sgPontos->resizeColumnsToContents();
}

}  // namespace selecao::ui
