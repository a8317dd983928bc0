#include "configuration/fonte_acessorios_pedido.h"

#include "configuration/configuracao_itens.h"

namespace selecao {

std::vector<AcessorioProposta> FonteAcessoriosPedido::Lista(int primeiro, int ultimo) {
  std::vector<AcessorioProposta> lista;
  for (auto& linha : ListaAcessoriosPedido(banco_, s_, primeiro, ultimo))
    lista.push_back({std::move(linha.Codigo), std::move(linha.Descricao)});
  return lista;
}

std::string FonteAcessoriosPedido::Marca(int item, const std::string& codigo) {
  return MarcaAcessorio(s_, item, codigo);
}

}  // namespace selecao
