#pragma once
// The program-wide state: one object created by main (GUI or CLI) and passed by
// reference. Tests build their own from a temporary program folder.

#include <string>
#include <vector>

#include "engine/catalogo.h"
#include "engine/grafico_tabelas.h"
#include "registros/interacao.h"
#include "selection/arquivo_selecao.h"
#include "selection/configuracao.h"
#include "selection/pastas.h"
#include "selection/selecao.h"

namespace selecao {

class Programa {
 public:
  Programa(const TPastas& pastas, Interacao& interacao);
  // Everything in one program folder.
  Programa(const std::string& pastaPrograma, Interacao& interacao);

  Interacao& Ui;
  TPastas Pastas;
  ConfiguracaoImplantacao Implantacao;
  TConfiguracao Configuracao{};
  LinhasCabecalho Cabecalho;
  std::string VersaoDados;
  bool MostrarDescricaoGrade = false;

  TSelecao Selecao;
  std::vector<std::string> TextoCondicoes;  // commercial conditions text

  TCatalogo Catalogo;
  GraficoCurvas Grafico;  // chart context and tables
};

// Start-up steps of the configuration: "tipo.txt", "selecao.cnf" (written with its
// defaults on a first run), the base folder of the selections. False when the
// program cannot go on (the user was told why).
bool IniciarConfiguracao(Programa& p);

// What a selection load needs from the loaded catalogue.
AjustesCarga AjustesCargaDoPrograma(const Programa& p);

}  // namespace selecao
