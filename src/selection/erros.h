#pragma once

#include <stdexcept>

namespace selecao {

// An input/output failure of a file the program owns; the text names the file.
class ErroEntradaSaida : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace selecao
