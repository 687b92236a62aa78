#!/usr/bin/env bash
# Installs the Debian packages the build, the program and the tests need.
# As root it runs apt-get itself; otherwise it prints the one command to run.
set -euo pipefail

packages=(g++ clang cmake make pkg-config libsdl2-dev libpng-dev zlib1g-dev libcairo2-dev libgtest-dev
          libgmock-dev libbenchmark-dev console-setup-linux)
case "${1:-}" in
  --with-window-test)
    # The tests also build the package and check the desktop entry and the metainfo;
    # poppler-utils: pdftoppm renders the printer PDFs back for the tests.
    packages+=(xvfb xdotool xauth python3 dpkg-dev desktop-file-utils appstream poppler-utils) ;;
  --with-packaging)
    packages+=(dpkg-dev) ;;
esac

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
