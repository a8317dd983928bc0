#pragma once
// "Exportar": where to save a table, asked in a file dialog, and the table written
// as an Excel workbook or as CSV by the name's ending.

#include <QString>
#include <QWidget>
#include <vector>

#include "registros/interacao.h"
#include "selection/planilha.h"

namespace selecao::ui {

inline constexpr const char* kTituloExportar = "Exportar planilha";
inline constexpr const char* kFiltrosPlanilha = "Planilha Excel (*.xlsx);;CSV (*.csv)";

// False when cancelled or when the file could not be written (told through `ui`).
bool ExportarPlanilha(QWidget* pai, Interacao& ui, const std::vector<TabelaPlanilha>& tabelas,
                      const QString& nomeSugerido);

}  // namespace selecao::ui
