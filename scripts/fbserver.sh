#!/bin/bash
# Starts or stops a private Firebird server for the tests: fbserver.sh start|stop <dir>
# Everything lives in <dir>; it listens on 127.0.0.1 only. FB_WIRE_CRYPT=Disabled: a plain wire, which a test's
# relay reads.
set -euo pipefail
cmd=$1; D=$(realpath -m "$2"); PORT=${FB_PORT:-3051}; PW=${FB_SYSDBA_PASSWORD:-masterkey}
FBROOT=/usr/lib/x86_64-linux-gnu/firebird/3.0
case $cmd in
start)
  if (exec 3<>/dev/tcp/127.0.0.1/$PORT) 2>/dev/null; then echo "port $PORT is already in use" >&2; exit 1; fi
  mkdir -p "$D/conf/intl" "$D/lock" "$D/data"
  chmod 0777 "$D/data"   # the server may write there as the firebird user
  cp -f "$FBROOT/intl/libfbintl.so" "$D/conf/intl/"
  cp -f "$FBROOT/plugins.conf" "$D/conf/"
  cat > "$D/conf/firebird.conf" <<CONF
RemoteServicePort = $PORT
RemoteBindAddress = 127.0.0.1
SecurityDatabase = $D/security3.fdb
ServerMode = ${FB_SERVER_MODE:-Super}
AuthServer = Srp
UserManager = Srp
UdfAccess = None
${FB_WIRE_CRYPT:+WireCrypt = $FB_WIRE_CRYPT}
CONF
  export FIREBIRD="$D/conf" FIREBIRD_LOCK="$D/lock"
  if [ ! -f "$D/security3.fdb" ]; then
    echo "CREATE DATABASE '$D/security3.fdb' USER 'SYSDBA';" | isql-fb -q
    printf "CREATE USER SYSDBA PASSWORD '%s' USING PLUGIN Srp;\nCOMMIT;\n" "$PW" | isql-fb -q -user SYSDBA "$D/security3.fdb"
  fi
  /usr/sbin/firebird >"$D/server.out" 2>&1 &
  echo $! > "$D/server.pid"
  for _ in $(seq 1 1200); do (exec 3<>/dev/tcp/127.0.0.1/$PORT) 2>/dev/null && exit 0; sleep 0.05; done
  echo "firebird did not start" >&2; exit 1 ;;
stop)
  [ -f "$D/server.pid" ] || exit 0; pid=$(cat "$D/server.pid"); kill -TERM "$pid" 2>/dev/null || true
  for _ in $(seq 1 200); do kill -0 "$pid" 2>/dev/null || { rm -f "$D/server.pid"; exit 0; }; sleep 0.05; done
  kill -KILL "$pid" 2>/dev/null || true; rm -f "$D/server.pid" ;;
esac
