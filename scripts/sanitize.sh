#!/usr/bin/env bash
# Builds the service library and its tests (or, in client mode, the whole
# project) under a sanitizer and runs the tests.
#
#   scripts/sanitize.sh tsan     ThreadSanitizer              (build-tsan/)
#   scripts/sanitize.sh asan     AddressSanitizer + UBSan     (build-asan/)
#   scripts/sanitize.sh client   AddressSanitizer + UBSan over the client and
#                                every test, the client's too (build-client/)
#   scripts/sanitize.sh [all]    tsan and asan, one after the other
#
# Extra arguments go to ctest (e.g. -R tst_events). HALVERN_JOBS sets the
# parallel build and test jobs (default: the number of cores). Exits non-zero
# when the configure step or a build fails, when no test runs, when a test
# fails or when the sanitizer reports anything. Each step is checked by
# itself: run_kind is called in a condition, where set -e does not apply.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)

case ${1:-} in
tsan | asan | client) kinds=("$1"); shift ;;
all) kinds=(tsan asan); shift ;;
*) kinds=(tsan asan) ;;
esac
extra=("$@")
jobs=${HALVERN_JOBS:-$(nproc)}

bash scripts/setup.sh >/dev/null

run_kind() {
    local kind=$1 flags dir svc_only=ON
    case $kind in
    tsan) flags="-fsanitize=thread" ;;
    asan | client) flags="-fsanitize=address,undefined -fno-sanitize-recover=undefined" ;;
    esac
    dir="build-$kind"
    [[ $kind == client ]] && svc_only=OFF
    flags="$flags -g -O1 -fno-omit-frame-pointer"
    mkdir -p "$dir"
    if ! cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DHALVERN_SVC_ONLY=$svc_only \
        -DHALVERN_TEST_TIMEOUT=1800 -DHALVERN_LOAD_LATE_LIBRARIES_AT_START=ON \
        -DCMAKE_CXX_FLAGS="$flags" -DCMAKE_EXE_LINKER_FLAGS="$flags" \
        -DCMAKE_SHARED_LINKER_FLAGS="$flags" >"$dir/configure.log" 2>&1; then
        cat "$dir/configure.log"
        echo "== $kind: configure failed"
        return 1
    fi
    # Reports go to files as well as the test output, so that a report in a
    # test that passes still fails the run. They are set before the build: the
    # build runs instrumented tools too (the licence document), whose reports
    # need the same whole stacks and suppressions.
    local reports="$root/$dir/sanitizer-reports"
    rm -rf "$reports"
    mkdir -p "$reports"
    # Calls into the system's libraries (Qt, PulseAudio) from their own,
    # uninstrumented code are not judged: the locks that order them are in
    # that code too and invisible, so every report there was a false one.
    # The library's and the tests' own accesses are all still checked.
    export TSAN_OPTIONS="suppressions=$root/scripts/sanitizers/tsan.supp ignore_noninstrumented_modules=1 second_deadlock_stack=1 history_size=4 log_path=$reports/tsan"
    # Allocation stacks walked by the unwind tables, so that a leak
    # suppression can name a caller inside Qt (built without frame pointers;
    # the platform plugin's leaks lie within six frames of the allocation),
    # but only ten frames deep: every allocation and every free pays for the
    # walk, and thirty frames through the style sheet code made the
    # screenshot programs outlast the half-hour test limit.
    export ASAN_OPTIONS="detect_leaks=1 detect_stack_use_after_return=1 fast_unwind_on_malloc=0 malloc_context_size=10 log_path=$reports/asan"
    export LSAN_OPTIONS="suppressions=$root/scripts/sanitizers/lsan.supp print_suppressions=0"
    export UBSAN_OPTIONS="print_stacktrace=1 halt_on_error=1 log_path=$reports/ubsan"
    if ! cmake --build "$dir" -j "$jobs"; then
        echo "== $kind: build failed"
        return 1
    fi

    export QT_QPA_PLATFORM=offscreen
    # The X11 tests' windows need no OpenGL; Mesa's software driver, which
    # Qt's GLX integration loads, leaks a block at its once-only start and is
    # unloaded before the leak check, so that no suppression can name it.
    export QT_XCB_GL_INTEGRATION=none
    local rc=0
    # A run that finds no test has checked nothing: it fails too.
    (cd "$dir" && ctest --output-on-failure --no-tests=error -j "$jobs" "${extra[@]}") || rc=$?
    if [[ $rc -ne 0 ]]; then
        echo "== $kind: ctest failed (exit $rc)"
    fi
    if compgen -G "$reports/*" >/dev/null; then
        echo "== $kind: sanitizer reports in $reports:"
        for f in "$reports"/*; do
            echo "--- $f"
            head -n 60 "$f"
        done
        rc=1
    fi
    unset TSAN_OPTIONS ASAN_OPTIONS LSAN_OPTIONS UBSAN_OPTIONS
    if [[ $rc -eq 0 ]]; then
        echo "== $kind: clean"
    fi
    return $rc
}

status=0
for kind in "${kinds[@]}"; do
    run_kind "$kind" || status=1
done
exit $status
