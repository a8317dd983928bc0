#include "configuration/configuracao_itens.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "configuration/acessorios.h"
#include "engine/formatacao.h"
#include "engine/textos.h"

namespace selecao {

namespace {

constexpr const char* kMensagemExcessoAcessorios =
    "O item comporta no máximo 50 acessórios; os excedentes não foram gravados.";

std::vector<std::string> CodigosDosItens(const TSelecao& s, int primeiro, int ultimo);
bool TemVentilador(const TItem& item);
int NumeroDeAcessorios(const TItem& item);
bool CarregaAcessorio(const TItem& item, std::string_view codigo);
GradeConfiguracao::Coluna ColunaDoItem(const TCatalogo& cat, const TSelecao& s, int i,
                                       const std::vector<LinhaAcessorio>& acessorios);
void CarregarItemNoEditor(EditorAcessorios& editor, const TItem& item);
void AtualizarBases(TItem& item);

}  // namespace

std::vector<LinhaAcessorio> ListaAcessoriosPedido(const QSqlDatabase& banco, const TSelecao& s,
                                                  int primeiro, int ultimo) {
  const std::vector<std::string> codigos = CodigosDosItens(s, primeiro, ultimo);
  if (codigos.empty()) return {};
  return AcessoriosDosCodigos(banco, codigos);
}

std::string MarcaAcessorio(const TSelecao& s, int item, std::string_view codigo) {
  if (item < 1 || item > s.NumItens()) return kMarcaNao;
  return CarregaAcessorio(s.Item(item), codigo) ? kMarcaSim : kMarcaNao;
}

std::string DesignacaoItem(const TCatalogo& cat, const TItem& item) {
  return TextoModeloTamanho(item) + " " + NomeArranjo(cat, item.Arranjo) + "/" + TextoClasse(item);
}

GradeConfiguracao MontarGrade(const QSqlDatabase& banco, const TCatalogo& cat, const TSelecao& s) {
  GradeConfiguracao g;
  g.Rotulos = {"item", "Modelo", "Vazão", "Pressão"};
  g.Acessorios = ListaAcessoriosPedido(banco, s, 1, s.NumItens());
  for (const auto& a : g.Acessorios) g.Rotulos.push_back(a.Descricao);
  for (int i = 1; i <= s.NumItens(); ++i)
    g.Colunas.push_back(ColunaDoItem(cat, s, i, g.Acessorios));
  return g;
}

bool EditarAcessoriosItem(const TCatalogo& cat, TSelecao& s, int coluna, EditorAcessorios& editor,
                          const std::function<bool()>& mostrar, Interacao& ui) {
  if (coluna < 1 || coluna > s.NumItens()) return false;
  const TItem& item = s.Item(coluna);
  char titulo[128];
  std::snprintf(titulo, sizeof titulo, "%u - %s", static_cast<unsigned>(coluna),
                DesignacaoItem(cat, item).c_str());
  editor.Titulo = titulo;
  editor.PrepararEditor();
  CarregarItemNoEditor(editor, item);
  editor.DefinirAtual(0);
  if (!mostrar()) return false;
  return GravarAcessoriosItem(s, coluna, editor.Selecionados(), ui);
}

bool GravarAcessoriosItem(TSelecao& s, int item, const std::vector<LinhaAcessorio>& lista,
                          Interacao& ui) {
  TItem& it = s.Item(item);
  const TItem antes = it;
  it.NumAcessorios = 0;
  for (const auto& linha : lista)
    if (!AcrescentarAcessorio(it, linha.Codigo)) {
      ui.Mensagem(kTituloPrograma, kMensagemExcessoAcessorios);
      break;
    }
  AtualizarBases(it);
  // OK on an unchanged list leaves nothing to save.
  const bool mudou = std::memcmp(&antes, &it, sizeof(TItem)) != 0;
  if (mudou) MarcarAlterado(s, true);
  return mudou;
}

namespace {

std::vector<std::string> CodigosDosItens(const TSelecao& s, int primeiro, int ultimo) {
  if (ultimo == 0 || ultimo > s.NumItens()) ultimo = s.NumItens();
  std::vector<std::string> codigos;
  for (int i = std::max(primeiro, 1); i <= ultimo; ++i) {
    const TItem& item = s.Item(i);
    if (!TemVentilador(item)) continue;
    for (int j = 1; j <= NumeroDeAcessorios(item); ++j)
      codigos.push_back(Acessorio(item, j).Codigo.Valor());
  }
  return codigos;
}

bool TemVentilador(const TItem& item) {
  return item.Estado == kItemSelecionado || item.Estado == kItemValoresEditados;
}

// A damaged count never reads beyond the 50 entries.
int NumeroDeAcessorios(const TItem& item) {
  return std::clamp(item.NumAcessorios, 0, kMaxAcessorios);
}

bool CarregaAcessorio(const TItem& item, std::string_view codigo) {
  for (int j = 1; j <= NumeroDeAcessorios(item); ++j)
    if (Acessorio(item, j).Codigo.Texto() == codigo) return true;
  return false;
}

GradeConfiguracao::Coluna ColunaDoItem(const TCatalogo& cat, const TSelecao& s, int i,
                                       const std::vector<LinhaAcessorio>& acessorios) {
  const TItem& item = s.Item(i);
  GradeConfiguracao::Coluna c;
  c.Item = i;
  c.Titulo = std::to_string(i);
  c.Linhas = {DesignacaoItem(cat, item), NumeroGeral(item.Vazao),
              NumeroGeral(item.PressaoEstatica)};
  for (const auto& a : acessorios) {
    const std::string marca = MarcaAcessorio(s, i, a.Codigo);
    c.Linhas.push_back(marca == kMarcaSim ? marca : std::string());
  }
  return c;
}

// The base flags choose the motor-position list of the documents: they follow
// the bases the item carries after the edit.
void AtualizarBases(TItem& item) {
  item.TemAcessorio1 = CarregaAcessorio(item, kBaseUnica);
  item.TemAcessorio2 = CarregaAcessorio(item, kBaseRegulavel);
}

void CarregarItemNoEditor(EditorAcessorios& editor, const TItem& item) {
  for (int j = 1; j <= NumeroDeAcessorios(item); ++j) {
    const std::string codigo = Acessorio(item, j).Codigo.Valor();
    const int linha = editor.LocalizarNoCatalogo(codigo);
    editor.AdicionarLinha(codigo, linha >= 0
                                      ? editor.Catalogo()[static_cast<std::size_t>(linha)].Descricao
                                      : kDescricaoNaoLocalizada);
  }
}

}  // namespace

}  // namespace selecao
