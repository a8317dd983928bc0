#pragma once
// The maker's pictures installed in the program folder: logo, sheet header,
// model pictures, arrangement drawings and dimension drawings.

#include <QImage>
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
// imagens/arranjos/0..8.png, the dimension drawings in dim/ and the icon in
// icones/ (installed into the desktop's icon theme). Needs a
// QGuiApplication for the texts. Throws std::runtime_error when a file cannot be
// written.
void GerarImagens(const std::string& pastaPrograma, const std::vector<ModeloImagem>& modelos);

// The single pictures.
QImage DesenharLogotipo();   // doc/brisatech.png
QImage DesenharCabecalho();  // 270 x 78, top of the catalogue sheet
// The program's icon, at the sizes of the desktop's icon theme.
inline constexpr int kTamanhosIcone[] = {16, 24, 32, 48, 64, 128, 256};
QImage DesenharIcone(int tamanho);                  // icones/hicolor/<t>x<t>/apps/selecao.png
QImage DesenharModelo(const ModeloImagem& modelo);  // 90 x 90
constexpr int kNumArranjosDesenhados = 9;
QImage DesenharArranjo(int indice);  // 204 px wide, indice 0..8
// Dimension drawings by file name ("ABS.png", "DS.png", ...).
std::vector<std::string> NomesDimensionais();
QImage DesenharDimensional(const std::string& nome);

}  // namespace selecao::gerador
