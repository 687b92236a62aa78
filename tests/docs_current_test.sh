#!/usr/bin/env bash
# The README's pictures are what the key scripts of docs/shots/ give today: they are made
# again into a scratch folder and compared byte for byte (`make docs` renews them).
set -euo pipefail
binary=$1
source=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
"$source/tools/make-docs.sh" "$binary" "$work" >/dev/null
status=0
for made in "$work"/*.png; do
    name=$(basename "$made")
    if ! cmp -s "$made" "$source/docs/images/$name"; then
        echo "docs/images/$name is not current: run make docs" >&2
        status=1
    fi
done
for kept in "$source"/docs/images/*.png; do
    [ -e "$work/$(basename "$kept")" ] || { echo "docs/images/$(basename "$kept") has no key script" >&2; status=1; }
done
[ "$status" -eq 0 ] && echo "the README's pictures are current"
exit "$status"
