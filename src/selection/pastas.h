#pragma once
// The program folder and the folders beside it.

#include <string>

namespace selecao {

#ifdef _WIN32
inline constexpr char kSeparador = '\\';
#else
inline constexpr char kSeparador = '/';
#endif

// Folder path with exactly one trailing separator.
std::string ComSeparador(std::string pasta);

// The program folder: the --pasta option, else SELECAO_PASTA, else the executable's folder.
std::string ResolverPastaPrograma(const std::string& opcao, const char* variavelAmbiente,
                                  const std::string& pastaExecutavel);

struct TPastas {
  std::string Programa;  // with trailing separator
  std::string Dados() const { return Programa + "dados" + kSeparador; }
  std::string Temp() const { return Programa + "temp" + kSeparador; }
  std::string Doc() const { return Programa + "doc" + kSeparador; }
  std::string Dim() const { return Programa + "dim" + kSeparador; }
  std::string Fontes() const { return Programa + "fonts" + kSeparador; }
  std::string ArquivoConfiguracao() const { return Programa + "selecao.cnf"; }
  std::string ArquivoTipo() const { return Programa + "tipo.txt"; }
  std::string ArquivoImplantacao() const { return Programa + "implantacao.ini"; }
};

// Creates the work folders that may be missing and empties "temp".
void PrepararPastasTrabalho(const TPastas& p);

}  // namespace selecao
