#pragma once
// The duty-point options shared by selecao-cli selecionar and grafico: one declaration,
// one parser, one set of checks and messages.

#include <QCommandLineParser>
#include <optional>

#include "cli/falha_ponto.h"
#include "registros/item.h"

namespace selecao::cli {

// A duty point read from the command line: the item's duty fields and the search mode.
struct PontoOperacao {
  TItem Item{};              // Estado validado, Quantidade 1, duty fields and density
  bool ModoAltitude = true;  // false when --barometrica gave the pressure
  int DistanciaIdx = 1;      // --distancia as the index of DistanciaLpA
  bool Direto = false;       // --acoplamento direto (axial families, arrangement 3)
  bool AcoplamentoDado = false;
  int FreqIdx = 2;  // --frequencia: 1 = 50 Hz, 2 = 60 Hz
};

// Declares --vazao --pressao --temperatura --altitude --barometrica --densidade
// --acoplamento --frequencia --distancia.
void AdicionarOpcoesPonto(QCommandLineParser& parser);

// True when the command line gives a duty (--vazao or --pressao).
bool PontoInformado(const QCommandLineParser& parser);

// The duty point of the options; on an invalid value prints the message and returns
// nothing. --vazao and --pressao are required.
std::optional<PontoOperacao> LerPontoOperacao(const QCommandLineParser& parser);

// Only the options that do not describe the point (--acoplamento, --frequencia,
// --distancia), checked as LerPontoOperacao checks them; the item is left zeroed.
std::optional<PontoOperacao> LerOpcoesSemPonto(const QCommandLineParser& parser);

}  // namespace selecao::cli
