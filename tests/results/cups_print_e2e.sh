#!/bin/sh
# End-to-end print: the level print of a small class goes through the
# program's printer class to a real CUPS queue that writes PDF files, and the
# text of that PDF is checked. Not part of ctest: it needs root, a CUPS
# scheduler and Debian's cups, printer-driver-cups-pdf and poppler-utils.
#
# Usage (as root): sh tests/results/cups_print_e2e.sh [BUILD_DIR]
# Starts cupsd in the foreground of a background job when none is running,
# and stops only the one it started.
set -eu
build=${1:-build}
helper="$build/tests/results/print_results_e2e"
queue=ScribolineE2E

[ "$(id -u)" -eq 0 ] || { echo "run as root" >&2; exit 2; }
[ -x "$helper" ] || { echo "build $helper first" >&2; exit 2; }
for package in cups printer-driver-cups-pdf poppler-utils; do
    if [ "$(dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null || true)" != installed ]; then
        echo "missing Debian package: $package" >&2
        exit 2
    fi
done

cupsd_pid=""
cleanup() {
    lpadmin -x "$queue" 2>/dev/null || true
    if [ -n "$cupsd_pid" ]; then
        kill "$cupsd_pid" 2>/dev/null || true
        wait "$cupsd_pid" 2>/dev/null || true
    fi
}
trap cleanup EXIT

if ! lpstat -r 2>/dev/null | grep -q "is running"; then
    cupsd -f &
    cupsd_pid=$!
    tries=0
    until lpstat -r 2>/dev/null | grep -q "is running"; do
        tries=$((tries + 1))
        [ "$tries" -le 40 ] || { echo "cupsd did not start" >&2; exit 1; }
        sleep 0.5
    done
fi

# The cairo renderer keeps the text of the PDF readable by pdftotext.
lpadmin -p "$queue" -E -v cups-pdf:/ -m lsb/usr/cups-pdf/CUPS-PDF_opt.ppd \
    -o pdftops-renderer-default=pdftocairo
lpadmin -d "$queue"

out=$(sed -n 's/^Out[[:space:]]\{1,\}//p' /etc/cups/cups-pdf.conf | tail -n 1)
out=${out:-\${HOME\}/PDF}
out=$(echo "$out" | sed "s|\${HOME}|$HOME|; s|\${USER}|root|")
mkdir -p "$out"
marker=$(mktemp)
sleep 1 # file times have one-second steps

QT_QPA_PLATFORM=offscreen "$helper"

pdf=""
tries=0
while [ -z "$pdf" ]; do
    pdf=$(find "$out" -name '*.pdf' -newer "$marker" 2>/dev/null | head -n 1)
    [ -n "$pdf" ] && break
    tries=$((tries + 1))
    [ "$tries" -le 120 ] || { echo "no PDF came out in $out" >&2; exit 1; }
    sleep 0.5
done
rm -f "$marker"
sleep 1 # let cups-pdf finish writing

text=$(pdftotext -layout "$pdf" -)
status=0
check() {
    if printf '%s\n' "$text" | grep -Eq "$1"; then
        echo "ok: $2"
    else
        echo "FAILED: $2" >&2
        status=1
    fi
}
check '4 +Ecrire un mot de plus de 5 lettres \(sans accent\)' "level line with its title"
check 'Niveau +Score +Date +Tables' "heading line"
check 'Résultats de Paul' "Paul's heading"
check 'Résultats de Léa' "Léa's heading"
check '4 +85 +07/03/2007' "a result line of Paul"
check '4 +0 +03/11/2007' "a result line of Léa"
rm -f "$pdf"
[ "$status" -eq 0 ] && echo "printed through CUPS: $pdf"
exit "$status"
