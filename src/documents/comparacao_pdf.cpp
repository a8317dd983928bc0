#include "documents/comparacao_pdf.h"

#include <QImage>
#include <algorithm>

#include "documents/folha_dados.h"
#include "engine/textos.h"
#include "registros/erros.h"

namespace selecao {

namespace {

constexpr const char* kNomeComparacao = "comparacao_item";
constexpr const char* kArquivoGrafico = "comparacao.png";
constexpr CorRgb kCorMelhor{200, 240, 200};

constexpr double kLarguraRotulo = 64;  // mm
constexpr double kFonteTabela = 7;     // pt
// The chart spans the text width; it goes to a page of its own when less than this
// height is left under the table.
constexpr double kAlturaMinimaGrafico = 70;  // mm
constexpr double kLimiteConteudo = 297 - kMargemBase - 3;
constexpr int kLarguraGraficoPx = 1600;

void TituloDoItem(DocumentoPdf& doc, int item);
void TabelaComparacao(DocumentoPdf& doc, const std::vector<LinhaComparacao>& linhas);
void GraficoNaPagina(DocumentoPdf& doc, int item, const std::vector<CurvaComparada>& curvas);

}  // namespace

std::string ArquivoComparacao(const Programa& p, int item) {
  return PastaDocumentos(p) + kNomeComparacao + std::to_string(item) + ".pdf";
}

ResultadoGravacao GerarComparacaoPdf(DocumentoPdf& doc, int item,
                                     const std::vector<LinhaComparacao>& linhas,
                                     const std::vector<CurvaComparada>& curvas) {
  doc.PdfIniciarDocumento(kRodapePagina);
  doc.PdfNovaPagina();
  doc.PdfCabecalho(true, "");
  TituloDoItem(doc, item);
  TabelaComparacao(doc, linhas);
  GraficoNaPagina(doc, item, curvas);
  return doc.PdfGravarEAbrir();
}

namespace {

// "Comparação de candidatos - Item 2: EX-101".
void TituloDoItem(DocumentoPdf& doc, int item) {
  EscritorPdf& w = doc.Escritor();
  bool longa = false;
  const std::string ref = TextoReferencia(doc.Prog().Selecao.Item(item), longa);
  w.NovaLinha();
  doc.Fonte(EstiloFonte::Negrito, 10);
  w.Escrever(std::string(kTituloComparacao) + " - Item " + std::to_string(item) +
                 (ref.empty() ? "" : ": " + ref),
             Alinhamento::Esquerda, kBordaTexto);
  w.NovaLinha();
  w.NovaLinha();
}

// One line per row: the label, then each candidate's value centred in its column on
// a green cell when it is the row's best. The first row (the candidates' names) bold.
void TabelaComparacao(DocumentoPdf& doc, const std::vector<LinhaComparacao>& linhas) {
  EscritorPdf& w = doc.Escritor();
  std::size_t colunas = 0;
  for (const LinhaComparacao& l : linhas) colunas = std::max(colunas, l.Valores.size());
  if (colunas == 0) return;
  const double inicio = kBordaTexto + kLarguraRotulo;
  const double largura = (doc.BordaDireita() - inicio) / static_cast<double>(colunas);
  for (std::size_t r = 0; r < linhas.size(); ++r) {
    const LinhaComparacao& l = linhas[r];
    doc.Fonte(r == 0 ? EstiloFonte::Negrito : EstiloFonte::Normal, kFonteTabela);
    if (r % 2 == 1) doc.Faixa();
    const double h = w.AlturaLinha();
    w.Escrever(l.Rotulo, Alinhamento::Esquerda, kBordaTexto);
    for (std::size_t k = 0; k < l.Valores.size(); ++k) {
      const double x = inicio + largura * static_cast<double>(k);
      const bool melhor = static_cast<int>(k) == l.Melhor;
      if (melhor) {
        w.CorPreenchimento(kCorMelhor);
        w.CorTraco(kCorMelhor);
        w.Retangulo(x + 0.5, w.Y() - 0.75 * h, largura - 1, h, true, true);
        w.CorTraco(kCorMoldura);
        doc.Fonte(EstiloFonte::Negrito, kFonteTabela);
      }
      w.Escrever(l.Valores[k], Alinhamento::Centro, x + largura / 2);
      if (melhor && r != 0) doc.Fonte(EstiloFonte::Normal, kFonteTabela);
    }
    w.NovaLinha();
  }
  doc.Fonte(EstiloFonte::Italico, 6);
  w.Escrever("Em verde: o melhor valor de cada linha.", Alinhamento::Esquerda, kBordaTexto);
  w.NovaLinha();
}

// The chart across the text width under the table, or on a page of its own when the
// table left too little room.
void GraficoNaPagina(DocumentoPdf& doc, int item, const std::vector<CurvaComparada>& curvas) {
  if (curvas.empty()) return;
  EscritorPdf& w = doc.Escritor();
  if (kLimiteConteudo - w.Y() < kAlturaMinimaGrafico) {
    doc.PdfNovaPagina();
    doc.PdfCabecalho(true, "");
    TituloDoItem(doc, item);
  }
  const double topo = w.Y();
  const double larguraMm = doc.BordaDireita() - kBordaTexto;
  const double alturaMm = std::min(kLimiteConteudo - topo, larguraMm * 0.65);
  const int alturaPx = static_cast<int>(kLarguraGraficoPx * alturaMm / larguraMm);
  const QImage imagem = GraficoComparacao(curvas, QSize(kLarguraGraficoPx, alturaPx))
                            .convertToFormat(QImage::Format_RGB888);
  const std::string arquivo = doc.Prog().Pastas.Temp() + kArquivoGrafico;
  if (!imagem.save(QString::fromStdString(arquivo), "PNG"))
    throw ErroEntradaSaida("Não foi possível gravar " + arquivo);
  MarcarGraficoGravado(arquivo);
  w.Imagem(arquivo, kBordaTexto, topo, MmParaPt(larguraMm) / kLarguraGraficoPx, false);
}

}  // namespace

}  // namespace selecao
