#!/bin/sh
# The real window under a virtual X server, driven by real key events: the pen is switched to
# Draw and moved 20 steps to the right, the title marks the changed page, the program is quit
# with X, N, Y, and the screenshot it
# writes on the way out must show the stroke. Then a program that ends on an error must keep its
# last screen in the window until a key is pressed.
set -eu

veldris=$(realpath "$1")
here=$(dirname "$(realpath "$0")")

if [ -z "${VELDRIS_UNDER_XVFB:-}" ]; then
    VELDRIS_UNDER_XVFB=1 exec xvfb-run -a -s "-screen 0 1400x1100x24" "$0" "$veldris"
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"

# The display and sound libraries keep a few allocations until the process ends; the leak check
# of a sanitizer build is left to the headless tests, which run the same program code.
ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0" \
    "$veldris" --no-title --screenshot shot.png 2>stderr.txt &
pid=$!

window=$(timeout 30 xdotool search --sync --pid "$pid" --name VELDRIS | head -n 1)
case "$(xdotool getwindowname "$window")" in
    *VELDRIS*) ;;
    *) echo "window title lacks VELDRIS" >&2; exit 1 ;;
esac
xdotool windowfocus --sync "$window"

xdotool key d
xdotool key --delay 20 Right Right Right Right Right Right Right Right Right Right \
    Right Right Right Right Right Right Right Right Right Right
# The mouse: the window shows the screen at 1280 x 960, two window pixels a column and 4.8 a
# row, so (200, 240) is the screen's (100, 50); a drag to (280, 240) draws to (140, 50).
xdotool mousemove --window "$window" 201 242 mousedown 1
xdotool mousemove --window "$window" 241 242
xdotool mousemove --window "$window" 281 242 mouseup 1
sleep 0.3
# The page has changed and was never saved: the title carries the mark.
title=""
for _ in $(seq 50); do
    title=$(xdotool getwindowname "$window")
    [ "$title" = "* — VELDRIS" ] && break
    sleep 0.1
done
if [ "$title" != "* — VELDRIS" ]; then
    echo "window title after drawing: $title" >&2
    exit 1
fi
# Quit without saving: the keys arrive in order after the stroke.
xdotool key x n y

status=0
wait "$pid" || status=$?
if [ "$status" -ne 0 ]; then
    echo "veldris ended with status $status" >&2
    cat stderr.txt >&2
    exit 1
fi

# Draw mode paints at every pixel the pen steps onto, not the one it stood on: from (321, 99)
# to (340, 99), whose pixel the centre of the pen marker turns dark again by exclusive-or.
check() { python3 "$here/png_pixels.py" shot.png 640 200 "$@"; }
check lit 321 99 339 99
check dark 300 99 320 99
check dark 300 103 360 103
# The drag draws from the pixel pressed, (100, 50), to (140, 50) under the marker's centre.
check lit 100 50 139 50
check dark 90 50 99 50
echo "stroke found in the window's screenshot"

# A polite kill (as from a logout or `kill`) rescues the picture at once, without questions and
# without waiting for a key.
mkdir killed
cd killed
ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0" \
    "$veldris" --no-title 2>stderr.txt &
pid=$!
window=$(timeout 30 xdotool search --sync --pid "$pid" --name VELDRIS | head -n 1)
xdotool windowfocus --sync "$window"
xdotool key d
xdotool key --delay 20 Right Right Right Right Right Right Right Right Right Right
# The keys are in once the marker has moved; give the window a moment to read them.
sleep 1
if ! kill -TERM "$pid"; then
    echo "the program was gone before SIGTERM" >&2
    cat stderr.txt >&2
    exit 1
fi
status=0
timeout 10 sh -c "while kill -0 $pid 2>/dev/null; do sleep 0.1; done" || { echo "still running after SIGTERM" >&2; exit 1; }
wait "$pid" || status=$?
if [ "$status" -ne 143 ]; then
    echo "after SIGTERM: status $status" >&2
    cat stderr.txt >&2
    exit 1
fi
python3 - RESCUE1.PIK <<'CHECK'
import sys
data = open(sys.argv[1], "rb").read()
assert len(data) == 16391, len(data)
def lit(x, y):
    offset = 7 + (8192 if y % 2 else 0) + (y // 2) * 80 + x // 8
    return (data[offset] >> (7 - x % 8)) & 1
assert all(lit(x, 99) for x in range(321, 330)), "the stroke is in the rescued page"
assert not lit(320, 97) and not lit(318, 99), "no marker in the rescued page"
assert not any(data[7 + o] for o in range(4 * 80)), "no status row in the rescued page"
CHECK
[ ! -e RESCUE2.PIK ] || { echo "an empty page was rescued" >&2; exit 1; }
echo "SIGTERM rescued the stroke and ended at once"
