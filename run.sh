#!/usr/bin/env bash
# Installs what is missing, builds, and starts the client on its embedded
# default site (its own store and simulated devices).
set -euo pipefail
cd "$(dirname "$0")"
bash scripts/setup.sh
bash scripts/build.sh
DATA_DIR="${HALVERN_DATA_DIR:-${XDG_DATA_HOME:-$HOME/.local/share}/Halvern}"
if [ -z "${HALVERN_ADMIN_PASSWORD:-}" ]; then
    echo "Administrator: admin; on a fresh data folder its password is generated into"
    echo "  $DATA_DIR/first-run-password.txt"
    echo "(set HALVERN_ADMIN_PASSWORD before the first start to choose it instead)."
fi
exec "./${HALVERN_BUILD_DIR:-build}/bin/HalvernClient" "$@"
