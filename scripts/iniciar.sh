#!/usr/bin/env bash
# Starts the program on the program folder of the build (build/bin, with the
# generated catalogue). Extra arguments go to the program (e.g. --medir-partida).
set -euo pipefail
cd "$(dirname "$0")/.."
pasta=build/bin
if [ ! -x "$pasta/selecao" ]; then
  echo "build/bin/selecao não existe: rode scripts/construir.sh antes." >&2
  exit 1
fi
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
  echo "Sem tela gráfica (DISPLAY): use, por exemplo, xvfb-run bash scripts/iniciar.sh" >&2
  exit 1
fi
exec "$pasta/selecao" "$@"
