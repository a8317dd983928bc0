#include "configuration/acessorios.h"

#include <algorithm>
#include <array>

#include "bancos/bancos_locais.h"
#include "registros/erros.h"

namespace selecao {

namespace {

constexpr std::array<std::string_view, 5> kFiltros = {"VPACE01273", "VPACE01208", "VPACE01028",
                                                      "VPACE01022", "VPACE01201"};
constexpr std::array<std::string_view, 3> kSempreIncluidos = {"VPACE01020", "VPACE01320",
                                                              "VAPQT02000"};

template <std::size_t N>
bool Um(std::string_view c, const std::array<std::string_view, N>& lista) {
  return std::find(lista.begin(), lista.end(), c) != lista.end();
}

std::string TipoModelo(const TCatalogo& cat, int modelo);
std::string NomeModelo(const TCatalogo& cat, int modelo);

}  // namespace

bool EFiltro(std::string_view codigo) { return Um(codigo, kFiltros); }
bool EPortaFiltro(std::string_view c) { return c == kPortaFiltroSimples || c == kPortaFiltroDuplo; }
bool EPortaInspecao(std::string_view c) {
  return c == kPortaInspecaoLeve || c == kPortaInspecaoPesada;
}
bool EBase(std::string_view c) { return c == kBaseUnica || c == kBaseRegulavel; }

std::vector<LinhaAcessorio> ConsultaAcessoriosModelo(const QSqlDatabase& banco,
                                                     const TCatalogo& cat, TItem& item) {
  const std::string modelo = item.TipoHVB ? std::string("HVB") : item.Modelo.Valor();
  const std::string tabela = TabelaDaRelacao(banco, modelo, NomeArranjo(cat, item.Arranjo),
                                             std::to_string(item.PontoFinal.Classe));
  item.TabelaAcessorios.Definir(tabela);
  std::vector<LinhaAcessorio> linhas = AcessoriosDaTabela(banco, item.TabelaAcessorios.Valor());
  if (linhas.empty()) linhas = TodosAcessorios(banco);
  return linhas;
}

bool AcessorioPadrao(const TCatalogo& cat, int modelo, int arranjo, std::string_view c) {
  const std::string t = TipoModelo(cat, modelo);
  const std::string n = NomeArranjo(cat, arranjo);
  const bool inlineOuAxial = t == "In line" || t == "Axial";
  if (Um(c, kSempreIncluidos)) return true;
  if (c == kGabinete && NomeModelo(cat, modelo) == "GVFD") return true;
  if (inlineOuAxial && n == "9" && (c == kPoliasCorreias || c == kProtetorPolias)) return true;
  if (!inlineOuAxial && (n == "1" || n == "3" || n == "9") &&
      (c == kPoliasCorreias || c == kProtetorPolias || c == kBaseUnica))
    return true;
  return (n == "1" || n == "9") &&
         (c == kPortaInspecaoLeve || (c == kTrilhosMotor && t != "Axial"));
}

void AcessoriosIniciais(const QSqlDatabase& banco, const TCatalogo& cat, TItem& item) {
  item.PrecoVentilador = kMoedaUnidade;
  item.PrecoMotor = kMoedaUnidade;
  item.FatorEspV = item.FatorEspA = item.FatorEspM = kMoedaUnidade;
  const std::vector<LinhaAcessorio> oferecidos = ConsultaAcessoriosModelo(banco, cat, item);
  item.NumAcessorios = 0;
  item.TemAcessorio1 = false;
  item.TemAcessorio2 = false;
  for (const auto& a : oferecidos) {
    if (!AcessorioPadrao(cat, item.ModeloNum, item.Arranjo, a.Codigo)) continue;
    // An item holds at most kMaxAcessorios entries; further defaults are dropped.
    if (!AcrescentarAcessorio(item, a.Codigo)) break;
    if (a.Codigo == kBaseUnica) item.TemAcessorio1 = true;
    if (a.Codigo == kBaseRegulavel) item.TemAcessorio2 = true;
  }
  item.LetraEntrada = ' ';
}

std::function<void(TItem&)> AcessoriosIniciaisDoPrograma(Programa& p) {
  return [&p](TItem& item) {
    try {
      AcessoriosIniciais(AbrirBancoLocal(BancoLocal::Acessorios, p), p.Catalogo, item);
    } catch (const ErroPrograma& e) {
      p.Ui.Mensagem(kTituloPrograma, e.what());
    }
  };
}

std::string NomeArranjo(const TCatalogo& cat, int arranjo) {
  if (arranjo < 1 || arranjo > kNumArranjos) return {};
  return cat.Arranjos[static_cast<std::size_t>(arranjo - 1)].Nome.Valor();
}

bool AcrescentarAcessorio(TItem& item, std::string_view codigo) {
  const int n = std::clamp(item.NumAcessorios, 0, kMaxAcessorios);
  if (n >= kMaxAcessorios) return false;
  TAcessorioItem& e = Acessorio(item, n + 1);
  e.Especial = false;
  e.Codigo.Definir(codigo);
  e.Preco = 0;
  item.NumAcessorios = n + 1;
  return true;
}

namespace {

std::string TipoModelo(const TCatalogo& cat, int modelo) {
  if (modelo < 1 || modelo > kNumRegistrosModelos) return {};
  return cat.Modelos[static_cast<std::size_t>(modelo - 1)].Tipo.Valor();
}

std::string NomeModelo(const TCatalogo& cat, int modelo) {
  if (modelo < 1 || modelo > kNumRegistrosModelos) return {};
  return cat.Modelos[static_cast<std::size_t>(modelo - 1)].Nome.Valor();
}

}  // namespace

}  // namespace selecao
