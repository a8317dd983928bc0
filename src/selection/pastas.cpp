#include "selection/pastas.h"

#include <filesystem>
#include <system_error>

namespace selecao {

namespace fs = std::filesystem;

std::string ComSeparador(std::string pasta) {
  while (pasta.size() > 1 && (pasta.back() == '/' || pasta.back() == '\\')) pasta.pop_back();
  if (pasta.empty()) return std::string(1, kSeparador);
  if (pasta.back() != '/' && pasta.back() != '\\') pasta += kSeparador;
  return pasta;
}

std::string ResolverPastaPrograma(const std::string& opcao, const char* variavelAmbiente,
                                  const std::string& pastaExecutavel) {
  if (!opcao.empty()) return ComSeparador(opcao);
  if (variavelAmbiente != nullptr && *variavelAmbiente != '\0')
    return ComSeparador(variavelAmbiente);
  return ComSeparador(pastaExecutavel);
}

void PrepararPastasTrabalho(const TPastas& p) {
  std::error_code erro;
  fs::create_directories(p.Temp(), erro);
  for (const auto& entrada : fs::directory_iterator(p.Temp(), erro))
    fs::remove_all(entrada.path(), erro);
}

}  // namespace selecao
