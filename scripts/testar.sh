#!/usr/bin/env bash
# Installs what is missing, checks the format, builds (warnings are errors), starts
# the Firebird server the database tests use, runs every test with CTest, builds,
# installs, uses and removes the Debian package, runs the tests below the widgets
# again in the headless build and under the sanitizers, then the bounded fuzz runs.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/instalar-dependencias.sh
# Compiled objects are shared between clones of the repository and between the
# build folders of one clone (paths are hashed relative to it).
export CCACHE_BASEDIR="$PWD" CCACHE_NOHASHDIR=true

echo "== formato (clang-format)"
bash scripts/verificar-formato.sh

echo "== compilação com avisos como erros"
bash scripts/construir.sh -DSELECAO_AVISOS_ERROS=ON

# The layers below the widgets must build, and pass their tests, without QtWidgets.
echo "== compilação sem widgets"
cmake -S . -B build-sem-gui -G Ninja -DSELECAO_GUI=OFF -DSELECAO_BENCH=OFF -DSELECAO_TESTES=ON \
  -DSELECAO_AVISOS_ERROS=ON -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build-sem-gui -j"$(nproc)"

# The plain C++ layers are kept portable: they cross-compile for Windows.
echo "== núcleo para Windows (mingw-w64)"
cmake -S . -B build-mingw -G Ninja -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64.cmake -DSELECAO_NUCLEO=ON \
  -DSELECAO_AVISOS_ERROS=ON -DCMAKE_BUILD_TYPE=Release
cmake --build build-mingw -j"$(nproc)"

if [ -x scripts/firebird.sh ]; then
  source scripts/firebird.sh
  iniciar_firebird
  trap parar_firebird EXIT
fi

export QT_QPA_PLATFORM=offscreen
# Numbers must not follow the system locale: the suite runs under a neutral one
# and under our users' own.
for idioma in C.UTF-8 pt_BR.UTF-8; do
  echo "== testes com LANG=$idioma"
  env -u LANGUAGE LANG="$idioma" LC_ALL="$idioma" ctest --test-dir build --output-on-failure -j"$(nproc)"
done

# The Debian package, installed here and used from /usr, then removed.
bash scripts/pacote.sh build

echo "== testes da compilação sem widgets"
env -u LANGUAGE LANG=pt_BR.UTF-8 LC_ALL=pt_BR.UTF-8 \
  ctest --test-dir build-sem-gui --output-on-failure -j"$(nproc)"

# Once more under AddressSanitizer and UBSan, the Firebird server still up. The
# local-socket test of the registry's login stays out: after the Firebird client
# library's refused attach, its threads make LeakSanitizer's stop-the-world crash
# at exit ("Tracer caught signal 11"); the test runs in both suites above.
bash scripts/sanitizadores.sh -E 'RegistroServidorLocal\.'

bash scripts/fuzz.sh "${SELECAO_FUZZ_SEGUNDOS:-60}"
