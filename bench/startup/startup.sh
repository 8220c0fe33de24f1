#!/bin/sh
# Start-up benchmark: time from exec to the first paint of the start page and
# resident memory 4 s later, against an empty Qt main window of the same size
# with a menu bar. Runs under a real X server (Xvfb) unless DISPLAY is set.
# Usage: build/bench/startup.sh [runs]
set -eu
here=$(cd "$(dirname "$0")" && pwd)
runs=${1:-10}
if [ -z "${DISPLAY:-}" ]; then
    command -v Xvfb >/dev/null || { echo "Xvfb is needed: apt-get install xvfb" >&2; exit 2; }
    Xvfb :97 -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
    xvfb=$!
    trap 'kill $xvfb 2>/dev/null' EXIT
    export DISPLAY=:97
    sleep 1
fi
unset QT_QPA_PLATFORM
work=$(mktemp -d)
cd "$work"
python3 "$here/measure_startup.py" "$runs" "$here/bench_empty_window" "$here/bench_startup_probe"
rm -rf "$work"
