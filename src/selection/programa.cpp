#include "selection/programa.h"

#include <filesystem>
#include <system_error>

#include "engine/textos.h"
#include "registros/erros.h"

namespace selecao {

Programa::Programa(const TPastas& pastas, Interacao& interacao) : Ui(interacao), Pastas(pastas) {
  Implantacao = LerImplantacao(Pastas.ArquivoImplantacao());
}

Programa::Programa(const std::string& pastaPrograma, Interacao& interacao)
    : Programa(TPastas(pastaPrograma), interacao) {}

bool IniciarConfiguracao(Programa& p) {
  auto versao = VerificarInstalacao(p.Pastas, p.Ui);
  if (!versao) return false;
  p.VersaoDados = *versao;

  p.Configuracao = ConfiguracaoPadrao(p.Pastas.Usuario, p.VersaoDados);
  const auto lida =
      LerConfiguracao(p.Pastas.ArquivoConfiguracao(), p.Configuracao, p.Implantacao, p.Cabecalho);
  switch (lida.Situacao) {
    case SituacaoConfiguracao::Lida:
      break;
    case SituacaoConfiguracao::Ausente:
      try {
        // An installed program's first start: the user's folder is made here.
        std::error_code erro;
        std::filesystem::create_directories(p.Pastas.Usuario, erro);
        GravarConfiguracao(p.Pastas.ArquivoConfiguracao(), p.Configuracao);
      } catch (const ErroEntradaSaida& e) {
        p.Ui.Mensagem(kTituloPrograma, e.what());
        return false;
      }
      break;
    case SituacaoConfiguracao::Danificada:
      p.Ui.Mensagem(kTituloPrograma, lida.Mensagem);
      break;
  }
  p.MostrarDescricaoGrade = p.Configuracao.MostrarDescricao;
  p.Selecao.PastaBase = PastaBaseSelecoes(p.Configuracao);
  return true;
}

AjustesCarga AjustesCargaDoPrograma(const Programa& p) {
  AjustesCarga a;
  for (const auto& m : p.Catalogo.Modelos) a.NomesModelos.push_back(m.Nome.Valor());
  a.ReconstruirTextosMotor = ReconstruirTextosMotor;
  return a;
}

}  // namespace selecao
