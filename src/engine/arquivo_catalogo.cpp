#include "engine/arquivo_catalogo.h"

#include <filesystem>
#include <system_error>

namespace selecao {

ArquivoCatalogo::ArquivoCatalogo(std::string caminho) : caminho_(std::move(caminho)) {
  std::error_code erro;
  const auto tamanho = std::filesystem::file_size(caminho_, erro);
  if (erro) Falhar("ausente ou ilegível (" + erro.message() + ")");
  tamanho_ = static_cast<std::uint64_t>(tamanho);
  arquivo_.open(caminho_, std::ios::binary);
  if (!arquivo_) Falhar("não pôde ser aberto");
}

void ArquivoCatalogo::ExigirTamanho(std::uint64_t esperado) const {
  if (tamanho_ != esperado)
    Falhar("tem " + std::to_string(tamanho_) + " bytes; esperados " + std::to_string(esperado));
}

void ArquivoCatalogo::Ler(std::uint64_t posicao, void* destino, std::size_t bytes) {
  if (posicao > tamanho_ || bytes > tamanho_ - posicao)
    Falhar("é curto demais: " + std::to_string(tamanho_) + " bytes, leitura de " +
           std::to_string(bytes) + " bytes na posição " + std::to_string(posicao));
  arquivo_.seekg(static_cast<std::streamoff>(posicao));
  arquivo_.read(static_cast<char*>(destino), static_cast<std::streamsize>(bytes));
  if (!arquivo_ || arquivo_.gcount() != static_cast<std::streamsize>(bytes))
    Falhar("não pôde ser lido na posição " + std::to_string(posicao));
}

void ArquivoCatalogo::Falhar(const std::string& motivo) const {
  throw ErroCatalogo("Arquivo de catálogo \"" + caminho_ + "\" " + motivo + ".");
}

void LerBlocoCatalogo(const std::string& caminho, void* destino, std::size_t bytes) {
  ArquivoCatalogo arquivo(caminho);
  arquivo.ExigirTamanho(bytes);
  arquivo.Ler(0, destino, bytes);
}

}  // namespace selecao
