#!/bin/sh
# Installs the Debian packages that building, running and testing Scriboline
# need, and only those that are missing, so a machine that has them all
# starts at once (no "apt-get update" then).
#
# Usage: sh scripts/install-packages.sh [EXTRA_PACKAGE...]
# Runs apt-get as root, or through sudo for another user.
set -eu

# The toolchain, Qt 6.4 (widgets, multimedia, printing, charts with the
# OpenGL files their CMake package asks for), the Liberation fonts that
# stand in for Times New Roman and Courier New, and the tools that the tests
# and the asset scripts call (PDF to text, speech and sound, French
# spelling, desktop entry and AppStream validators, the formatter and Python
# for the source checks, readelf for the check of the program's libraries),
# and the start-up benchmark's X server and the Xlib headers of its yardstick.
packages="
    cmake ninja-build g++ binutils ccache
    qt6-base-dev qt6-multimedia-dev qt6-charts-dev libqt6opengl6-dev
    fonts-liberation2
    poppler-utils espeak-ng sox hunspell hunspell-fr
    desktop-file-utils appstream
    clang-format python3
    xvfb libx11-dev
"

missing=""
for package in $packages "$@"; do
    status=$(dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null || true)
    [ "$status" = installed ] || missing="$missing $package"
done

if [ -z "$missing" ]; then
    exit 0
fi

if [ "$(id -u)" -eq 0 ]; then
    as_root=""
elif command -v sudo >/dev/null 2>&1; then
    as_root="sudo"
else
    echo "Missing Debian packages:$missing" >&2
    echo "Run this script as root, or install sudo." >&2
    exit 1
fi

echo "Installing:$missing"
export DEBIAN_FRONTEND=noninteractive
$as_root apt-get update -qq
# shellcheck disable=SC2086  # the list is meant to split into words
$as_root apt-get install -y -qq --no-install-recommends $missing
