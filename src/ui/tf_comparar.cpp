#include "ui/tf_comparar.h"

#include <QApplication>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPixmap>
#include <QSettings>
#include <QVBoxLayout>
#include <algorithm>

#include "documents/tabela_ponto_operacao.h"
#include "engine/desempenho.h"
#include "engine/fluxo_selecao.h"
#include "engine/formatacao.h"
#include "engine/indice_energia.h"
#include "engine/textos.h"
#include "registros/erros.h"
#include "ui/interacao_qt.h"

namespace selecao::ui {

namespace {

const QColor kCorMelhor(0xC8, 0xF0, 0xC8);

// Rows of the value list where one candidate is better than another, and by which
// figure of its charted point.
struct Criterio {
  int Linha;
  bool Maior;  // the largest value is the best
  double (*Valor)(const TItem&);
};
const Criterio kCriterios[] = {
    {16, false, [](const TItem& c) { return PontoDoGrafico(c).PotOp; }},
    {17, false, [](const TItem& c) { return Pot20CNaRotacao(c, PontoDoGrafico(c).Rotacao); }},
    {18, false, [](const TItem& c) { return PontoDoGrafico(c).Pot20; }},
    {19, false, [](const TItem& c) { return PontoDoGrafico(c).VelPeriferica; }},
    {20, true, [](const TItem& c) { return PontoDoGrafico(c).Rendimento; }},
    {22, false, [](const TItem& c) { return PontoDoGrafico(c).Ruido.LpDistancia; }},
    {23, true, [](const TItem& c) { return EnergiaDoCandidato(c).Fei; }},
};

// Units of the value list's rows; row 4 follows the data grid's mode.
constexpr const char* kUnidades[kLinhasValoresGrafico] = {
    "",     "m³/h", "mmCA", "°C",   "",   "mm", "",   "kg/m³", "rpm", "rpm", "m/s", "mmCA",
    "mmCA", "mmCA", "mmCA", "mmCA", "CV", "CV", "CV", "m/s",   "%",   "",    "dBA", ""};
constexpr int kLinhaDiametro = 5;

constexpr const char* kChaveHoras = "energia/horas";
constexpr const char* kChaveTarifa = "energia/tarifa";

// The index of the best of `v`; −1 when they are all equal (nothing to choose).
int MelhorValor(const std::vector<double>& v, bool maior) {
  if (v.size() < 2) return -1;
  const auto it =
      maior ? std::max_element(v.begin(), v.end()) : std::min_element(v.begin(), v.end());
  if (std::all_of(v.begin(), v.end(), [&](double x) { return x == *it; })) return -1;
  return static_cast<int>(it - v.begin());
}

// The best candidate by `c`.
int Melhor(const std::vector<const TItem*>& candidatos, const Criterio& c) {
  std::vector<double> v;
  for (const TItem* t : candidatos) v.push_back(c.Valor(*t));
  return MelhorValor(v, c.Maior);
}

// A row of one figure per candidate, formatted with `casas` decimals.
LinhaComparacao LinhaEnergia(const char* rotulo, const std::vector<double>& v, int casas,
                             bool maior) {
  LinhaComparacao l{rotulo, {}, MelhorValor(v, maior)};
  for (double x : v) l.Valores.push_back(Fixo(x, casas));
  return l;
}

// The model row names the size; the value rows carry their units (the diameter's only
// where every candidate has one: a PDI names its size instead).
void NomearLinhas(std::vector<LinhaComparacao>& linhas, const std::vector<const TItem*>& candidatos,
                  bool modoAltitude) {
  if (linhas.size() < kLinhasValoresGrafico) return;
  for (std::size_t k = 0; k < candidatos.size(); ++k)
    linhas[0].Valores[k] = TextoModeloTamanho(*candidatos[k]);
  const bool pdi = std::any_of(candidatos.begin(), candidatos.end(),
                               [](const TItem* c) { return static_cast<bool>(c->TipoPDI); });
  for (int r = 1; r < kLinhasValoresGrafico; ++r) {
    std::string unidade = r == 4 ? UnidadeLinhaPonto(4, modoAltitude) : kUnidades[r];
    if (r == kLinhaDiametro && pdi) unidade.clear();
    if (!unidade.empty()) linhas[static_cast<std::size_t>(r)].Rotulo += " " + unidade;
  }
}

// The electrical input power through the drive and the motor, and what it costs
// over the year's hours.
void AcrescentarEnergia(std::vector<LinhaComparacao>& linhas,
                        const std::vector<const TItem*>& candidatos, const CustoEnergia& custo) {
  std::vector<double> potencia, energia, valor;
  for (const TItem* c : candidatos) {
    const EnergiaCandidato e = EnergiaDoCandidato(*c);
    potencia.push_back(e.Calculo.PotenciaAtual);
    energia.push_back(e.Calculo.PotenciaAtual * custo.Horas);
    valor.push_back(e.Calculo.PotenciaAtual * custo.Horas * custo.Tarifa);
  }
  linhas.push_back(LinhaEnergia("Potência elétrica kW", potencia, 2, false));
  linhas.push_back(LinhaEnergia("Energia anual kWh", energia, 0, false));
  linhas.push_back(LinhaEnergia("Custo anual R$", valor, 2, false));
}

}  // namespace

std::vector<LinhaComparacao> CompararCandidatos(
    const std::vector<const TItem*>& candidatos,
    const std::vector<std::vector<LinhaValorGrafico>>& sistema, bool modoAltitude,
    const CustoEnergia& custo) {
  std::vector<LinhaComparacao> linhas;
  for (std::size_t k = 0; k < candidatos.size(); ++k) {
    const ValoresGrafico v = ValoresCandidatoGrafico(*candidatos[k], modoAltitude);
    std::vector<LinhaValorGrafico> todas(v.begin(), v.end());
    if (k < sistema.size()) todas.insert(todas.end(), sistema[k].begin(), sistema[k].end());
    if (linhas.size() < todas.size()) linhas.resize(todas.size());
    for (std::size_t r = 0; r < todas.size(); ++r) {
      linhas[r].Rotulo = todas[r].Rotulo;
      linhas[r].Valores.resize(candidatos.size());
      linhas[r].Valores[k] = todas[r].Valor;
    }
  }
  for (const Criterio& c : kCriterios)
    if (static_cast<std::size_t>(c.Linha) < linhas.size())
      linhas[static_cast<std::size_t>(c.Linha)].Melhor = Melhor(candidatos, c);
  NomearLinhas(linhas, candidatos, modoAltitude);
  AcrescentarEnergia(linhas, candidatos, custo);
  return linhas;
}

CurvaComparada CurvaDoCandidato(const TItem& candidato, const CaracteristicaRotacao& curva) {
  const TPonto& pc = PontoDoGrafico(candidato);
  return {TextoModeloTamanho(candidato), curva, pc.Vazao, pc.PTotOp};
}

TfComparar::TfComparar(Programa& p, int item, std::vector<Candidato> candidatos,
                       const std::vector<int>& marcadas, LinhasSistema sistema, QString ajustes,
                       QWidget* parent)
    : QDialog(parent),
      p_(p),
      item_(item),
      candidatos_(std::move(candidatos)),
      sistema_(std::move(sistema)),
      lidos_(candidatos_.size()),
      ajustes_(std::move(ajustes)) {
  setObjectName("TfComparar");
  setWindowTitle(QString::fromUtf8(kTituloComparar));
  resize(1000, 860);
  auto* geral = new QHBoxLayout(this);
  auto* esquerda = new QVBoxLayout;
  lbDica = new QLabel(QStringLiteral("Marque até %1 candidatos:").arg(kMaximoComparados), this);
  esquerda->addWidget(lbDica);
  lbCandidatos = new QListWidget(this);
  lbCandidatos->setObjectName("lbCandidatos");
  lbCandidatos->setFixedWidth(180);
  for (const Candidato& c : candidatos_) {
    auto* it = new QListWidgetItem(TextoTela(TextoModeloTamanho(*c.Item)), lbCandidatos);
    it->setFlags(Qt::ItemIsUserCheckable | Qt::ItemIsEnabled);
    const bool marcada = std::find(marcadas.begin(), marcadas.end(), c.Coluna) != marcadas.end();
    it->setCheckState(marcada ? Qt::Checked : Qt::Unchecked);
  }
  esquerda->addWidget(lbCandidatos, 1);
  const QSettings lidos(ajustes_, QSettings::IniFormat);
  const CustoEnergia padrao;
  auto* custo = new QFormLayout;
  edHoras = new QDoubleSpinBox(this);
  edHoras->setObjectName("edHoras");
  edHoras->setRange(0, 8760);
  edHoras->setDecimals(0);
  edHoras->setSuffix(" h/ano");
  edHoras->setValue(lidos.value(kChaveHoras, padrao.Horas).toDouble());
  custo->addRow(QStringLiteral("Operação"), edHoras);
  edTarifa = new QDoubleSpinBox(this);
  edTarifa->setObjectName("edTarifa");
  edTarifa->setRange(0, 100);
  edTarifa->setDecimals(3);
  edTarifa->setPrefix("R$ ");
  edTarifa->setSuffix("/kWh");
  edTarifa->setValue(lidos.value(kChaveTarifa, padrao.Tarifa).toDouble());
  custo->addRow(QStringLiteral("Tarifa"), edTarifa);
  esquerda->addLayout(custo);
  btImprimir = new QPushButton(QStringLiteral("Imprimir"), this);
  btImprimir->setObjectName("btImprimir");
  btImprimir->setToolTip(QStringLiteral("Grava a comparação em PDF e a abre"));
  btImprimir->setAutoDefault(false);
  esquerda->addWidget(btImprimir);
  auto* btFechar = new QPushButton(QStringLiteral("Fechar"), this);
  btFechar->setAutoDefault(false);
  esquerda->addWidget(btFechar);
  geral->addLayout(esquerda);
  auto* direita = new QVBoxLayout;
  sgComparar = new QTableWidget(this);
  sgComparar->setObjectName("sgComparar");
  sgComparar->setEditTriggers(QAbstractItemView::NoEditTriggers);
  sgComparar->verticalHeader()->setVisible(false);
  sgComparar->horizontalHeader()->setVisible(false);
  direita->addWidget(sgComparar, 3);
  imGrafico = new QLabel(this);
  imGrafico->setObjectName("imGrafico");
  imGrafico->setMinimumHeight(240);
  // The picture follows the label's size, never the other way round.
  imGrafico->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
  direita->addWidget(imGrafico, 2);
  geral->addLayout(direita, 1);
  connect(lbCandidatos, &QListWidget::itemChanged, this, &TfComparar::Marcado);
  for (QDoubleSpinBox* ed : {edHoras, edTarifa})
    connect(ed, &QDoubleSpinBox::valueChanged, this, [this] {
      GuardarCusto();
      Preencher();
    });
  connect(btImprimir, &QPushButton::clicked, this, &TfComparar::btImprimirClick);
  connect(btFechar, &QPushButton::clicked, this, &QDialog::reject);
  Preencher();
}

void TfComparar::resizeEvent(QResizeEvent* e) {
  QDialog::resizeEvent(e);
  DesenharGrafico();
}

void TfComparar::Marcado(QListWidgetItem* item) {
  int marcados = 0;
  for (int i = 0; i < lbCandidatos->count(); ++i)
    if (lbCandidatos->item(i)->checkState() == Qt::Checked) ++marcados;
  // A fourth tick is undone.
  if (marcados > kMaximoComparados && item->checkState() == Qt::Checked) {
    const QSignalBlocker bloqueio(lbCandidatos);
    item->setCheckState(Qt::Unchecked);
  }
  Preencher();
}

const SistemaCandidato& TfComparar::Sistema(std::size_t i) {
  if (!lidos_[i]) lidos_[i] = sistema_ ? sistema_(candidatos_[i].Coluna) : SistemaCandidato{};
  return *lidos_[i];
}

void TfComparar::Preencher() {
  std::vector<const TItem*> itens;
  std::vector<std::vector<LinhaValorGrafico>> sistema;
  curvas_.clear();
  for (int i = 0; i < lbCandidatos->count(); ++i) {
    if (lbCandidatos->item(i)->checkState() != Qt::Checked) continue;
    const auto n = static_cast<std::size_t>(i);
    const TItem& c = *candidatos_[n].Item;
    itens.push_back(&c);
    sistema.push_back(Sistema(n).Linhas);
    curvas_.push_back(CurvaDoCandidato(c, Sistema(n).Curva));
  }
  linhas_ = CompararCandidatos(itens, sistema, p_.Selecao.ModoAltitude,
                               {edHoras->value(), edTarifa->value()});
  btImprimir->setEnabled(!itens.empty());
  PreencherTabela();
  DesenharGrafico();
}

void TfComparar::PreencherTabela() {
  sgComparar->clear();
  sgComparar->setRowCount(static_cast<int>(linhas_.size()));
  sgComparar->setColumnCount(1 + static_cast<int>(curvas_.size()));
  QFont negrito = sgComparar->font();
  negrito.setBold(true);
  for (int r = 0; r < sgComparar->rowCount(); ++r) {
    const LinhaComparacao& l = linhas_[static_cast<std::size_t>(r)];
    sgComparar->setItem(r, 0, new QTableWidgetItem(TextoTela(l.Rotulo)));
    for (std::size_t k = 0; k < l.Valores.size(); ++k) {
      auto* it = new QTableWidgetItem(TextoTela(l.Valores[k]));
      if (static_cast<int>(k) == l.Melhor) {
        it->setBackground(kCorMelhor);
        it->setFont(negrito);
      }
      if (r == 0) {
        // The candidate's name in the colour of its curve.
        it->setFont(negrito);
        it->setForeground(CorComparada(static_cast<int>(k)));
      }
      sgComparar->setItem(r, 1 + static_cast<int>(k), it);
    }
  }
  sgComparar->resizeColumnsToContents();
}

void TfComparar::DesenharGrafico() {
  const QSize tamanho = imGrafico->size();
  if (tamanho.width() < 50 || tamanho.height() < 50) return;
  imGrafico->setPixmap(QPixmap::fromImage(GraficoComparacao(curvas_, tamanho)));
}

void TfComparar::GuardarCusto() {
  QSettings s(ajustes_, QSettings::IniFormat);
  s.setValue(kChaveHoras, edHoras->value());
  s.setValue(kChaveTarifa, edTarifa->value());
}

void TfComparar::btImprimirClick() {
  if (curvas_.empty()) return;
  DocumentoPdf doc(p_);
  doc.ArquivoPdf = ArquivoComparacao(p_, item_);
  doc.AbrirAoGravar = AbrirAoGravar;
  QApplication::setOverrideCursor(Qt::WaitCursor);
  ResultadoGravacao r = ResultadoGravacao::FalhaGravacao;
  try {
    r = GerarComparacaoPdf(doc, item_, linhas_, curvas_);
  } catch (const ErroPrograma& e) {
    // The chart's picture that cannot be written ends the command, never the program.
    QApplication::restoreOverrideCursor();
    p_.Ui.Mensagem(kTituloPrograma, e.what());
    return;
  }
  QApplication::restoreOverrideCursor();
  if (r == ResultadoGravacao::Gravado) p_.Ui.Status("Gravado: " + doc.ArquivoPdf);
}

}  // namespace selecao::ui
