// The template of the proposal index: the empty table that replaces
// "pedidos.db" on the program's first start.

#include "bancos.h"

namespace selecao::gerador {

std::vector<TabelaBanco> TabelasPedidos() {
  return {
      {"CREATE TABLE pedidos (id INTEGER NOT NULL PRIMARY KEY, Complemento VARCHAR(15), "
       "NumeroCli VARCHAR(15), Data VARCHAR(10), Cliente VARCHAR(50), Revisao NUMERIC, "
       "Caminho TEXT, Obra VARCHAR(50), Status INTEGER, Tipo INTEGER)",
       "",
       {}}};
}

}  // namespace selecao::gerador
