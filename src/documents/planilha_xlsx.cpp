#include "documents/planilha_xlsx.h"

#include <locale.h>
#include <xlsxwriter.h>

#include <algorithm>
#include <cctype>
#include <map>
#include <set>

#include "registros/erros.h"
#include "selection/gravacao_segura.h"

namespace selecao {

namespace {

constexpr std::size_t kMaximoNomeFolha = 31;  // characters, as Excel allows
constexpr const char* kNomeFolhaPadrao = "Planilha";
constexpr double kLarguraMinimaColuna = 8;
constexpr double kLarguraMaximaColuna = 40;

// Excel refuses these in a sheet name.
bool CaractereProibido(char c) { return std::string_view("[]:*?/\\").find(c) != std::string::npos; }

// Leading bytes of at most `maximo` UTF-8 characters.
std::string CortarUtf8(const std::string& s, std::size_t maximo) {
  std::size_t caracteres = 0;
  for (std::size_t i = 0; i < s.size(); ++i) {
    const bool inicio = (static_cast<unsigned char>(s[i]) & 0xC0) != 0x80;
    if (inicio && ++caracteres > maximo) return s.substr(0, i);
  }
  return s;
}

// A valid sheet name not used before: forbidden characters replaced, cut to size,
// a repeated name numbered.
std::string NomeFolha(const std::string& nome, std::set<std::string>& usados) {
  std::string base = nome.empty() ? kNomeFolhaPadrao : nome;
  std::replace_if(base.begin(), base.end(), CaractereProibido, '_');
  if (base.front() == '\'') base.front() = '_';
  std::string candidato = CortarUtf8(base, kMaximoNomeFolha);
  for (int n = 2; usados.count(candidato); ++n) {
    const std::string sufixo = " (" + std::to_string(n) + ")";
    candidato = CortarUtf8(base, kMaximoNomeFolha - sufixo.size()) + sufixo;
  }
  usados.insert(candidato);
  return candidato;
}

// The library writes numbers with the C library's formatting, which follows the
// process locale: under a decimal-comma locale "12,5" would not be a number to Excel.
// This thread writes with the C locale's numbers while the workbook is made.
class NumerosC {
 public:
  NumerosC() : c_(newlocale(LC_NUMERIC_MASK, "C", static_cast<locale_t>(nullptr))) {
    if (c_) anterior_ = uselocale(c_);
  }
  ~NumerosC() {
    if (!c_) return;
    uselocale(anterior_);
    freelocale(c_);
  }
  NumerosC(const NumerosC&) = delete;
  NumerosC& operator=(const NumerosC&) = delete;

 private:
  locale_t c_;
  locale_t anterior_ = LC_GLOBAL_LOCALE;
};

class Pasta {
 public:
  explicit Pasta(const std::string& arquivo) : livro_(workbook_new(arquivo.c_str())) {
    if (livro_) {
      negrito_ = workbook_add_format(livro_);
      format_set_bold(negrito_);
    }
  }
  ~Pasta() {
    if (livro_) workbook_close(livro_);
  }
  Pasta(const Pasta&) = delete;
  Pasta& operator=(const Pasta&) = delete;

  bool Aberta() const { return livro_ != nullptr; }

  void Folha(const TabelaPlanilha& t) {
    lxw_worksheet* f = workbook_add_worksheet(livro_, NomeFolha(t.Nome, usados_).c_str());
    if (!f) return;
    lxw_row_t linha = 0;
    for (const std::string& texto : t.Cabecalho)
      worksheet_write_string(f, linha++, 0, texto.c_str(), negrito_);
    if (!t.Cabecalho.empty()) ++linha;
    for (std::size_t c = 0; c < t.Colunas.size(); ++c) {
      const std::string titulo = TituloComUnidade(t.Colunas[c]);
      worksheet_write_string(f, linha, static_cast<lxw_col_t>(c), titulo.c_str(), negrito_);
      const double largura = std::clamp(static_cast<double>(titulo.size()) + 2,
                                        kLarguraMinimaColuna, kLarguraMaximaColuna);
      worksheet_set_column(f, static_cast<lxw_col_t>(c), static_cast<lxw_col_t>(c), largura,
                           nullptr);
    }
    worksheet_freeze_panes(f, linha + 1, 0);
    ++linha;
    for (const auto& celulas : t.Linhas) {
      for (std::size_t c = 0; c < celulas.size() && c < t.Colunas.size(); ++c)
        Celula(f, linha, static_cast<lxw_col_t>(c), celulas[c], t.Colunas[c].Casas);
      ++linha;
    }
  }

  // Closes the file; false when it could not be written.
  bool Fechar() {
    const lxw_error e = workbook_close(livro_);
    livro_ = nullptr;
    return e == LXW_NO_ERROR;
  }

 private:
  void Celula(lxw_worksheet* f, lxw_row_t linha, lxw_col_t coluna, const CelulaPlanilha& celula,
              int casas) {
    if (const auto* n = std::get_if<double>(&celula))
      worksheet_write_number(f, linha, coluna, *n, Formato(casas));
    else if (const auto* t = std::get_if<std::string>(&celula))
      worksheet_write_string(f, linha, coluna, t->c_str(), nullptr);
  }

  // "0", "0.0", "0.00"…: one format per number of decimals.
  lxw_format* Formato(int casas) {
    auto& f = formatos_[casas];
    if (!f) {
      f = workbook_add_format(livro_);
      const std::string codigo =
          casas > 0 ? "0." + std::string(static_cast<std::size_t>(casas), '0') : "0";
      format_set_num_format(f, codigo.c_str());
    }
    return f;
  }

  lxw_workbook* livro_;
  lxw_format* negrito_ = nullptr;
  std::map<int, lxw_format*> formatos_;
  std::set<std::string> usados_;
};

}  // namespace

void GravarXlsx(const std::string& arquivo, const std::vector<TabelaPlanilha>& tabelas) {
  ProduzirArquivoSeguro(arquivo, [&](const std::string& temporario) {
    const NumerosC numeros;
    Pasta pasta(temporario);
    if (!pasta.Aberta()) return false;
    for (const TabelaPlanilha& t : tabelas) pasta.Folha(t);
    return pasta.Fechar();
  });
}

bool ArquivoXlsx(const std::string& arquivo) {
  if (arquivo.size() < 5) return false;
  std::string fim = arquivo.substr(arquivo.size() - 5);
  std::transform(fim.begin(), fim.end(), fim.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return fim == ".xlsx";
}

}  // namespace selecao
