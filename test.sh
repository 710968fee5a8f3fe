#!/usr/bin/env bash
# Builds everything and runs all tests.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
cmake -S "$here" -B "$here/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$here/build" -j"$(nproc)"
cd "$here/build"
ctest --output-on-failure -j"$(nproc)"
# The web page, when this machine can build it and has a browser to load it in.
if command -v emcmake >/dev/null && command -v chromium >/dev/null; then
  "$here/web.sh" >/dev/null
  "$here/scripts/web-check.sh" "$here/build" "$here/build-web"
fi
