#!/usr/bin/env bash
# Installs every Debian 12 package the program, its tests and its tools need.
# Safe to run again; needs root (or sudo).
set -euo pipefail

PACOTES=(
  build-essential cmake ninja-build ccache pkg-config git
  qt6-base-dev qt6-base-dev-tools libqt6sql6-sqlite libqt6sql6-ibase qt6-qpa-plugins
  libhpdf-dev libxlsxwriter-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  libeigen3-dev
  fonts-dejavu-core fonts-noto-core fonts-liberation
  firebird3.0-server firebird3.0-utils
  clang libclang-rt-14-dev clang-format
  g++-mingw-w64-x86-64-posix
  qpdf poppler-utils
  xvfb xauth imagemagick
  locales qt6-translations-l10n
  dpkg-dev fakeroot lintian desktop-file-utils appstream shared-mime-info
)

SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi

export DEBIAN_FRONTEND=noninteractive
faltando=()
for p in "${PACOTES[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || faltando+=("$p")
done
if [ ${#faltando[@]} -gt 0 ]; then
  $SUDO apt-get update
  $SUDO apt-get install -y --no-install-recommends "${faltando[@]}"
fi

# The users' locale: the whole suite also runs under it.
if ! locale -a 2>/dev/null | grep -qi '^pt_BR\.utf-\?8$'; then
  $SUDO localedef -i pt_BR -f UTF-8 pt_BR.UTF-8
fi
