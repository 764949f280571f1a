#!/usr/bin/env bash
# Installs what is missing, builds the client (not the test programs: ./test.sh
# builds those) and starts it on its embedded default site (its own store and
# simulated devices).
set -euo pipefail
cd "$(dirname "$0")"
bash scripts/setup.sh
# HalvernClient brings what it loads at run time: its libraries, res/, lang/.
bash scripts/build.sh HalvernClient
DATA_DIR="${HALVERN_DATA_DIR:-${XDG_DATA_HOME:-$HOME/.local/share}/Halvern}"
if [ -z "${HALVERN_ADMIN_PASSWORD:-}" ]; then
    echo "Administrator: admin; on a fresh data folder its password is generated into"
    echo "  $DATA_DIR/first-run-password.txt"
    echo "(set HALVERN_ADMIN_PASSWORD before the first start to choose it instead)."
fi
# A crash leaves its stack in the data folder's log; a core file as well, where
# the system lets the process write one.
ulimit -c unlimited 2>/dev/null || ulimit -c "$(ulimit -H -c)" 2>/dev/null || true
exec "./${HALVERN_BUILD_DIR:-build}/bin/HalvernClient" "$@"
