#pragma once
// What the two programs know about their installation: their folders, their
// version and the version of the catalogue they read.

#include <QString>

#include "selection/pastas.h"

namespace selecao {

// The folders of this run (EscolherPastas): --pasta (given here), SELECAO_PASTA,
// the executable's folder, or the installed program's, whose user folder is
// "selecao" in the user's data folder (the same for both programs).
TPastas PastasDaExecucao(const std::string& opcaoPasta);

// Outside a login session (a CI job, cron, su) XDG_RUNTIME_DIR is not set and
// QGuiApplication, which looks in that folder for a Flatpak sandbox, warns on
// every run before falling back to a private folder in the temporary folder. Call
// before the application is created: that same private folder is made and named
// in the environment, so Qt finds one. Nothing changes when it is set, or when the
// folder cannot be made private to this user (Qt then says why).
void PrepararPastaExecucao();

// The --version text: "NOME VERSÃO" and the data version ("tipo.txt" and the date
// of "dd.dat") of the program folder.
QString TextoVersao(const QString& programa, const TPastas& pastas);

}  // namespace selecao
