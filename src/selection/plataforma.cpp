#include "selection/plataforma.h"

#ifdef _WIN32
#include <io.h>
#else
#include <unistd.h>
#endif

namespace selecao {

bool ForcarParaDisco(std::FILE* arquivo) {
  if (std::fflush(arquivo) != 0) return false;
#ifdef _WIN32
  return _commit(_fileno(arquivo)) == 0;
#else
  return fsync(fileno(arquivo)) == 0;
#endif
}

}  // namespace selecao
