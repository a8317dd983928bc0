#!/usr/bin/env bash
# The Firebird server of the database tests. Sourced by scripts/testar.sh:
#   source scripts/firebird.sh; iniciar_firebird; trap parar_firebird EXIT
# Uses the Debian firebird3.0-server installed by instalar-dependencias.sh: the
# server listens on 127.0.0.1 only, SYSDBA and the program's user get passwords
# generated for this run (never written to the repository), the database
# "selecao" is created from resources/firebird/esquema.sql, and the variables
# the tests read are exported:
#   SELECAO_FB_HOST SELECAO_FB_PORTA SELECAO_FB_BANCO SELECAO_FB_USUARIO SELECAO_FB_SENHA
#   SELECAO_FB_PID (the file holding the server process's pid)
# Runs as root (CI) or with sudo. The server is started directly (no systemd).

_FB_RAIZ="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
_FB_CONF=/etc/firebird/3.0
_FB_DADOS=/var/lib/firebird/3.0/data
_FB_SEGURANCA=/var/lib/firebird/3.0/system/security3.fdb
_FB_PID=/run/firebird3.0/selecao-testes.pid
_FB_ARQUIVO_BANCO="$_FB_DADOS/selecao.fdb"
_FB_PORTA=3050
_FB_USUARIO=SELECAO

_fb_sudo() { if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi; }
_fb_como_firebird() { _fb_sudo runuser -u firebird -- "$@"; }
# 20 characters of [A-Za-z0-9]; no early-closing pipe, so "set -o pipefail" holds.
_fb_senha() {
  local s
  s="$(head -c 15 /dev/urandom | base64)"
  s="${s//+/x}"
  echo "${s//\//y}"
}
_fb_ouvindo() { ss -ltn 2>/dev/null | grep "127.0.0.1:$_FB_PORTA " >/dev/null; }

# Listens on 127.0.0.1:3050 only; "selecao" names the test database.
_fb_configurar() {
  local conf="$_FB_CONF/firebird.conf"
  _fb_sudo sed -i -E '/^[[:space:]]*(RemoteBindAddress|RemoteServicePort)[[:space:]]*=/d' "$conf"
  printf 'RemoteBindAddress = 127.0.0.1\nRemoteServicePort = %s\n' "$_FB_PORTA" | _fb_sudo tee -a "$conf" >/dev/null
  local aliases="$_FB_CONF/databases.conf"
  _fb_sudo sed -i -E '/^[[:space:]]*selecao[[:space:]]*=/d' "$aliases"
  echo "selecao = $_FB_ARQUIVO_BANCO" | _fb_sudo tee -a "$aliases" >/dev/null
  _fb_sudo install -d -o firebird -g firebird -m 0770 /run/firebird3.0 /tmp/firebird
}

# With the server stopped, the security database is opened directly (embedded)
# by the firebird user, so no previous password is needed.
_fb_definir_senhas() {
  _fb_como_firebird isql-fb -q -user SYSDBA "$_FB_SEGURANCA" <<SQL >/dev/null
CREATE OR ALTER USER SYSDBA PASSWORD '$_FB_SENHA_SYSDBA' USING PLUGIN Srp;
CREATE OR ALTER USER $_FB_USUARIO PASSWORD '$SELECAO_FB_SENHA' USING PLUGIN Srp;
COMMIT;
SQL
}

_fb_criar_banco() {
  _fb_sudo rm -f "$_FB_ARQUIVO_BANCO"
  {
    echo "SET SQL DIALECT 3;"
    echo "CREATE DATABASE '127.0.0.1/$_FB_PORTA:selecao' USER 'SYSDBA' PASSWORD '$_FB_SENHA_SYSDBA' DEFAULT CHARACTER SET UTF8;"
    cat "$_FB_RAIZ/resources/firebird/esquema.sql"
    for t in pedidos usuarios historico; do echo "GRANT SELECT, INSERT, UPDATE, DELETE ON $t TO USER $_FB_USUARIO;"; done
    echo "GRANT USAGE ON SEQUENCE GEN_PEDIDOS TO USER $_FB_USUARIO;"
    echo "COMMIT;"
  } | isql-fb -q -bail >/dev/null
}

iniciar_firebird() {
  if ! command -v isql-fb >/dev/null || [ ! -x /usr/sbin/fbguard ]; then
    echo "firebird.sh: firebird3.0-server não está instalado" >&2
    return 1
  fi
  parar_firebird
  # A server started by the package's init script holds the security database.
  if _fb_ouvindo && [ -x /etc/init.d/firebird3.0 ]; then
    _fb_sudo /etc/init.d/firebird3.0 stop >/dev/null 2>&1 || true
  fi
  if _fb_ouvindo; then
    echo "firebird.sh: outro programa ocupa 127.0.0.1:$_FB_PORTA" >&2
    return 1
  fi
  _FB_SENHA_SYSDBA="$(_fb_senha)"
  export SELECAO_FB_SENHA="$(_fb_senha)"
  _fb_configurar
  _fb_definir_senhas || { echo "firebird.sh: falha ao definir as senhas" >&2; return 1; }
  _fb_como_firebird /usr/sbin/fbguard -daemon -forever -pidfile "$_FB_PID"
  local i
  for i in $(seq 1 50); do _fb_ouvindo && break; sleep 0.2; done
  _fb_ouvindo || { echo "firebird.sh: o servidor não abriu a porta $_FB_PORTA" >&2; return 1; }
  _fb_criar_banco || { echo "firebird.sh: falha ao criar o banco selecao" >&2; return 1; }
  unset _FB_SENHA_SYSDBA
  export SELECAO_FB_HOST=127.0.0.1 SELECAO_FB_PORTA="$_FB_PORTA" SELECAO_FB_BANCO=selecao
  export SELECAO_FB_USUARIO="$_FB_USUARIO" SELECAO_FB_PID="$_FB_PID"
  echo "firebird.sh: servidor em 127.0.0.1:$_FB_PORTA, banco selecao" >&2
}

parar_firebird() {
  [ -f "$_FB_PID" ] || return 0
  local servidor guarda i
  # fbguard writes its server's pid; the guardian is that process's parent and
  # would restart the server, so it stops first.
  servidor="$(cat "$_FB_PID" 2>/dev/null)"
  if [ -n "$servidor" ] && _fb_sudo kill -0 "$servidor" 2>/dev/null; then
    guarda="$(ps -o ppid= -p "$servidor" | tr -d ' ')"
    if [ -n "$guarda" ] && [ "$(ps -o comm= -p "$guarda")" = fbguard ]; then
      _fb_sudo kill "$guarda" 2>/dev/null
    fi
    _fb_sudo kill "$servidor" 2>/dev/null
    for i in $(seq 1 50); do _fb_sudo kill -0 "$servidor" 2>/dev/null || break; sleep 0.2; done
  fi
  _fb_sudo rm -f "$_FB_PID"
  return 0
}
