#pragma once
// Writes the catalogue files of the "dados" folder and the installation texts.

#include <string>
#include <vector>

#include "imagens.h"

namespace selecao::gerador {

// Version text of the generated data (second line of "tipo.txt").
inline constexpr const char* kVersaoDados = "2026.12";

// Writes every ".dat" file into pastaPrograma/dados, "dd.dat" and "tipo.txt";
// returns the model pictures to draw. Throws std::runtime_error naming the file
// that could not be written.
std::vector<ModeloImagem> GerarArquivosCatalogo(const std::string& pastaPrograma);

}  // namespace selecao::gerador
