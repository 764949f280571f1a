#!/usr/bin/env bash
# Pictures of the main window in the White and the Black skin, taken after a
# login to the embedded default site, under a virtual display (xvfb-run, set
# up by scripts/setup.sh). Usage: scripts/screenshot.sh [output folder]
# (default build/screenshots). Needs the build (scripts/build.sh or ninja).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${BUILD_DIR:-$root/build}
out=${1:-$build/screenshots}
mkdir -p "$out"
program=$build/bin/tst_frame_screenshot
[ -x "$program" ] || { echo "tst_frame_screenshot is not built" >&2; exit 1; }
HALVERN_SCREENSHOT_DIR=$(cd "$out" && pwd) HALVERN_MODULE_DIR=$build/bin/ QT_QPA_PLATFORM=xcb \
    xvfb-run -a -s "-screen 0 1920x1080x24" "$program"
ls -l "$out"/frame_*.png "$out"/devices_*.png
