#!/bin/sh
# The real window under a virtual X server: a timed slide show with a ten-minute pause is ended by
# Escape at once, the slide menu is left and the program quits; all of it must take seconds.
set -eu

veldris=$(realpath "$1")

if [ -z "${VELDRIS_UNDER_XVFB:-}" ]; then
    VELDRIS_UNDER_XVFB=1 exec xvfb-run -a -s "-screen 0 1400x1100x24" "$0" "$veldris"
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"

# One picture (a header and 16,384 bytes of stripes) and a list that shows it three times.
python3 -c "
import sys
sys.stdout.buffer.write(bytes([0xFD, 0, 0xB8, 0, 0, 0, 0x40]) + bytes([0x0F]) * 16384)" > A.PIK
printf '"    600"\r\n"A"\r\n"A"\r\n"A"\r\n' > SHOW.SLD

ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0" \
    "$veldris" --no-title 2>stderr.txt &
pid=$!

window=$(timeout 30 xdotool search --sync --pid "$pid" --name VELDRIS | head -n 1)
xdotool windowfocus --sync "$window"

# Y, Disk file, the first slide file, Begin, and a key to start the show.
xdotool key --delay 100 y d Return b space
sleep 1
started=$(date +%s)
xdotool key Escape
# The slide menu's eXit, then quit without saving.
xdotool key --delay 100 x x n y

status=0
timeout 20 sh -c "while kill -0 $pid 2>/dev/null; do sleep 0.1; done" || status=$?
if [ "$status" -ne 0 ]; then
    kill "$pid" 2>/dev/null || true
    echo "the show did not end on Escape" >&2
    exit 1
fi
wait "$pid" || { echo "veldris ended with an error" >&2; cat stderr.txt >&2; exit 1; }
elapsed=$(( $(date +%s) - started ))
echo "the timed show ended on Escape; the program quit ${elapsed} s later"
