#!/usr/bin/env bash
# Pictures of the landed windows in the White and the Black skin, taken after
# a login to the embedded default site, under a virtual display (xvfb-run, set
# up by scripts/setup.sh): the main window at 1280 x 800 with the home page
# (frame_*), the module drop-down (menu_frame_*), the notification pop-up
# (popup_*), the alarm-triggered view (alarm_view_*) and its layout chooser
# (layout_chooser_*), the About dialog (about_*), the add-device guide
# (guide_*), the recording download window (download_*) and the task window
# (task_*), then the settings dialog's pages and the module pages (alarm
# records, alarm configuration with the alarm plan window and each step of its
# wizard, devices and groups, the cloud device tab logged in with its device
# details window and sharing records, users, recording schedules,
# operation logs). Usage: scripts/screenshot.sh [output folder] (default
# build/screenshots). Needs the build (scripts/build.sh or ninja).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${BUILD_DIR:-$root/build}
out=${1:-$build/screenshots}
mkdir -p "$out"
program=$build/bin/tst_frame_screenshot
[ -x "$program" ] || { echo "tst_frame_screenshot is not built" >&2; exit 1; }
# The program also checks what the pictures show; its verdict is the script's,
# after the pictures it took are listed.
status=0
HALVERN_SCREENSHOT_DIR=$(cd "$out" && pwd) HALVERN_MODULE_DIR=$build/bin/ QT_QPA_PLATFORM=xcb \
    xvfb-run -a -s "-screen 0 1920x1080x24" "$program" || status=$?
# The settings dialog on each of its pages, the module pages with their
# dialogs, and the view and sequence resource pages, dialogs and the custom
# layout editor, the live-view page with each side panel and the view plan
# editor, the device configuration dialog, the PTZ panels and dialogs, a
# playing pane with its bars, statistics window and snapshot dialog, a live
# screen of 16 panes and a pane playing a recording, the playback page's
# control bar, the e-map page in preview and edit mode with "Picture
# Management", the "Screen Control" page with the wall and LED wall dialogs,
# the face library page (table and cards) with the import dialog, the
# monitoring-task page, the face live and alarm-record tabs, the access
# terminals' realtime and pass-record tabs with the pass details, and the
# wall-client device manager (device page, search, status window, device form,
# settings dialog), the network keyboard page, the mixed-traffic page (live
# tab and record searches) and the access-control page (its four tabs, the
# visitor sign-in wizard and the permission group editor) and the vehicle page
# (its five tabs and the monitoring task dialog), in both skins; and the main
# window as the operator sees it with the face realtime page playing a camera
# and filled by captures (main_face_live_*), the access terminals' realtime
# page with passes (main_access_live_*), the visitor sign-in wizard
# (main_visitor_wizard_*), the video wall canvas split 2 x 2 and playing
# (main_wall_canvas_*), and the pages of the operator's fourth round (item*_*;
# docs/screenshots keeps a copy with an index of them).
for more in tst_live_pages_screenshot tst_sys_config_screenshot tst_pages_screenshot tst_views_screenshot \
    tst_live_screenshot tst_dev_config_screenshot tst_ptz_screenshot tst_pane_screenshot \
    tst_play_bar_skin tst_map_screenshot tst_wall_screenshot tst_face_screenshot \
    tst_wall_client_screenshot tst_keyboard_screenshot tst_mix_screenshot tst_acs_screenshot \
    tst_vehicle_screenshot; do
    [ -x "$build/bin/$more" ] || continue
    HALVERN_SCREENSHOT_DIR=$(cd "$out" && pwd) HALVERN_MODULE_DIR=$build/bin/ QT_QPA_PLATFORM=xcb \
        xvfb-run -a -s "-screen 0 1920x1080x24" "$build/bin/$more" || status=$?
done
ls -l "$out"/*_white.png "$out"/*_black.png || true
exit "$status"
