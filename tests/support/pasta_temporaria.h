#pragma once
// A fresh folder under the system's temporary folder, removed with its content.

#include <string>
#include <vector>

namespace selecao::teste {

class PastaTemporaria {
 public:
  PastaTemporaria();
  ~PastaTemporaria();
  PastaTemporaria(const PastaTemporaria&) = delete;
  PastaTemporaria& operator=(const PastaTemporaria&) = delete;

  // Path with a trailing separator.
  const std::string& Caminho() const { return caminho_; }
  std::string operator/(const std::string& nome) const { return caminho_ + nome; }

 private:
  std::string caminho_;
};

std::vector<unsigned char> LerBytes(const std::string& arquivo);
void GravarBytes(const std::string& arquivo, const std::vector<unsigned char>& bytes);

}  // namespace selecao::teste
