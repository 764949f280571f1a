#!/usr/bin/env bash
# Runs a program on the current X display (a virtual one from xvfb-run) with
# the openbox window manager, as a desktop would: windows get frames, focus
# and stacking from a real window manager. The window manager goes when the
# program ends; the program's exit code is returned.
# Usage: xvfb-run -a scripts/run_with_window_manager.sh <program> [arguments]
set -u
command -v openbox >/dev/null || { echo "openbox is missing (scripts/setup.sh)" >&2; exit 1; }
ready=$(mktemp -u)
# openbox runs the startup command once it manages the screen.
openbox --sm-disable --startup "touch $ready" >/dev/null 2>&1 &
wm=$!
for _ in $(seq 1 100); do
    [ -e "$ready" ] && break
    sleep 0.1
done
rm -f "$ready"
"$@"
rc=$?
kill "$wm" 2>/dev/null
wait "$wm" 2>/dev/null
exit $rc
