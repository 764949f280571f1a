#!/usr/bin/env bash
# Installs every Debian package the client, its library and its tests need.
# Safe to run again: only missing packages are installed.
set -euo pipefail

PKGS=(
    build-essential cmake ninja-build ccache pkg-config clang-format python3
    qtbase5-dev qtbase5-dev-tools libqt5sql5-sqlite libqt5svg5-dev
    qtmultimedia5-dev libqt5multimedia5-plugins
    qttools5-dev qttools5-dev-tools
    libqt5texttospeech5-dev
    libqcustomplot-dev
    libsodium-dev libsqlite3-dev libcurl4-openssl-dev libsndfile1-dev
    libzip-dev libxlsxwriter-dev zlib1g-dev unzip rapidjson-dev libjpeg-dev libpng-dev
    libavcodec-dev libavformat-dev libswscale-dev libavutil-dev ffmpeg
    libxcb-shm0-dev libfontconfig-dev
    unicode-data
    breeze-icon-theme
    xvfb xauth imagemagick fonts-dejavu-core fonts-noto-cjk
    openbox poppler-utils
    # The tests' RTSP camera: GStreamer's RTSP server for the system's python3,
    # with its H.264 (ugly) and H.265 (bad) encoders.
    python3-gi gir1.2-gstreamer-1.0 gir1.2-gst-rtsp-server-1.0
    gstreamer1.0-plugins-base gstreamer1.0-plugins-good
    gstreamer1.0-plugins-ugly gstreamer1.0-plugins-bad
)

missing=()
for p in "${PKGS[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
        missing+=("$p")
    fi
done

if [ ${#missing[@]} -gt 0 ]; then
    SUDO=""
    if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
    echo "Installing: ${missing[*]}"
    $SUDO apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
