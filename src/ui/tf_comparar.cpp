#include "ui/tf_comparar.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QSettings>
#include <QVBoxLayout>
#include <algorithm>

#include "engine/fluxo_selecao.h"
#include "engine/formatacao.h"
#include "engine/indice_energia.h"
#include "engine/textos.h"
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
    {18, false, [](const TItem& c) { return PontoDoGrafico(c).Pot20; }},
    {19, false, [](const TItem& c) { return PontoDoGrafico(c).VelPeriferica; }},
    {20, true, [](const TItem& c) { return PontoDoGrafico(c).Rendimento; }},
    {22, false, [](const TItem& c) { return PontoDoGrafico(c).Ruido.LpDistancia; }},
    {23, true, [](const TItem& c) { return EnergiaDoCandidato(c).Fei; }},
};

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
  AcrescentarEnergia(linhas, candidatos, custo);
  return linhas;
}

TfComparar::TfComparar(std::vector<Candidato> candidatos, int marcado, LinhasSistema sistema,
                       bool modoAltitude, QString ajustes, QWidget* parent)
    : QDialog(parent),
      candidatos_(std::move(candidatos)),
      sistema_(std::move(sistema)),
      modoAltitude_(modoAltitude),
      ajustes_(std::move(ajustes)) {
  setObjectName("TfComparar");
  setWindowTitle(QString::fromUtf8(kTituloComparar));
  resize(900, 720);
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
    it->setCheckState(c.Coluna == marcado ? Qt::Checked : Qt::Unchecked);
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
  geral->addLayout(esquerda);
  sgComparar = new QTableWidget(this);
  sgComparar->setObjectName("sgComparar");
  sgComparar->setEditTriggers(QAbstractItemView::NoEditTriggers);
  sgComparar->verticalHeader()->setVisible(false);
  sgComparar->horizontalHeader()->setVisible(false);
  geral->addWidget(sgComparar, 1);
  connect(lbCandidatos, &QListWidget::itemChanged, this, &TfComparar::Marcado);
  for (QDoubleSpinBox* ed : {edHoras, edTarifa})
    connect(ed, &QDoubleSpinBox::valueChanged, this, [this] {
      GuardarCusto();
      Preencher();
    });
  Preencher();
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

void TfComparar::Preencher() {
  std::vector<const TItem*> itens;
  std::vector<std::vector<LinhaValorGrafico>> sistema;
  for (int i = 0; i < lbCandidatos->count(); ++i) {
    if (lbCandidatos->item(i)->checkState() != Qt::Checked) continue;
    const Candidato& c = candidatos_[static_cast<std::size_t>(i)];
    itens.push_back(c.Item);
    sistema.push_back(sistema_ ? sistema_(c.Coluna) : std::vector<LinhaValorGrafico>{});
  }
  const auto linhas =
      CompararCandidatos(itens, sistema, modoAltitude_, {edHoras->value(), edTarifa->value()});
  sgComparar->clear();
  sgComparar->setRowCount(static_cast<int>(linhas.size()));
  sgComparar->setColumnCount(1 + static_cast<int>(itens.size()));
  QFont negrito = sgComparar->font();
  negrito.setBold(true);
  for (int r = 0; r < sgComparar->rowCount(); ++r) {
    const LinhaComparacao& l = linhas[static_cast<std::size_t>(r)];
    sgComparar->setItem(r, 0, new QTableWidgetItem(TextoTela(l.Rotulo)));
    for (std::size_t k = 0; k < l.Valores.size(); ++k) {
      auto* it = new QTableWidgetItem(TextoTela(l.Valores[k]));
      if (static_cast<int>(k) == l.Melhor) {
        it->setBackground(kCorMelhor);
        it->setFont(negrito);
      }
      if (r == 0) it->setFont(negrito);
      sgComparar->setItem(r, 1 + static_cast<int>(k), it);
    }
  }
  sgComparar->resizeColumnsToContents();
}

void TfComparar::GuardarCusto() {
  QSettings s(ajustes_, QSettings::IniFormat);
  s.setValue(kChaveHoras, edHoras->value());
  s.setValue(kChaveTarifa, edTarifa->value());
}

}  // namespace selecao::ui
