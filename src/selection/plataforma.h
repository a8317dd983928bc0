#pragma once
// The few operating-system calls the core needs.

#include <cstdio>

namespace selecao {

// Forces the written data of an open file to the disk; false on failure.
bool ForcarParaDisco(std::FILE* arquivo);

}  // namespace selecao
