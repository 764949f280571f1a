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
# A class's moc output compiles with its own source (scripts/moc_includes.py).
python3 scripts/moc_includes.py --check
# Library codes are compared by name, not by number (scripts/bare_codes.py).
python3 scripts/bare_codes.py
