#pragma once
// The maker's pictures installed in the program folder: logo, sheet header,
// model pictures, arrangement drawings and dimension drawings.

#include <string>
#include <vector>

namespace selecao::gerador {

struct ModeloImagem {
  int Imagem;
  std::string Nome;
  std::string Tipo;
  std::string Familia;
};

// Writes doc/brisatech.png, imagens/cabecalho.png, imagens/modelos/<Imagem>.png,
// imagens/arranjos/0..8.png and the dimension drawings in dim/. Needs a
// QGuiApplication for the texts. Throws std::runtime_error when a file cannot be
// written.
void GerarImagens(const std::string& pastaPrograma, const std::vector<ModeloImagem>& modelos);

}  // namespace selecao::gerador
