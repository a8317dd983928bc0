// The accessory catalogue: every accessory the maker sells, the accessory
// table of each model, arrangement and class, and the accessories and prices
// of each table.

#include <QByteArray>
#include <cstdint>
#include <map>
#include <set>

#include "bancos.h"

namespace selecao::gerador {

namespace {

// Where an accessory is offered: the construction groups, the kinds of drive
// and the weight classes (0 in a field means all of them).
enum Grupo : unsigned { kCentrifugo = 1, kGabinete = 2, kInline = 4, kAxial = 8, kTodos = 15 };
enum Acionamento : unsigned { kTransmissao = 1, kDireto = 2 };
enum Peso : unsigned { kLeve = 1, kPesado = 2 };

struct Acessorio {
  const char* Codigo;
  const char* Descricao;  // at most 40 characters: the editor's list shows no more
  int Padrao;             // 1 = offered in the editor's catalogue
  int Uso;                // frequency of use, orders the lists
  unsigned Grupos;
  unsigned Acionamentos;
  unsigned Pesos;
  double PrecoBase;  // price of the smallest size, R$
};

constexpr unsigned kCentrifugos = kCentrifugo | kGabinete;

// clang-format off
constexpr Acessorio kAcessorios[] = {
  // Always supplied.
  {"VPACE01020", "Balanceamento dinâmico ISO 1940 G2,5", 1, 99, kTodos, 0, 0, 180.0},
  {"VPACE01320", "Pintura padrão Brisatech (fundo + PU)", 1, 98, kTodos, 0, 0, 240.0},
  {"VAPQT02000", "Embalagem e preparação p/ transporte", 1, 97, kTodos, 0, 0, 90.0},
  // Bases and mounting.
  {"VPACE01009", "Base Única p/ ventilador e motor", 1, 90, kCentrifugos | kInline, 0, 0, 620.0},
  {"VPACE01006", "Base Regulável p/ ventilador e motor", 1, 70, kCentrifugos | kInline, 0, 0, 780.0},
  {"VPACE01007", "Base inercial de concreto", 1, 20, kCentrifugos, 0, kPesado, 1450.0},
  {"VPACE01018", "Trilhos esticadores p/ motor", 1, 80, kCentrifugos | kInline, kTransmissao, 0, 210.0},
  {"VPACE01102", "Suporte de parede", 1, 40, kAxial, 0, 0, 260.0},
  {"VPACE01103", "Suportes de fixação no teto", 1, 45, kInline | kAxial, 0, 0, 230.0},
  // Drive.
  {"VPACE01042", "Polias e correias", 1, 89, kTodos, kTransmissao, 0, 340.0},
  {"VPACE01048", "Protetor de Polias e Correias", 1, 88, kTodos, kTransmissao, 0, 290.0},
  {"VPACE01040", "Acoplamento elástico", 1, 60, kCentrifugos, kDireto, 0, 380.0},
  {"VPACE01049", "Protetor de acoplamento", 1, 59, kCentrifugos, kDireto, 0, 160.0},
  // Housing.
  {"VPACE01044", "Porta de Inspeção Plana LEVE", 1, 85, kTodos, 0, 0, 150.0},
  {"VPACE01045", "Porta de Inspeção plana PESADA", 1, 84, kCentrifugos | kInline, 0, 0, 260.0},
  {"VPACE01046", "Porta de inspeção de engate rápido", 1, 35, kCentrifugos, 0, 0, 310.0},
  {"VPACE01016", "Dreno com bujão 3/4\" na carcaça", 1, 75, kCentrifugos | kInline, 0, 0, 45.0},
  {"VPACE01085", "Selo de vedação no eixo", 1, 50, kCentrifugos | kInline, 0, 0, 220.0},
  {"VPACE01061", "Caixa de entrada (inlet box)", 1, 25, kCentrifugo, 0, kPesado, 1900.0},
  {"VPACE01070", "Isolamento termoacústico da carcaça", 1, 30, kCentrifugos | kInline, 0, 0, 980.0},
  {"VPACE01095", "Construção antifaiscante AMCA tipo B", 1, 15, kTodos, 0, 0, 1250.0},
  // Cabinet, filter holders and filters.
  {"VPACE01023", "Gabinete", 1, 65, kCentrifugos, 0, 0, 2100.0},
  {"VPACE01043", "Porta filtro simples", 1, 55, kCentrifugos, 0, 0, 420.0},
  {"VPACE01050", "Porta filtro duplo", 1, 54, kCentrifugos, 0, 0, 650.0},
  {"VPACE01022", "Filtro G3 plissado", 1, 53, kCentrifugos, 0, 0, 95.0},
  {"VPACE01028", "Filtro G4 plissado", 1, 52, kCentrifugos, 0, 0, 120.0},
  {"VPACE01201", "Filtro F5 bolsa", 1, 51, kCentrifugos, 0, 0, 260.0},
  {"VPACE01208", "Filtro F7 bolsa", 1, 50, kCentrifugos, 0, 0, 330.0},
  {"VPACE01273", "Filtro F9 bolsa", 1, 49, kCentrifugos, 0, 0, 410.0},
  {"VPACE01209", "Filtro F8 bolsa (descontinuado)", 0, 1, kCentrifugos, 0, 0, 360.0},
  // Connections, dampers and guards.
  {"VPACE01014", "Junta flexível na aspiração", 1, 78, kTodos, 0, 0, 190.0},
  {"VPACE01015", "Junta flexível na descarga", 1, 77, kTodos, 0, 0, 190.0},
  {"VPACE01025", "Contraflange de aspiração", 1, 74, kTodos, 0, 0, 110.0},
  {"VPACE01026", "Contraflange de descarga", 1, 73, kTodos, 0, 0, 110.0},
  {"VPACE01060", "Transformação retangular/circular", 1, 45, kCentrifugos, 0, 0, 360.0},
  {"VPACE01027", "Bocal de aspiração (inlet bell)", 1, 42, kInline | kAxial, 0, 0, 240.0},
  {"VPACE01030", "Registro tipo veneziana na descarga", 1, 68, kTodos, 0, 0, 540.0},
  {"VPACE01031", "Registro de palhetas na aspiração", 1, 58, kCentrifugo | kInline, 0, 0, 1350.0},
  {"VPACE01101", "Veneziana de gravidade", 1, 41, kAxial, 0, 0, 280.0},
  {"VPACE01100", "Chapéu chinês", 1, 30, kAxial, 0, 0, 210.0},
  {"VPACE01035", "Tela de proteção na aspiração", 1, 72, kTodos, 0, 0, 85.0},
  {"VPACE01036", "Tela de proteção na descarga", 1, 71, kTodos, 0, 0, 85.0},
  {"VPACE01072", "Silenciador de aspiração", 1, 28, kTodos, 0, 0, 1650.0},
  // Vibration and monitoring.
  {"VPACE01011", "Amortecedores de vibração de mola", 1, 82, kTodos, 0, 0, 320.0},
  {"VPACE01012", "Amortecedores de vibração de borracha", 1, 81, kTodos, 0, kLeve, 140.0},
  {"VPACE01080", "Sensor de vibração nos mancais", 1, 22, kCentrifugos | kInline, kTransmissao, 0, 890.0},
  {"VPACE01081", "Sensores de temperatura PT100 mancais", 1, 21, kCentrifugos | kInline, kTransmissao, 0, 760.0},
  {"VPACE01090", "Pintura epóxi p/ ambiente agressivo", 1, 33, kTodos, 0, 0, 520.0},
};
// clang-format on

constexpr int kNumPrecos = 26;  // 208-byte blob: one currency per size slot and a spare

struct ChaveTabela {
  unsigned Grupo;
  unsigned Acionamento;
  unsigned Peso;
};

ChaveTabela ChaveDe(const CombinacaoModelo& c);
std::string NomeTabela(const ChaveTabela& chave);
bool Oferecido(const Acessorio& a, const ChaveTabela& chave);
QByteArray Precos(double precoBase);
TabelaBanco TabelaAcessorios();
TabelaBanco TabelaRelacao(const std::vector<CombinacaoModelo>& combinacoes);
TabelaBanco TabelaModAce(const std::vector<CombinacaoModelo>& combinacoes);

}  // namespace

std::vector<TabelaBanco> TabelasAcessorios(const std::vector<CombinacaoModelo>& combinacoes) {
  return {TabelaAcessorios(), TabelaRelacao(combinacoes), TabelaModAce(combinacoes)};
}

namespace {

// Cabinet fans take the cabinet family's table; the others follow their type.
ChaveTabela ChaveDe(const CombinacaoModelo& c) {
  unsigned grupo = kCentrifugo;
  if (c.Modelo == "GVFD")
    grupo = kGabinete;
  else if (c.Tipo == "In line")
    grupo = kInline;
  else if (c.Tipo == "Axial")
    grupo = kAxial;
  // Arrangements 4, 7 and 8 have the impeller on the motor or a coupled shaft.
  const bool direto = c.Arranjo == "4" || c.Arranjo == "7" || c.Arranjo == "8";
  return {grupo, direto ? kDireto : kTransmissao, c.Classe >= 3 ? kPesado : kLeve};
}

std::string NomeTabela(const ChaveTabela& chave) {
  static const std::map<unsigned, std::string> grupos = {
      {kCentrifugo, "CENTRIFUGO"}, {kGabinete, "GABINETE"}, {kInline, "INLINE"}, {kAxial, "AXIAL"}};
  return grupos.at(chave.Grupo) + (chave.Acionamento == kDireto ? " DIRETO" : " TRANSM") +
         (chave.Peso == kPesado ? " PESADO" : " LEVE");
}

bool Oferecido(const Acessorio& a, const ChaveTabela& chave) {
  return (a.Grupos & chave.Grupo) &&
         (a.Acionamentos == 0 || (a.Acionamentos & chave.Acionamento)) &&
         (a.Pesos == 0 || (a.Pesos & chave.Peso));
}

// Prices by size slot as little-endian currency (amount x 10 000): larger
// impellers need larger parts, about 9 % more per size step.
QByteArray Precos(double precoBase) {
  QByteArray blob(kNumPrecos * 8, '\0');
  double preco = precoBase;
  for (int k = 0; k < kNumPrecos - 1; ++k, preco *= 1.09) {
    const auto valor = static_cast<std::int64_t>(preco * 10000.0 + 0.5) / 100000 * 100000;
    for (int b = 0; b < 8; ++b) blob[k * 8 + b] = static_cast<char>((valor >> (8 * b)) & 0xFF);
  }
  return blob;
}

TabelaBanco TabelaAcessorios() {
  TabelaBanco t{
      "CREATE TABLE ACESSORIOS (Codigo VARCHAR(10) NOT NULL PRIMARY KEY, "
      "Descricao VARCHAR(40) NOT NULL, padrao INTEGER NOT NULL, uso INTEGER NOT NULL)",
      "INSERT INTO ACESSORIOS (Codigo, Descricao, padrao, uso) VALUES (?, ?, ?, ?)",
      {}};
  for (const auto& a : kAcessorios)
    t.Linhas.push_back({QString(a.Codigo), QString::fromUtf8(a.Descricao), a.Padrao, a.Uso});
  return t;
}

TabelaBanco TabelaRelacao(const std::vector<CombinacaoModelo>& combinacoes) {
  TabelaBanco t{
      "CREATE TABLE Relacao (Modelo VARCHAR(5) NOT NULL, Arranjo VARCHAR(2) NOT NULL, "
      "Classe VARCHAR(2) NOT NULL, Tabela VARCHAR(30) NOT NULL, "
      "PRIMARY KEY (Modelo, Arranjo, Classe))",
      "INSERT INTO Relacao (Modelo, Arranjo, Classe, Tabela) VALUES (?, ?, ?, ?)",
      {}};
  for (const auto& c : combinacoes)
    t.Linhas.push_back({QString::fromStdString(c.Modelo), QString::fromStdString(c.Arranjo),
                        QString::number(c.Classe), QString::fromStdString(NomeTabela(ChaveDe(c)))});
  return t;
}

// One row per accessory of every table some combination uses, tables by name.
TabelaBanco TabelaModAce(const std::vector<CombinacaoModelo>& combinacoes) {
  TabelaBanco t{
      "CREATE TABLE ModAce (Tabela VARCHAR(30) NOT NULL, Acessorio VARCHAR(10) NOT NULL, "
      "precos BLOB NOT NULL, padrao INTEGER NOT NULL, uso INTEGER NOT NULL, "
      "PRIMARY KEY (Tabela, Acessorio))",
      "INSERT INTO ModAce (Tabela, Acessorio, precos, padrao, uso) VALUES (?, ?, ?, ?, ?)",
      {}};
  std::map<std::string, ChaveTabela> tabelas;
  for (const auto& c : combinacoes) tabelas.emplace(NomeTabela(ChaveDe(c)), ChaveDe(c));
  for (const auto& [nome, chave] : tabelas) {
    for (const auto& a : kAcessorios) {
      if (!Oferecido(a, chave)) continue;
      t.Linhas.push_back(
          {QString::fromStdString(nome), QString(a.Codigo), Precos(a.PrecoBase), a.Padrao, a.Uso});
    }
  }
  return t;
}

}  // namespace

}  // namespace selecao::gerador
