#!/bin/sh
# Lists the sounding runs of a WAV written by tolimbo-tune: start ms, length ms,
# the silence after it, and the frequency counted from the zero crossings inside
# the run. A sample sounds when it is above a quarter of the peak; breaks under
# 1 ms (the square wave's own edges) do not end a run. Needs sox.
set -eu
[ $# -eq 1 ] || { echo "usage: $0 FILE.wav" >&2; exit 2; }
sox "$1" -t dat - | awk '
  $1 !~ /^;/ { n++; T[n] = $1 * 1000; V[n] = $2; a = $2 < 0 ? -$2 : $2; A[n] = a; if (a > peak) peak = a }
  function report(s, e, next_start,   i, p, c, first, last, sg) {
    p = 0; c = 0
    for (i = s; i <= e; i++) {
      if (T[i] < T[s] + 5 || T[i] > T[e] - 5) continue
      sg = V[i] > 0 ? 1 : (V[i] < 0 ? -1 : 0)
      if (sg != 0) { if (p != 0 && sg != p) { c++; if (!first) first = T[i]; last = T[i] } p = sg }
    }
    printf "%10.2f ms %9.2f ms", T[s], T[e] - T[s]
    if (c > 1) printf " %9.2f Hz", (c - 1) / 2 / ((last - first) / 1000); else printf "           Hz"
    if (next_start) printf "   silence %8.2f ms", T[next_start] - T[e]
    printf "\n"
  }
  END {
    th = peak / 4; s = 0
    for (i = 1; i <= n; i++) {
      if (A[i] <= th) continue
      if (s && T[i] - T[e] >= 1) { report(s, e, i); s = 0 }
      if (!s) s = i
      e = i
    }
    if (s) report(s, e, 0)
  }'
