#!/usr/bin/env bash
# Makes the README's pictures: each docs/shots/NAME.keys is a key script, run headless in a
# scratch folder (with the files of docs/shots/NAME.files/ copied in first, if there are any),
# and the screen it leaves is written to docs/images/NAME.png.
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
    (cd "$work/run" && ASAN_OPTIONS=detect_leaks=0 "$binary" --no-title --headless --keys "$keys" \
        --screenshot "$out/$name.png" ${VELDRIS_DOCS_OPTIONS:-})
    echo "$out/$name.png"
done
