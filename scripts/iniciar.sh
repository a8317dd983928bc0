#!/usr/bin/env bash
# Starts the program on the program folder of the build.
set -euo pipefail
cd "$(dirname "$0")/.."
pasta=build/bin
exemplo="$pasta/exemplos/exemplo.slpj"
if [ ! -f "$exemplo" ]; then
  mkdir -p "$pasta/exemplos"
  "$pasta/selecao-cli" nova --pasta "$pasta" --entrada resources/exemplo-selecao.json -o "$exemplo"
fi
"$pasta/selecao-cli" dump --pasta "$pasta" "$exemplo"
