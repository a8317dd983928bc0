// selecao-cli catalogo: the models of the program folder's catalogue.

#include <QCommandLineParser>
#include <string>
#include <vector>

#include "cli/comandos.h"
#include "cli/console.h"
#include "engine/catalogo.h"
#include "selection/pastas.h"

namespace selecao::cli {

namespace {

bool FamiliaPdi(const TModelo& m) { return m.MarcaCatalogo59 != 0; }

// Size texts as the catalogue page lists them: PDI size designations, or the
// diameters in mm of the sizes the model offers.
std::vector<std::string> TamanhosOferecidos(TCatalogo& cat, int numero) {
  const TModelo& m = cat.Modelos[static_cast<std::size_t>(numero - 1)];
  std::vector<std::string> r;
  if (FamiliaPdi(m)) {
    CarregarPdi(cat, m.Nome.Texto() == "PDIDX");
    for (const auto& nome : cat.Pdi.NomeTamanho) r.push_back(nome.Valor());
    return r;
  }
  CarregarVentilador(cat, numero);
  for (int k = 0; k < kNumSlotsDiametro; ++k)
    if (cat.Ventilador.DiamDisponivel[k] && !cat.Diametros[k].Indisponivel &&
        cat.Diametros[k].Diametro > 0)
      r.push_back(std::to_string(cat.Diametros[k].Diametro));
  return r;
}

QString Linha(const TModelo& m, const std::vector<std::string>& tamanhos) {
  QString texto = QString::fromStdString(m.Nome.Valor()).leftJustified(6) +
                  QString::fromStdString(m.Descricao.Valor()).leftJustified(41) +
                  QString::fromStdString(m.Tipo.Valor()).leftJustified(12);
  for (std::size_t i = 0; i < tamanhos.size(); ++i)
    texto += (i ? " " : "") + QString::fromStdString(tamanhos[i]);
  if (!m.TemBotao) texto += "  (sem botão)";
  return texto + "\n";
}

}  // namespace

int ComandoCatalogo(const QStringList& argumentos) {
  QCommandLineParser parser;
  parser.setApplicationDescription(
      "Lista os modelos do catálogo da pasta do programa: designação, descrição, tipo e tamanhos.");
  AdicionarOpcaoPasta(parser);
  if (!Analisar(parser, argumentos)) return 2;

  const std::string dados = PastasDoPrograma(parser).Dados();
  if (const auto ausentes = ArquivosCatalogoAusentes(dados); !ausentes.empty()) {
    Erro(QString::fromStdString(MensagemArquivosAusentes(ausentes)));
    return 1;
  }
  TCatalogo cat;
  CarregarCatalogo(cat, dados);
  QString saida;
  for (int i = 1; i <= kNumRegistrosModelos; ++i) {
    const TModelo& m = cat.Modelos[static_cast<std::size_t>(i - 1)];
    if (!m.Oculto) saida += Linha(m, TamanhosOferecidos(cat, i));
  }
  Saida(saida);
  return 0;
}

}  // namespace selecao::cli
