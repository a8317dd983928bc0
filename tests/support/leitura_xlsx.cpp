#include "leitura_xlsx.h"

#include <QXmlStreamReader>
#include <charconv>

#include "execucao.h"

namespace selecao::teste {

namespace {

QByteArray Parte(const std::string& arquivo, const std::string& parte) {
  const Execucao e =
      Executar("unzip", {"-p", QString::fromStdString(arquivo), QString::fromStdString(parte)});
  return e.Codigo == 0 ? e.Saida : QByteArray();
}

std::vector<std::string> TextosCompartilhados(const std::string& arquivo) {
  std::vector<std::string> textos;
  QXmlStreamReader x(Parte(arquivo, "xl/sharedStrings.xml"));
  while (!x.atEnd()) {
    x.readNext();
    if (x.isStartElement() && x.name() == QStringLiteral("si")) textos.emplace_back();
    if (x.isStartElement() && x.name() == QStringLiteral("t") && !textos.empty())
      textos.back() += x.readElementText().toStdString();
  }
  return textos;
}

double Numero(const std::string& texto) {
  double v = 0;
  std::from_chars(texto.data(), texto.data() + texto.size(), v);
  return v;
}

}  // namespace

std::vector<std::string> NomesFolhasXlsx(const std::string& arquivo) {
  std::vector<std::string> nomes;
  QXmlStreamReader x(Parte(arquivo, "xl/workbook.xml"));
  while (!x.atEnd()) {
    x.readNext();
    if (x.isStartElement() && x.name() == QStringLiteral("sheet"))
      nomes.push_back(x.attributes().value("name").toString().toStdString());
  }
  return nomes;
}

std::map<std::string, CelulaXlsx> LerFolhaXlsx(const std::string& arquivo, int folha) {
  const std::vector<std::string> compartilhados = TextosCompartilhados(arquivo);
  std::map<std::string, CelulaXlsx> celulas;
  QXmlStreamReader x(Parte(arquivo, "xl/worksheets/sheet" + std::to_string(folha) + ".xml"));
  std::string ref, tipo;
  while (!x.atEnd()) {
    x.readNext();
    if (x.isStartElement() && x.name() == QStringLiteral("c")) {
      ref = x.attributes().value("r").toString().toStdString();
      tipo = x.attributes().value("t").toString().toStdString();
    } else if (x.isStartElement() && x.name() == QStringLiteral("v")) {
      CelulaXlsx& c = celulas[ref];
      c.Texto = x.readElementText().toStdString();
      if (tipo == "s") {
        const auto i = static_cast<std::size_t>(Numero(c.Texto));
        c.Texto = i < compartilhados.size() ? compartilhados[i] : "";
      } else if (tipo.empty() || tipo == "n") {
        c.Numero = true;
        c.Valor = Numero(c.Texto);
      }
    }
  }
  return celulas;
}

}  // namespace selecao::teste
