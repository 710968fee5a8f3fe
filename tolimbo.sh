#!/usr/bin/env bash
# Starts Tolimbo from this source tree, building it first when it is missing or
# older than its sources (installing the Debian packages that needs). Extra
# arguments go to the program (for example --window). The program keeps its
# files in the per-user folder, seeded from the shipped ones.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
build="$here/build"
program="$build/tolimbo"

stale() {
  [ -x "$program" ] || return 0
  [ -n "$(find "$here/CMakeLists.txt" "$here/cmake" "$here/app" "$here/platform" "$here/media" "$here/state" \
            "$here/pictures" "$here/parents" "$here/play" "$here/data" "$here/dist" "$here/tools" "$here/art" \
            -newer "$program" -print -quit 2>/dev/null)" ]
}

if stale; then
  echo "Building Tolimbo (the first time takes a few minutes)..."
  "$here/scripts/install-deps.sh"
  [ -f "$build/CMakeCache.txt" ] || cmake -S "$here" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
  log="$build/build.log"
  if ! cmake --build "$build" -j"$(nproc)" >"$log" 2>&1; then
    tail -n 30 "$log"
    echo "The build failed; the whole log is in $log" >&2
    exit 1
  fi
  touch "$program"
fi
exec "$program" "$@"
