#pragma once
// Performance chart of one fan size: speed curves of total pressure against flow on
// logarithmic axes, efficiency lines, the operating curve and point, and in the
// compact (catalogue) form iso-power and iso-noise lines with secondary scales.
// Rendered off screen and copied onto the caller's painter or saved as PNG.

#include <QImage>
#include <QPainter>
#include <QPoint>
#include <QRect>
#include <string>
#include <vector>

#include "engine/grafico_tabelas.h"

namespace selecao {

enum class QualPonto { Operacao, Segundo };

// What the last drawing did, for the callers and the tests.
struct ResumoGrafico {
  QRect Plot;                       // plot rectangle after the margins
  int AlturaFonte = 0;              // pixels
  int LarguraMoldura = 0;           // frame width
  bool MarcaDagua = false;          // the maker's name behind the plot
  bool CurvaOperacao = false;       // operating curve drawn
  bool CurvaSistema = false;        // system curve drawn, named in the legend
  std::vector<QPoint> Marcadores;   // centres of the point markers
  std::vector<QRect> RotulosRuido;  // boxes of the iso-noise lines' dB labels
};

class GraficoDesempenho {
 public:
  explicit GraficoDesempenho(const TabelasGrafico& tabelas) : t_(tabelas) {}

  // Target painter (or none, when saving), the caller's rectangle and the mode.
  void DefinirAreaGrafico(QPainter* alvo, const QRect& area, bool compacto);
  // Clears both points and computes the ranges from the tables (filled before).
  void PrepararEscalasGrafico(double areaDescarga);
  void DefinirPontoGrafico(QualPonto qual, double vazao, double pressao);
  // Renders and either writes PastaTemp + "curva" + NumeroGrafico + ".png" or copies
  // the picture onto the target at the area's origin. Throws ErroEntradaSaida when
  // the file cannot be written.
  void DesenharGrafico(bool salvar);
  // Renders the picture.
  QImage Renderizar();

  std::string Titulo;     // compact title box
  int NumeroGrafico = 0;  // file number when saving
  std::string PastaTemp;  // with separator
  // The system's resistance curve through the operating point (normal form only).
  bool CurvaSistema = false;
  const ResumoGrafico& Resumo() const { return resumo_; }

  // Ranges of the last PrepararEscalasGrafico.
  int VazaoMin() const { return vazaoMin_; }
  int VazaoMax() const { return vazaoMax_; }
  double PressaoMin() const { return pressaoMin_; }
  double PressaoMax() const { return pressaoMax_; }

 private:
  const TabelasGrafico& t_;
  QPainter* alvo_ = nullptr;
  QPoint origem_;
  QSize tamanho_;
  bool compacto_ = false;
  float operacao_[2]{};
  float segundo_[2]{};
  double areaDescarga_ = 0;
  int vazaoMin_ = 0, vazaoMax_ = 0;
  double pressaoMin_ = 0, pressaoMax_ = 0;
  ResumoGrafico resumo_;
};

}  // namespace selecao
