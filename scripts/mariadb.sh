#!/bin/bash
# Starts or stops a private MariaDB server for the tests: mariadb.sh start|stop <dir>
# Everything lives in <dir>; it listens on 127.0.0.1 only, on MYSQL_PORT, and lets the account
# MYSQL_TEST_USER in with MYSQL_TEST_PASSWORD from there. No system service is touched.
set -euo pipefail
cmd=$1; D=$(realpath -m "$2"); PORT=${MYSQL_PORT:-3307}
UTIL=${MYSQL_TEST_USER:-tarvelo}; PW=${MYSQL_TEST_PASSWORD:-tarvelo}
SOCK="$D/mysqld.sock"
case $cmd in
start)
  if (exec 3<>/dev/tcp/127.0.0.1/$PORT) 2>/dev/null; then echo "port $PORT is already in use" >&2; exit 1; fi
  # its own temporary folder: bootstraps and servers of other runs share nothing in /tmp with this one
  mkdir -p "$D/tmp"
  if [ ! -d "$D/data/mysql" ]; then
    mariadb-install-db --no-defaults --datadir="$D/data" --tmpdir="$D/tmp" --user="$(id -un)" \
      --auth-root-authentication-method=normal --skip-test-db >"$D/install.out" 2>&1 \
      || { cat "$D/install.out" >&2; exit 1; }
  fi
  /usr/sbin/mariadbd --no-defaults --datadir="$D/data" --tmpdir="$D/tmp" --socket="$SOCK" --pid-file="$D/mysqld.pid" \
    --port="$PORT" --bind-address=127.0.0.1 --skip-name-resolve --user="$(id -un)" \
    --character-set-server=utf8mb4 --collation-server=utf8mb4_unicode_ci --skip-log-bin \
    --innodb-buffer-pool-size=32M --log-error="$D/server.err" >"$D/server.out" 2>&1 &
  echo $! > "$D/server.pid"
  for _ in $(seq 1 600); do
    if [ -S "$SOCK" ] && (exec 3<>/dev/tcp/127.0.0.1/$PORT) 2>/dev/null; then
      # the tests' account, reachable over TCP from 127.0.0.1 only; root only through the private socket
      printf "DELETE FROM mysql.global_priv WHERE User='root' AND Host<>'localhost';\nFLUSH PRIVILEGES;\nCREATE USER IF NOT EXISTS '%s'@'127.0.0.1' IDENTIFIED BY '%s';\nGRANT ALL PRIVILEGES ON *.* TO '%s'@'127.0.0.1';\n" \
        "$UTIL" "$PW" "$UTIL" | mariadb --no-defaults --socket="$SOCK" -uroot
      exit 0
    fi
    kill -0 "$(cat "$D/server.pid")" 2>/dev/null || break
    sleep 0.05
  done
  echo "mariadb did not start" >&2; cat "$D/server.err" >&2 2>/dev/null || true; exit 1 ;;
stop)
  [ -f "$D/server.pid" ] || exit 0; pid=$(cat "$D/server.pid"); kill -TERM "$pid" 2>/dev/null || true
  for _ in $(seq 1 600); do kill -0 "$pid" 2>/dev/null || { rm -f "$D/server.pid"; exit 0; }; sleep 0.05; done
  kill -KILL "$pid" 2>/dev/null || true; rm -f "$D/server.pid" ;;
esac
