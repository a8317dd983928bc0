#pragma once
// Replacing a file without ever losing the previous one.

#include <string>
#include <string_view>

namespace selecao {

// Writes `conteudo` to a temporary file in the folder of `arquivo`, forces it to
// disk and renames it over `arquivo`. On any failure the previous file is left as
// it was, the temporary file is removed and ErroEntradaSaida is thrown.
void GravarArquivoSeguro(const std::string& arquivo, std::string_view conteudo);
// Told with a failed replacement of a file that existed.
inline constexpr const char* kArquivoAnteriorMantido = "O arquivo anterior foi mantido.";

// Whole content of a file; ErroEntradaSaida when it cannot be read.
std::string LerArquivoInteiro(const std::string& arquivo);

}  // namespace selecao
