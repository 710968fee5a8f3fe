#!/usr/bin/env bash
# fuzz.sh [SECONDS] [TARGET...]: builds the libFuzzer targets with clang,
# AddressSanitizer and UndefinedBehaviorSanitizer (in build-fuzz/) and runs each
# for SECONDS (default 60), starting from its seed corpus in fuzz/corpus/<name>
# with its dictionary fuzz/<name>.dict when there is one. New inputs go to
# build-fuzz/corpus/<name>; a crash is written to build-fuzz/crash-<name>-* and
# fails the script. TARGET names (pcx, draw-string, ...) pick some targets only.
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
seconds="${1:-60}"
shift || true
build="$here/build-fuzz"
flags="-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer -g -O1"
cmake -S "$here" -B "$build" -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_COMPILER=clang++ \
  -DTOLIMBO_FUZZ=ON -DTOLIMBO_WERROR=OFF -DCMAKE_CXX_FLAGS="$flags" >/dev/null
targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
  for f in "$here"/fuzz/*_fuzz.cpp; do
    n="$(basename "$f" _fuzz.cpp)"
    targets+=("${n//_/-}")
  done
fi
cmake --build "$build" -j"$(nproc)" --target "${targets[@]/#/tolimbo-fuzz-}"
status=0
for t in "${targets[@]}"; do
  corpus="$build/corpus/$t"
  mkdir -p "$corpus"
  args=(-max_total_time="$seconds" -print_final_stats=1 -artifact_prefix="$build/crash-$t-")
  [ -f "$here/fuzz/$t.dict" ] && args+=(-dict="$here/fuzz/$t.dict")
  [ -f "$here/fuzz/$t.options" ] && read -r -a extra < "$here/fuzz/$t.options" && args+=("${extra[@]}")
  seeds=()
  [ -d "$here/fuzz/corpus/$t" ] && seeds=("$here/fuzz/corpus/$t")
  echo "== $t: ${seconds}s"
  if ! "$build/fuzz/tolimbo-fuzz-$t" "${args[@]}" "$corpus" "${seeds[@]}" 2>"$build/$t.log"; then
    tail -40 "$build/$t.log"
    status=1
  fi
  grep -E "stat::number_executed_units|stat::peak_rss_mb|cov: " "$build/$t.log" | tail -3
done
exit $status
