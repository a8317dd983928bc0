#pragma once
// The maker's catalogue tables, loaded once from the "dados" folder and kept for
// the life of the program.

#include <array>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/registros_catalogo.h"

namespace selecao {

// A catalogue file is missing, short or unreadable. The text names the file.
class ErroCatalogo : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Frequency blocks of "motores.dat".
enum FrequenciaMotor : int { kFreq50Hz = 1, kFreq60Hz = 2 };

struct TCatalogo {
  std::string PastaDados;  // "dados" folder, with its trailing separator

  std::array<TModelo, kNumRegistrosModelos> Modelos{};  // model i at index i - 1
  int NumModelos = 0;
  int NumSemBotao = 0;

  std::array<TDiametro, kNumSlotsDiametro> Diametros{};  // size k at index k - 1
  int NumDiametros = 0;

  TVentilador Ventilador{};  // the one record held: see CarregarVentilador
  int RegistroVentilador = 0;

  std::array<TCurvasAngulo, 4> Curvas{};     // "curvas.dat", sets 0..3
  std::array<TCurvasAngulo, 2> CurvasHvm{};  // "chvm.dat", set 1 at index 0
  TCurvasAngulo CurvasAtuais{};              // working copy

  std::array<TTabelaMotores, 2> Motores{};   // [kFreq50Hz - 1], [kFreq60Hz - 1]

  TPdi Pdi{};
  bool PdiDx = false;

  std::array<TArranjo, kNumArranjos> Arranjos{};  // arrangement k at index k - 1
  int NumArranjos = 0;

  TDiversos Diversos{};
};

}  // namespace selecao
