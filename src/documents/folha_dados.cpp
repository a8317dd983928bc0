#include "documents/folha_dados.h"

#include <filesystem>

#include "documents/tabela_ponto_operacao.h"
#include "engine/formatacao.h"
#include "engine/indice_energia.h"
#include "engine/textos.h"
#include "registros/texto_fixo.h"
#include "selection/pastas.h"

namespace selecao {

namespace {

constexpr const char* kSemItensCalculados = "Nenhum item disponível para a impressão.";

constexpr const char* kEspectro[9] = {"63Hz", "125Hz", "250Hz", "500Hz", "1kHz",
                                      "2kHz", "4kHz",  "8kHz",  "Lw Tot"};
constexpr double kColunasItem[7] = {22, 30, 65, 75, 105, 135, 155};
constexpr const char* kRotulosItem[7] = {"Item",           "Ref/TAG", "Qt",    "Tipo Ventilador",
                                         "Modelo/tamanho", "Arranjo", "Classe"};

// Left and right column of the operating-point table: label x, value edge.
constexpr double kRotuloEsquerda = 22, kValorEsquerda = 95;
constexpr double kRotuloDireita = 115, kValorDireita = 185;
constexpr double kCelulaEspectro = 10, kAlturaEspectro = 5;

bool Axial(const TItem& item) { return item.TipoHVB || item.TipoHVM; }

std::string TextoEntrada(const TCatalogo& cat, int linha, const TItem& item) {
  std::string t =
      std::to_string(linha) + " - " + NomeModeloImpresso(cat, item.Modelo.Texto(), item.ModeloNum);
  t += Axial(item) ? "/" + std::to_string(item.AnguloPas) + "° " : " ";
  t += item.TipoPDI ? item.ModeloComp.Valor() : " " + Fixo(item.Ponto1.Diametro, 0);
  return t;
}

void CabecalhoItem(DocumentoPdf& doc, int linha) {
  EscritorPdf& w = doc.Escritor();
  const Programa& p = doc.Prog();
  const TItem& item = p.Selecao.Item(linha);
  doc.Fonte(EstiloFonte::Negrito, 8);
  for (int i = 0; i < 7; ++i) w.Escrever(kRotulosItem[i], Alinhamento::Esquerda, kColunasItem[i]);
  w.NovaLinha();
  doc.Fonte(EstiloFonte::Normal, 8);
  bool longa = false;
  const std::string arranjo = item.Arranjo >= 1 && item.Arranjo <= kNumArranjos
                                  ? p.Catalogo.Arranjos[item.Arranjo - 1].Nome.Valor()
                                  : "";
  const int classe = item.PontoFinal.Classe;
  const std::string valores[7] = {std::to_string(linha),
                                  TextoReferencia(item, longa),
                                  std::to_string(item.Quantidade),
                                  item.ModeloDoc.Valor(),
                                  ModeloTamanhoFolha(p.Catalogo, item),
                                  arranjo,
                                  classe >= 1 && classe <= 4 ? "CL " + NomeClasse(classe) : ""};
  for (int i = 0; i < 7; ++i) {
    // A long tag (20 characters) is set smaller so that it ends before the next column.
    const double espaco = i < 6 ? kColunasItem[i + 1] - kColunasItem[i] - 1 : 1e9;
    const double largura = w.LarguraTexto(valores[i]);
    if (largura > espaco) doc.Fonte(EstiloFonte::Normal, 8 * espaco / largura);
    w.Escrever(valores[i], Alinhamento::Esquerda, kColunasItem[i]);
    if (largura > espaco) doc.Fonte(EstiloFonte::Normal, 8);
  }
}

void LinhaDaTabela(DocumentoPdf& doc, const TItem& item, int linha, bool esquerda) {
  EscritorPdf& w = doc.Escritor();
  const bool modoAltitude = doc.Prog().Selecao.ModoAltitude;
  w.Escrever(RotuloLinhaPonto(linha, modoAltitude), Alinhamento::Esquerda,
             esquerda ? kRotuloEsquerda : kRotuloDireita);
  w.Escrever(ValorLinhaPonto(item, linha, DocumentoPonto::FolhaDados), Alinhamento::Direita,
             esquerda ? kValorEsquerda : kValorDireita);
  w.Escrever(UnidadeLinhaPonto(linha, modoAltitude));
  w.NovaLinha();
}

// The energy index closes the right column, under the operating point's rows.
void LinhaFei(DocumentoPdf& doc, const TItem& item) {
  EscritorPdf& w = doc.Escritor();
  w.Escrever(kRotuloFei, Alinhamento::Esquerda, kRotuloDireita);
  w.Escrever(TextoFei(item), Alinhamento::Direita, kValorDireita);
  w.NovaLinha();
}

void TabelaPontoOperacao(DocumentoPdf& doc, const TItem& item) {
  EscritorPdf& w = doc.Escritor();
  const int inicioDireita = doc.UsarCondicoesStd ? 11 : 10;
  const double topo = w.Y();
  int impressasEsquerda = 0;
  for (int linha = 1; linha <= kLinhasPontoFolha; ++linha) {
    if (LinhaCondicoesStd(linha) && !doc.UsarCondicoesStd) continue;
    if (linha == inicioDireita) w.DefinirY(topo);
    const bool esquerda = linha < inicioDireita;
    if (esquerda && ++impressasEsquerda % 2 == 1) doc.Faixa();
    LinhaDaTabela(doc, item, linha, esquerda);
  }
  LinhaFei(doc, item);
}

void EspectroSonoro(DocumentoPdf& doc, const TItem& item) {
  EscritorPdf& w = doc.Escritor();
  w.CorTraco(kCorMoldura);
  w.CorPreenchimento(kCorFaixa);
  doc.Fonte(EstiloFonte::Normal, 7);
  w.DefinirX(kBordaTexto);
  for (const char* titulo : kEspectro)
    w.Celula(kCelulaEspectro, kAlturaEspectro, titulo, kBordasTodas, Alinhamento::Centro, true);
  // The value row starts under the header cells.
  w.AvancarLinha(kAlturaEspectro);
  const ConjuntoRuido r = RuidoImpresso(item, Axial(item));
  for (int i = 0; i < 8; ++i)
    w.Celula(kCelulaEspectro, kAlturaEspectro, TextoBanda(r.Bandas[i]), kBordasTodas,
             Alinhamento::Centro, false);
  w.Celula(kCelulaEspectro, kAlturaEspectro, Fixo(r.LwTot, 0), kBordasTodas, Alinhamento::Centro,
           false);
}

}  // namespace

std::optional<std::vector<EntradaFolhaDados>> ItensFolhaDados(Programa& p) {
  std::vector<EntradaFolhaDados> entradas;
  bool omitido = false;
  for (int r = 1; r <= p.Selecao.NumItens(); ++r) {
    const TItem& item = p.Selecao.Item(r);
    if (item.Estado == kItemSelecionado)
      entradas.push_back({r, TextoEntrada(p.Catalogo, r, item)});
    else
      omitido = true;
  }
  if (entradas.empty()) {
    p.Ui.Mensagem(kTituloPrograma, kSemItensCalculados);
    return std::nullopt;
  }
  if (omitido && !p.Ui.Pergunta(kTituloConfirmacao, kItensNaoCalculados)) return std::nullopt;
  return entradas;
}

std::string PastaProposta(const TSelecao& s) {
  if (s.ArquivoAtual.empty()) return "";
  return ComSeparador(s.PastaBase + kSeparador + NumeroComZeros(s.Cabecalho.Id, 6));
}

std::string PastaDocumentos(const Programa& p) {
  const std::string pasta = PastaProposta(p.Selecao);
  return pasta.empty() ? p.Pastas.Usuario : pasta;
}

std::string ArquivoFolhaDados(const Programa& p) {
  return PastaDocumentos(p) + kNomeFolhaDados + ".pdf";
}

ResultadoGravacao GerarFolhaDados(DocumentoPdf& doc,
                                  const std::vector<EntradaFolhaDados>& escolhidos,
                                  bool condicoesStd, const DesenharCurvaItem& desenhar,
                                  const ProgressoDocumento& progresso) {
  Programa& p = doc.Prog();
  doc.UsarCondicoesStd = condicoesStd;
  doc.PdfIniciarDocumento(kRodapePagina);
  for (std::size_t n = 0; n < escolhidos.size(); ++n) {
    const int item = escolhidos[n].Item;
    doc.PdfNovaPagina();
    doc.PdfCabecalho(true, "");
    PdfFolhaDadosItem(doc, item);
    if (desenhar) desenhar(p, item, static_cast<int>(n));
    // A chart that could not be drawn leaves its place empty rather than the page.
    doc.PdfImagemCurva(static_cast<int>(n), false);
    if (progresso && !progresso(static_cast<int>(n) + 1, static_cast<int>(escolhidos.size())))
      return ResultadoGravacao::Cancelado;
  }
  SeparadorPonto();
  return doc.PdfGravarEAbrir();
}

void PdfFolhaDadosItem(DocumentoPdf& doc, int linha) {
  EscritorPdf& w = doc.Escritor();
  const TItem& item = doc.Prog().Selecao.Item(linha);
  CabecalhoItem(doc, linha);
  w.NovaLinha();
  doc.Regua();
  doc.Fonte(EstiloFonte::Negrito, 8);
  w.Escrever("Ponto de operação", Alinhamento::Esquerda, kBordaTexto);
  doc.Fonte(EstiloFonte::Normal, 8);
  w.NovaLinha();
  TabelaPontoOperacao(doc, item);
  if (!doc.UsarCondicoesStd) w.NovaLinha();
  doc.Regua();
  doc.Fonte(EstiloFonte::Italico, 6);
  w.Escrever(kNotaCampoLivre, Alinhamento::Esquerda, kBordaTexto);
  w.NovaLinha();
  doc.Fonte(EstiloFonte::Negrito, 8);
  w.NovaLinha();
  w.Escrever("Espectro de potência sonora Lw (dB) - No duto de aspiração ou descarga." +
                 FonteDoEspectro(Axial(item)),
             Alinhamento::Esquerda, kBordaTexto);
  w.DefinirY(w.Y() + 2);
  EspectroSonoro(doc, item);
}

std::string ModeloTamanhoFolha(const TCatalogo& cat, const TItem& item) {
  const std::string nome = NomeModeloImpresso(cat, item.Modelo.Texto(), item.ModeloNum);
  if (item.TipoPDI) return nome + " " + item.ModeloComp.Valor();
  const std::string diametro = Fixo(item.Ponto1.Diametro, 0);
  if (!Axial(item)) return nome + " " + diametro;
  return nome + " " + diametro + "/" + std::to_string(item.AnguloPas) + "°";
}

}  // namespace selecao
