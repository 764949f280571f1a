#!/usr/bin/env bash
# Fails when a tracked C++ source differs from what clang-format makes of it
# with the committed .clang-format. With a revision argument only the files
# changed since that revision are checked; without one, every file (the tree
# is kept formatted, so both agree on a clean tree).
set -euo pipefail
cd "$(dirname "$0")/.."
CF="${CLANG_FORMAT:-clang-format}"
if ! command -v "$CF" >/dev/null 2>&1; then
    echo "check_format: $CF not found (scripts/setup.sh installs it)" >&2
    exit 2
fi
if [ $# -gt 0 ]; then
    mapfile -t files < <(git diff --name-only --diff-filter=ACMR "$1" -- '*.cpp' '*.h')
else
    mapfile -t files < <(git ls-files '*.cpp' '*.h')
fi
existing=()
for f in "${files[@]}"; do
    [ -f "$f" ] && existing+=("$f")
done
if [ ${#existing[@]} -gt 0 ]; then
    report=$(mktemp)
    if ! "$CF" --style=file --dry-run -Werror "${existing[@]}" 2>"$report"; then
        echo "These files are not formatted (run: clang-format -i --style=file FILE):" >&2
        grep -oE '^[^:]+\.(cpp|h)' "$report" | sort -u | sed 's/^/  /' >&2
        rm -f "$report"
        exit 1
    fi
    rm -f "$report"
fi
echo "check_format: ${#existing[@]} files formatted"
# Tests wait on events (QTRY_*, deliverLibraryEvents(), the library clock of
# tests/common/fake_clock.h), never for a fixed time, so that the suite passes
# on two loaded cores as on fifteen. A wait that truly needs a fixed time is
# named in scripts/fixed_waits.txt, one "file: why" a line (none so far).
allowed=scripts/fixed_waits.txt
waits=$(git grep --untracked -nE 'QTest::qWait[[:space:]]*\(' -- 'tests/*.cpp' 'tests/*.h' || true)
if [ -n "$waits" ] && [ -f "$allowed" ]; then
    while IFS= read -r entry; do
        file=${entry%%:*}
        case "$entry" in "#"* | "") continue ;; esac
        waits=$(printf '%s\n' "$waits" | grep -v "^$file:" || true)
    done <"$allowed"
fi
if [ -n "$waits" ]; then
    echo "Fixed waits in tests: wait on the event instead (QTRY_*, QTest::qWaitFor," >&2
    echo "HalvernTest::deliverLibraryEvents(), HalvernTest::FakeClock):" >&2
    printf '%s\n' "$waits" | sed 's/^/  /' >&2
    exit 1
fi
echo "check_format: no fixed waits in tests"
# A class's moc output compiles with its own source (scripts/moc_includes.py).
python3 scripts/moc_includes.py --check
# Library codes are compared by name, not by number (scripts/bare_codes.py).
python3 scripts/bare_codes.py
# The style ids' names are generated from the style tables and kept current.
ids=$(mktemp)
python3 scripts/gen_style_ids.py --output "$ids"
if ! diff -u UI/skin/style_ids.h "$ids" >&2; then
    rm -f "$ids"
    echo "UI/skin/style_ids.h is out of date: run python3 scripts/gen_style_ids.py" >&2
    exit 1
fi
rm -f "$ids"
echo "check_format: style ids current"
# The media and ONVIF code is read step by step: no function there grows past
# what a reader holds at once (scripts/function_lengths.py measures them).
python3 scripts/function_lengths.py --max 150 svc/src/media svc/src/onvif
# No include circle in the media layer, and no page of the client includes
# another page's header (UI/layers.txt marks the page folders).
python3 scripts/include_cycles.py --check --pages svc/src/media
