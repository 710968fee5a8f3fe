#!/usr/bin/env bash
# Builds Tolimbo for the web browser into build-web/ (index.html and what it
# loads), with Debian's emscripten. Serve the folder with any static server:
#   python3 -m http.server -d build-web 8000   then open http://localhost:8000/
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
if ! command -v emcmake >/dev/null; then
  echo "web.sh: needs emscripten (Debian: apt-get install emscripten)" >&2
  exit 1
fi
# Debian keeps emscripten's JavaScript helpers (acorn) where its own node looks,
# which another node on the PATH does not.
export NODE_PATH="/usr/share/nodejs:/usr/lib/nodejs${NODE_PATH:+:$NODE_PATH}"
emcmake cmake -S "$here" -B "$here/build-web" -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$here/build-web" -j"$(nproc)" --target tolimbo_web
echo "built: $here/build-web/index.html"
