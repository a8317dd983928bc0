#include "cli/busca_cli.h"

#include "engine/busca.h"
#include "engine/ruido.h"
#include "selection/configuracao.h"
#include "selection/pastas.h"

namespace selecao::cli {

int InteracaoSelecionar::Escolha(const std::string& titulo, const std::string& texto,
                                 const std::vector<std::string>& botoes) {
  if (titulo == kTituloArranjo && botoes.size() == 2) return direto_ ? 0 : 1;
  return InteracaoConsole::Escolha(titulo, texto, botoes);
}

void InteracaoSelecionar::Status(const std::string& texto) {
  cli::Erro(QString::fromStdString(texto));
}

int DistanciaConfigurada(const QCommandLineParser& parser) {
  const TPastas pastas = PastasDoPrograma(parser);
  TConfiguracao cfg = ConfiguracaoPadrao(pastas.Usuario, "");
  LinhasCabecalho linhas;
  LerConfiguracao(pastas.ArquivoConfiguracao(), cfg, LerImplantacao(pastas.ArquivoImplantacao()),
                  linhas);
  return IndiceDistanciaGravada(cfg.DistanciaIdx);
}

}  // namespace selecao::cli
