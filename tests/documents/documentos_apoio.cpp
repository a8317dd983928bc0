#include "documentos_apoio.h"

#include <QColor>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <charconv>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <limits>

namespace selecao::teste {

double NumeroNoInicio(std::string_view texto) {
  while (!texto.empty() && (texto.front() == ' ' || texto.front() == '\t')) texto.remove_prefix(1);
  double v = std::numeric_limits<double>::quiet_NaN();
  std::from_chars(texto.data(), texto.data() + texto.size(), v);
  return v;
}

std::string LinhaCom(const std::string& texto, const std::string& trecho) {
  const auto pos = texto.find(trecho);
  if (pos == std::string::npos) return "";
  const auto inicio = texto.rfind('\n', pos);
  const auto fim = texto.find('\n', pos);
  const std::size_t de = inicio == std::string::npos ? 0 : inicio + 1;
  return texto.substr(de, (fim == std::string::npos ? texto.size() : fim) - de);
}

void GuardarCopia(const std::string& arquivo, const std::string& nome) {
  if (const char* pasta = std::getenv("SELECAO_COPIA_PDF_DIR"))
    std::filesystem::copy_file(arquivo, std::string(pasta) + "/" + nome,
                               std::filesystem::copy_options::overwrite_existing);
}

void GarantirAplicacaoGui() {
  static int argc = 1;
  static char nome[] = "testes_documents";
  static char* argv[] = {nome, nullptr};
  if (QGuiApplication::instance() == nullptr) new QGuiApplication(argc, argv);
}

ProgramaDocumentos::ProgramaDocumentos() {
  GarantirAplicacaoGui();
  namespace fs = std::filesystem;
  fs::create_directories(Pasta / "doc");
  fs::create_directories(Pasta / "temp");
  QImage logo(300, 80, QImage::Format_ARGB32);
  logo.fill(QColor(27, 87, 100));
  logo.save(QString::fromStdString(Pasta / "doc/brisatech.png"));
  std::ofstream(Pasta / "implantacao.ini")
      << "RegistroFabricante=CNPJ 12.345.678/0001-90\n"
         "Endereco1Fabricante=Rua das Turbinas, 450\n"
         "Endereco2Fabricante=09750-000 São Bernardo do Campo SP\n";
  Reabrir();
  P->Cabecalho.Fone = "Fone: (11) 4002-8922";
  P->Cabecalho.Email = "vendas@brisatech.com.br";
  TCabecalho& c = P->Selecao.Cabecalho;
  c.Id = 815;
  c.Complemento = "2026-0815";
  c.Revisao = 2;
  c.Orcamentista = "Marta Quintela ";
  c.OrcamentistaCod = 7;
  c.Cidade = "Campinas - sp";
  c.Representante = "12: Ventos do Sul (RS)";
  c.Cliente = "Frigorífico Serra Azul";
  c.Obra = "Câmara fria 3";
  c.Contato = "Eng. Joaquim";
  c.Data = 46371;  // 15/12/2026
}

void ProgramaDocumentos::CurvaFalsa(int n) {
  QImage curva(1000, 1000, QImage::Format_ARGB32);
  curva.fill(Qt::white);
  QPainter pintor(&curva);
  pintor.setPen(QPen(Qt::black, 3));
  pintor.drawRect(50, 50, 900, 900);
  pintor.drawLine(50, 950, 950, 50);
  pintor.end();
  curva.save(QString::fromStdString(Pasta / ("temp/curva" + std::to_string(n) + ".png")));
}

TItem ItemCalculado(int v) {
  TItem item{};
  item.Estado = kItemSelecionado;
  item.Quantidade = 1 + v;
  item.Ref = "EX-" + std::to_string(100 + v);
  item.Modelo = "RLA";
  item.ModeloDoc = "Centrífugo";
  item.Arranjo = 0;
  item.DensidadeAuto = true;
  item.DistanciaLpA = 1.5;
  item.Pot20C = 3.25 + v;
  TPonto& p = item.PontoFinal;
  p.Diametro = 500;
  p.Vazao = 12340 + v;
  p.PEst = 56.78;
  p.Temperatura = 35.5;
  p.AltPressao = 760;
  p.DensOp = 1.146;
  p.Rotacao = 1432;
  p.VelDescarga = 11.2;
  p.PTotOp = 63.4;
  p.PEst20 = 59.7;
  p.PTot20 = 66.6;
  // Standard air: static 52.9 and total 59.8, the velocity pressure (7.7 at 11.2 m/s)
  // between them, so that a row showing the wrong field or adding the velocity
  // pressure twice prints another figure.
  p.PEstRef = 52.9;
  p.PStd = 59.8;
  p.PotOp = 3.08;
  p.Pot20 = 3.21;
  p.VelPeriferica = 37.5;
  p.Rendimento = 81.3;
  p.Classe = 2;
  p.MotorCV = 5;
  p.Polos = 4;
  p.Ruido.LpDistancia = 84.2;
  p.Ruido.LpConjunto = 86.9;
  p.Ruido.LwTot = 97;
  p.Ruido.LwTotConjunto = 98.4;
  for (int i = 0; i < 8; ++i) {
    p.Ruido.Bandas[i] = 80 + i;
    p.Ruido.BandasConjunto[i] = 70 + i;
  }
  item.Ponto1 = p;
  item.PrecoVentilador = 1234567 * 100;  // 12 345,67 × 10 000
  item.FornecimentoMotor = kMotorDoFabricante;
  item.PrecoMotor = 2345 * kMoedaUnidade;
  return item;
}

}  // namespace selecao::teste
