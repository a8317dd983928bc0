#include "documents/catalogo_pdf.h"

#include <QImageReader>
#include <QString>
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <numbers>

#include "engine/formatacao.h"
#include "engine/textos.h"

namespace selecao {

namespace {

namespace fs = std::filesystem;

constexpr const char* kLimitesUltrapassados = "Modelo ultrapassa os limites. Consulte a Brisatech.";
constexpr const char* kSemDimensional = "Dimensional não localizado!";
constexpr const char* kSemNome = "Nenhum nome disponível.";
constexpr int kDiametroMinimoHvb = 900;
constexpr double kAlturaCelula = 5;
constexpr double kXDesenhos = 22, kXDimensoes = 40, kXClasses = 140;
constexpr double kPontosPorPixelDesenho = 0.5;
constexpr double kLarguraTabelaDimensoes = 40, kFolgaDesenho = 2;

// The drawings sit at x 22 with the dimension table at x 40 beside them. Drawings
// wider than that push the table to their right, and are scaled down when the table
// would then run into the class block.
struct EscalaDesenhos {
  double PontosPorPixel = kPontosPorPixelDesenho;
  double XTabela = kXDimensoes;
};

EscalaDesenhos AjustarDesenhos(const std::vector<std::string>& arquivos) {
  int larguraPx = 0;
  for (const auto& a : arquivos)
    if (!a.empty())
      larguraPx = std::max(larguraPx, QImageReader(QString::fromStdString(a)).size().width());
  EscalaDesenhos e;
  const double larguraMaxima =
      kXClasses - kFolgaDesenho - kLarguraTabelaDimensoes - kFolgaDesenho - kXDesenhos;
  double largura = larguraPx * e.PontosPorPixel * 25.4 / 72;
  if (largura > larguraMaxima) {
    e.PontosPorPixel *= larguraMaxima / largura;
    largura = larguraMaxima;
  }
  e.XTabela = std::max(kXDimensoes, kXDesenhos + largura + kFolgaDesenho);
  return e;
}

void CelulaCabecalho(EscritorPdf& w, double largura, const std::string& texto) {
  w.CorPreenchimento(kCorFaixa);
  w.Celula(largura, kAlturaCelula, texto, kBordasTodas, Alinhamento::Centro, true);
}

void CelulaValor(EscritorPdf& w, double largura, const std::string& texto) {
  w.Celula(largura, kAlturaCelula, texto, kBordasTodas, Alinhamento::Centro, false);
}

// A row "title | value | unit" at x.
void LinhaDimensao(EscritorPdf& w, double x, const std::string& titulo, double larguraValor,
                   const std::string& valor, const std::string& unidade) {
  w.DefinirX(x);
  CelulaCabecalho(w, 10, titulo);
  CelulaValor(w, larguraValor, valor);
  CelulaValor(w, 10, unidade);
  w.AvancarLinha(kAlturaCelula);
}

// The outlet rows: the rectangular outlet when there is one, then the circular one.
void LinhasDimensoes(EscritorPdf& w, double x, const TDimensao& d) {
  if (d.AreaAB > 0) {
    LinhaDimensao(w, x, "A x B", 20, Inteiro(d.DimA) + " x " + Inteiro(d.DimB), "mm");
    LinhaDimensao(w, x, "Área", 20, Fixo(d.AreaAB, 4), "m²");
    w.AvancarLinha(2 * kAlturaCelula);
  }
  LinhaDimensao(w, x, "D", 20, Inteiro(d.DimD), "mm");
  LinhaDimensao(w, x, "Área", 20, Fixo(d.AreaD, 4), "m²");
}

// The record of the models without a table of their own: the outlet is the impeller.
void DimensaoInventada(const TCatalogo& cat, const ResultadoDimensoes& r, FolhaCatalogo& f) {
  const std::string nome = cat.Modelos[static_cast<std::size_t>(f.Modelo - 1)].Nome.Valor();
  const char* grupo = nullptr;
  if (r.SemTabela) grupo = "PLL/PAF";
  if (nome == "HVB") grupo = "HVB";
  if (nome == "HVM") grupo = "HVM";
  if (r.EmLinha) grupo = "TCA/TCL";
  if (grupo == nullptr) return;
  f.Dimensao = TDimensao{};
  f.Dimensao.Grupo = grupo;
  f.Dimensao.DimD = cat.Diametros[static_cast<std::size_t>(f.Tamanho.K - 1)].Diametro;
  const double d = f.Dimensao.DimD / 1000.0;
  f.Dimensao.AreaD = static_cast<float>(std::numbers::pi * d * d / 4);
}

}  // namespace

std::vector<TamanhoCatalogo> EscolherModeloCatalogo(TCatalogo& cat, FolhaCatalogo& f, int m) {
  const TModelo& modelo = cat.Modelos[static_cast<std::size_t>(m - 1)];
  f.Modelo = m;
  f.Pdi = modelo.MarcaCatalogo59 != 0;
  f.Hvb = modelo.Nome.Texto() == "HVB";
  f.Hvm = modelo.Nome.Texto() == "HVM";
  // The size names and the chart come from the PDI tables of the model itself,
  // whatever search loaded the other ones before.
  if (f.Pdi)
    CarregarPdi(cat, modelo.Nome.Texto() == "PDIDX");
  else
    CarregarVentilador(cat, m);
  if (f.Hvb) {
    CarregarVentilador(cat, RegistroVarianteHvb(cat, 3));
    SelecionarCurvas(cat, 3);
  }
  std::vector<TamanhoCatalogo> tamanhos;
  if (f.Pdi) {
    for (int j = 1; j <= kNumTamanhosPdi; ++j)
      tamanhos.push_back({j, cat.Pdi.NomeTamanho[j - 1].Valor()});
    return tamanhos;
  }
  for (int k = 1; k <= kNumSlotsDiametro; ++k) {
    const int diametro = cat.Diametros[static_cast<std::size_t>(k - 1)].Diametro;
    if (!cat.Ventilador.DiamDisponivel[k - 1]) continue;
    if (f.Hvb && diametro < kDiametroMinimoHvb) continue;
    tamanhos.push_back({k, std::to_string(diametro)});
  }
  return tamanhos;
}

bool AtualizarCatalogo(Programa& p, FolhaCatalogo& f) {
  TCatalogo& cat = p.Catalogo;
  const TModelo& modelo = cat.Modelos[static_cast<std::size_t>(f.Modelo - 1)];
  f.TituloCatalogo = modelo.Nome.Valor();
  if (f.Hvb) f.TituloCatalogo += "/" + std::to_string(f.Pas);
  f.TituloCatalogo += " " + f.Tamanho.Texto;
  f.ImagemCatalogo = modelo.Imagem;
  CarregarRegistrosFolha(cat, f);
  if ((f.Hvb || f.Hvm) &&
      std::numbers::pi * f.DiametroGrafico * f.Rotacao / 60 > cat.Ventilador.PerifMaxAxial) {
    p.Ui.Mensagem(kTituloPrograma, kLimitesUltrapassados);
    return false;
  }
  const ResultadoDimensoes r = BuscarDimensoes(cat, modelo.Nome.Texto(), f.Tamanho.Texto);
  f.DimensaoEncontrada = r.Encontrado;
  if (!r.Encontrado) {
    f.Dimensao = TDimensao{};  // never the outlet of the size before
    p.Ui.Mensagem(kTituloPrograma, kSemDimensional);
    return true;
  }
  f.Dimensao = r.Dimensao;
  DimensaoInventada(cat, r, f);
  return true;
}

int VarianteHvb(int pas) { return pas == 6 ? 1 : pas == 9 ? 2 : 3; }

void CarregarRegistrosFolha(TCatalogo& cat, FolhaCatalogo& f) {
  const int k = f.Tamanho.K;
  if (f.Pdi) {
    const TModelo& modelo = cat.Modelos[static_cast<std::size_t>(f.Modelo - 1)];
    CarregarPdi(cat, modelo.Nome.Texto() == "PDIDX");
    f.DiametroGrafico = cat.Pdi.Diametro[k - 1] / 1000;
    // The PDI tables carry the speed limits of their two classes; the fan record
    // loaded last belongs to another model.
    f.Ventilador = TVentilador{};
    f.Ventilador.PerifMax[0] = cat.Pdi.PerifClasse1;
    f.Ventilador.PerifMax[1] = cat.Pdi.PerifClasse2;
    return;
  }
  f.DiametroGrafico = cat.Diametros[static_cast<std::size_t>(k - 1)].Diametro / 1000.0;
  if (f.Hvb) {
    const int variante = VarianteHvb(f.Pas);
    f.PrimeiroAngulo = variante == 3 ? 4 : 8;
    CarregarVentilador(cat, RegistroVarianteHvb(cat, variante));
    SelecionarCurvas(cat, variante);
  } else {
    CarregarVentilador(cat, f.Modelo);
  }
  if (f.Hvm) {
    const bool segundoConjunto = f.DiametroGrafico * 1000 > 899;
    SelecionarCurvasHvm(cat, f.DiametroGrafico * 1000);
    f.PrimeiroAngulo = segundoConjunto ? 8 : 4;
    cat.Ventilador.DiamRef = segundoConjunto ? 1250 : 1000;
    cat.Ventilador.RotRef = segundoConjunto ? 1470 : 1000;
  }
  f.Ventilador = cat.Ventilador;
}

std::string NomeArquivoCatalogo(Programa& p) {
  for (int i = 0; i < kNomesCatalogo; ++i) {
    const std::string nome = p.Pastas.Temp() + "curva_catalogo" + std::to_string(i) + ".pdf";
    std::error_code erro;
    if (!fs::exists(nome, erro) || fs::remove(nome, erro)) return nome;
  }
  p.Ui.Mensagem(kTituloPrograma, kSemNome);
  return kNomeCatalogoErro;
}

DesenhosDimensoes DesenhosCatalogo(const TModelo& modelo) {
  const std::string nome = modelo.Nome.Valor();
  // The axial families (HVM as HVB) have the axial drawing: no volute, no A × B flange.
  if (nome == "HVB" || nome == "HVM" || nome == "TCA" || nome == "TCL") return {"", "DA.png"};
  if (nome == "PLL" || nome == "PAF") return {"", "DPF.png"};
  const std::string final = modelo.MarcaCatalogo76 != 0 ? "D.png" : "S.png";
  return {"AB" + final, "D" + final};
}

void BlocoDimensoes(DocumentoPdf& doc, const FolhaCatalogo& f) {
  EscritorPdf& w = doc.Escritor();
  Programa& p = doc.Prog();
  w.DefinirY(240);
  doc.Regua();
  const DesenhosDimensoes desenhos =
      DesenhosCatalogo(p.Catalogo.Modelos[static_cast<std::size_t>(f.Modelo - 1)]);
  const std::string primeiro = desenhos.Primeiro.empty() ? "" : p.Pastas.Dim() + desenhos.Primeiro;
  const std::string segundo = p.Pastas.Dim() + desenhos.Segundo;
  const EscalaDesenhos escala = AjustarDesenhos({primeiro, segundo});
  double y = 243;
  if (!primeiro.empty()) {
    doc.ImagemSeExistir(primeiro, kXDesenhos, y, escala.PontosPorPixel, false);
    y = 263;
  }
  doc.ImagemSeExistir(segundo, kXDesenhos, y, escala.PontosPorPixel, false);
  const double topoDireita = w.Y();
  // Without a dimension record only the drawings and the class limits are shown.
  if (f.DimensaoEncontrada) LinhasDimensoes(w, escala.XTabela, f.Dimensao);

  w.DefinirY(topoDireita);
  w.DefinirX(kXClasses);
  CelulaCabecalho(w, 30, "Classe construtiva");
  CelulaValor(w, 20, "RPM Máxima");
  w.AvancarLinha(kAlturaCelula);
  for (int c = 1; c <= 4; ++c) {
    const int perif = f.Ventilador.PerifMax[c - 1];
    if (perif == 0) continue;
    w.DefinirX(kXClasses);
    w.DefinirFonte("Times", EstiloFonte::Negrito, 8);
    CelulaCabecalho(w, 30, NomeClasse(c));
    doc.Fonte(EstiloFonte::Negrito, 8);
    const double rpm = 60.0 * perif / (std::numbers::pi * f.DiametroGrafico);
    CelulaValor(w, 20, Inteiro(static_cast<long long>(rpm)));
    w.AvancarLinha(kAlturaCelula);
  }
}

ResultadoGravacao GerarCatalogoPdf(DocumentoPdf& doc, FolhaCatalogo& f,
                                   const DesenharGraficoCatalogo& desenhar,
                                   const std::string& arquivo) {
  Programa& p = doc.Prog();
  doc.CabecalhoCatalogo = true;
  doc.ArquivoPdf = arquivo.empty() ? NomeArquivoCatalogo(p) : arquivo;
  const bool axial = f.Hvb || f.Hvm;
  if (!AtualizarCatalogo(p, f) && axial) {
    doc.CabecalhoCatalogo = false;
    return ResultadoGravacao::FalhaGravacao;
  }
  std::error_code erro;
  fs::copy_file(
      p.Pastas.Imagens() + "modelos" + kSeparador + std::to_string(f.ImagemCatalogo) + ".png",
      p.Pastas.Temp() + "rotor.png", fs::copy_options::overwrite_existing, erro);
  doc.PdfIniciarDocumento(kRodapePagina);
  doc.PdfNovaPagina();
  doc.PdfCabecalho(false, f.TituloCatalogo);
  if (desenhar) desenhar(p, f);
  doc.PdfImagemCurva(0, true);
  BlocoDimensoes(doc, f);
  const ResultadoGravacao r = doc.PdfGravarEAbrir();
  doc.CabecalhoCatalogo = false;
  return r;
}

}  // namespace selecao
