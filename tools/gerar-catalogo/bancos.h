#pragma once
// The maker's SQLite databases installed in the program folder: the accessory
// catalogue, the empty proposal index and the in-house customer database.

#include <QVariant>
#include <string>
#include <vector>

namespace selecao::gerador {

// Writes dados/acessorios.db, dados/_pedidos.db and dados/tarsa.db. Reads the
// catalogue files modelos.dat, arranjos.dat and ventiladores.dat already written
// in dados/ to relate every offered model, arrangement and class to its
// accessory table. Throws std::runtime_error naming the file on any failure.
void GerarBancos(const std::string& pastaPrograma);

// One offered combination of model designation, arrangement name and
// construction class, with the construction type that chooses its accessories.
struct CombinacaoModelo {
  std::string Modelo;
  std::string Tipo;
  std::string Arranjo;
  int Classe = 0;
};

// The combinations the catalogue files in `pastaDados` offer, in model order.
std::vector<CombinacaoModelo> LerCombinacoesCatalogo(const std::string& pastaDados);

// One table of a database: its CREATE statement, its INSERT statement with
// positional placeholders and the values of its rows.
struct TabelaBanco {
  std::string Criar;
  std::string Inserir;
  std::vector<std::vector<QVariant>> Linhas;
};

// Writes the tables into a new SQLite file beside `arquivo` and renames it over
// `arquivo` only when complete, so a half-written database never remains.
void GravarBanco(const std::string& arquivo, const std::vector<TabelaBanco>& tabelas);

// The tables of each database.
std::vector<TabelaBanco> TabelasAcessorios(const std::vector<CombinacaoModelo>& combinacoes);
std::vector<TabelaBanco> TabelasPedidos();
std::vector<TabelaBanco> TabelasClientes();

}  // namespace selecao::gerador
