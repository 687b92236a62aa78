#!/usr/bin/env bash
# The README's pictures are what the key scripts of docs/shots/ give today: they are made
# again into a scratch folder and compared byte for byte (`make docs` renews them). The pictures
# of the web page are checked by the page's own test (below).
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
# The pictures of the web page (web-page-WIDTHxHEIGHT.png) are photographs of the page in
# Chromium, taken by the page's test: the browser draws the page's text with the machine's fonts
# and its own version's rasteriser, so their bytes differ between machines though the page is the
# same. The page's test compares them with what it photographs, to the pixel under the browser and
# fonts written beside them (web-page-browser.txt), else allowing for that; here they only have
# to be there, PNGs of their sizes.
for size in 1280x800 412x915; do
    shot="$source/docs/images/web-page-$size.png"
    if [ ! -e "$shot" ]; then
        echo "docs/images/web-page-$size.png is missing: run make docs" >&2
        status=1
        continue
    fi
    read -r width height < <(od -An -tu1 -j16 -N8 "$shot" | awk '{ print $1*16777216+$2*65536+$3*256+$4, $5*16777216+$6*65536+$7*256+$8 }')
    if [ "$(head -c 8 "$shot" | od -An -tx1 | tr -d ' ')" != 89504e470d0a1a0a ] || [ "${width}x$height" != "$size" ]; then
        echo "docs/images/web-page-$size.png is no PNG of $size" >&2
        status=1
    fi
done
for kept in "$source"/docs/images/*.png; do
    case "$(basename "$kept")" in web-page-*.png) continue ;; esac
    [ -e "$work/$(basename "$kept")" ] || { echo "docs/images/$(basename "$kept") has no key script" >&2; status=1; }
done
[ "$status" -eq 0 ] && echo "the README's pictures are current"
exit "$status"
