#include "ui/tfr_grafico.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QVBoxLayout>
#include <cmath>
#include <exception>

#include "documents/tabela_ponto_operacao.h"
#include "engine/curva_sistema.h"
#include "engine/desempenho.h"
#include "engine/fluxo_selecao.h"
#include "engine/formatacao.h"
#include "engine/indice_energia.h"
#include "engine/textos.h"
#include "registros/erros.h"
#include "ui/interacao_qt.h"
#include "ui/tf_principal.h"
#include "ui/tf_sel_datasheet.h"
#include "ui/tfr_selecao.h"

namespace selecao::ui {

namespace {

constexpr int kLarguraPainel = 280;
constexpr int kLarguraRotulos = 140;
constexpr int kAlturaLinhaValores = 19;  // the list with the energy row fits the page
constexpr int kAlturaFonteEspectro = 11;
constexpr int kAlturaLinhaEspectro = 18;

// Labels of rows 1..23 (row 4 follows the data grid's mode, row 22 the distance).
constexpr const char* kRotulos[kLinhasValoresGrafico] = {"Modelo",
                                                         "Vazão de ar",
                                                         "Pressão estática op",
                                                         "Temperatura",
                                                         "",
                                                         "Diametro",
                                                         "Classe",
                                                         "Densidade op",
                                                         "Rotação",
                                                         "Rot.max.CL",
                                                         "Velocidade de descarga",
                                                         "Pressão total op",
                                                         "Pressão estática a 20°C",
                                                         "Pressão total a 20°C",
                                                         "Pressão estática std",
                                                         "Pressão total std",
                                                         "Potência abs op",
                                                         "Potência abs a 20°C",
                                                         "Potência abs std",
                                                         "Vel. periférica",
                                                         "Rendimento",
                                                         "Motor sugerido",
                                                         "Pressão sonora a ",
                                                         kRotuloFei};
constexpr const char* kTituloSistema = "Curva do sistema";
constexpr const char* kUnidadesSistema = "m³/h / mmCA / CV";
constexpr const char* kSemCruzamento = "—";

constexpr const char* kTitulosEspectro[kColunasEspectro] = {"63", "125", "250", "500", "1k",
                                                            "2k", "4k",  "8k",  "Lw",  "LwA"};

// Whole metres without decimals ("2", "1.5"), while 10 m and more keep one ("10.0").
std::string TextoDistanciaGrafico(double d) {
  const std::string t = Fixo(d, 1);
  return t.size() > 2 && t[2] == '0' ? TextoNumero(static_cast<float>(d)) : t;
}

std::string MotorDoPonto(const TItem& cand) {
  const TPonto& p1 = cand.Ponto1;
  if (cand.UsaNovaRotacao) return DescricaoMotor(cand);
  return TextoNumero(static_cast<float>(p1.MotorCV)) + "/" +
         std::to_string(static_cast<unsigned>(p1.Polos)) + "-" + (p1.FreqIdx == 1 ? "50" : "60") +
         "Hz" + (cand.UsaMotorEspecial ? "*" : "");
}

std::array<std::string, kColunasEspectro> EspectroDoPonto(const TPonto& p) {
  std::array<std::string, kColunasEspectro> t;
  for (int i = 0; i < 8; ++i) t[static_cast<std::size_t>(i)] = Inteiro(p.Ruido.Bandas[i]);
  t[8] = Fixo(p.Ruido.LwTot, 0);
  t[9] = Fixo(p.Ruido.Lw, 0);
  return t;
}

QTableWidgetItem* Celula(QTableWidget* g, int linha, int coluna) {
  QTableWidgetItem* it = g->item(linha, coluna);
  if (!it) {
    it = new QTableWidgetItem;
    g->setItem(linha, coluna, it);
  }
  return it;
}

}  // namespace

ValoresGrafico ValoresCandidatoGrafico(const TItem& cand, bool modoAltitude) {
  const TPonto& p1 = cand.Ponto1;
  const TPonto& pc = PontoDoGrafico(cand);
  // A value of the duty point, and after " / " that of the new speed when there is one.
  const auto par = [nova = static_cast<bool>(cand.UsaNovaRotacao)](double a, double b, int casas) {
    return nova ? Fixo(a, casas) + " / " + Fixo(b, casas) : Fixo(a, casas);
  };
  ValoresGrafico v;
  for (int i = 0; i < kLinhasValoresGrafico; ++i)
    v[static_cast<std::size_t>(i)].Rotulo = kRotulos[i];
  v[4].Rotulo = RotuloLinhaPonto(4, modoAltitude);
  v[22].Rotulo += TextoDistanciaGrafico(cand.DistanciaLpA) + "m";

  const bool axial = cand.TipoHVB || cand.TipoHVM;
  v[0].Valor = cand.Modelo.Valor() +
               (axial ? " / " + std::to_string(static_cast<unsigned>(cand.AnguloPas)) + "°" : "");
  v[1].Valor = par(p1.Vazao, pc.Vazao, 0);
  v[2].Valor = par(p1.PEst, pc.PEst, 1);
  v[3].Valor = Fixo(cand.Temperatura, 1);
  v[4].Valor = Inteiro(cand.AltitudePressao);
  v[5].Valor = cand.TipoPDI ? cand.ModeloComp.Valor() : Fixo(p1.Diametro, 0);
  v[6].Valor =
      "CL" + Inteiro(p1.Classe) + (cand.UsaNovaRotacao ? " / CL" + Inteiro(pc.Classe) : "");
  v[7].Valor = Fixo(p1.DensOp, 3) + (cand.DensidadeAuto ? "" : "*");
  v[8].Valor = par(p1.Rotacao, pc.Rotacao, 0);
  v[9].Valor = par(p1.RotMaxClasse, pc.RotMaxClasse, 0);
  v[10].Valor = par(p1.VelDescarga, pc.VelDescarga, 1);
  v[11].Valor = par(p1.PTotOp, pc.PTotOp, 1);
  v[12].Valor = Fixo(p1.PEst20, 1);
  v[13].Valor = Fixo(p1.PTot20, 1);
  v[14].Valor = par(p1.PEstRef, pc.PEstRef, 1);
  v[15].Valor = par(p1.PStd, pc.PStd, 1);
  v[16].Valor = par(p1.PotOp, pc.PotOp, 1);
  v[17].Valor = par(cand.Pot20C, Pot20CNaRotacao(cand, pc.Rotacao), 1);
  v[18].Valor = par(p1.Pot20, pc.Pot20, 1);
  v[19].Valor = par(p1.VelPeriferica, pc.VelPeriferica, 1);
  v[20].Valor = par(p1.Rendimento, pc.Rendimento, 1);
  v[21].Valor = MotorDoPonto(cand);
  v[22].Valor = par(p1.Ruido.LpDistancia, pc.Ruido.LpDistancia, 1);
  v[23].Valor = TextoFei(cand);
  return v;
}

std::vector<LinhaValorGrafico> ValoresCurvaSistema(const TItem& cand,
                                                   const TabelasGrafico& tabelas) {
  const TPonto& pc = PontoDoGrafico(cand);
  const PontoSistema operacao{pc.Vazao, pc.PTotOp, pc.PotOp};
  const CaracteristicaRotacao curva = CaracteristicaOperacao(tabelas);
  std::vector<LinhaValorGrafico> v{{kTituloSistema, kUnidadesSistema}};
  for (double fator : kFatoresResistencia) {
    const auto p = CruzamentoSistema(curva, operacao, fator);
    v.push_back({"Resistência " + Inteiro(std::lround(fator * 100)) + "%",
                 p ? Fixo(p->Vazao, 0) + " / " + Fixo(p->Pressao, 1) + " / " + Fixo(p->Potencia, 1)
                   : kSemCruzamento});
  }
  return v;
}

EspectroGrafico EspectroCandidatoGrafico(const TItem& cand) {
  EspectroGrafico e{};
  for (int i = 0; i < kColunasEspectro; ++i)
    e[0][static_cast<std::size_t>(i)] = kTitulosEspectro[i];
  e[1] = EspectroDoPonto(cand.Ponto1);
  if (cand.UsaNovaRotacao) e[2] = EspectroDoPonto(PontoDoGrafico(cand));
  return e;
}

TfrGrafico::TfrGrafico(TfPrincipal& janela, TfrSelecao& selecao, QWidget* parent)
    : QWidget(parent), janela_(janela), selecao_(selecao) {
  setObjectName("frGrafico");
  CriarControles();
}

void TfrGrafico::Panel1Paint() {
  const int c = CandidatoAtual();
  if (c < 1) return;
  const TItem& cand = selecao_.Engine().C().Ler(c);
  PreencherValores(cand);
  PreencherEspectro(cand);
  DesligarLinhasIso();
  DesenharGrafico(c);
  // After the drawing: it computes the candidate's chart tables.
  PreencherCurvaSistema(cand);
}

void TfrGrafico::imClick() {
  if (!selecao_.GraficoMostrado()) return;
  janela_.MostrarPagina(kPaginaSelecao);
  DesligarLinhasIso();
}

bool TfrGrafico::eventFilter(QObject* objeto, QEvent* evento) {
  if (objeto == im && evento->type() == QEvent::MouseButtonRelease) {
    imClick();
  } else if (objeto == im && evento->type() == QEvent::Resize && isVisible()) {
    // The chart fills its picture at any window size.
    if (const int c = CandidatoAtual(); c >= 1) DesenharGrafico(c);
  }
  return QWidget::eventFilter(objeto, evento);
}

void TfrGrafico::CriarControles() {
  auto* geral = new QHBoxLayout(this);
  geral->setContentsMargins(2, 2, 2, 2);
  geral->setSpacing(4);

  Panel1 = new QWidget(this);
  Panel1->setObjectName("Panel1");
  Panel1->setFixedWidth(kLarguraPainel);
  auto* lp = new QVBoxLayout(Panel1);
  lp->setContentsMargins(0, 0, 0, 0);
  lp->setSpacing(4);

  vle = new QTableWidget(kLinhasListaGrafico, 2, Panel1);
  vle->setObjectName("vle");
  vle->horizontalHeader()->setVisible(false);
  vle->verticalHeader()->setVisible(false);
  vle->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  vle->verticalHeader()->setMinimumSectionSize(kAlturaLinhaValores);
  vle->verticalHeader()->setDefaultSectionSize(kAlturaLinhaValores);
  vle->setColumnWidth(0, kLarguraRotulos);
  vle->horizontalHeader()->setStretchLastSection(true);
  vle->setEditTriggers(QAbstractItemView::NoEditTriggers);
  vle->setSelectionMode(QAbstractItemView::NoSelection);
  vle->setFocusPolicy(Qt::NoFocus);
  // Every row stays in sight.
  vle->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  vle->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  vle->setAlternatingRowColors(true);
  vle->setStyleSheet(
      QStringLiteral("QTableWidget { alternate-background-color: %1; }").arg(kCorCreme.name()));
  vle->setFixedHeight(kLinhasListaGrafico * kAlturaLinhaValores + 2 * vle->frameWidth());
  lp->addWidget(vle);

  sgNR = new QTableWidget(3, kColunasEspectro, Panel1);
  sgNR->setObjectName("sgNR");
  QFont f = sgNR->font();
  f.setPixelSize(kAlturaFonteEspectro);
  sgNR->setFont(f);
  // "LwA" and three-digit levels fit a tenth of the panel only without padding.
  sgNR->setStyleSheet("QTableWidget::item { padding: 0px; }");
  sgNR->setTextElideMode(Qt::ElideNone);
  sgNR->horizontalHeader()->setVisible(false);
  sgNR->verticalHeader()->setVisible(false);
  sgNR->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  sgNR->verticalHeader()->setMinimumSectionSize(kAlturaLinhaEspectro);
  sgNR->verticalHeader()->setDefaultSectionSize(kAlturaLinhaEspectro);
  // Ten bands side by side in the panel's width.
  sgNR->horizontalHeader()->setMinimumSectionSize(kLarguraPainel / (2 * kColunasEspectro));
  sgNR->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
  sgNR->setEditTriggers(QAbstractItemView::NoEditTriggers);
  sgNR->setSelectionMode(QAbstractItemView::NoSelection);
  sgNR->setFocusPolicy(Qt::NoFocus);
  sgNR->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  sgNR->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  sgNR->setFixedHeight(3 * kAlturaLinhaEspectro + 2 * sgNR->frameWidth());
  lp->addWidget(sgNR);
  lp->addStretch(1);
  geral->addWidget(Panel1);

  auto* direita = new QVBoxLayout;
  direita->setSpacing(1);
  Label2 = new QLabel(kDicaDiminuirGrafico, this);
  Label2->setObjectName("Label2");
  Label2->setAlignment(Qt::AlignCenter);
  QFont fb = Label2->font();
  fb.setBold(true);
  Label2->setFont(fb);
  im = new QLabel(this);
  im->setObjectName("im");
  im->setAlignment(Qt::AlignCenter);
  im->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
  im->setMinimumSize(120, 120);
  im->setStyleSheet("background: white;");
  im->installEventFilter(this);
  direita->addWidget(Label2);
  direita->addWidget(im, 1);
  geral->addLayout(direita, 1);
}

int TfrGrafico::CandidatoAtual() const {
  if (!selecao_.GraficoMostrado()) return 0;
  const int c = selecao_.sgSel->currentColumn();
  return c >= 1 && selecao_.Engine().C().Valido(c) ? c : 0;
}

void TfrGrafico::PreencherValores(const TItem& cand) {
  const ValoresGrafico v = ValoresCandidatoGrafico(cand, janela_.Prog().Selecao.ModoAltitude);
  for (int r = 0; r < kLinhasValoresGrafico; ++r) {
    const LinhaValorGrafico& l = v[static_cast<std::size_t>(r)];
    Celula(vle, r, 0)->setText(TextoTela(l.Rotulo));
    Celula(vle, r, 1)->setText(TextoTela(l.Valor));
  }
  // The designation heads the list.
  for (int c = 0; c < 2; ++c) {
    QFont f = vle->font();
    f.setBold(true);
    Celula(vle, 0, c)->setFont(f);
  }
}

void TfrGrafico::PreencherCurvaSistema(const TItem& cand) {
  const auto v = ValoresCurvaSistema(cand, selecao_.Grafico().Tabelas);
  for (std::size_t i = 0; i < v.size(); ++i) {
    const int r = kLinhasValoresGrafico + static_cast<int>(i);
    Celula(vle, r, 0)->setText(TextoTela(v[i].Rotulo));
    Celula(vle, r, 1)->setText(TextoTela(v[i].Valor));
  }
  QFont f = vle->font();
  f.setBold(true);
  Celula(vle, kLinhasValoresGrafico, 0)->setFont(f);
}

void TfrGrafico::PreencherEspectro(const TItem& cand) {
  const EspectroGrafico e = EspectroCandidatoGrafico(cand);
  for (int r = 0; r < 3; ++r) {
    for (int c = 0; c < kColunasEspectro; ++c) {
      QTableWidgetItem* it = Celula(sgNR, r, c);
      it->setText(TextoTela(e[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)]));
      it->setTextAlignment(Qt::AlignCenter);
      if (r == 0) it->setBackground(QColor(0xF0, 0xF0, 0xF0));
    }
  }
}

void TfrGrafico::DesenharGrafico(int c) {
  try {
    im->setPixmap(QPixmap::fromImage(selecao_.ImagemGraficoCandidato(c, im->size())));
  } catch (const ErroPrograma& e) {
    // The selection stage drew this chart a moment ago; a failure now is told.
    im->clear();
    janela_.Prog().Ui.Erro(e.what());
  }
}

void TfrGrafico::DesligarLinhasIso() {
  ContextoGrafico& ctx = selecao_.Grafico().Contexto;
  ctx.LinhasIsoPotencia = false;
  ctx.LinhasIsoRuido = false;
}

void InstalarEtapaGrafico(TfPrincipal& janela) {
  auto* selecao = janela.findChild<TfrSelecao*>();
  if (!selecao) return;
  auto* frame = new TfrGrafico(janela, *selecao);
  janela.Pagina(kPaginaGrafico)->layout()->addWidget(frame);
  selecao->AoClicarGrafico = [&janela, frame] {
    janela.MostrarPagina(kPaginaGrafico);
    frame->Panel1Paint();
  };
  InstalarFolhaDados(janela);
}

}  // namespace selecao::ui
