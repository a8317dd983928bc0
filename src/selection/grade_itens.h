#pragma once
// The rules of the item grid: one row per item, duty points typed into cells,
// checked as they are typed and validated as a whole before the selection stage
// and before saving. The grid itself (a widget, or a table in the tests) is seen
// through `CelulasGrade`; the items live in the open selection.

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "registros/interacao.h"
#include "selection/ponto_trabalho.h"
#include "selection/selecao.h"

namespace selecao {

// Columns of the grid; column 0 is the fixed row-number column.
enum ColunaGrade : int {
  kColMarcador = 1,
  kColOculta = 2,
  kColRef = 3,
  kColQt = 4,
  kColDescricao = 5,
  kColModelo = 6,
  kColVazao = 7,
  kColPressao = 8,
  kColTemperatura = 9,
  kColAltitude = 10,
  kColDensidade = 11,
  kColVelocidade = 12,
  kColRotacao = 13,
  kColRendimento = 14,
  kColPotOp = 15,
  kColPotStd = 16,
  kColMotor = 17,
  kColRuido = 18,
  kNumColunasGrade = 19
};

enum class AlinhamentoColuna { Esquerda, Centro };

struct DefinicaoColuna {
  const char* Titulo;  // lines separated by "\r\n"
  int Largura;
  AlinhamentoColuna Alinhamento;
};
// Titles, widths and alignments of columns 0..18 (column 10 in altitude mode).
const std::array<DefinicaoColuna, kNumColunasGrade>& ColunasGrade();
std::string TituloColunaAltitude(bool modoAltitude);
inline bool ColunaResultado(int coluna) {
  return coluna == kColModelo || (coluna >= kColVelocidade && coluna <= kColRuido);
}

// Colour (0xRRGGBB) of the state marker of an item.
std::uint32_t CorEstado(const TItem& item);

inline constexpr const char* kMensagemRefLonga = "Máximo de 20 caracteres para referência/tag..";
// Added when the reference holds accented letters: the field counts UTF-8 bytes.
inline constexpr const char* kMensagemRefAcentos =
    "Letras acentuadas (e o ç) ocupam duas das 20 posições.";
inline constexpr const char* kMensagemDensidadeDigitada =
    "Densidade deve ser maior que zero e menor que 10.";
inline constexpr const char* kMensagemQuantidade = "Quantidade deve ser maior ou igual a 1.";
inline constexpr const char* kMensagemVazao = "Vazão incorreta.";
inline constexpr const char* kMensagemPressao =
    "Pressãao incorreta. Informe um valor maior que zero.";
inline constexpr const char* kMensagemTemperatura =
    "Temperatura incorreta. Informe um valor numérico.";
inline constexpr const char* kMensagemDensidade = "Densidade deve ser maior ou igual a zero. ";
inline constexpr const char* kMensagemNenhumItem = "Nenhum item informado.";
inline constexpr const char* kMensagemSelecioneItem = "Selecione um item.";
inline constexpr const char* kTituloDados = "Dados";
inline constexpr const char* kPerguntaItemCalculado =
    "Item já foi calculado. Alterações implicam em novo cálculo.\r\n"
    "Confirma alteração dos dados?";

// A whole number as typed (sign and digits only, within 32 bits).
std::optional<std::int32_t> LerInteiro(std::string_view texto);

// The duty cells of a row as typed, in the current decimal separator.
struct CelulasPonto {
  std::string Quantidade, Vazao, Pressao, Temperatura, AltitudePressao, Densidade;
};
// The duty they give.
struct PontoValido {
  std::int32_t Quantidade = 1;
  std::int32_t Vazao = 0;
  double Pressao = 0, Temperatura = 0;
  std::int32_t AltitudePressao = 0;
  double Densidade = 0;
};
// The first cell refused, with the grid's message.
struct RecusaPonto {
  int Coluna;
  const char* Mensagem;
};
// The grid's cell and message for the failing field of a duty.
RecusaPonto RecusaDoCampo(FalhaPonto f);
// The checks of the grid's validation on one row's duty cells: ValidarPonto on what
// they read, a cell that does not read as a number failing its field's check. An
// automatic density follows the air; otherwise the density cell's is checked.
std::variant<PontoValido, RecusaPonto> ValidarPonto(const CelulasPonto& c, bool modoAltitude,
                                                    bool densidadeAuto, Interacao& ui);
// The duty `p` into `item`, which becomes validated.
void AplicarPontoValido(TItem& item, const PontoValido& p);
// The longest reference the grid keeps, bytes.
inline constexpr std::size_t kLimiteRef = 20;

// The cells of the grid as the rules see them. Row 0 is the title row; rows
// 1..Linhas()-1 are the items.
class CelulasGrade {
 public:
  virtual ~CelulasGrade() = default;
  virtual int Linhas() const = 0;
  virtual std::string Celula(int linha, int coluna) const = 0;
  virtual void DefinirCelula(int linha, int coluna, const std::string& texto) = 0;
  // A new empty row at index `linha` (1 <= linha <= Linhas()).
  virtual void InserirLinha(int linha) = 0;
  virtual void RemoverLinha(int linha) = 0;
  virtual void PosicionarCursor(int linha, int coluna) = 0;
  // The row's state marker and looks follow its item.
  virtual void RedesenharLinha(int /*linha*/) {}
};

class GradeItens {
 public:
  GradeItens(TSelecao& selecao, CelulasGrade& celulas, Interacao& ui);

  // Grid reduced to one empty row, every item back to state 0.
  void InicializarGrade();
  // Rows 1..n from items 1..n, cursor on row 1.
  void CarregarGrade(int n);

  // A new row r with the defaults of the row above.
  void InicializarLinha(int r);
  // One more row at the end (only while adding is allowed); `linhaAtual` tells
  // where the cursor goes (reference or flow column). False when not allowed.
  bool AdicionarLinha(int linhaAtual);
  void DuplicarLinha(int r, int colunaCursor);
  void ExcluirLinha(int r, bool marcarAlterado = true);
  void MoverLinha(int de, int para);

  // A typed value of cell (r, c) before it is accepted; the rules write the
  // cell (the accepted value, or `valorAntigo` when the value is refused).
  void EditarCelula(int r, int c, const std::string& valorNovo, const std::string& valorAntigo);

  // The altitude/pressure toggle: the numbers of column 10 are reinterpreted in
  // the new unit, every item goes back to state 0.
  void AlternarModo(bool modoAltitude);

  // Validates every row (last to first). On an error the box is shown, the cursor
  // goes to the failing cell and the result is false.
  bool ValidarGrade(bool exigirItens);

  // Result cells of a selected item (columns 6 and 12..18).
  void EscreverResultado(int r);
  // Rewrites the motor cell of item r (and its flow, pressure and speed cells
  // when the item has a fan).
  void AtualizarMotor(int r);
  // Accepts a candidate into item r: the record is copied, state 5, the point in
  // force and the motor kind chosen, `acessoriosIniciais` applied.
  void MostrarResultado(int r, const TItem& candidato, std::int32_t limiteCarcaca,
                        const std::function<void(TItem&)>& acessoriosIniciais);

  // The data stage rewrites flow and pressure of items with a fan as "%.0f".
  void ReescreverDutosSelecionados();

  // A new last row holding `ref`, `descricao` and the duty cells, put through the
  // same rules as typed cells (the density, when given, as a typed one).
  void AcrescentarPonto(const std::string& ref, const std::string& descricao,
                        const CelulasPonto& ponto, bool densidadeDada);

  bool PermitirAdicionar = false;

 private:
  void EscreverLinhaInteira(int r);
  bool Falha(int r, int c, const char* mensagem);
  CelulasPonto CelulasDaLinha(int r) const;
  double Densidade(std::int32_t altPressao, double temperatura);

  TSelecao& s_;
  CelulasGrade& c_;
  Interacao& ui_;
};

}  // namespace selecao
