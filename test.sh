#!/usr/bin/env bash
# Builds everything and runs all tests, installing what they need first (Debian
# packages). The window check runs when Xvfb, xdotool and a window manager are
# there, as they are after the install.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
"$here/scripts/install-deps.sh" --tests
cmake -S "$here" -B "$here/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=ON -DTOLIMBO_WERROR=ON >/dev/null
cmake --build "$here/build" -j"$(nproc)"
cd "$here/build"
ctest --output-on-failure -j"$(nproc)"
# The web page, when this machine can build it and has a browser to load it in.
if command -v emcmake >/dev/null && command -v chromium >/dev/null; then
  "$here/web.sh" >/dev/null
  "$here/scripts/web-check.sh" "$here/build" "$here/build-web"
fi
