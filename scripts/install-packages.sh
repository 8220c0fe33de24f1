#!/bin/sh
# Installs the Debian packages that building, running and testing Scriboline
# need, and only those that are missing, so a machine that has them all
# starts at once (no "apt-get update" then).
#
# Usage: sh scripts/install-packages.sh [EXTRA_PACKAGE...]
# Runs apt-get as root, or through sudo for another user.
set -eu

# The toolchain, Qt 6.4 (widgets, multimedia, printing, charts with the
# OpenGL files their CMake package asks for, the SVG plugins that draw the
# window icon), the Liberation fonts that stand in for Times New
# Roman and Courier New, Qt's French texts, and the tools that the tests and
# the asset scripts call (PDF to text, speech and sound, French spelling,
# desktop entry and AppStream validators, the formatter and Python for the
# source checks and for reading back the exported results table, a FAT file
# system without a kernel module for the storage tests, an X server with the
# Openbox window manager and the X tools that drive the program from the
# keyboard in the end-to-end tests, and the private SMB share of the share
# tests (tests/share/smb: a Samba server, two userspace clients, smbnetfs and
# gvfs, over FUSE 3, libfaketime for a server whose clock is off).
# The start-up checks read the program with readelf (binutils); the
# start-up benchmark builds its yardstick with the Xlib headers.
packages="
    cmake ninja-build g++ binutils ccache pkg-config
    qt6-base-dev qt6-multimedia-dev qt6-charts-dev libqt6opengl6-dev libqt6svg6 libxcb1-dev
    fonts-liberation2 qt6-translations-l10n
    poppler-utils espeak-ng sox hunspell hunspell-fr
    desktop-file-utils appstream
    clang-format python3
    dosfstools fusefat
    xvfb openbox xdotool x11-utils libx11-dev
    samba smbclient smbnetfs fuse3 iproute2 faketime
    gvfs-fuse gvfs-backends dbus-daemon libglib2.0-bin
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
