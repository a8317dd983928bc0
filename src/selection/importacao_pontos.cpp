#include "selection/importacao_pontos.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <optional>

#include "engine/ar.h"
#include "engine/formatacao.h"
#include "selection/planilha.h"

namespace selecao {

namespace {

enum Campo {
  kRef,
  kQt,
  kDescricao,
  kVazao,
  kPressao,
  kTemperatura,
  kAltitude,
  kBarometrica,
  kDensidade,
  kNumCampos
};

// Titles as they are compared: no unit in parentheses, no accents, lower case.
constexpr std::array<std::pair<std::string_view, Campo>, 17> kTitulos{{
    {"ref", kRef},
    {"referencia", kRef},
    {"tag", kRef},
    {"qt", kQt},
    {"qtd", kQt},
    {"quantidade", kQt},
    {"descricao", kDescricao},
    {"vazao", kVazao},
    {"pressao", kPressao},
    {"pressao estatica", kPressao},
    {"press.est.", kPressao},
    {"temperatura", kTemperatura},
    {"temp.", kTemperatura},
    {"altitude", kAltitude},
    {"pressao barometrica", kBarometrica},
    {"press.bar.", kBarometrica},
    {"densidade", kDensidade},
}};

constexpr const char* kFaltamColunas =
    "O arquivo deve ter uma linha com os títulos das colunas, entre eles Vazão e Pressão.";
constexpr const char* kArquivoComAltitude =
    "O arquivo traz altitudes e a seleção usa pressão barométrica.";
constexpr const char* kArquivoComBarometrica =
    "O arquivo traz pressões barométricas e a seleção usa altitude.";
constexpr const char* kNaoENumero = " não é um número.";

std::string Aparado(std::string_view s) {
  const auto inicio = s.find_first_not_of(" \t\r");
  if (inicio == std::string_view::npos) return {};
  const auto fim = s.find_last_not_of(" \t\r");
  return std::string(s.substr(inicio, fim - inicio + 1));
}

// Fields of one line; a field between quotes may hold the separator, "" is a quote.
std::vector<std::string> Campos(std::string_view linha, char separador) {
  std::vector<std::string> campos(1);
  bool aspas = false;
  for (std::size_t i = 0; i < linha.size(); ++i) {
    const char c = linha[i];
    if (aspas) {
      if (c == '"' && i + 1 < linha.size() && linha[i + 1] == '"') {
        campos.back() += '"';
        ++i;
      } else if (c == '"') {
        aspas = false;
      } else {
        campos.back() += c;
      }
    } else if (c == '"') {
      aspas = true;
    } else if (c == separador) {
      campos.emplace_back();
    } else {
      campos.back() += c;
    }
  }
  for (auto& campo : campos) campo = Aparado(campo);
  return campos;
}

std::vector<std::string_view> Linhas(std::string_view texto) {
  std::vector<std::string_view> linhas;
  while (!texto.empty()) {
    const auto fim = texto.find('\n');
    linhas.push_back(texto.substr(0, fim));
    if (fim == std::string_view::npos) break;
    texto.remove_prefix(fim + 1);
  }
  return linhas;
}

// ";" or tab when the title row holds them (";" first), else ",".
char Separador(std::string_view titulos) {
  const auto pontoEVirgula = std::count(titulos.begin(), titulos.end(), ';');
  const auto tab = std::count(titulos.begin(), titulos.end(), '\t');
  if (pontoEVirgula > 0 && pontoEVirgula >= tab) return ';';
  return tab > 0 ? '\t' : ',';
}

// Lower case without accents of the Portuguese letters, the unit dropped.
std::string TituloComparado(const std::string& titulo) {
  static constexpr std::pair<std::string_view, char> kAcentos[] = {
      {"á", 'a'}, {"à", 'a'}, {"â", 'a'}, {"ã", 'a'}, {"é", 'e'}, {"ê", 'e'},
      {"í", 'i'}, {"ó", 'o'}, {"ô", 'o'}, {"õ", 'o'}, {"ú", 'u'}, {"ç", 'c'},
      {"Á", 'a'}, {"À", 'a'}, {"Â", 'a'}, {"Ã", 'a'}, {"É", 'e'}, {"Ê", 'e'},
      {"Í", 'i'}, {"Ó", 'o'}, {"Ô", 'o'}, {"Õ", 'o'}, {"Ú", 'u'}, {"Ç", 'c'}};
  std::string t = Aparado(titulo.substr(0, titulo.find('(')));
  std::string s;
  for (std::size_t i = 0; i < t.size();) {
    bool trocado = false;
    for (const auto& [acento, letra] : kAcentos)
      if (std::string_view(t).substr(i, acento.size()) == acento) {
        s += letra;
        i += acento.size();
        trocado = true;
        break;
      }
    if (trocado) continue;
    const char c = t[i++];
    s += c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
  }
  return s;
}

// Field -> column index; the first column of a field counts.
using Colunas = std::array<std::optional<std::size_t>, kNumCampos>;

Colunas ColunasDosTitulos(const std::vector<std::string>& titulos) {
  Colunas colunas;
  for (std::size_t i = 0; i < titulos.size(); ++i) {
    const std::string t = TituloComparado(titulos[i]);
    for (const auto& [nome, campo] : kTitulos)
      if (t == nome && !colunas[campo]) colunas[campo] = i;
  }
  return colunas;
}

constexpr Campo kCamposNumericos[] = {kVazao,    kPressao,     kTemperatura,
                                      kAltitude, kBarometrica, kDensidade};

// "," when a number cell holds one (the separator being another), else ".".
char Decimal(const std::vector<std::vector<std::string>>& linhas, const Colunas& colunas,
             char separador) {
  if (separador == ',') return '.';
  for (const auto& campos : linhas)
    for (Campo f : kCamposNumericos)
      if (colunas[f] && *colunas[f] < campos.size() &&
          campos[*colunas[f]].find(',') != std::string::npos)
        return ',';
  return '.';
}

// Thousands grouped by the other mark: "12.500,5" with a decimal comma.
bool MilharesAgrupados(std::string_view s, char milhar) {
  if (!s.empty() && s.front() == '-') s.remove_prefix(1);
  const auto inteiro = s.substr(0, s.find(milhar == '.' ? ',' : '.'));
  std::size_t grupo = 0;
  bool primeiro = true;
  for (char c : inteiro) {
    if (c == milhar) {
      if ((primeiro && (grupo < 1 || grupo > 3)) || (!primeiro && grupo != 3)) return false;
      primeiro = false;
      grupo = 0;
    } else if (c >= '0' && c <= '9') {
      ++grupo;
    } else {
      return false;
    }
  }
  return !primeiro && grupo == 3;
}

std::optional<double> Numero(std::string s, char decimal) {
  const char milhar = decimal == ',' ? '.' : ',';
  if (s.find(milhar) != std::string::npos) {
    if (!MilharesAgrupados(s, milhar)) return std::nullopt;
    s.erase(std::remove(s.begin(), s.end(), milhar), s.end());
  }
  std::replace(s.begin(), s.end(), decimal, '.');
  if (!s.empty() && s.front() == '+') s.erase(0, 1);
  double v = 0;
  const auto r = std::from_chars(s.data(), s.data() + s.size(), v);
  if (r.ec != std::errc{} || r.ptr != s.data() + s.size()) return std::nullopt;
  return v;
}

// Reads a point's cells; empty when the row is refused, `motivo` telling why.
class LeitorLinha {
 public:
  LeitorLinha(const Colunas& colunas, char decimal, bool modoAltitude, Interacao& ui)
      : colunas_(colunas), decimal_(decimal), modoAltitude_(modoAltitude), ui_(ui) {}

  std::optional<PontoImportado> Ler(const std::vector<std::string>& campos, std::string& motivo) {
    campos_ = &campos;
    PontoImportado p;
    p.Ref = Texto(kRef);
    p.Descricao = Texto(kDescricao);
    if (p.Ref.size() > kLimiteRef) {
      motivo = kMensagemRefLonga;
      return std::nullopt;
    }
    CelulasPonto& c = p.Celulas;
    c.Quantidade = Texto(kQt).empty() ? "1" : Texto(kQt);
    const Campo altitude = modoAltitude_ ? kAltitude : kBarometrica;
    const double altitudePadrao = modoAltitude_ ? 0 : kPressaoNivelMar;
    const std::pair<Campo, std::string*> numeros[] = {{kVazao, &c.Vazao},
                                                      {kPressao, &c.Pressao},
                                                      {kTemperatura, &c.Temperatura},
                                                      {altitude, &c.AltitudePressao},
                                                      {kDensidade, &c.Densidade}};
    for (const auto& [campo, celula] : numeros)
      if (!CelulaNumero(campo, *celula, motivo)) return std::nullopt;
    if (c.Temperatura.empty()) c.Temperatura = Fixo(20.0, 1);
    if (c.AltitudePressao.empty()) c.AltitudePressao = Fixo(altitudePadrao, 0);
    p.DensidadeDada = !c.Densidade.empty();
    if (p.DensidadeDada) {
      const double d = *LerNumero(c.Densidade);
      if (!(d > 0 && d < 10)) {
        motivo = kMensagemDensidadeDigitada;
        return std::nullopt;
      }
    } else if (!DensidadeCalculada(c, motivo)) {
      return std::nullopt;
    }
    const auto validado = ValidarPonto(c, modoAltitude_, false, ui_);
    if (const auto* recusa = std::get_if<RecusaPonto>(&validado)) {
      motivo = recusa->Mensagem;
      return std::nullopt;
    }
    return p;
  }

 private:
  std::string Texto(Campo campo) const {
    const auto& coluna = colunas_[campo];
    return coluna && *coluna < campos_->size() ? (*campos_)[*coluna] : std::string();
  }

  // The cell as typed in the current decimal separator; an empty field stays empty.
  bool CelulaNumero(Campo campo, std::string& celula, std::string& motivo) const {
    const std::string texto = Texto(campo);
    if (texto.empty()) return true;
    const auto v = Numero(texto, decimal_);
    if (!v) {
      motivo = "\"" + texto + "\"" + kNaoENumero;
      return false;
    }
    celula = NumeroGeral(*v);
    return true;
  }

  // As the grid does when only temperature and altitude are typed.
  bool DensidadeCalculada(CelulasPonto& c, std::string& motivo) const {
    const auto t = LerNumero(c.Temperatura);
    const auto a = LerInteiro(c.AltitudePressao);
    if (!t || !a) return true;  // the grid's checks name the cell
    if (!modoAltitude_ && *a <= 0) {
      motivo = kMensagemBarometrica;
      return false;
    }
    c.Densidade = Fixo(DensidadeAr(*a, *t, modoAltitude_, ui_), 3);
    return true;
  }

  const Colunas& colunas_;
  char decimal_;
  bool modoAltitude_;
  Interacao& ui_;
  const std::vector<std::string>* campos_ = nullptr;
};

bool LinhaVazia(const std::vector<std::string>& campos) {
  return std::all_of(campos.begin(), campos.end(), [](const std::string& c) { return c.empty(); });
}

}  // namespace

ImportacaoPontos LerPontosCsv(std::string_view bytes, bool modoAltitude, Interacao& ui) {
  ImportacaoPontos r;
  std::size_t posicao = 0;
  const auto lido = DecodificarCsv(bytes, posicao);
  if (!lido) {
    r.Erro = MensagemCodificacaoCsv(bytes[posicao], posicao);
    return r;
  }
  r.Windows1252 = lido->Windows1252;
  const auto linhas = Linhas(lido->Texto);
  // Lines above the titles (a heading, as the program's own export writes) are passed.
  std::size_t primeira = 0;
  Colunas colunas;
  for (; primeira < linhas.size(); ++primeira) {
    r.Separador = Separador(linhas[primeira]);
    colunas = ColunasDosTitulos(Campos(linhas[primeira], r.Separador));
    if (colunas[kVazao] && colunas[kPressao]) break;
  }
  if (primeira == linhas.size()) {
    r.Erro = kFaltamColunas;
    return r;
  }
  if (modoAltitude ? colunas[kBarometrica].has_value() && !colunas[kAltitude]
                   : colunas[kAltitude].has_value() && !colunas[kBarometrica]) {
    r.Erro = modoAltitude ? kArquivoComBarometrica : kArquivoComAltitude;
    return r;
  }
  std::vector<std::vector<std::string>> dados;
  for (std::size_t i = primeira + 1; i < linhas.size(); ++i)
    dados.push_back(Campos(linhas[i], r.Separador));
  r.Decimal = Decimal(dados, colunas, r.Separador);
  LeitorLinha leitor(colunas, r.Decimal, modoAltitude, ui);
  for (std::size_t i = 0; i < dados.size(); ++i) {
    if (LinhaVazia(dados[i])) continue;
    const int numero = static_cast<int>(primeira + i + 2);
    std::string motivo;
    if (auto p = leitor.Ler(dados[i], motivo)) {
      p->Linha = numero;
      r.Pontos.push_back(std::move(*p));
    } else {
      r.Recusadas.push_back({numero, motivo});
    }
  }
  return r;
}

}  // namespace selecao
