#!/usr/bin/env bash
# Installs what is missing, builds, and starts Tolimbo. Extra arguments go to
# the program (for example --window).
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
"$here/scripts/install-deps.sh"
cmake -S "$here" -B "$here/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$here/build" -j"$(nproc)" --target tolimbo hand_libraries
# The program works in a per-user directory, seeded once from the shipped data;
# the shipped files themselves are never changed.
work="${XDG_DATA_HOME:-$HOME/.local/share}/tolimbo"
mkdir -p "$work"
for f in "$here"/data/*; do
  [ -e "$work/$(basename "$f")" ] || cp "$f" "$work/"
done
# The finger-spelling hands are built, not a parent's: a newer build replaces them.
cp -u "$here"/build/data/*.GXL "$work/"
cd "$work"
exec "$here/build/tolimbo" "$@"
