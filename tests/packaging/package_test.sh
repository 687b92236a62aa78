#!/bin/sh
# Builds the Debian package from this (release) build tree and checks what it installs, that
# lintian finds nothing to say about it, and that the desktop entry and the AppStream metainfo
# pass their validators and show the README's pictures.
set -eu

build=$(realpath "$1")
source=$(realpath "$2")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

desktop-file-validate "$source/data/org.veldris.Veldris.desktop"
appstreamcli validate --no-net --pedantic "$source/data/org.veldris.Veldris.metainfo.xml" >"$work/appstream.txt" 2>&1 || {
    cat "$work/appstream.txt" >&2
    exit 1
}

cpack -G DEB -B "$work" --config "$build/CPackConfig.cmake" >"$work/cpack.txt" 2>&1 || {
    cat "$work/cpack.txt" >&2
    exit 1
}
package=$(ls "$work"/veldris_*.deb)
dpkg-deb -c "$package" | awk '{print $6}' | sed 's|^\./|/|' >"$work/files.txt"
for expected in \
    /usr/bin/veldris \
    /usr/share/man/man1/veldris.1.gz \
    /usr/share/doc/veldris/copyright \
    /usr/share/doc/veldris/changelog.gz \
    /usr/share/lintian/overrides/veldris \
    /usr/share/applications/org.veldris.Veldris.desktop \
    /usr/share/metainfo/org.veldris.Veldris.metainfo.xml \
    /usr/share/icons/hicolor/48x48/apps/org.veldris.Veldris.png \
    /usr/share/icons/hicolor/256x256/apps/org.veldris.Veldris.png \
    /usr/share/icons/hicolor/scalable/apps/org.veldris.Veldris.svg \
    /usr/share/mime/packages/org.veldris.Veldris.xml; do
    grep -qx "$expected" "$work/files.txt" || { echo "the package lacks $expected" >&2; cat "$work/files.txt" >&2; exit 1; }
done
depends=$(dpkg-deb -f "$package" Depends)
for library in libsdl2 libpng; do
    echo "$depends" | grep -q "$library" || { echo "Depends lacks $library: $depends" >&2; exit 1; }
done
# Lintian at its most particular: any error, warning, informational or pedantic tag fails the
# package. The one tag overridden (in data/veldris.lintian-overrides) says why.
lintian --display-info --pedantic --fail-on error,warning,info,pedantic "$package" >"$work/lintian.txt" 2>&1 || {
    echo "lintian finds fault with the package:" >&2
    cat "$work/lintian.txt" >&2
    exit 1
}
# The metainfo shows every picture of the README, under the README's caption, by the address
# the project's site publishes docs/images/ at; all but the web page's (web-page-*.png), which
# show the page in a browser, not the program this package installs.
metainfo="$source/data/org.veldris.Veldris.metainfo.xml"
grep -q '<url type="homepage">https://veldris.org/</url>' "$metainfo" || { echo "the metainfo lacks its homepage" >&2; exit 1; }
pictures=$(grep -o '!\[[^]]*\](docs/images/[^)]*)' "$source/README.md" | grep -v '](docs/images/web-page-')
[ -n "$pictures" ] || { echo "the README shows no pictures" >&2; exit 1; }
while IFS= read -r picture; do
    caption=$(echo "$picture" | sed 's/^!\[\(.*\)\](.*$/\1/')
    path=$(echo "$picture" | sed 's/^.*](\(.*\))$/\1/')
    [ -f "$source/$path" ] || { echo "the README's picture $path is missing" >&2; exit 1; }
    grep -q ">https://veldris.org/$path</image>" "$metainfo" || { echo "the metainfo lacks the screenshot $path" >&2; exit 1; }
    grep -qF "<caption>$caption</caption>" "$metainfo" || { echo "the metainfo lacks the caption \"$caption\"" >&2; exit 1; }
done <<PICTURES
$pictures
PICTURES
# Every option and verb that --help lists has its place in the manual page, with the exit codes.
manual=$(man -l "$source/data/veldris.1" 2>/dev/null | sed 's/\xe2\x80\x90//g')
for word in $("$build/app/veldris" --help | grep -o -- '--[a-z-]*' | sort -u) convert print-preview; do
    echo "$manual" | grep -q -- "$word" || { echo "the manual page lacks $word" >&2; exit 1; }
done
for status in "0 " "1 " "2 " "128 + N"; do
    echo "$manual" | grep -q "^ *$status" || { echo "the manual page lacks exit status $status" >&2; exit 1; }
done
echo "package, desktop entry, metainfo and manual page are sound"
