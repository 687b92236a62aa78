#!/usr/bin/env bash
# Makes the README's pictures: each docs/shots/NAME.keys is a key script, run headless in a
# scratch folder (with the files of docs/shots/NAME.files/ copied in first, if there are any),
# and the screen it leaves is written to docs/images/NAME.png at the monitor's 4:3 shape; a
# shot named print-NAME prints, and its picture is the printed page instead; a shot named
# view-NAME shows the window's view at 1280 x 960 as the script left it (its zoom, its grid).
#   tools/make-docs.sh VELDRIS_BINARY [OUTPUT_FOLDER]
set -euo pipefail

binary=$(realpath "$1")
here=$(cd "$(dirname "$0")/.." && pwd)
out=$(realpath -m "${2:-$here/docs/images}")
mkdir -p "$out"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

for keys in "$here"/docs/shots/*.keys; do
    name=$(basename "$keys" .keys)
    rm -rf "$work/run" && mkdir "$work/run"
    if [ -d "$here/docs/shots/$name.files" ]; then cp "$here/docs/shots/$name.files"/* "$work/run/"; fi
    if [[ "$name" == view-* ]]; then
        { cat "$keys"; printf '{view %s}' "$out/$name.png"; } > "$work/view.keys"
        (cd "$work/run" && ASAN_OPTIONS=detect_leaks=0 "$binary" --no-title --headless --keys "$work/view.keys" \
            --window-size 1280x960 ${VELDRIS_DOCS_OPTIONS:-})
    else
        (cd "$work/run" && ASAN_OPTIONS=detect_leaks=0 "$binary" --no-title --headless --keys "$keys" \
            --screenshot "$out/$name.png" --aspect ${VELDRIS_DOCS_OPTIONS:-})
    fi
    # A shot named print-… prints: its page is the printer's bytes rendered as the paper shows them.
    if [[ "$name" == print-* ]]; then
        "$binary" print-preview "$work/run/LPT1.PRN" "$out/$name.png"
    fi
    echo "$out/$name.png"
done
