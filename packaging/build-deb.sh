#!/bin/sh
# Builds the Debian package in build-deb/, checks it with lintian, then
# installs it for real with apt-get, checks the menu entry, the launcher and
# the program, and removes it again. Needs root (or sudo): it installs
# packages system-wide.
#
# Usage: sh packaging/build-deb.sh [--keep]   (--keep leaves it installed)
set -eu
here=$(cd "$(dirname "$0")/.." && pwd)
cd "$here"
keep=no
[ "${1:-}" = --keep ] && keep=yes

if [ "$(id -u)" -eq 0 ]; then as_root=""; else as_root="sudo"; fi

# dpkg-shlibdeps (computes Depends), lintian, and file for lintian's checks.
sh scripts/install-packages.sh dpkg-dev lintian file

step() { printf '\n=== %s\n' "$*"; }

step "configure and build (prefix /usr, Debian's hardening flags)"
export DEB_BUILD_MAINT_OPTIONS=hardening=+all
export CFLAGS="$(dpkg-buildflags --get CFLAGS)"
export CXXFLAGS="$(dpkg-buildflags --get CXXFLAGS) $(dpkg-buildflags --get CPPFLAGS)"
export LDFLAGS="$(dpkg-buildflags --get LDFLAGS)"
# A fresh folder: CMake reads the flags from the environment only once.
rm -rf build-deb
cmake -S . -B build-deb -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_INSTALL_PREFIX=/usr -DBUILD_TESTING=OFF \
    -DCMAKE_STRIP="$here/packaging/debian-strip.sh" -DSCRIBOLINE_LINTIAN_OVERRIDES=ON
cmake --build build-deb -j "$(nproc)"

step "cpack -G DEB"
rm -f build-deb/scriboline_*.deb
(cd build-deb && cpack -G DEB)
deb=$(ls build-deb/scriboline_*.deb)
dpkg-deb --info "$deb"
dpkg-deb --contents "$deb"

step "lintian"
lintian --info --display-info --pedantic --show-overrides "$deb" || true
echo "lintian done"

step "apt-get install ./$deb"
export DEBIAN_FRONTEND=noninteractive
$as_root apt-get install -y -q "./$deb"

step "installed files"
dpkg -L scriboline
desktop=/usr/share/applications/org.scriboline.Scriboline.desktop
test -f "$desktop"
desktop-file-validate "$desktop" && echo "desktop-file-validate: no finding"
appstreamcli validate --no-net /usr/share/metainfo/org.scriboline.Scriboline.metainfo.xml
grep '^Exec=' "$desktop"
command -v scriboline
ldd /usr/libexec/scriboline/scriboline | grep 'not found' && exit 1
# The plugins that the program loads on first use, each with its libraries.
plugins=$(dpkg -L scriboline | grep '/scriboline/plugins/libscriboline_[a-z]*\.so$')
echo "$plugins"
[ "$(echo "$plugins" | wc -l)" -eq 4 ]
for plugin in $plugins; do
    if ldd "$plugin" | grep 'not found'; then exit 1; fi
done

step "word-list checker on the shipped lists"
scriboline-check-lists /usr/share/scriboline

step "menu entry starts the program in ~/Scriboline (offscreen, 3 s)"
home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
exec_line=$(sed -n 's/^Exec=//p' "$desktop")
HOME="$home" QT_QPA_PLATFORM=offscreen timeout 3 $exec_line && status=0 || status=$?
# timeout's 124 means the program was still running when stopped: it started.
echo "program exit status after 3 s: $status"
[ "$status" -eq 124 ]
ls -l "$home/Scriboline"
[ "$(ls "$home"/Scriboline/Fichier*.txt | wc -l)" -eq "$(ls data/Fichier*.txt | wc -l)" ]

if [ "$keep" = no ]; then
    step "apt-get remove scriboline"
    $as_root apt-get remove -y -q --purge scriboline
    if dpkg -s scriboline >/dev/null 2>&1; then echo "still installed" >&2; exit 1; fi
    for path in /usr/bin/scriboline /usr/libexec/scriboline /usr/share/scriboline "$desktop"; do
        if [ -e "$path" ]; then echo "left behind: $path" >&2; exit 1; fi
    done
    echo "removed cleanly"
fi
