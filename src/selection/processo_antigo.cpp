#include "selection/processo_antigo.h"

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <limits>

#include "engine/ar.h"
#include "engine/formatacao.h"
#include "registros/texto_fixo.h"

namespace selecao {

namespace {

// A length-prefixed text of the old file: offset of its length byte and the most
// bytes it may hold before the next field.
struct CampoTexto {
  std::size_t Posicao;
  std::size_t Maximo;
};

constexpr CampoTexto kCliente{2, 50};
constexpr CampoTexto kContato{53, 50};
constexpr CampoTexto kEndereco{104, 50};
constexpr CampoTexto kObra{155, 50};
constexpr CampoTexto kNumero{216, 10};
constexpr CampoTexto kFone{227, 100};
constexpr CampoTexto kData{328, kTamanhoCabecalhoProcesso - 328 - 1};
constexpr std::size_t kPosNumItens = 688;

constexpr CampoTexto kDescricaoItem{4, 8};
constexpr CampoTexto kReferenciaItem{165, 10};
constexpr CampoTexto kModeloItem{180, kTamanhoItemProcesso - 180 - 1};

std::string Texto(std::string_view registro, CampoTexto campo);
float Single(std::string_view registro, std::size_t pos);
std::uint16_t Word(std::string_view registro, std::size_t pos);
ItemProcessoAntigo LerItem(std::string_view registro);
void ImportarCabecalho(const ProcessoAntigo& processo, TCabecalho& c);
void ImportarItem(const ItemProcessoAntigo& origem, TItem& item, Interacao& ui);
std::int32_t PressaoInteira(float mmHg);

}  // namespace

bool LerProcessoAntigo(std::string_view bytes, ProcessoAntigo& processo) {
  if (bytes.size() < kTamanhoCabecalhoProcesso || Word(bytes, 0) != kAssinaturaProcesso)
    return false;
  if (bytes.size() < kPosNumItens + 2) return false;
  const int n = Word(bytes, kPosNumItens);
  if (n < 1 || n > kMaxItensProcesso) return false;
  const std::size_t inicioItens = kPosNumItens + 2;
  // A file cut inside its items is refused like any other damaged file.
  if (bytes.size() < inicioItens + static_cast<std::size_t>(n) * kTamanhoItemProcesso) return false;
  ProcessoAntigo p;
  p.Cliente = Texto(bytes, kCliente);
  p.Contato = Texto(bytes, kContato);
  p.Endereco = Texto(bytes, kEndereco);
  p.Obra = Texto(bytes, kObra);
  p.Numero = Texto(bytes, kNumero);
  p.Fone = Texto(bytes, kFone);
  p.Data = Texto(bytes, kData);
  for (int i = 0; i < n; ++i)
    p.Itens.push_back(LerItem(bytes.substr(
        inicioItens + static_cast<std::size_t>(i) * kTamanhoItemProcesso, kTamanhoItemProcesso)));
  processo = std::move(p);
  return true;
}

std::vector<std::string> ImportarProcessoAntigo(const ProcessoAntigo& processo,
                                                const std::string& pasta, TSelecao& s,
                                                const TConfiguracao& cfg, TDataHora agora,
                                                Interacao& ui) {
  const int n = static_cast<int>(processo.Itens.size());
  s.EsvaziarItens();
  NovaSelecao(s, cfg, agora);
  s.Cabecalho.ModoPressao = 1;
  s.ModoAltitude = false;
  s.DefinirNumItens(n);
  std::vector<std::string> log = {"Importação do processo.", "Caminho: " + pasta,
                                  "Itens: " + std::to_string(n)};
  ImportarCabecalho(processo, s.Cabecalho);
  for (int i = 1; i <= n; ++i) {
    const ItemProcessoAntigo& origem = processo.Itens[static_cast<std::size_t>(i - 1)];
    // "Item %u: %s %.0f %s", built piece by piece so no text is ever cut.
    char vazao[512];
    std::snprintf(vazao, sizeof vazao, "%.0f", static_cast<double>(origem.VazaoMil) * 1000.0);
    log.push_back("Item " + std::to_string(i) + ": " + origem.Descricao + " " + vazao + " " +
                  origem.Modelo);
    ImportarItem(origem, s.Item(i), ui);
  }
  return log;
}

std::string Windows1252ParaUtf8(std::string_view bytes) {
  // 0x80..0x9F; 0 marks the five bytes the code page leaves undefined.
  static constexpr char16_t kFaixa80[32] = {
      0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
      0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
      0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};
  std::string s;
  s.reserve(bytes.size() * 2);
  for (const char ch : bytes) {
    const auto b = static_cast<unsigned char>(ch);
    char32_t c = b;
    if (b >= 0x80 && b <= 0x9F) c = kFaixa80[b - 0x80] ? kFaixa80[b - 0x80] : 0xFFFD;
    AcrescentarUtf8(s, c);
  }
  return s;
}

bool LerDataTexto(std::string_view texto, TDataHora& data) {
  int partes[3] = {0, 0, 0};
  int digitos[3] = {0, 0, 0};
  int k = 0;
  for (const char ch : texto) {
    if (ch >= '0' && ch <= '9') {
      if (++digitos[k] > 4) return false;
      partes[k] = partes[k] * 10 + (ch - '0');
    } else if (ch == '/' && k < 2 && digitos[k] > 0) {
      ++k;
    } else if (ch != ' ') {
      return false;
    }
  }
  if (k != 2 || digitos[2] == 0) return false;
  int ano = partes[2];
  if (digitos[2] <= 2) ano += ano < 50 ? 2000 : 1900;  // two-digit years of the old files
  using namespace std::chrono;
  const year_month_day dia{year{ano}, month{static_cast<unsigned>(partes[1])},
                           day{static_cast<unsigned>(partes[0])}};
  if (!dia.ok()) return false;
  data = static_cast<double>((sys_days{dia} - sys_days{year{1899} / 12 / 30}).count());
  return true;
}

namespace {

std::string Texto(std::string_view registro, CampoTexto campo) {
  const auto tamanho = static_cast<unsigned char>(registro[campo.Posicao]);
  // A length byte beyond the field never reads into the next one.
  const std::size_t n = std::min<std::size_t>(tamanho, campo.Maximo);
  return Windows1252ParaUtf8(registro.substr(campo.Posicao + 1, n));
}

float Single(std::string_view registro, std::size_t pos) {
  std::uint32_t bits = 0;
  for (int b = 3; b >= 0; --b)
    bits = (bits << 8) | static_cast<unsigned char>(registro[pos + static_cast<std::size_t>(b)]);
  float v;
  std::memcpy(&v, &bits, sizeof v);
  return v;
}

std::uint16_t Word(std::string_view registro, std::size_t pos) {
  return static_cast<std::uint16_t>(static_cast<unsigned char>(registro[pos]) |
                                    (static_cast<unsigned char>(registro[pos + 1]) << 8));
}

ItemProcessoAntigo LerItem(std::string_view r) {
  ItemProcessoAntigo item;
  item.Descricao = Texto(r, kDescricaoItem);
  item.Temperatura = Single(r, 13);
  item.PressaoBarometrica = Single(r, 17);
  item.Vazao = Single(r, 25);
  item.PressaoEstatica = Single(r, 29);
  item.VazaoMil = Single(r, 53);
  item.Quantidade = static_cast<unsigned char>(r[164]);
  item.Referencia = Texto(r, kReferenciaItem);
  item.Modelo = Texto(r, kModeloItem);
  return item;
}

void ImportarCabecalho(const ProcessoAntigo& p, TCabecalho& c) {
  c.Cliente.Definir(p.Cliente);
  c.Contato.Definir(p.Contato);
  c.Endereco.Definir(p.Endereco);
  c.Obra.Definir(p.Obra);
  c.Complemento.Definir(p.Numero);
  c.Fone.Definir(p.Fone);
  // A date the old file does not hold keeps the creation date.
  TDataHora data;
  if (LerDataTexto(p.Data, data)) c.Data = data;
}

void ImportarItem(const ItemProcessoAntigo& origem, TItem& item, Interacao& ui) {
  item.Estado = kItemNovo;
  item.Temperatura = origem.Temperatura;
  item.AltitudePressao = PressaoInteira(origem.PressaoBarometrica);
  item.Vazao = origem.Vazao;
  item.PressaoEstatica = origem.PressaoEstatica;
  item.Quantidade = origem.Quantidade;
  item.Rotulo.Definir(origem.Referencia);
  // The density follows the imported air state, as for a typed duty point.
  item.DensidadeAuto = true;
  item.Densidade = DensidadeAr(item.AltitudePressao, item.Temperatura, false, ui);
}

// Nearest whole mmHg, halves to even; values no int32 holds become 0.
std::int32_t PressaoInteira(float mmHg) {
  const double v = ArredondarPar(static_cast<double>(mmHg));
  if (!std::isfinite(v) || v < std::numeric_limits<std::int32_t>::min() ||
      v > std::numeric_limits<std::int32_t>::max())
    return 0;
  return static_cast<std::int32_t>(v);
}

}  // namespace

}  // namespace selecao
