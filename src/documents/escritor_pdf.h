#pragma once
// PDF writer with a cell-and-line page model: A4 portrait, millimetres from the
// top-left corner, the standard Type 1 fonts, PNG images, page footers with the
// page count. Texts are UTF-8.

#include <memory>
#include <string>
#include <vector>

class QImage;

namespace selecao {

// A chart this process just wrote to `arquivo` as an 8-bit RGB PNG: EscritorPdf::Imagem
// of that file lets libharu read it when the document is saved (as long as the file
// is still the one written: same size and modification time), so no document holds
// the pixels of all its charts at once.
void MarcarGraficoGravado(const std::string& arquivo);

enum class EstiloFonte { Normal, Negrito, Italico };
enum class Alinhamento { Esquerda, Centro, Direita };

struct CorRgb {
  int R = 0, G = 0, B = 0;
};

// Borders of a cell, combined with "|".
enum BordaCelula : unsigned {
  kSemBorda = 0,
  kBordaEsquerda = 1,
  kBordaTopo = 2,
  kBordaDireita = 4,
  kBordaBase = 8,
  kBordasTodas = 15,
};

struct InformacoesPdf {
  std::string Titulo, Assunto, Autor, PalavrasChave, Criador;
};

class EscritorPdf {
 public:
  // textoRodape is followed by "n/N" at the foot of every page ("Pág. 1/2").
  explicit EscritorPdf(std::string textoRodape);
  ~EscritorPdf();
  EscritorPdf(const EscritorPdf&) = delete;
  EscritorPdf& operator=(const EscritorPdf&) = delete;

  void DefinirInformacoes(const InformacoesPdf& info);

  void NovaPagina();
  int NumeroPaginas() const;
  double LarguraPagina() const { return 210.0; }
  double AlturaPagina() const { return 297.0; }

  void DefinirMargens(double esquerda, double topo, double direita, double base);
  void DefinirMargemCelula(double mm) { margemCelula_ = mm; }
  double MargemEsquerda() const { return esquerda_; }
  double MargemDireita() const { return direita_; }
  double MargemCelula() const { return margemCelula_; }

  // family "Helvetica" or "Times"; size in points.
  void DefinirFonte(const std::string& familia, EstiloFonte estilo, double tamanhoPt);
  double TamanhoFontePt() const { return tamanhoPt_; }
  void CorTraco(CorRgb c);
  void CorPreenchimento(CorRgb c);
  void CorTexto(CorRgb c);
  void EspessuraLinha(double mm);

  double X() const { return x_; }
  double Y() const { return y_; }
  void DefinirX(double x) { x_ = x; }
  void DefinirY(double y) { y_ = y; }
  // 1.15 × the font size, in millimetres.
  double AlturaLinha() const;
  // Width of a text in the current font, millimetres.
  double LarguraTexto(const std::string& texto) const;

  // Writes a line of text on the baseline Y, aligned at x (the text's left edge,
  // centre or right edge); X then moves to the text's end plus 1 mm.
  void Escrever(const std::string& texto, Alinhamento alinhamento, double x);
  // Writes at the current X.
  void Escrever(const std::string& texto);
  // Y one line down (or up) and X back to the left text edge.
  void NovaLinha();
  void NovaLinhaAcima();

  void Linha(double x1, double y1, double x2, double y2);
  void Retangulo(double x, double y, double largura, double altura, bool preencher, bool contornar);
  // A cell at (X, Y): optional fill, borders, text aligned inside the cell margin.
  // X moves to the cell's right edge.
  void Celula(double largura, double altura, const std::string& texto, unsigned bordas,
              Alinhamento alinhamento, bool preencher);
  // X back to the left text edge and Y down by `altura`.
  void AvancarLinha(double altura);

  // PNG at (x, y) scaled to `pontosPorPixel`; with `moldura` a filled and outlined
  // rectangle 2 mm larger on every side is drawn first. Throws when the picture
  // cannot be read. A file drawn again on another page (the maker's logo) is stored
  // once in the document while it is unchanged.
  void Imagem(const std::string& arquivoPng, double x, double y, double pontosPorPixel,
              bool moldura);

  // Writes the footers and the file (replacing it only when complete). Throws
  // ErroEntradaSaida on failure.
  void Gravar(const std::string& arquivo);

 private:
  struct Estado;
  std::unique_ptr<Estado> e_;
  std::string rodape_;
  double esquerda_ = 10, topo_ = 10, direita_ = 10, base_ = 20, margemCelula_ = 1;
  double x_ = 10, y_ = 10;
  double tamanhoPt_ = 10;

  void TextoNaPosicao(const std::string& winAnsi, double x, double yBase);
  void EscreverRodapes();
};

// Millimetres to PDF points.
constexpr double MmParaPt(double mm) { return mm * 72.0 / 25.4; }

}  // namespace selecao
