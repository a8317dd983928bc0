#pragma once
// Catalogue chart of the axial families: for one size at one speed, static pressure
// of every blade angle against flow with dynamic pressure and outlet velocity laid
// over it, and below it the efficiency of every angle. Linear axes.

#include <QImage>
#include <QPainter>
#include <QRect>
#include <string>
#include <vector>

#include "engine/grafico_tabelas.h"

namespace selecao {

// One blade angle: seven points of flow (m³/h), total and static pressure (mmCA),
// efficiency (%) and absorbed power (CV).
struct SerieAngulo {
  int Angulo = 0;
  std::vector<long double> Vazao, Pressao, PressaoEstatica, Rendimento, Potencia;
};

struct DadosGraficoAxial {
  std::vector<SerieAngulo> Angulos;
  long double VazaoMax = 1.1754943508e-38L;
  long double PressaoEstaticaMax = 1.1754943508e-38L;
  long double RendimentoMin = 3.4028234664e+38L;
  long double RendimentoMax = 1.1754943508e-38L;
  // Dynamic-pressure scale: flow, outlet velocity and dynamic pressure, 8 points.
  long double VazaoPd[8]{}, VelocidadePd[8]{}, Pd[8]{};
  int Rotacao = 0;  // rpm of the chart
  double Densidade = 1.205;
};

// One linear axis.
struct EixoAxial {
  long double Lo = 0, Hi = 0, Passo = 0, Contagem = 0;
};
// Round step and limits for values from min to max.
EixoAxial EscalaEixo(long double min, long double max);

// Fills the angle series (PrimeiroAngulo … 36 of the working curve set), the ranges and
// the dynamic-pressure scale for size k of diameter d (m) at `rotacaoCatalogo`; sets
// the context's DensidadeGrafico to 1.205.
DadosGraficoAxial PrepararGraficoAxial(const TCatalogo& cat, int primeiroAngulo,
                                       ContextoGrafico& contexto, int rotacaoCatalogo);

class GraficoAxial {
 public:
  explicit GraficoAxial(const DadosGraficoAxial& dados) : d_(dados) {}
  // The picture is as wide and high as the caller's right and bottom. Saved as PastaTemp + "curva"
  // + NumeroGrafico + ".png", or copied opaque onto `alvo` at (10, 51).
  void DesenharGraficoAxial(QPainter* alvo, const QRect& area, bool salvar);
  QImage Renderizar(QSize tamanho);

  int NumeroGrafico = 0;
  std::string PastaTemp;

 private:
  const DadosGraficoAxial& d_;
};

}  // namespace selecao
