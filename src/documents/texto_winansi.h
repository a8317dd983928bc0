#pragma once
// Texts of the PDF documents: the standard Type 1 fonts speak WinAnsi (Windows-1252).

#include <string>
#include <string_view>

namespace selecao {

// UTF-8 text as Windows-1252 bytes; a character the code page lacks becomes "?".
std::string Utf8ParaWinAnsi(std::string_view utf8);

}  // namespace selecao
