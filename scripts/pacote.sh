#!/usr/bin/env bash
# Builds the Debian package from a build folder (build/ by default), checks it with
# lintian, installs it on this machine and uses the installed copy as a user does,
# from an empty home folder and never from the build folder; the package is
# removed again at the end, also when a step fails. Needs root (or sudo).
set -euo pipefail
cd "$(dirname "$0")/.."
raiz=$PWD
compilacao=${1:-build}

SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi

echo "== pacote Debian (cpack)"
# The installed program looks for its catalogue and /etc/selecao from /usr.
cmake -S . -B "$compilacao" -DCMAKE_INSTALL_PREFIX=/usr >/dev/null
cmake --build "$compilacao" -j"$(nproc)"
rm -f "$compilacao"/selecao_*.deb
(cd "$compilacao" && cpack -G DEB >/dev/null)
deb=$(ls "$raiz/$compilacao"/selecao_*.deb)
dpkg-deb --info "$deb" | sed -n '/Depends/p'

echo "== lintian"
lintian --fail-on error "$deb"

casa=$(mktemp -d)
remover() {
  $SUDO apt-get remove -y --purge selecao >/dev/null 2>&1 || true
  rm -rf "$casa"
}
trap remover EXIT

echo "== instalação: apt-get install ./$(basename "$deb")"
$SUDO env DEBIAN_FRONTEND=noninteractive apt-get install -y "$deb" >/dev/null
dpkg -s selecao | sed -n '/^Version/p'

# A user with nothing yet: the programs find their folders as installed.
usar() {
  env -u SELECAO_PASTA -u XDG_DATA_HOME -u XDG_CONFIG_HOME HOME="$casa" \
    LANG=pt_BR.UTF-8 QT_QPA_PLATFORM=offscreen "$@"
}
cd "$casa"

echo "== entrada do menu, descrição e tipo de arquivo instalados"
desktop-file-validate /usr/share/applications/br.com.brisatech.selecao.desktop
appstreamcli validate --no-net /usr/share/metainfo/br.com.brisatech.selecao.metainfo.xml
test "$(grep -c 'application/x-selecao-projeto' /usr/share/mime/globs2)" -ge 1

echo "== selecao-cli e selecao instalados"
usar /usr/bin/selecao-cli --version
usar /usr/bin/selecao --version
usar /usr/bin/selecao-cli selecionar --vazao 10000 --pressao 50 >"$casa/duty.txt" 2>"$casa/erros.txt"
head -n 4 "$casa/duty.txt"
if [ -s "$casa/erros.txt" ]; then
  echo "selecao-cli escreveu em stderr:" >&2
  cat "$casa/erros.txt" >&2
  exit 1
fi

echo "== nova + selecionar + folha-dados numa pasta do usuário"
mkdir -p "$casa/propostas"
usar /usr/bin/selecao-cli nova --entrada "$raiz/resources/exemplo-selecao.json" \
  -o "$casa/propostas/obra.slpj"
for item in 1 2 3; do
  usar /usr/bin/selecao-cli selecionar --arquivo "$casa/propostas/obra.slpj" --item "$item"
done
usar /usr/bin/selecao-cli folha-dados "$casa/propostas/obra.slpj" \
  -o "$casa/propostas/folha.pdf" --nao-abrir
pdfinfo "$casa/propostas/folha.pdf" | sed -n '/^Pages/p'
pdftotext "$casa/propostas/folha.pdf" - | grep -m1 -i "ventilador"

echo "== selecao --medir-partida com a seleção como argumento"
usar /usr/bin/selecao --medir-partida "$casa/propostas/obra.slpj" | tee "$casa/partida.txt"
grep -q "^Aberto: $casa/propostas/obra.slpj$" "$casa/partida.txt"

echo "== pasta do usuário"
dados="$casa/.local/share/selecao"
for arquivo in selecao.cnf dados/pedidos.db dados/ped.flg; do
  test -f "$dados/$arquivo" || { echo "faltou $dados/$arquivo" >&2; exit 1; }
done
test -f /usr/share/selecao/dados/_pedidos.db
if [ -e /usr/share/selecao/selecao.cnf ] || [ -e /usr/share/selecao/dados/pedidos.db ]; then
  echo "o programa instalado escreveu em /usr/share/selecao" >&2
  exit 1
fi
(cd "$dados" && find . -maxdepth 2 | sort)

echo "== remoção"
cd "$raiz"
trap - EXIT
remover
if dpkg -s selecao >/dev/null 2>&1; then
  echo "o pacote não foi removido" >&2
  exit 1
fi
echo "pacote removido"
