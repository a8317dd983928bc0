#include "documents/grafico_estilo.h"

#include <QFontDatabase>
#include <QStringList>
#include <mutex>

#include "engine/formatacao.h"

namespace selecao {

namespace {

// Files of the "fonts" folder; the build copies them there.
constexpr const char* kArquivosFontes[] = {"DejaVuSans.ttf", "DejaVuSans-Bold.ttf",
                                           "NotoSansSymbols2-Regular.ttf"};

int CasasValorEscala(double valor) {
  if (valor < 0.1) return 2;
  if (valor < 1) return 1;
  return 0;
}

}  // namespace

const CoresGrafico& IniciarCoresGrafico() {
  static const CoresGrafico cores;
  return cores;
}

TamanhosGrafico TamanhosGraficoPorLargura(int largura) {
  if (largura < 400) return {8, 1, 1, 1, 1};
  if (largura < 800) return {10, 1, 1, 1, 1};
  if (largura < 1180) return {12, 2, 2, 2, 1};
  return {18, 2, 3, 2, 2};
}

std::string TextoValorEscala(double valor) { return Fixo(valor, CasasValorEscala(valor)); }

void RegistrarFontesGrafico(const std::string& pastaFontes) {
  static std::once_flag registrado;
  std::call_once(registrado, [&] {
    for (const char* arquivo : kArquivosFontes)
      QFontDatabase::addApplicationFont(QString::fromStdString(pastaFontes + arquivo));
  });
}

QFont FonteTextoGrafico(int alturaPixels, bool negrito) {
  QFont f;
  f.setFamilies(QStringList{"DejaVu Sans", "Noto Sans Symbols2"});
  f.setPixelSize(alturaPixels);
  f.setBold(negrito);
  f.setStyleStrategy(QFont::PreferAntialias);
  f.setHintingPreference(QFont::PreferNoHinting);
  return f;
}

}  // namespace selecao
