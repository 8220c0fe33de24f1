#!/bin/sh
# Regenerates the sounds and the application icon renderings from sources
# kept in this script and in icons/scriboline.svg.
#
# Needs these Debian packages:
#   espeak-ng     French narration (voice "fr")
#   sox           tone synthesis, mixing, levels, 16-bit PCM 22050 Hz WAV output
#   librsvg2-bin  rsvg-convert, SVG to PNG
# Install them with:  apt-get install espeak-ng sox librsvg2-bin
#
# Usage: sh assets/generate-assets.sh   (from anywhere; writes next to itself)
#
# Output is repeatable: sox runs with -R (fixed random seed) and -D (no
# dither), espeak-ng and rsvg-convert are deterministic for a given version.
set -eu
# Decimal points in awk and sox arguments, whatever the user's locale.
export LC_ALL=C

here=$(cd "$(dirname "$0")" && pwd)
sounds="$here/sounds"
icons="$here/icons"

missing=""
for tool in espeak-ng:espeak-ng sox:sox rsvg-convert:librsvg2-bin; do
    command -v "${tool%%:*}" >/dev/null 2>&1 || missing="$missing ${tool#*:}"
done
if [ -n "$missing" ]; then
    echo "Missing tools. Install with: apt-get install$missing" >&2
    exit 1
fi
if ! espeak-ng --voices=fr | grep -q ' roa/fr '; then
    echo "espeak-ng has no French voice (roa/fr); reinstall espeak-ng-data." >&2
    exit 1
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT INT TERM

RATE=22050
# Every sox call: repeatable, no dither, quiet.
SOX="sox -R -D -q"

# A bell-like note: a fundamental plus a weak octave and a weaker
# inharmonic partial (2.76x, the glockenspiel's first overtone) that die
# faster, so the attack is bright and the tail stays pure.  Decay is an exponential envelope made
# with an "exp" amplitude modulation whose single cycle spans the note.
# The fall over the note is STEPS x 2 dB for the fundamental, more for the
# partials.
# bell OUT FREQ LENGTH STEPS
bell() {
    out=$1 freq=$2 len=$3 steps=$4
    env=$(awk "BEGIN { printf \"%.6f\", 1 / $len }")
    hi=$(awk "BEGIN { printf \"%.3f\", $freq * 2.76 }")
    oct=$(awk "BEGIN { printf \"%.3f\", $freq * 2 }")
    $SOX -n -r $RATE -c 1 "$work/p1.wav" synth "$len" sine "$freq" \
        synth "$len" exp amod "$env" 0 0 1 "$steps"
    $SOX -n -r $RATE -c 1 "$work/p2.wav" synth "$len" sine "$hi" \
        synth "$len" exp amod "$env" 0 0 1 $((steps * 2)) vol 0.25
    $SOX -n -r $RATE -c 1 "$work/p3.wav" synth "$len" sine "$oct" \
        synth "$len" exp amod "$env" 0 0 1 $((steps * 3 / 2)) vol 0.15
    $SOX -m -v 1 "$work/p1.wav" -v 1 "$work/p2.wav" -v 1 "$work/p3.wav" "$out" \
        fade t 0.006 "$len" 0.03
}

# A soft brass-like note for the fanfare: sawtooth and square through a
# low-pass filter, short swell in, gentle fall.
# brass OUT FREQ LENGTH
brass() {
    out=$1 freq=$2 len=$3
    $SOX -n -r $RATE -c 1 "$out" synth "$len" sawtooth "$freq" \
        synth "$len" square mix "$freq" vol 0.5 \
        lowpass 2400 lowpass 3200 fade q 0.02 "$len" 0.06
}

# place IN OUT SECONDS LEFT RIGHT: delay a mono note and spread it on two
# channels with the given gains (a gentle pan).
place() {
    $SOX "$1" -c 2 "$2" remix "1v$4" "1v$5" pad "$3"
}

# Finish a sound whose input is at least LENGTH long: cut to that length
# with a short fade, peak normalised to PEAK_DB (dBFS) so nothing clips,
# written as 16-bit PCM at 22050 Hz.
# finish IN OUT CHANNELS LENGTH PEAK_DB
finish() {
    $SOX "$1" -r $RATE -b 16 -e signed-integer -c "$3" "$2" \
        trim 0 "$4" fade t 0 "$4" 0.04 gain -n "$5"
}

# Narration: calm French speech, silence trimmed (with tiny fades so the
# cut makes no click), a breath of silence added around it, DC removed,
# peak at -1 dBFS.
# narrate OUT TEXT
narrate() {
    espeak-ng -b 1 -v fr -s 140 -w "$work/speech.wav" "$2"
    $SOX "$work/speech.wav" -r $RATE -b 16 -e signed-integer -c 1 "$1" \
        highpass 60 \
        silence 1 0.02 0.5% reverse silence 1 0.02 0.5% \
        fade t 0.03 reverse fade t 0.01 \
        pad 0.05 0.10 gain -n -1
}

mkdir -p "$sounds"

# success.wav: quick rising C-E-G arpeggio, panned left to right.
bell "$work/s1.wav" 1046.50 0.30 14
bell "$work/s2.wav" 1318.51 0.30 14
bell "$work/s3.wav" 1567.98 0.54 16
place "$work/s1.wav" "$work/s1s.wav" 0.00 1.0 0.6
place "$work/s2.wav" "$work/s2s.wav" 0.08 0.8 0.8
place "$work/s3.wav" "$work/s3s.wav" 0.16 0.6 1.0
$SOX -m "$work/s1s.wav" "$work/s2s.wav" "$work/s3s.wav" "$work/success.wav"
finish "$work/success.wav" "$sounds/success.wav" 2 0.63 -1

# syllable.wav and word.wav: the two instruction texts of levels 1 to 7.
narrate "$sounds/syllable.wav" \
    "Lis la syllabe en haut de l'écran. Quand elle est effacée, recopie-la dans le cadre au-dessous puis appuie sur la touche Entrée."
narrate "$sounds/word.wav" \
    "Lis le mot en haut de l'écran. Quand il est effacé, recopie-le dans le cadre au-dessous puis appuie sur la touche Entrée."

# bravo.wav: rising G-C-E fanfare landing on a held G, then "Bravo !"
# spoken brightly as the last note fades.
brass "$work/b1.wav" 392.00 0.12
brass "$work/b2.wav" 523.25 0.12
brass "$work/b3.wav" 659.26 0.12
brass "$work/b4.wav" 783.99 0.55
$SOX "$work/b2.wav" "$work/b2d.wav" pad 0.11
$SOX "$work/b3.wav" "$work/b3d.wav" pad 0.22
$SOX "$work/b4.wav" "$work/b4d.wav" fade t 0 -0 0.35 pad 0.33
$SOX -m "$work/b1.wav" "$work/b2d.wav" "$work/b3d.wav" "$work/b4d.wav" \
    "$work/fanfare.wav" gain -n -6
espeak-ng -b 1 -v fr -s 120 -p 65 -w "$work/bravo-voice.wav" "Bravo !"
$SOX "$work/bravo-voice.wav" -r $RATE "$work/bravo-voice-t.wav" highpass 60 \
    silence 1 0.02 0.5% reverse silence 1 0.02 0.5% \
    fade t 0.03 reverse fade t 0.01 gain -n -1 pad 0.82
$SOX -m -v 0.6 "$work/fanfare.wav" -v 1 "$work/bravo-voice-t.wav" \
    "$work/bravo.wav" pad 0 0.4
finish "$work/bravo.wav" "$sounds/bravo.wav" 1 1.59 -1

# fin.wav: a soft falling G-C chime, the second note a little to the other
# side, kept quieter than the other sounds.
bell "$work/f1.wav" 783.99 0.40 12
bell "$work/f2.wav" 523.25 0.62 14
place "$work/f1.wav" "$work/f1s.wav" 0.00 0.7 1.0
place "$work/f2.wav" "$work/f2s.wav" 0.28 1.0 0.7
$SOX -m "$work/f1s.wav" "$work/f2s.wav" "$work/fin.wav" lowpass 5000 pad 0 0.1
finish "$work/fin.wav" "$sounds/fin.wav" 2 0.92 -4

# Icon renderings for the freedesktop hicolor theme.
for n in 16 32 48 64 128 256; do
    dir="$icons/hicolor/${n}x${n}/apps"
    mkdir -p "$dir"
    rsvg-convert -w "$n" -h "$n" -f png -o "$dir/scriboline.png" \
        "$icons/scriboline.svg"
done

echo "Assets regenerated in $here"
