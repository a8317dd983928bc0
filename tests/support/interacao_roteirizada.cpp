#include "support/interacao_roteirizada.h"

#include <gtest/gtest.h>

namespace selecao::teste {

std::function<void(const std::string&)>& InteracaoRoteirizada::AoFaltarResposta() {
  static std::function<void(const std::string&)> falhar = [](const std::string& texto) {
    ADD_FAILURE() << texto;
  };
  return falhar;
}

void InteracaoRoteirizada::Mensagem(const std::string& titulo, const std::string& texto) {
  Mostrados.push_back({"mensagem", titulo, texto});
}

bool InteracaoRoteirizada::Pergunta(const std::string& titulo, const std::string& texto) {
  Mostrados.push_back({"pergunta", titulo, texto});
  if (RespostasPergunta.empty()) {
    AoFaltarResposta()("pergunta sem resposta roteirizada: " + texto);
    return false;
  }
  const bool r = RespostasPergunta.front();
  RespostasPergunta.pop_front();
  return r;
}

int InteracaoRoteirizada::Escolha(const std::string& titulo, const std::string& texto,
                                  const std::vector<std::string>&) {
  Mostrados.push_back({"escolha", titulo, texto});
  if (RespostasEscolha.empty()) {
    AoFaltarResposta()("escolha sem resposta roteirizada: " + texto);
    return -1;
  }
  const int r = RespostasEscolha.front();
  RespostasEscolha.pop_front();
  return r;
}

std::optional<std::string> InteracaoRoteirizada::Entrada(const std::string& titulo,
                                                         const std::string& rotulo,
                                                         const std::string&) {
  Mostrados.push_back({"entrada", titulo, rotulo});
  if (RespostasEntrada.empty()) {
    AoFaltarResposta()("entrada sem resposta roteirizada: " + rotulo);
    return std::nullopt;
  }
  auto r = RespostasEntrada.front();
  RespostasEntrada.pop_front();
  return r;
}

std::optional<std::string> InteracaoRoteirizada::EntradaSenha(const std::string& titulo,
                                                              const std::string& rotulo) {
  Mostrados.push_back({"senha", titulo, rotulo});
  if (RespostasSenha.empty()) {
    AoFaltarResposta()("senha sem resposta roteirizada: " + rotulo);
    return std::nullopt;
  }
  auto r = RespostasSenha.front();
  RespostasSenha.pop_front();
  return r;
}

void InteracaoRoteirizada::Status(const std::string& texto) {
  Mostrados.push_back({"status", "", texto});
}

std::vector<std::string> InteracaoRoteirizada::Mensagens() const {
  std::vector<std::string> r;
  for (const auto& m : Mostrados)
    if (m.Tipo == "mensagem") r.push_back(m.Texto);
  return r;
}

}  // namespace selecao::teste
