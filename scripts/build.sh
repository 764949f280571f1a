#!/usr/bin/env bash
# Configures and builds the project into ./build (or $HALVERN_BUILD_DIR).
# With target names (scripts/build.sh HalvernClient), builds only those and
# what they need; without, builds everything, the test programs included.
# HALVERN_JOBS caps the parallel jobs (all cores by default).
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD_DIR="${HALVERN_BUILD_DIR:-build}"
GEN=()
if command -v ninja >/dev/null 2>&1; then GEN=(-G Ninja); fi
if [ ! -f "$BUILD_DIR/CMakeCache.txt" ]; then
    cmake -S . -B "$BUILD_DIR" "${GEN[@]}" -DCMAKE_BUILD_TYPE="${HALVERN_BUILD_TYPE:-RelWithDebInfo}"
fi
TARGETS=()
if [ $# -gt 0 ]; then TARGETS=(--target "$@"); fi
cmake --build "$BUILD_DIR" --parallel "${HALVERN_JOBS:-$(nproc)}" "${TARGETS[@]}"
