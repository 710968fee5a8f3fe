#!/usr/bin/env bash
# Measures the real program's window under Xvfb: start to the first screen,
# key to the first changed pixel at level 6 (the typed letters), memory, and
# processor time and wake-ups while waiting for a key and while drawing.
# Needs Xvfb, xdotool, libX11 and libXtst; run from the repository after a
# build: scripts/measure-window.sh [WIDTHxHEIGHT] (default 960x720, a window;
# 3840x2160 runs it full screen on a screen of that size).
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
size="${1:-960x720}"
work="$(mktemp -d)"
trap 'kill $(jobs -p) 2>/dev/null || true; rm -rf "$work"' EXIT
g++ -O2 -std=c++20 -o "$work/probe" "$here/scripts/window_probe.cpp" -lX11 /usr/lib/x86_64-linux-gnu/libXtst.so.6
display=:$((90 + RANDOM % 100))
Xvfb "$display" -screen 0 "${size}x24" -nolisten tcp >/dev/null 2>&1 &
sleep 3
export DISPLAY="$display" SDL_AUDIODRIVER="${SDL_AUDIODRIVER:-dummy}"
# Level 6, Escape not needed: the opening screen leads straight to play.
mkdir "$work/data"
cp "$here"/data/* "$work/data/"
printf ' 1  1  2  1  0  6  1 \r\n' > "$work/data/NUMBLEVL.kbx"
args=(--data-dir "$work/data" --window)
[ "$size" != "960x720" ] && args=(--data-dir "$work/data")
cd "$work/data"
"$work/probe" startup "$here/build/tolimbo" "${args[@]}" | tee "$work/start"
pid="$(sed -n 's/.*(pid \([0-9]*\)).*/\1/p' "$work/start")"
sleep 2
echo "waiting for a key (opening screen):"
"$work/probe" usage "$pid" 10
# The opening screen leads to the child's menu; Spelling is four rows down.
xdotool key space
sleep 1
for i in 1 2 3 4; do xdotool key space; sleep 0.3; done
xdotool key Return
sleep 2
echo "waiting for a key (level 6):"
"$work/probe" usage "$pid" 10
# The typing line is screen rows 159-199; rows 40-60 of the 200 fall in it at any scale.
read -r w h <<<"$(xdotool search --name Tolimbo getwindowgeometry | sed -n 's/.*Geometry: \([0-9]*\)x\([0-9]*\).*/\1 \2/p')"
y0=$((h * 159 / 200)); y1=$((h - 1))
echo "key to first changed pixel (window ${w}x${h}, rows $y0-$y1):"
"$work/probe" keys "$pid" lemonlemon "$y0" "$y1"
echo "while drawing (a picture: Enter, then \"house\"):"
xdotool key Return
xdotool type --delay 300 house
"$work/probe" usage "$pid" 1.5
kill "$pid"
