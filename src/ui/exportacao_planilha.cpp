#include "ui/exportacao_planilha.h"

#include <QFileDialog>

#include "documents/planilha_xlsx.h"
#include "registros/erros.h"

namespace selecao::ui {

namespace {

// The widget dialog on every platform, so that it looks and behaves the same.
QString ArquivoDestino(QWidget* pai, const QString& nomeSugerido) {
  QFileDialog d(pai, QString::fromUtf8(kTituloExportar), nomeSugerido,
                QString::fromUtf8(kFiltrosPlanilha));
  d.setObjectName("dlgExportar");
  d.setOption(QFileDialog::DontUseNativeDialog);
  d.setAcceptMode(QFileDialog::AcceptSave);
  d.setDefaultSuffix("xlsx");
  if (d.exec() != QDialog::Accepted || d.selectedFiles().isEmpty()) return {};
  return d.selectedFiles().front();
}

}  // namespace

bool ExportarPlanilha(QWidget* pai, Interacao& ui, const std::vector<TabelaPlanilha>& tabelas,
                      const QString& nomeSugerido) {
  const QString arquivo = ArquivoDestino(pai, nomeSugerido);
  if (arquivo.isEmpty()) return false;
  const std::string caminho = arquivo.toStdString();
  try {
    if (ArquivoXlsx(caminho))
      GravarXlsx(caminho, tabelas);
    else
      GravarCsv(caminho, tabelas);
  } catch (const ErroPrograma& e) {
    ui.Erro(e.what());
    return false;
  }
  return true;
}

}  // namespace selecao::ui
