#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test headless.
set -euo pipefail
cd "$(dirname "$0")"
bash scripts/setup.sh
bash scripts/build.sh
export QT_QPA_PLATFORM=offscreen
cd "${HALVERN_BUILD_DIR:-build}"
# One test more than there are cores: much of a test's time is spent waiting
# on its own servers, windows and timers, and on two cores one test a core
# left them idle a third of the time (the run took 12.2 min against 9.3).
ctest --output-on-failure --parallel "$(($(nproc) + 1))" "$@"
