#!/usr/bin/env bash
# Measures a clean ./test.sh the way CI meets it: a fresh clone, no compiler
# cache, the whole job restricted to two cores.
#
#   scripts/measure_build.sh [revision] [cores]
#
# revision defaults to HEAD, cores to "0,1" (a taskset list). Prints the wall
# time and the CPU time (user+sys) of the build (set-up, configure and build)
# and of the test run, then removes the clone. Set KEEP=1 to keep it.
# With MEASURE=client it measures what ./run.sh does before the client starts
# (set-up, configure and the client's build, no test program) and runs no test.
set -euo pipefail
REPO="$(cd "$(dirname "$0")/.." && pwd)"
REV="${1:-HEAD}"
CORES="${2:-0,1}"
WORK="$(mktemp -d "${TMPDIR:-/tmp}/halvern-measure.XXXXXX")"
trap '[ "${KEEP:-0}" = 1 ] || rm -rf "$WORK"' EXIT

git clone -q "$REPO" "$WORK/src"
git -C "$WORK/src" checkout -q "$REV"
echo "Measuring $(git -C "$WORK/src" log -1 --format='%h %s' | cut -c1-72)"
echo "on cores $CORES, ccache disabled, in $WORK"

export CCACHE_DISABLE=1
export HALVERN_BUILD_DIR=build
TIMEFMT="%e %U %S"

cd "$WORK/src"
# The build part of ./test.sh (set-up, configure, build); test.sh itself runs
# the same two scripts before ctest.
TARGETS=""
[ "${MEASURE:-all}" = client ] && TARGETS=HalvernClient
/usr/bin/time -o "$WORK/build.time" -f "$TIMEFMT" \
    taskset -c "$CORES" bash -c "bash scripts/setup.sh && bash scripts/build.sh $TARGETS" \
    >"$WORK/build.log" 2>&1 || {
    tail -30 "$WORK/build.log"
    echo "build failed (log kept in $WORK/build.log)"
    KEEP=1
    exit 1
}
steps="$(grep -c '^\[' "$WORK/build.log" || true)"
# time(1) puts "Command exited with non-zero status N" before its figures
# when the command fails: the figures are its last line.
report() {
    read -r wall user sys < <(tail -n 1 "$2")
    awk -v n="$1" -v w="$wall" -v u="$user" -v s="$sys" 'BEGIN {
        printf "%-6s wall %6.1f min   cpu (user+sys) %6.1f min\n", n, w / 60, (u + s) / 60 }'
}
if [ "${MEASURE:-all}" = client ]; then
    echo "build steps: $steps (./run.sh's build: the client, no test program)"
    report build "$WORK/build.time"
    exit 0
fi
# The test part: ./test.sh on the built tree only runs ctest after a no-op build.
/usr/bin/time -o "$WORK/test.time" -f "$TIMEFMT" \
    taskset -c "$CORES" ./test.sh >"$WORK/test.log" 2>&1 || true

echo "build steps: $steps"
report build "$WORK/build.time"
report tests "$WORK/test.time"
grep -E "tests passed|tests failed" "$WORK/test.log" || true
if grep -q "The following tests FAILED" "$WORK/test.log"; then
    sed -n '/The following tests FAILED/,$p' "$WORK/test.log"
    echo "(the clone and its logs kept in $WORK)"
    KEEP=1
fi
read -r bw _ _ < <(tail -n 1 "$WORK/build.time")
read -r tw _ _ < <(tail -n 1 "$WORK/test.time")
awk -v b="$bw" -v t="$tw" 'BEGIN { printf "total  wall %6.1f min\n", (b + t) / 60 }'
