#!/bin/sh
# The real window under a virtual X server, zoomed: F12 three times shows 8x (the title says so),
# a click there paints the pixel under the pointer and a drag draws single pixels, the wheel
# zooms out and in again, and F12 goes back to 1x. The screenshot written on the way out must
# hold the pixels, and the keys F12 never reached the program.
set -eu

veldris=$(realpath "$1")
here=$(dirname "$(realpath "$0")")

if [ -z "${VELDRIS_UNDER_XVFB:-}" ]; then
    VELDRIS_UNDER_XVFB=1 exec xvfb-run -a -s "-screen 0 1400x1100x24" "$0" "$veldris"
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"

ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0" \
    "$veldris" --no-title --window-size 1280x960 --screenshot shot.png 2>stderr.txt &
pid=$!

window=$(timeout 30 xdotool search --sync --pid "$pid" --name VELDRIS | head -n 1)
xdotool windowfocus --sync "$window"

# Waits until the window's title is the one given.
title_is() {
    title=""
    for _ in $(seq 50); do
        title=$(xdotool getwindowname "$window")
        [ "$title" = "$1" ] && return 0
        sleep 0.1
    done
    echo "window title: \"$title\", expected \"$1\"" >&2
    kill "$pid" 2>/dev/null || true
    exit 1
}

xdotool key d
xdotool key --delay 50 F12 F12 F12
title_is "VELDRIS — 8×"

# At 8x around the pen at (320, 99) the window shows the pixels from (280, 87), each 16 window
# pixels wide and 922 / 24 = 38.42 high below the status row's 38: the centre of the pixel
# (x, y) is at window (16 (x - 280) + 8, 38 + 38.42 (y - 87 + 0.5)).
at() { python3 -c "print(16 * ($1 - 280) + 8, int(38 + 922 / 24 * ($2 - 87 + 0.5)))"; }
# A click paints the pixel (300, 95).
xdotool mousemove --window "$window" $(at 300 95) click 1
# A drag from (300, 100) to (310, 100) paints the pixels between, one each.
xdotool mousemove --window "$window" $(at 300 100) mousedown 1
xdotool mousemove --window "$window" $(at 305 100)
xdotool mousemove --window "$window" $(at 310 100) mouseup 1
title_is "* — VELDRIS — 8×"

# The wheel towards the user zooms out, away from the user zooms in again.
xdotool click 5
title_is "* — VELDRIS — 4×"
xdotool click 4
title_is "* — VELDRIS — 8×"
xdotool key F12
title_is "* — VELDRIS"

# Quit without saving: had F12 reached the program, the questions would be out of step.
xdotool key x n y
status=0
wait "$pid" || status=$?
if [ "$status" -ne 0 ]; then
    echo "veldris ended with status $status" >&2
    cat stderr.txt >&2
    exit 1
fi

check() { python3 "$here/png_pixels.py" shot.png 640 200 "$@"; }
check lit 300 95 300 95
check dark 299 95 299 95
check dark 301 95 301 95
check dark 300 94 300 94
check dark 300 96 300 96
# The drag: one row of single pixels up to the marker at its end, nothing above or below.
check lit 300 100 309 100
check dark 296 99 306 99
check dark 296 101 306 101
echo "the click and the drag at 8x painted the pixels under the pointer"
