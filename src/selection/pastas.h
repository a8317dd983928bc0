#pragma once
// The folders of the program. A program folder (the build folder, a copy made by
// hand, --pasta or SELECAO_PASTA) holds everything, as the program always had it.
// An installed program reads its catalogue from the shared data folder, which it
// cannot write, keeps the user's files in the user's own data folder and reads the
// machine's deployment settings from the system's configuration folder first.

#include <string>

namespace selecao {

#ifdef _WIN32
inline constexpr char kSeparador = '\\';
#else
inline constexpr char kSeparador = '/';
#endif

// Folder path with exactly one trailing separator.
std::string ComSeparador(std::string pasta);

struct TPastas {
  // Everything in one program folder.
  explicit TPastas(std::string pastaPrograma);
  // An installed program: read-only files, the user's files and the machine's
  // settings in three places.
  TPastas(std::string programa, std::string usuario, std::string sistema);

  std::string Programa;  // catalogue, pictures, fonts, manual; with trailing separator
  std::string Usuario;   // configuration, proposal index, temp, proposals
  std::string Sistema;   // the machine's "implantacao.ini"; empty in one program folder

  bool UmaPasta() const { return Programa == Usuario; }
  std::string Dados() const { return Programa + "dados" + kSeparador; }
  // "pedidos.db", its first-start marker and lock; the "_pedidos.db" template stays
  // in Dados().
  std::string DadosUsuario() const { return Usuario + "dados" + kSeparador; }
  std::string Temp() const { return Usuario + "temp" + kSeparador; }
  std::string Doc() const { return Programa + "doc" + kSeparador; }
  std::string Dim() const { return Programa + "dim" + kSeparador; }
  std::string Fontes() const { return Programa + "fonts" + kSeparador; }
  std::string Imagens() const { return Programa + "imagens" + kSeparador; }
  std::string ArquivoConfiguracao() const { return Usuario + "selecao.cnf"; }
  std::string ArquivoTipo() const { return Programa + "tipo.txt"; }
  // The system's copy when there is one, else the program folder's.
  std::string ArquivoImplantacao() const;
};

// What decides the folders of one run.
struct OrigemPastas {
  std::string Opcao;                // --pasta
  const char* Variavel = nullptr;   // SELECAO_PASTA
  std::string Executavel;           // the executable's folder
  std::string DadosInstalados;      // the installed read-only data, relative to Executavel
  std::string DadosUsuario;         // the user's data folder
  std::string ConfiguracaoSistema;  // the system's configuration folder of the program
};

// --pasta, else SELECAO_PASTA, else the executable's folder when it holds the
// catalogue ("tipo.txt"): one program folder. Otherwise the program is installed.
TPastas EscolherPastas(const OrigemPastas& origem);

// Creates the work folders that may be missing (the user's data folder on a first
// start of an installed program) and empties "temp".
void PrepararPastasTrabalho(const TPastas& p);

}  // namespace selecao
