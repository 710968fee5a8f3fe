#!/usr/bin/env bash
# Installs the Debian packages Tolimbo needs, when missing: to build the
# program, or with --tests also to build and run the tests (GoogleTest, Google
# Benchmark, and what the desktop and window checks use).
set -euo pipefail
packages=(build-essential cmake pkg-config libsdl2-dev libpng-dev libgif-dev libjpeg-dev)
if [ "${1:-}" = "--tests" ]; then
  packages+=(libgtest-dev libgmock-dev libbenchmark-dev desktop-file-utils appstream
             xvfb xauth xdotool openbox x11-utils imagemagick python3)
fi
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0
sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
echo "Installing: ${missing[*]}"
$sudo apt-get update
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y --no-install-recommends "${missing[@]}"
