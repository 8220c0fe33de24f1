#!/bin/sh
# Start-up benchmark: Scriboline against qtfloor, the least a Qt Widgets
# start page can be, started in turn under an X server of its own (Xvfb, no
# window manager); exec → first top-level window mapped (mapwait), warm and,
# as root, cold (page cache dropped before each start); resident memory 4 s
# after start. Then the first use of each plugin, timed inside the program.
#
# Usage: build/bench/startup.sh [rounds [first-use runs [options...]]]   (default 21 21)
#   options: --cold-rounds N (cold rounds, when not as many),
#            --nice N (of the timed programs; -10 as root, 0 otherwise),
#            --also NAME=PROGRAM (another build in the same rounds),
#            --skip-start (only the first use of the plugins)
# Build first: cmake --build build --target bench_startup_tools
set -eu
here=$(cd "$(dirname "$0")" && pwd)
rounds=${1:-21}
first_use_runs=${2:-21}
[ $# -gt 2 ] && shift 2 || set --

for tool in "$here/../scriboline" "$here/qtfloor" "$here/mapwait" "$here/bench_first_use"; do
    [ -x "$tool" ] || { echo "missing $tool: cmake --build build --target bench_startup_tools" >&2; exit 2; }
done
command -v Xvfb >/dev/null || { echo "Xvfb is needed: apt-get install xvfb" >&2; exit 2; }

display=""
for n in 71 72 73 74 75 76 77 78 79; do
    if [ ! -e "/tmp/.X11-unix/X$n" ] && [ ! -e "/tmp/.X$n-lock" ]; then display=$n; break; fi
done
[ -n "$display" ] || { echo "no free X display between :71 and :79" >&2; exit 2; }
# As root the X server, like the timed programs, runs at nice -10: other work
# on the machine then disturbs the figures less.
priority=""
[ "$(id -u)" -eq 0 ] && priority="nice -n -10"
$priority Xvfb ":$display" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
work=$(mktemp -d)
trap 'kill $xvfb 2>/dev/null; rm -rf "$work"' EXIT INT TERM
tries=0
until [ -e "/tmp/.X11-unix/X$display" ]; do
    tries=$((tries + 1))
    [ $tries -lt 100 ] || { echo "Xvfb did not start" >&2; exit 1; }
    sleep 0.05
done

export DISPLAY=":$display"
unset QT_QPA_PLATFORM WAYLAND_DISPLAY
python3 "$here/measure_startup.py" --rounds "$rounds" --first-use-runs "$first_use_runs" \
    --program "$here/../scriboline" --floor "$here/qtfloor" --mapwait "$here/mapwait" \
    --first-use "$here/bench_first_use" --lists "@PROJECT_SOURCE_DIR@/data" --work "$work" "$@"
