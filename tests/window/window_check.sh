#!/usr/bin/env bash
# The real program in a real X server: tolimbo full screen under Xvfb (a 16:9
# screen, so the 4:3 picture has bars), with a window manager (--wm: openbox)
# or without one. Keys go in with xdotool at a child's pace; each screen is
# compared, pixel for pixel, with the headless host's frame for the same keys,
# scaled into the letterbox; the bars must be black. Then: the idle program
# uses under 2% of a core, a second start is refused, Alt-F4 and the close
# request leave it running, and Alt-Q ends it.
# usage: window_check.sh BUILD_DIR [--wm]
set -euo pipefail
build="$(cd "$1" && pwd)"
wm="${2:-}"
here="$(cd "$(dirname "$0")" && pwd)"
work="$(mktemp -d)"
pids=()
cleanup() {
  for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done
  wait 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
failed=0
passed=0
check() {  # check NAME COMMAND...: one named result
  if "${@:2}"; then passed=$((passed + 1)); echo "ok: $1"; else failed=$((failed + 1)); echo "FAILED: $1"; fi
}

width=1280 height=720
area_w=960 area_h=720 area_x=160  # the largest 4:3 area, centred
Xvfb -displayfd 3 -screen 0 ${width}x${height}x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
pids+=($!)
for _ in $(seq 50); do [ -s "$work/display" ] && break; sleep 0.1; done
export DISPLAY=":$(head -n1 "$work/display")"
if [ "$wm" = --wm ]; then
  openbox --sm-disable >"$work/wm.log" 2>&1 &
  pids+=($!)
  for _ in $(seq 50); do xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break; sleep 0.1; done
fi

# The headless host's frames for the same keys.
mkdir -p "$work/ref"
cp "$build"/data/* "$work/ref/"
cat >"$work/keys.txt" <<SCRIPT
snap $work/opening.png
key space
snap $work/menu.png
key enter
snap $work/hello.png
key a
snap $work/apple.png
SCRIPT
"$build/tolimbo-replay" --dir "$work/ref" --mouse "$work/keys.txt" >/dev/null

export XDG_RUNTIME_DIR="$work/run"
# Bare, there is no sound device either: the program must say so in one line
# and go on.
if [ "$wm" = --wm ]; then export SDL_AUDIODRIVER=dummy; else export SDL_AUDIODRIVER=none; fi
mkdir -m 700 "$XDG_RUNTIME_DIR"
"$build/tolimbo" --data-dir "$work/user" >"$work/tolimbo.log" 2>&1 &
program=$!
pids+=($program)

# Differing pixels between the screen's letterbox, sampled at the centre of
# each of the frame's pixels, and the frame; -1 when a bar is not black.
difference() {
  import -window root "$work/shot.png"
  local bars
  bars=$(convert "$work/shot.png" \( -clone 0 -crop ${area_x}x${height}+0+0 \) \
           \( -clone 0 -crop ${area_x}x${height}+$((area_x + area_w))+0 \) -delete 0 +append -format '%[max]' info:)
  [ "$bars" = 0 ] || { echo -1; return; }
  convert "$work/shot.png" -crop ${area_w}x${area_h}+${area_x}+0 +repage \
    -sample "$(identify -format '%wx%h' "$1")!" "$work/sampled.png"
  compare -metric AE "$work/sampled.png" "$1" null: 2>&1 || true
}
# Waits until the screen shows the frame (at most `allowed` pixels differ; a
# text screen's cursor blinks) or 30 s pass.
shows() {
  local frame="$1" allowed="$2" d
  for _ in $(seq 60); do
    d=$(difference "$frame")
    if [ "$d" -ge 0 ] && [ "$d" -le "$allowed" ]; then return 0; fi
    kill -0 "$program" 2>/dev/null || break
    sleep 0.5
  done
  echo "  the screen differs from $(basename "$frame") in $d pixels (-1: a bar is not black)"
  cp "$work/shot.png" "${TMPDIR:-/tmp}/window-check-$(basename "$frame")" 2>/dev/null || true
  return 1
}
alive() { sleep "${1:-1}"; kill -0 "$program" 2>/dev/null; }
cpu_ticks() { awk '{print $14 + $15}' "/proc/$program/stat"; }
idle_share_below_two_percent() {
  local before after
  before=$(cpu_ticks); sleep 3; after=$(cpu_ticks)
  echo "  idle: $((after - before)) ticks of $(getconf CLK_TCK)/s in 3 s"
  [ $(((after - before) * 100)) -lt $((2 * 3 * $(getconf CLK_TCK))) ]
}
second_start_refused() {
  local code=0
  timeout 10 "$build/tolimbo" --data-dir "$work/user" >"$work/second.log" 2>&1 || code=$?
  [ "$code" = 1 ] && grep -q "already running" "$work/second.log"
}
window_id() { xdotool search --name '^Tolimbo$' | head -n1; }
ended_with_zero() {
  local code=0
  for _ in $(seq 100); do kill -0 "$program" 2>/dev/null || break; sleep 0.1; done
  wait "$program" || code=$?
  [ "$code" = 0 ]
}

check "opening screen fills the letterbox" shows "$work/opening.png" 64
# Each key once the screen before it is complete, as a child waits to see it:
# keys pressed while the program draws are dropped, as they always were.
sleep 0.3; xdotool key space
check "the child's menu after space" shows "$work/menu.png" 0
sleep 0.3; xdotool key Return
check "HELLO after Enter" shows "$work/hello.png" 0
sleep 0.3; xdotool key a
check "the apple after a" shows "$work/apple.png" 0
check "idle while waiting for a key" idle_share_below_two_percent
check "a second start says so and ends" second_start_refused
xdotool key alt+F4
check "Alt-F4 leaves it running" alive
python3 "$here/close_request.py" "$(window_id)"
check "the close request leaves it running" alive
xdotool key alt+q
check "Alt-Q ends it with status 0" ended_with_zero
one_line_about_sound() {
  if [ "$wm" = --wm ]; then [ ! -s "$work/tolimbo.log" ]; else
    [ "$(wc -l <"$work/tolimbo.log")" = 1 ] && grep -q '^tolimbo: no sound' "$work/tolimbo.log"; fi
}
check "nothing but one line about the sound on stderr" one_line_about_sound
[ -s "$work/tolimbo.log" ] && sed 's/^/  tolimbo: /' "$work/tolimbo.log"
echo "window check ${wm:---no-wm}: $passed passed, $failed failed"
[ "$failed" = 0 ]
