#!/bin/sh
# The real window under a virtual X server, driven by real key events: the pen is switched to
# Draw and moved 20 steps to the right, the program is quit with X, N, Y, and the screenshot it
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

window=$(timeout 30 xdotool search --sync --name VELDRIS | head -n 1)
case "$(xdotool getwindowname "$window")" in
    *VELDRIS*) ;;
    *) echo "window title lacks VELDRIS" >&2; exit 1 ;;
esac
xdotool windowfocus --sync "$window"

xdotool key d
xdotool key --delay 20 Right Right Right Right Right Right Right Right Right Right \
    Right Right Right Right Right Right Right Right Right Right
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
echo "stroke found in the window's screenshot"

# A picture saved into a file that takes no bytes ends the program on an error; the rescue
# writes the pages and names them on the screen.
mkdir failing
cd failing
ln -s /dev/full FULL.PIK
ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0" \
    "$veldris" --no-title --screenshot shot.png 2>stderr.txt &
pid=$!
window=$(timeout 30 xdotool search --sync --name VELDRIS | head -n 1)
xdotool windowfocus --sync "$window"
xdotool key --delay 20 s F U L L Return

# The rescue is done when the third page is written; the window must then still be there.
tries=0
while [ ! -s RESCUE3.PIK ] || ! grep -q "ended on error" stderr.txt; do
    tries=$((tries + 1))
    if [ "$tries" -gt 100 ]; then
        echo "the program did not end on an error" >&2
        cat stderr.txt >&2
        exit 1
    fi
    sleep 0.1
done
sleep 1
if ! kill -0 "$pid" 2>/dev/null || [ -e shot.png ]; then
    echo "the window closed without waiting for a key after the error" >&2
    exit 1
fi
xdotool windowfocus --sync "$window"
xdotool key space
status=0
wait "$pid" || status=$?
if [ "$status" -eq 0 ] || [ ! -e shot.png ]; then
    echo "after the error screen: status $status, screenshot $(ls shot.png 2>/dev/null)" >&2
    exit 1
fi
echo "the error screen stayed until a key was pressed"
