#!/usr/bin/env bash
# Refreshes the translation sources lang/lang_<code>.ts from the tr() texts of
# the client (UI/). The build compiles them into build/bin/lang/lang_<code>.qm.
# Run it after adding or changing texts, then translate the new entries of
# each language file (Qt Linguist, or by hand) and commit the .ts files.
set -euo pipefail
cd "$(dirname "$0")/.."

LUPDATE=${LUPDATE:-$(command -v lupdate || echo /usr/lib/qt5/bin/lupdate)}
LANGS=(Eng Chs)

ts=()
for code in "${LANGS[@]}"; do
    ts+=("lang/lang_${code}.ts")
done

# No source locations: they would change with every edit and only add merge noise.
"$LUPDATE" -no-obsolete -locations none -source-language en UI -ts "${ts[@]}"
