#!/usr/bin/env bash
# Builds the tests and tools with AddressSanitizer and UndefinedBehaviorSanitizer
# and runs the whole suite under them (in build-sanitize/).
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
cmake -S "$here" -B "$here/build-sanitize" -DCMAKE_BUILD_TYPE=Debug -DBUILD_TESTING=ON \
  -DCMAKE_CXX_FLAGS="-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined" >/dev/null
cmake --build "$here/build-sanitize" -j"$(nproc)" --target tolimbo_tests tolimbo-replay tolimbo-gallery
"$here/build-sanitize/tolimbo_tests"
