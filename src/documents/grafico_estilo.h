#pragma once
// Palette, line widths and fonts shared by the performance chart and the axial
// catalogue chart.

#include <QColor>
#include <QFont>
#include <QString>
#include <string>

namespace selecao {

// Axis titles and the system curve's legend, the same on every chart.
inline constexpr const char* kTituloEixoPressao = "Pressão total mmCA";
inline constexpr const char* kTituloEixoVazao = "Vazão de ar m³/h";
inline constexpr const char* kLegendaCurvaSistema = "Curva do sistema";

struct CoresGrafico {
  QColor GradePrincipal{0xC8, 0xC8, 0xC8};
  QColor GradeSecundaria{0xBE, 0xBE, 0xBE};
  QColor TextoEixo{Qt::black};
  QColor OperacaoLenta{0xFF, 0x00, 0x00};
  QColor OperacaoRapida{0xCC, 0x7A, 0x00};
  QColor TituloEscala{0x00, 0x00, 0x80};
  QColor LinhaRuido{0x00, 0x00, 0xFF};
  QColor LinhaPotencia{0xFF, 0x00, 0x00};
  QColor CurvaSistema{0x00, 0x90, 0x90};
  // Axial chart.
  QColor Fundo{Qt::white};
  QColor Moldura{Qt::black};
  QColor CaixaContorno{0x80, 0x80, 0x80};
  QColor CaixaFundo{QColor::fromRgba(0x64FFFFFF)};
  QColor PressaoEstatica{Qt::black};
  QColor Rendimento{0x00, 0x80, 0x00};
  QColor PressaoDinamica{0x00, 0x00, 0xC8};
  QColor VelocidadeDescarga{0x00, 0xC8, 0x00};
  // Fixed colours of the performance chart.
  QColor CurvaRotacao{QColor::fromRgba(0xFF0D0000)};
  QColor LinhaRendimento{QColor::fromRgba(0xFF0E0000)};
  QColor MarcaDagua{QColor::fromRgba(0x80C8C8C8)};
  QColor Halo{QColor::fromRgba(0xB4FFFFFF)};
};

// The palette, built once at program start.
const CoresGrafico& IniciarCoresGrafico();

struct TamanhosGrafico {
  int AlturaFonte;        // pixels
  int LarguraRendimento;  // efficiency lines
  int LarguraRotacao;     // speed curves
  int LarguraOperacao;    // operating curve and markers
  int LarguraMoldura;     // frame and secondary-scale baselines
};
TamanhosGrafico TamanhosGraficoPorLargura(int largura);

// The label itself, with the current decimal separator.
std::string TextoValorEscala(double valor);

// Registers the chart fonts found in `pastaFontes` (with separator); once per process.
void RegistrarFontesGrafico(const std::string& pastaFontes);
// The chart font at a pixel height: a Latin family with a symbol fallback for the
// arrows and circled digits.
QFont FonteTextoGrafico(int alturaPixels, bool negrito);

}  // namespace selecao
