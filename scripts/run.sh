#!/bin/bash
# Installs the packages, builds, installs the program folder and starts Tarvelo on its embedded
# database (the first start creates "date.fdb" and the settings file in the program folder).
set -euo pipefail
cd "$(dirname "$0")/.."
PREFIX=${TARVELO_PREFIX:-/opt/tarvelo}
bash scripts/pachete.sh
bash scripts/build.sh -DTARVELO_TESTS=OFF
cmake --install build --prefix "$PREFIX" >/dev/null
echo "Tarvelo installed in $PREFIX"
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "No display: starting Tarvelo on a virtual X screen (xvfb-run)."
  exec xvfb-run -a -s "-screen 0 1280x1024x24" "$PREFIX/Tarvelo"
fi
exec "$PREFIX/Tarvelo"
