#include "ui/tf_arranjos.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QIcon>
#include <QPixmap>
#include <QVBoxLayout>

#include "engine/fluxo_selecao.h"

namespace selecao::ui {

namespace {

// Pole counts offered by impeller diameter (mm): 2, 4, 6 and 8 poles.
struct LinhaPolos {
  int Diametro;
  bool Polos[4];
};
constexpr LinhaPolos kTabelaPolos[] = {
    {200, {true, true, true, false}},   {224, {true, true, true, false}},
    {250, {true, true, true, false}},   {280, {true, true, true, false}},
    {315, {true, true, true, false}},   {355, {true, true, true, false}},
    {400, {false, true, true, false}},  {450, {false, true, true, true}},
    {500, {false, true, true, true}},   {560, {false, true, true, true}},
    {630, {false, true, true, true}},   {710, {false, false, true, true}},
    {800, {false, false, false, true}}, {900, {false, false, false, true}},
};

}  // namespace

TfArranjos::TfArranjos(Interacao& ui, const std::string& pastaArranjos, QWidget* parent)
    : QDialog(parent), ui_(ui), pasta_(pastaArranjos) {
  setObjectName("fArranjos");
  setWindowTitle("Arranjo");
  setFixedSize(712, 458);
  setModal(true);

  auto* geral = new QVBoxLayout(this);
  auto* botoes = new QGridLayout;
  botoes->setSpacing(8);
  static const char* const nomes[5] = {"spArr1", "spArr3", "spArr4", "spArr8", "spArr9"};
  for (int i = 0; i < 5; ++i) {
    auto* b = new QToolButton(this);
    b->setObjectName(nomes[i]);
    b->setCheckable(true);
    b->setFixedSize(214, 160);
    b->setIconSize(QSize(204, 150));
    b->setProperty("Tag", i + 1);
    // A pressed button is outlined in the highlight colour.
    b->setStyleSheet(
        "QToolButton { background: white; border: 1px solid #b0b0b0; }"
        "QToolButton:checked { border: 3px solid palette(highlight); }"
        "QToolButton:disabled { background: #f0f0f0; }");
    connect(b, &QToolButton::clicked, this, [this, i] { VerificaArranjo(i + 1); });
    spArr[static_cast<std::size_t>(i)] = b;
    botoes->addWidget(b, i / 3, i % 3);
  }

  RbFreq = new QGroupBox("Frquência", this);
  RbFreq->setObjectName("RbFreq");
  auto* lf = new QVBoxLayout(RbFreq);
  grupoFreq_ = new QButtonGroup(this);
  for (int i = 0; i < 2; ++i) {
    auto* r = new QRadioButton(i == 0 ? "50 Hz" : "60 Hz", RbFreq);
    grupoFreq_->addButton(r, i);
    itensFreq[static_cast<std::size_t>(i)] = r;
    lf->addWidget(r);
  }
  itensFreq[1]->setChecked(true);

  rbPolos = new QGroupBox("Polos", this);
  rbPolos->setObjectName("rbPolos");
  auto* lp = new QGridLayout(rbPolos);
  grupoPolos_ = new QButtonGroup(this);
  static const char* const polos[4] = {"2", "4", "6", "8"};
  for (int i = 0; i < 4; ++i) {
    auto* r = new QRadioButton(polos[i], rbPolos);
    grupoPolos_->addButton(r, i);
    itensPolos[static_cast<std::size_t>(i)] = r;
    lp->addWidget(r, i / 2, i % 2);
  }
  itensPolos[2]->setChecked(true);

  btOK = new QPushButton("OK", this);
  btOK->setObjectName("btOK");
  btOK->setDefault(true);
  btCancela = new QPushButton("Cancelar", this);
  btCancela->setObjectName("btCancela");
  connect(btOK, &QPushButton::clicked, this, &TfArranjos::btOKClick);
  connect(btCancela, &QPushButton::clicked, this, [this] { done(kResultadoCancelar); });

  auto* lateral = new QVBoxLayout;
  lateral->addWidget(RbFreq);
  lateral->addWidget(rbPolos);
  lateral->addStretch(1);
  lateral->addWidget(btOK);
  lateral->addWidget(btCancela);
  botoes->addLayout(lateral, 1, 2);
  geral->addLayout(botoes);
}

int TfArranjos::IndiceFrequencia() const { return grupoFreq_->checkedId(); }
int TfArranjos::IndicePolos() const { return grupoPolos_->checkedId(); }

void TfArranjos::PrepararPolos(int diametro) {
  grupoPolos_->setExclusive(false);
  for (auto* r : itensPolos) r->setChecked(false);
  grupoPolos_->setExclusive(true);
  if (diametro == 0) {
    for (auto* r : itensPolos) r->setEnabled(true);
    return;
  }
  for (const LinhaPolos& l : kTabelaPolos) {
    if (l.Diametro != diametro) continue;
    for (int i = 0; i < 4; ++i) itensPolos[static_cast<std::size_t>(i)]->setEnabled(l.Polos[i]);
    return;
  }
}

void TfArranjos::DefinirEntradasDireto(bool habilitar) {
  btOK->setEnabled(habilitar);
  RbFreq->setEnabled(habilitar);
  rbPolos->setEnabled(habilitar);
}

void TfArranjos::Preparar() {
  // Buttons 3 and 5 show the axial drawings for HVB and HVM, and the alternative
  // drawings for the candidates marked by the caller.
  std::array<int, 5> figuras = {0, 1, 2, 3, 4};
  if (FamiliaHVB || FamiliaHVM) {
    figuras[2] = 5;
    figuras[4] = 6;
  } else if (MarcaArranjo) {
    figuras[2] = 7;
    figuras[4] = 8;
  }
  for (std::size_t i = 0; i < 5; ++i) {
    const QPixmap figura(QString::fromStdString(pasta_ + std::to_string(figuras[i]) + ".png"));
    spArr[i]->setIcon(QIcon(figura));
    spArr[i]->setEnabled(ArranjoDisponivel[i]);
    spArr[i]->setChecked(false);
  }
  DefinirEntradasDireto(false);
  ArranjoEscolhido = 0;
  AcionamentoDireto = false;
}

int TfArranjos::Executar() {
  Preparar();
  setResult(0);
  if (ArranjoEspecial == 3) {
    VerificaArranjo(3);
    if (result() == kResultadoEscolha) return kResultadoEscolha;
  }
  return exec();
}

void TfArranjos::VerificaArranjo(int tag) {
  for (std::size_t i = 0; i < 5; ++i) spArr[i]->setChecked(static_cast<int>(i) + 1 == tag);
  AcionamentoDireto = true;
  ArranjoEscolhido = tag;
  if (tag == 1 || tag == 2 || tag == 5) {
    AcionamentoDireto = false;
    done(kResultadoEscolha);
    return;
  }
  if (FamiliaHVB || FamiliaHVM) {
    done(kResultadoEscolha);
    return;
  }
  DefinirEntradasDireto(true);
}

void TfArranjos::btOKClick() {
  if (IndicePolos() < 0) {
    ui_.Mensagem(kTituloPrograma, kMensagemEscolhaPolos);
    return;
  }
  done(kResultadoOk);
}

}  // namespace selecao::ui
