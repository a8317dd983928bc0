#include "selection/pastas.h"

#include <filesystem>
#include <system_error>
#include <utility>

namespace selecao {

namespace fs = std::filesystem;

namespace {

bool ExisteArquivo(const std::string& arquivo);

}  // namespace

std::string ComSeparador(std::string pasta) {
  while (pasta.size() > 1 && (pasta.back() == '/' || pasta.back() == '\\')) pasta.pop_back();
  if (pasta.empty()) return std::string(1, kSeparador);
  if (pasta.back() != '/' && pasta.back() != '\\') pasta += kSeparador;
  return pasta;
}

TPastas::TPastas(std::string pastaPrograma)
    : Programa(ComSeparador(std::move(pastaPrograma))), Usuario(Programa) {}

TPastas::TPastas(std::string programa, std::string usuario, std::string sistema)
    : Programa(ComSeparador(std::move(programa))),
      Usuario(ComSeparador(std::move(usuario))),
      Sistema(sistema.empty() ? std::string() : ComSeparador(std::move(sistema))) {}

std::string TPastas::ArquivoImplantacao() const {
  if (!Sistema.empty() && ExisteArquivo(Sistema + "implantacao.ini"))
    return Sistema + "implantacao.ini";
  return Programa + "implantacao.ini";
}

TPastas EscolherPastas(const OrigemPastas& origem) {
  if (!origem.Opcao.empty()) return TPastas(origem.Opcao);
  if (origem.Variavel != nullptr && *origem.Variavel != '\0') return TPastas(origem.Variavel);
  const TPastas executavel(origem.Executavel);
  if (ExisteArquivo(executavel.ArquivoTipo())) return executavel;
  const fs::path instalados = fs::path(executavel.Programa) / origem.DadosInstalados;
  return TPastas(instalados.lexically_normal().string(), origem.DadosUsuario,
                 origem.ConfiguracaoSistema);
}

void PrepararPastasTrabalho(const TPastas& p) {
  std::error_code erro;
  fs::create_directories(p.DadosUsuario(), erro);
  fs::create_directories(p.Temp(), erro);
  for (const auto& entrada : fs::directory_iterator(p.Temp(), erro))
    fs::remove_all(entrada.path(), erro);
}

namespace {

bool ExisteArquivo(const std::string& arquivo) {
  std::error_code erro;
  return fs::is_regular_file(fs::path(arquivo), erro);
}

}  // namespace

}  // namespace selecao
