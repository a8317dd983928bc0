#include "selection/grade_itens.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

#include "engine/ar.h"
#include "engine/formatacao.h"
#include "engine/textos.h"
#include "registros/texto_fixo.h"
#include "selection/aceitacao.h"
#include "selection/ponto_trabalho.h"

namespace selecao {

namespace {

double NumeroOu(std::string_view texto, double padrao) {
  const auto v = LerNumero(texto);
  return v ? *v : padrao;
}

std::string TextoMotor(const TPonto& p) {
  return TextoNumero(static_cast<float>(p.MotorCV)) + "/" +
         std::to_string(static_cast<unsigned>(p.Polos));
}

}  // namespace

RecusaPonto RecusaDoCampo(FalhaPonto f) {
  switch (f) {
    case FalhaPonto::Quantidade:
      return {kColQt, kMensagemQuantidade};
    case FalhaPonto::Vazao:
      return {kColVazao, kMensagemVazao};
    case FalhaPonto::Pressao:
      return {kColPressao, kMensagemPressao};
    case FalhaPonto::Temperatura:
      return {kColTemperatura, kMensagemTemperatura};
    case FalhaPonto::Barometrica:
      return {kColAltitude, kMensagemBarometrica};
    case FalhaPonto::Densidade:
    case FalhaPonto::Nenhuma:
      break;
  }
  return {kColAltitude, kMensagemDensidade};
}

std::variant<PontoValido, RecusaPonto> ValidarPonto(const CelulasPonto& c, bool modoAltitude,
                                                    bool densidadeAuto, Interacao& ui) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const std::string textoTemp = Aparar(c.Temperatura);
  TItem ponto{};
  ponto.Quantidade = LerInteiro(c.Quantidade).value_or(0);
  ponto.Vazao = LerInteiro(c.Vazao).value_or(0);
  ponto.PressaoEstatica = LerNumero(c.Pressao).value_or(nan);
  ponto.Temperatura = textoTemp == "-999" ? nan : LerNumero(textoTemp).value_or(nan);
  ponto.AltitudePressao = LerInteiro(c.AltitudePressao).value_or(0);
  ponto.DensidadeAuto = densidadeAuto;
  ponto.Densidade = LerNumero(c.Densidade).value_or(nan);
  if (const FalhaPonto f = ValidarPonto(ponto, modoAltitude, ui); f != FalhaPonto::Nenhuma)
    return RecusaDoCampo(f);
  return PontoValido{ponto.Quantidade,      static_cast<std::int32_t>(ponto.Vazao),
                     ponto.PressaoEstatica, ponto.Temperatura,
                     ponto.AltitudePressao, ponto.Densidade};
}

void AplicarPontoValido(TItem& item, const PontoValido& p) {
  item.Estado = kItemValidado;
  item.Quantidade = p.Quantidade;
  item.Vazao = p.Vazao;
  item.PressaoEstatica = p.Pressao;
  item.Temperatura = p.Temperatura;
  item.AltitudePressao = p.AltitudePressao;
  item.Densidade = p.Densidade;
}

const std::array<DefinicaoColuna, kNumColunasGrade>& ColunasGrade() {
  using A = AlinhamentoColuna;
  static const std::array<DefinicaoColuna, kNumColunasGrade> colunas = {{
      {"", 30, A::Centro},
      {"", 10, A::Centro},
      {"", 20, A::Centro},
      {"Ref", 200, A::Esquerda},
      {"Qt", 35, A::Centro},
      {"Descrição", 365, A::Esquerda},
      {"Modelo", 90, A::Esquerda},
      {"Vazão\r\nm³/h", 65, A::Centro},
      {"Press.Est.\r\nmmCA", 70, A::Centro},
      {"Temp.\r\n°C", 60, A::Centro},
      {"Altitude\r\nm", 80, A::Centro},
      {"Densidade\r\nkg/m³", 70, A::Centro},
      {"vd\r\nm/s", 50, A::Centro},
      {"RPM\r\n1/min", 55, A::Centro},
      {"Rend\r\n%", 50, A::Centro},
      {"Pabs\r\nop CV", 60, A::Centro},
      {"Pabs\r\nstd", 60, A::Centro},
      {"Motor\r\nCV/P", 60, A::Centro},
      {"LpA (m)\r\ndBA", 60, A::Centro},
  }};
  return colunas;
}

std::string TituloColunaAltitude(bool modoAltitude) {
  return modoAltitude ? "Altitude\r\nm" : "Press.Bar.\r\nmmHg";
}

std::uint32_t CorEstado(const TItem& item) {
  switch (item.Estado) {
    case kItemNovo:
      return 0xFF0000;  // red
    case 1:
    case kItemValidado:
      return 0xFFCCCC;  // light red
    case kItemSelecionado:
      return item.DensidadeAuto ? 0xC0DCC0 : 0xA6CAF0;  // money green / sky blue
    case kItemValoresEditados:
      return 0x00FFFF;  // aqua
    default:
      return 0xFFFFFF;
  }
}

std::optional<std::int32_t> LerInteiro(std::string_view texto) {
  const std::string t = Aparar(texto);
  if (t.empty()) return std::nullopt;
  std::size_t inicio = (t[0] == '+' || t[0] == '-') ? 1 : 0;
  if (inicio == t.size()) return std::nullopt;
  for (std::size_t i = inicio; i < t.size(); ++i)
    if (t[i] < '0' || t[i] > '9') return std::nullopt;
  std::int32_t v = 0;
  const char* p = t.data() + (t[0] == '+' ? 1 : 0);
  const auto r = std::from_chars(p, t.data() + t.size(), v);
  if (r.ec != std::errc() || r.ptr != t.data() + t.size()) return std::nullopt;
  return v;
}

GradeItens::GradeItens(TSelecao& selecao, CelulasGrade& celulas, Interacao& ui)
    : s_(selecao), c_(celulas), ui_(ui) {}

double GradeItens::Densidade(std::int32_t altPressao, double temperatura) {
  return DensidadeAr(altPressao, temperatura, s_.ModoAltitude, ui_);
}

void GradeItens::InicializarGrade() {
  while (c_.Linhas() > 1) c_.RemoverLinha(c_.Linhas() - 1);
  for (int i = 1; i < s_.Alocados(); ++i) {
    s_.Item(i).Estado = kItemNovo;
    s_.Item(i).DensidadeAuto = true;
  }
  c_.InserirLinha(1);
  s_.GarantirItem(1);
  InicializarLinha(1);
}

void GradeItens::CarregarGrade(int n) {
  while (c_.Linhas() > 1) c_.RemoverLinha(c_.Linhas() - 1);
  for (int r = 1; r <= n; ++r) {
    c_.InserirLinha(r);
    s_.GarantirItem(r);
    EscreverLinhaInteira(r);
  }
  if (n > 0) c_.PosicionarCursor(1, kColVazao);
}

void GradeItens::EscreverLinhaInteira(int r) {
  for (int c = 1; c < kNumColunasGrade; ++c) c_.DefinirCelula(r, c, "");
  c_.DefinirCelula(r, kColOculta, "0");
  for (const auto& [coluna, texto] : AtualizarLinhaItem(s_.Item(r)))
    c_.DefinirCelula(r, coluna, texto);
  if (s_.Item(r).Estado == kItemSelecionado || s_.Item(r).Estado == kItemValoresEditados)
    EscreverResultado(r);
  c_.RedesenharLinha(r);
}

void GradeItens::InicializarLinha(int r) {
  s_.GarantirItem(r);
  double temperatura = 20.0;
  double altPressao = s_.ModoAltitude ? 0.0 : kPressaoNivelMar;
  double densidade = 1.205;
  if (r > 1) {
    const TItem& acima = s_.Item(r - 1);
    temperatura = acima.Temperatura;
    altPressao = acima.AltitudePressao;
    densidade = acima.Densidade;
  }
  TItem& item = s_.Item(r);
  item = TItem{};
  for (int c = 1; c < kNumColunasGrade; ++c) c_.DefinirCelula(r, c, "");
  c_.DefinirCelula(r, kColOculta, "0");
  c_.DefinirCelula(r, kColQt, "1");
  c_.DefinirCelula(r, kColTemperatura, Fixo(temperatura, 1));
  c_.DefinirCelula(r, kColAltitude, Fixo(altPressao, 0));
  c_.DefinirCelula(r, kColDensidade, Fixo(densidade, 3));
  item.Estado = kItemNovo;
  item.DensidadeAuto = true;
  item.Quantidade = 1;
  item.Temperatura = temperatura;
  item.AltitudePressao = static_cast<std::int32_t>(ArredondarPar(altPressao));
  item.Densidade = densidade;
  item.Rotulo = "";
  s_.Validado = false;
  c_.RedesenharLinha(r);
  c_.PosicionarCursor(r, -1);
}

bool GradeItens::AdicionarLinha(int linhaAtual) {
  if (!PermitirAdicionar) return false;
  const int r = c_.Linhas();
  c_.InserirLinha(r);
  s_.GarantirItem(r);
  const bool temRef =
      linhaAtual >= 1 && linhaAtual < r && !Aparar(c_.Celula(linhaAtual, kColRef)).empty();
  InicializarLinha(r);
  c_.PosicionarCursor(r, temRef ? kColRef : kColVazao);
  return true;
}

void GradeItens::DuplicarLinha(int r, int colunaCursor) {
  const int usadas = c_.Linhas() - 1;
  if (r < 1 || r > usadas) return;
  s_.GarantirItem(usadas + 1);
  for (int i = usadas; i > r; --i) s_.Item(i + 1) = s_.Item(i);
  c_.InserirLinha(r + 1);
  for (int c = 1; c < kNumColunasGrade; ++c) c_.DefinirCelula(r + 1, c, c_.Celula(r, c));
  s_.Item(r + 1) = s_.Item(r);
  s_.Validado = false;
  c_.RedesenharLinha(r + 1);
  c_.PosicionarCursor(r + 1, colunaCursor);
  MarcarAlterado(s_, true);
  s_.DefinirNumItens(s_.NumItens() + 1);
}

void GradeItens::ExcluirLinha(int r, bool marcarAlterado) {
  const int usadas = c_.Linhas() - 1;
  if (r < 1 || r > usadas) return;
  for (int i = r; i < usadas; ++i) s_.Item(i) = s_.Item(i + 1);
  s_.Item(usadas) = TItem{};
  c_.RemoverLinha(r);
  if (marcarAlterado) MarcarAlterado(s_, true);
  if (c_.Linhas() == 1) {
    c_.InserirLinha(1);
    InicializarLinha(1);
  }
  s_.DefinirNumItens(c_.Linhas() - 1);
}

void GradeItens::MoverLinha(int de, int para) {
  const int usadas = c_.Linhas() - 1;
  if (de < 1 || para < 1 || de > usadas || para > usadas || de == para) return;
  std::array<std::string, kNumColunasGrade> celulas;
  for (int c = 1; c < kNumColunasGrade; ++c) celulas[c] = c_.Celula(de, c);
  const TItem movido = s_.Item(de);
  c_.RemoverLinha(de);
  c_.InserirLinha(para);
  for (int c = 1; c < kNumColunasGrade; ++c) c_.DefinirCelula(para, c, celulas[c]);
  if (de < para)
    for (int i = de; i < para; ++i) s_.Item(i) = s_.Item(i + 1);
  else
    for (int i = de; i > para; --i) s_.Item(i) = s_.Item(i - 1);
  s_.Item(para) = movido;
  c_.RedesenharLinha(de);
  c_.RedesenharLinha(para);
  MarcarAlterado(s_, true);
}

void GradeItens::EditarCelula(int r, int c, const std::string& valorNovo,
                              const std::string& valorAntigo) {
  if (s_.Carregando || r < 1 || r >= c_.Linhas()) {
    c_.DefinirCelula(r, c, valorNovo);
    return;
  }
  s_.GarantirItem(r);
  TItem& item = s_.Item(r);
  if (item.Estado == kItemSelecionado && c > kColModelo && valorNovo != valorAntigo) {
    if (!ui_.Pergunta(kTituloDados, kPerguntaItemCalculado)) {
      c_.DefinirCelula(r, c, valorAntigo);
      return;
    }
    item.Estado = kItemNovo;
    c_.DefinirCelula(r, kColModelo, "");
    for (int k = kColVelocidade; k <= kColRuido; ++k) c_.DefinirCelula(r, k, "");
  }
  std::string valor = Aparar(valorNovo);
  switch (c) {
    case kColRef:
      if (valor.size() > kLimiteRef) {
        const bool acentos = std::any_of(valor.begin(), valor.end(), [](char ch) {
          return static_cast<unsigned char>(ch) >= 0x80;
        });
        ui_.Erro(acentos ? std::string(kMensagemRefLonga) + "\r\n" + kMensagemRefAcentos
                         : std::string(kMensagemRefLonga));
        valor.resize(TamanhoCorteUtf8(valor, kLimiteRef));
      }
      item.Ref = valor;
      c_.DefinirCelula(r, c, valor);
      MarcarAlterado(s_, true);
      return;
    case kColQt: {
      std::int32_t q = LerInteiro(valor).value_or(1);
      if (q < 1) q = 1;
      item.Quantidade = q;
      c_.DefinirCelula(r, c, std::to_string(q));
      MarcarAlterado(s_, true);
      return;
    }
    case kColDescricao:
      item.Descricao = valor;
      c_.DefinirCelula(r, c, valor);
      MarcarAlterado(s_, true);
      return;
    default:
      break;
  }
  if (c == kColDensidade) {
    const auto d = LerNumero(valor);
    if (!d || !(*d > 0 && *d < 10)) {
      ui_.Erro(kMensagemDensidadeDigitada);
      c_.DefinirCelula(r, c, valorAntigo);
      return;
    }
  }
  c_.DefinirCelula(r, c, valor);
  item.Estado = kItemNovo;
  s_.Validado = false;
  c_.RedesenharLinha(r);
  MarcarAlterado(s_, true);
  if (c == kColVazao) {
    item.Vazao = NumeroOu(valor, 0);
  } else if (c == kColTemperatura || c == kColAltitude) {
    item.Temperatura = NumeroOu(c_.Celula(r, kColTemperatura), 0);
    item.AltitudePressao = LerInteiro(c_.Celula(r, kColAltitude)).value_or(0);
    item.DensidadeAuto = true;
    item.Densidade = Densidade(item.AltitudePressao, item.Temperatura);
    c_.DefinirCelula(r, kColDensidade, Fixo(item.Densidade, 3));
  } else if (c == kColDensidade) {
    item.DensidadeAuto = false;
    item.Densidade = *LerNumero(valor);
  }
}

void GradeItens::AlternarModo(bool modoAltitude) {
  s_.ModoAltitude = modoAltitude;
  s_.Validado = false;
  for (int r = 1; r < c_.Linhas(); ++r) {
    s_.GarantirItem(r);
    TItem& item = s_.Item(r);
    item.Temperatura = NumeroOu(c_.Celula(r, kColTemperatura), 0);
    item.AltitudePressao = LerInteiro(c_.Celula(r, kColAltitude)).value_or(0);
    item.Estado = kItemNovo;
    item.DensidadeAuto = true;
    item.Densidade = Densidade(item.AltitudePressao, item.Temperatura);
    c_.DefinirCelula(r, kColDensidade, Fixo(item.Densidade, 3));
    c_.RedesenharLinha(r);
  }
}

void GradeItens::AcrescentarPonto(const std::string& ref, const std::string& descricao,
                                  const CelulasPonto& ponto, bool densidadeDada) {
  // The empty row a new grid starts with takes the first point.
  int r = c_.Linhas() - 1;
  const bool vazia = r >= 1 && Aparar(c_.Celula(r, kColRef)).empty() &&
                     Aparar(c_.Celula(r, kColVazao)).empty() &&
                     Aparar(c_.Celula(r, kColPressao)).empty();
  if (!vazia) {
    r = c_.Linhas();
    c_.InserirLinha(r);
    InicializarLinha(r);
  }
  const std::pair<int, const std::string*> celulas[] = {
      {kColRef, &ref},
      {kColQt, &ponto.Quantidade},
      {kColDescricao, &descricao},
      {kColVazao, &ponto.Vazao},
      {kColPressao, &ponto.Pressao},
      {kColTemperatura, &ponto.Temperatura},
      {kColAltitude, &ponto.AltitudePressao},
  };
  for (const auto& [coluna, texto] : celulas) EditarCelula(r, coluna, *texto, c_.Celula(r, coluna));
  if (densidadeDada) EditarCelula(r, kColDensidade, ponto.Densidade, c_.Celula(r, kColDensidade));
}

CelulasPonto GradeItens::CelulasDaLinha(int r) const {
  return {c_.Celula(r, kColQt),          c_.Celula(r, kColVazao),    c_.Celula(r, kColPressao),
          c_.Celula(r, kColTemperatura), c_.Celula(r, kColAltitude), c_.Celula(r, kColDensidade)};
}

bool GradeItens::Falha(int r, int c, const char* mensagem) {
  ui_.Erro(mensagem);
  c_.PosicionarCursor(r, c);
  return false;
}

bool GradeItens::ValidarGrade(bool exigirItens) {
  for (int r = c_.Linhas() - 1; r >= 1; --r) {
    if (r >= c_.Linhas()) break;
    s_.GarantirItem(r);
    TItem& item = s_.Item(r);
    if (item.Estado == kItemValidado || item.Estado == kItemSelecionado ||
        item.Estado == kItemValoresEditados)
      continue;
    if (Aparar(c_.Celula(r, kColVazao)).empty() && Aparar(c_.Celula(r, kColPressao)).empty()) {
      // An empty last row would bring a fresh one back; the row simply goes.
      const int usadas = c_.Linhas() - 1;
      for (int i = r; i < usadas; ++i) s_.Item(i) = s_.Item(i + 1);
      s_.Item(usadas) = TItem{};
      c_.RemoverLinha(r);
      continue;
    }
    const auto validado = ValidarPonto(CelulasDaLinha(r), s_.ModoAltitude, item.DensidadeAuto, ui_);
    if (const auto* recusa = std::get_if<RecusaPonto>(&validado))
      return Falha(r, recusa->Coluna, recusa->Mensagem);
    const PontoValido& p = std::get<PontoValido>(validado);
    if (item.DensidadeAuto) c_.DefinirCelula(r, kColDensidade, Fixo(p.Densidade, 3));
    AplicarPontoValido(item, p);
    item.Ref = Aparar(c_.Celula(r, kColRef));
    item.Descricao = Aparar(c_.Celula(r, kColDescricao));
    c_.RedesenharLinha(r);
  }
  if (c_.Linhas() == 1 && exigirItens) {
    ui_.Erro(kMensagemNenhumItem);
    return false;
  }
  s_.Validado = true;
  return true;
}

void GradeItens::EscreverResultado(int r) {
  const TItem& item = s_.Item(r);
  for (const auto& [coluna, texto] : AtualizarLinhaItem(item))
    if (ColunaResultado(coluna)) c_.DefinirCelula(r, coluna, texto);
  // Small powers keep two decimals.
  const TPonto& p = item.PontoFinal;
  const int casas = p.PotOp < 0.1 ? 2 : 1;
  c_.DefinirCelula(r, kColPotOp, Fixo(p.PotOp, casas));
  c_.DefinirCelula(r, kColPotStd, Fixo(p.Pot20, casas));
  // The sound level is the one of the point in force.
  c_.DefinirCelula(
      r, kColRuido,
      Fixo(item.PontoFinal.Ruido.LpDistancia, 0) + "(" + TextoDistancia(item.DistanciaLpA) + ")");
}

void GradeItens::AtualizarMotor(int r) {
  if (r < 1 || r >= c_.Linhas()) return;
  const TItem& item = s_.Item(r);
  std::string motor;
  if (item.UsaNovaRotacao)
    motor = TextoMotor(item.Ponto2);
  else if (item.UsaMotorEspecial)
    motor = TextoMotor(item.Ponto2) + "*";
  else
    motor = TextoMotor(item.PontoFinal);
  c_.DefinirCelula(r, kColMotor, motor);
  if (item.Estado == kItemSelecionado) {
    c_.DefinirCelula(r, kColVazao, Fixo(item.PontoFinal.Vazao, 0));
    c_.DefinirCelula(r, kColPressao, Fixo(item.PontoFinal.PEst, 0));
    c_.DefinirCelula(r, kColRotacao, Fixo(item.PontoFinal.Rotacao, 0));
  }
}

void GradeItens::MostrarResultado(int r, const TItem& candidato, std::int32_t limiteCarcaca,
                                  const std::function<void(TItem&)>& acessoriosIniciais) {
  AceitarCandidatoNoItem(s_, r, candidato, limiteCarcaca, acessoriosIniciais);
  EscreverResultado(r);
  // The accepted point and motor at once, as the selection stage shows them later.
  AtualizarMotor(r);
  c_.RedesenharLinha(r);
}

void GradeItens::ReescreverDutosSelecionados() {
  for (int r = 1; r < c_.Linhas(); ++r) {
    const TItem& item = s_.Item(r);
    if (item.Estado != kItemSelecionado) continue;
    c_.DefinirCelula(r, kColVazao, Fixo(item.Vazao, 0));
    c_.DefinirCelula(r, kColPressao, Fixo(item.PressaoEstatica, 0));
  }
}

}  // namespace selecao
