#pragma once
// Tables for spreadsheets: titled columns with their units, cells that are numbers
// or texts, a few lines of heading above. One table is one sheet of a workbook or
// one block of a CSV file. The candidate grid, the item grid and the batch
// selection build them; the writers do not know what they hold.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace selecao {

struct ColunaPlanilha {
  std::string Titulo;
  std::string Unidade;  // empty: none
  int Casas = 0;        // decimals shown for numbers
};

// Empty, a number, or a text.
using CelulaPlanilha = std::variant<std::monostate, double, std::string>;

struct TabelaPlanilha {
  std::string Nome;                     // sheet name
  std::vector<std::string> Cabecalho;   // lines above the table
  std::vector<ColunaPlanilha> Colunas;  // the title row
  std::vector<std::vector<CelulaPlanilha>> Linhas;
};

// "Vazão (m³/h)", or the title alone without a unit.
std::string TituloComUnidade(const ColunaPlanilha& c);

// The tables as a CSV file for a spreadsheet in Portuguese: UTF-8 with a byte-order
// mark, fields separated by ";", numbers with a decimal comma and no thousands
// separator. Several tables follow one another, each after an empty line and its
// name.
std::string TextoCsv(const std::vector<TabelaPlanilha>& tabelas);
// Written safely over `arquivo`; ErroEntradaSaida when it cannot be.
void GravarCsv(const std::string& arquivo, const std::vector<TabelaPlanilha>& tabelas);

// Spreadsheets save CSV as UTF-8 (often with a byte-order mark) or in the Windows
// code page of Western Europe. The text in UTF-8, without the mark; nothing when the
// bytes are neither (a byte Windows-1252 leaves unassigned), `posicao` then telling
// where that byte is.
struct TextoCsvLido {
  std::string Texto;
  bool Windows1252 = false;
};
std::optional<TextoCsvLido> DecodificarCsv(std::string_view bytes, std::size_t& posicao);
// Why such bytes are refused: the byte and its position.
std::string MensagemCodificacaoCsv(char byte, std::size_t posicao);

}  // namespace selecao
