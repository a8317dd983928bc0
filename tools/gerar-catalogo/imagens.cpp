#include "imagens.h"

#include <filesystem>

#include "imagens_desenho.h"

namespace selecao::gerador {

void GerarImagens(const std::string& pastaPrograma, const std::vector<ModeloImagem>& modelos) {
  const std::filesystem::path pasta(pastaPrograma);
  const auto caminho = [&](const std::filesystem::path& relativo) {
    return (pasta / relativo).string();
  };
  SalvarPng(DesenharLogotipo(), caminho("doc/brisatech.png"));
  SalvarPng(DesenharCabecalho(), caminho("imagens/cabecalho.png"));
  for (const int t : kTamanhosIcone) {
    const std::string tamanho = std::to_string(t) + "x" + std::to_string(t);
    SalvarPng(DesenharIcone(t), caminho("icones/hicolor/" + tamanho + "/apps/selecao.png"));
  }
  for (const auto& modelo : modelos)
    SalvarPng(DesenharModelo(modelo),
              caminho("imagens/modelos/" + std::to_string(modelo.Imagem) + ".png"));
  for (int i = 0; i < kNumArranjosDesenhados; ++i)
    SalvarPng(DesenharArranjo(i), caminho("imagens/arranjos/" + std::to_string(i) + ".png"));
  for (const auto& nome : NomesDimensionais())
    SalvarPng(DesenharDimensional(nome), caminho("dim/" + nome));
}

}  // namespace selecao::gerador
