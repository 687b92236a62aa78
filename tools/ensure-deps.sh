#!/usr/bin/env bash
# Installs the Debian packages the build, the program and the tests need.
# As root it runs apt-get itself; otherwise it prints the one command to run.
# Packages are installed without their Recommends, so every package a build step or a test runs
# directly is named here, even where another package usually brings it along: a machine that
# happens to have it would hide the gap.
set -euo pipefail

# clang only recommends its sanitizer and libFuzzer runtimes (libclang-rt-14-dev), which the
# sanitizer build and the fuzz targets link. gzip compresses the installed manual page and
# changelog, binutils' objcopy strips the installed program's compiler notes.
packages=(g++ clang libclang-rt-14-dev cmake make pkg-config libsdl2-dev libx11-dev libpng-dev zlib1g-dev
          libcairo2-dev libgtest-dev libgmock-dev libbenchmark-dev console-setup-linux gzip binutils)
for flag in "$@"; do
  case "$flag" in
    --with-window-test)
      # The tests also build the package, check it with lintian, and check the desktop entry,
      # the metainfo and the manual page; poppler-utils: pdftoppm renders the printer PDFs back;
      # file: CPack's shlibdeps step asks it what each installed file is; clang-format checks that
      # every tracked source keeps the layout of .clang-format; python3-pcbasic: the BASIC
      # interpreter of the same machine, the line tests' oracle.
      packages+=(xvfb xdotool xauth time python3 dpkg-dev file lintian desktop-file-utils appstream man-db
                 poppler-utils clang-format python3-pcbasic) ;;
    --with-packaging)
      packages+=(dpkg-dev file) ;;
    --with-opencv-bench)
      # Only the fill benchmarks' comparison uses it; the program never links it.
      packages+=(libopencv-dev) ;;
    --with-web)
      # The web page is built with emscripten, whose JavaScript tools run on node.
      packages+=(emscripten node-acorn) ;;
    --with-web-test)
      # The page's test drives Debian's chromium with puppeteer-core from npm, served locally;
      # npm fetches it over HTTPS, which needs the certificate authorities. It photographs the
      # page, whose text is drawn in the DejaVu fonts.
      packages+=(chromium python3 ca-certificates fonts-dejavu-core) ;;
  esac
done
# npm: a node from outside Debian may bring its own (and then conflicts with Debian's package).
for flag in "$@"; do
  if [ "$flag" = --with-web-test ] && ! command -v npm >/dev/null 2>&1; then packages+=(nodejs npm); fi
done

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

if [ "$(id -u)" -ne 0 ]; then
  echo "Some packages are missing. Install them with:" >&2
  echo "  sudo apt-get install -y ${missing[*]}" >&2
  exit 1
fi
echo "Installing: ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
apt-get update -qq
apt-get install -y -qq --no-install-recommends "${missing[@]}"
