#pragma once
// The catalogue sheet of a model and size without a duty point, and its one-page
// PDF: title, model picture, chart, outlet dimensions and the speed limits of the
// construction classes.

#include <functional>
#include <string>
#include <vector>

#include "documents/documento_pdf.h"

namespace selecao {

inline constexpr int kNomesCatalogo = 31;
inline constexpr const char* kNomeCatalogoErro = "...Erro...";
// Speeds of the "Rotação" entries 0..7.
inline constexpr int kRotacoesCatalogo[8] = {860, 1160, 1760, 3510, 720, 960, 1460, 2900};
inline constexpr int kPasCatalogo[3] = {6, 9, 12};
// The catalogue shows every chart at standard density.
inline constexpr double kDensidadeFolhaCatalogo = 1.205;
inline constexpr const char* kTituloGraficoCatalogo = "Densidade = 1.205 kg/m³";

// One entry of the size list: size index k and its text.
struct TamanhoCatalogo {
  int K = 0;
  std::string Texto;
};

// The sheet being shown: the choices of the catalogue page and what follows from them.
struct FolhaCatalogo {
  int Modelo = 0;  // record of "modelos.dat"
  TamanhoCatalogo Tamanho;
  int Pas = 12;        // HVB rotor: 6, 9 or 12 blades
  int Rotacao = 1760;  // rpm of the "Rotação" entry
  bool Pdi = false, Hvb = false, Hvm = false;
  std::string TituloCatalogo;
  int ImagemCatalogo = 0;
  double DiametroGrafico = 0;  // m
  int PrimeiroAngulo = 8;      // axial families: first blade angle of the curve set
  bool DimensaoEncontrada = false;
  TDimensao Dimensao{};
  TVentilador Ventilador{};  // the fan record in force for the sheet
};

// The model's sizes (choosing the model: family flags, fan record, HVB rotor).
std::vector<TamanhoCatalogo> EscolherModeloCatalogo(TCatalogo& cat, FolhaCatalogo& f, int modelo);
// HVB rotor variant 1..3 of a blade count.
int VarianteHvb(int pas);
// Loads the records the sheet is drawn from (fan record, curve set or PDI tables),
// which a search may have replaced since, and sets the diameter and first angle.
void CarregarRegistrosFolha(TCatalogo& cat, FolhaCatalogo& f);
// Title, picture, diameter, curve set, tip-speed check and dimensions of the chosen
// size. False (after the message) when the sheet cannot be drawn.
bool AtualizarCatalogo(Programa& p, FolhaCatalogo& f);

// The first free name "curva_catalogo" + i + ".pdf" of the temporary folder.
std::string NomeArquivoCatalogo(Programa& p);

// Dimension drawings of "dim/": the first may be empty.
struct DesenhosDimensoes {
  std::string Primeiro, Segundo;
};
DesenhosDimensoes DesenhosCatalogo(const TModelo& modelo);
// The dimension block at the foot of the catalogue page.
void BlocoDimensoes(DocumentoPdf& doc, const FolhaCatalogo& f);

// Draws the sheet's chart into "curva0.png" of the temporary folder (the chart
// layer's work); false when it could not.
using DesenharGraficoCatalogo = std::function<bool(Programa& p, const FolhaCatalogo& f)>;
// Writes and opens the catalogue PDF of the sheet, under `arquivo` or, when empty,
// under the first free catalogue name.
ResultadoGravacao GerarCatalogoPdf(DocumentoPdf& doc, FolhaCatalogo& f,
                                   const DesenharGraficoCatalogo& desenhar,
                                   const std::string& arquivo = "");

}  // namespace selecao
