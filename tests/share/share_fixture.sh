#!/bin/sh
# CTest fixture of the share tests: "setup" starts the private Samba server of
# tests/share/smb with two smbnetfs mounts (and two gvfs mounts when gvfs is
# installed) under /tmp/smb; "teardown" stops them all. Setup exits 77
# (skipped) with the reason when this machine cannot mount a share: not
# root, no /dev/fuse, or packages missing (scripts/install-packages.sh
# installs them).
set -u
here=$(cd "$(dirname "$0")" && pwd)
base=/tmp/smb

skip() {
    echo "skipped: $*"
    exit 77
}

installed() {
    for package in "$@"; do
        status=$(dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null || true)
        [ "$status" = installed ] || return 1
    done
}

teardown() {
    if [ -f "$base/teardown.sh" ]; then
        bash "$base/teardown.sh"
    fi
    # A client whose mount hung keeps its stuck callers until it is killed.
    pkill -9 -f "^smbnetfs $base/" 2>/dev/null || true
}

case ${1:-} in
setup)
    [ "$(id -u)" -eq 0 ] || skip "the share tests mount a network share: run them as root"
    [ -c /dev/fuse ] || skip "no /dev/fuse: no userspace mount is possible here"
    command -v dpkg-query >/dev/null || skip "not a Debian system"
    missing=""
    for package in samba smbclient smbnetfs fuse3 iproute2; do
        installed "$package" || missing="$missing $package"
    done
    [ -z "$missing" ] || skip "missing packages:$missing (sh scripts/install-packages.sh installs them)"
    gvfs=""
    if installed gvfs-fuse gvfs-backends dbus-daemon libglib2.0-bin; then gvfs=1; fi

    mkdir -p "$base" && cp -r "$here/smb/." "$base/" || exit 1
    if ! (cd "$base" && GVFS=$gvfs bash setup.sh); then
        teardown
        exit 1
    fi
    for dir in "$base/mnt/127.0.0.1/classe" "$base/mnt2/127.0.0.1/classe"; do
        if ! ls "$dir" >/dev/null; then
            echo "the share does not answer through $dir"
            teardown
            exit 1
        fi
    done
    ;;
teardown)
    teardown
    ;;
*)
    echo "usage: $0 setup|teardown" >&2
    exit 2
    ;;
esac
