#pragma once
// The one place that asks the operating system to show a file.

#include <string>

namespace selecao {

// Opens a file with the system's default viewer; false when it could not be started.
bool AbrirComVisualizador(const std::string& arquivo);

}  // namespace selecao
