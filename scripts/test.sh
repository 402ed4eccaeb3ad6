#!/bin/bash
# Installs the packages, builds once, starts the local test servers on 127.0.0.1, runs every test
# with CTest and stops the servers.
set -euo pipefail
cd "$(dirname "$0")/.."
RADACINA=$(pwd)
bash scripts/pachete.sh
bash scripts/build.sh -DTARVELO_TESTS=ON -DTARVELO_WERROR=ON
SERV=$(mktemp -d /tmp/tarvelo-servere.XXXXXX); chmod 0755 "$SERV"
opreste() {
  bash "$RADACINA/scripts/fbserver.sh" stop "$SERV/firebird" || true
  bash "$RADACINA/scripts/mariadb.sh" stop "$SERV/mariadb" || true
  rm -rf "$SERV"
}
trap opreste EXIT
# a port not given is the first one from the default up that nothing listens on (a machine may run its own
# database servers on the usual ports)
port_liber() { local p=$1; while (exec 3<>"/dev/tcp/127.0.0.1/$p") 2>/dev/null; do p=$((p + 1)); done; echo "$p"; }
export FB_PORT=${FB_PORT:-$(port_liber 3051)} FB_SYSDBA_PASSWORD=${FB_SYSDBA_PASSWORD:-masterkey}
bash scripts/fbserver.sh start "$SERV/firebird"
export TARVELO_FB_HOST=127.0.0.1 TARVELO_FB_PORT=$FB_PORT TARVELO_FB_PASSWORD=$FB_SYSDBA_PASSWORD
export TARVELO_FB_DATA="$SERV/firebird/data"
export MYSQL_PORT=${MYSQL_PORT:-$(port_liber 3307)} MYSQL_TEST_USER=${MYSQL_TEST_USER:-tarvelo} MYSQL_TEST_PASSWORD=${MYSQL_TEST_PASSWORD:-tarvelo}
bash scripts/mariadb.sh start "$SERV/mariadb"
export TARVELO_MYSQL_HOST=127.0.0.1 TARVELO_MYSQL_PORT=$MYSQL_PORT
export TARVELO_MYSQL_USER=$MYSQL_TEST_USER TARVELO_MYSQL_PASSWORD=$MYSQL_TEST_PASSWORD
export XDG_RUNTIME_DIR="$SERV/xdg"; mkdir -m 0700 -p "$XDG_RUNTIME_DIR"
# the Python test servers run with the interpreter that has the packages pachete.sh installs, whatever
# python3 comes first on the PATH; with every server started, a case that finds one missing fails
export TARVELO_PYTHON=${TARVELO_PYTHON:-/usr/bin/python3}
export TARVELO_TEST_COMPLET=1
cd build
# twice as many test processes as cores: a share waiting on a server, a child process or a time limit leaves
# its core to another. --timeout bounds the tests without a limit of their own; a binary's shares keep theirs (600 s,
# cmake/suitetests.cmake).
ctest --output-on-failure --parallel "$(( $(nproc) * 2 ))" --timeout 300
