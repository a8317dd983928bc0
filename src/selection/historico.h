#pragma once
// "historico.txt", the user's notes kept in the folder of a proposal.

#include <string>

namespace selecao {

inline constexpr const char* kArquivoHistorico = "historico.txt";

// Appends a separator line of 80 "-" and the time to an existing file, or creates
// it with "Número: ", "Cliente: ", a line of 80 "=" and the time. `agora` is the
// time as "DD/MM/YYYY HH:NN". Throws ErroEntradaSaida.
void EscreverHistorico(const std::string& arquivo, const std::string& numero,
                       const std::string& cliente, const std::string& agora);

}  // namespace selecao
