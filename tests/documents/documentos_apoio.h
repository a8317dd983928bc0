#pragma once
// Shared by the document tests: a program folder in a temporary folder, calculated
// items built by hand, and the readers' view of a PDF (support/leitura_pdf.h).

#include <memory>
#include <string>
#include <string_view>

#include "selection/programa.h"
#include "support/execucao.h"
#include "support/interacao_roteirizada.h"
#include "support/leitura_pdf.h"
#include "support/pasta_temporaria.h"
#include "support/programa_teste.h"

namespace selecao::teste {

// The number at the start of `texto` (blanks before it skipped), read with "." whatever
// the locale (these programs run a Qt application, which takes LANG's): NaN when none.
double NumeroNoInicio(std::string_view texto);
// The line of `texto` that contains `trecho` (empty when none).
std::string LinhaCom(const std::string& texto, const std::string& trecho);

// Keeps a copy of a produced document in $SELECAO_COPIA_PDF_DIR, for looking at it.
void GuardarCopia(const std::string& arquivo, const std::string& nome);

// A QGuiApplication for the tests that draw.
void GarantirAplicacaoGui();

// The program fixture with a plain logo, an empty "temp", the maker's settings and
// a selection header whose values are easy to find in a text.
struct ProgramaDocumentos : ProgramaTeste {
  ProgramaDocumentos();
  // Chart picture standing in for the chart layer's file "curva" + n + ".png".
  void CurvaFalsa(int n);
};

// A calculated centrifugal item with round values that are easy to find in a text.
TItem ItemCalculado(int variacao);

}  // namespace selecao::teste
