#!/usr/bin/env bash
# The web page in a real browser: loads build-web/index.html in Debian's
# headless Chromium, plays a short session in the page's test mode (the opening
# screen, the child's menu, a level, a letter and its word picture), and
# compares the canvas pixel for pixel with the headless host's screen for the
# same session (tolimbo-replay). Skips, saying so, when the web build or
# Chromium is not there.
#   scripts/web-check.sh [BUILD_DIR] [WEB_BUILD_DIR]
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
build="$(cd "${1:-$here/build}" && pwd)"
web="$(cd "${2:-$here/build-web}" 2>/dev/null && pwd || echo "${2:-$here/build-web}")"
chromium="$(command -v chromium || command -v chromium-browser || true)"
if [ ! -f "$web/index.html" ] || [ -z "$chromium" ] || ! command -v python3 >/dev/null; then
    echo "web check skipped: needs $web/index.html (./web.sh), chromium and python3"
    exit 0
fi
work="$(mktemp -d)"
server=""
cleanup() { [ -n "$server" ] && kill "$server" 2>/dev/null; rm -rf "$work"; }
trap cleanup EXIT

# One session, written for both: the replay tool's script and the page's events
# (k: a character code, x: a scan code), one to each wait for input.
cat >"$work/session.txt" <<'SESSION'
key space
key enter
type a
snap expected.png
SESSION
events="k32,k13,k97"
time="10:00:00"

mkdir "$work/data"
cp "$here"/data/*.kbx "$work/data/"
(cd "$work" && "$build/tolimbo-replay" --dir "$work/data" --time "$time" session.txt >/dev/null)

port=$(python3 -c 'import socket; s=socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])')
python3 -m http.server --bind 127.0.0.1 --directory "$web" "$port" >/dev/null 2>&1 &
server=$!
for _ in $(seq 50); do
    python3 -c "import urllib.request; urllib.request.urlopen('http://127.0.0.1:$port/index.html')" 2>/dev/null && break
    sleep 0.1
done

timeout 120 "$chromium" --headless --no-sandbox --disable-gpu --disable-quic --no-first-run \
    --disable-background-networking --disable-component-update --disable-sync \
    --user-data-dir="$work/profile" --virtual-time-budget=60000 \
    --dump-dom "http://127.0.0.1:$port/index.html?events=$events&time=$time" >"$work/page.html" 2>"$work/chromium.log" || true

python3 - "$work/page.html" "$work/expected.png" <<'PY'
import re, struct, sys, zlib

def read_png_rgb(path):
    data = open(path, "rb").read()
    assert data[:8] == b"\x89PNG\r\n\x1a\n", "not a PNG"
    pos, idat, width, height = 8, b"", 0, 0
    while pos < len(data):
        length, kind = struct.unpack(">I4s", data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + length]
        if kind == b"IHDR":
            width, height, depth, colour = struct.unpack(">IIBB", body[:10])
            assert depth == 8 and colour == 2, "expected 8-bit RGB"
        elif kind == b"IDAT":
            idat += body
        pos += 12 + length
    raw, stride, rows, prev = zlib.decompress(idat), width * 3, [], bytearray(width * 3)
    for y in range(height):
        f, line = raw[y * (stride + 1)], bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
        for i in range(stride):
            a = line[i - 3] if i >= 3 else 0
            b = prev[i]
            c = prev[i - 3] if i >= 3 else 0
            if f == 1: line[i] = (line[i] + a) & 255
            elif f == 2: line[i] = (line[i] + b) & 255
            elif f == 3: line[i] = (line[i] + (a + b) // 2) & 255
            elif f == 4:
                p = a + b - c
                pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                line[i] = (line[i] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 255
        rows.append(bytes(line))
        prev = line
    return width, height, [(r[i] << 16) | (r[i + 1] << 8) | r[i + 2] for r in rows for i in range(0, stride, 3)]

page = open(sys.argv[1], encoding="utf-8", errors="replace").read()
m = re.search(r'<pre id="result">(\d+)x(\d+):([0-9a-f]*)</pre>', page)
if not m:
    sys.exit("web check FAILED: the page did not finish its session (no result in the page)")
w, h, hexes = int(m.group(1)), int(m.group(2)), m.group(3)
page_pixels = [int(hexes[i:i + 6], 16) for i in range(0, len(hexes), 6)]
ew, eh, expected = read_png_rgb(sys.argv[2])
if (w, h) != (ew, eh):
    sys.exit(f"web check FAILED: the page shows {w}x{h}, the headless host {ew}x{eh}")
diff = [i for i in range(len(expected)) if expected[i] != page_pixels[i]]
if diff:
    i = diff[0]
    sys.exit(f"web check FAILED: {len(diff)} pixels differ, first at ({i % w}, {i // w}): "
             f"page {page_pixels[i]:06x}, headless {expected[i]:06x}")
print(f"web check: the page's canvas equals the headless host's screen ({w}x{h}, {len(expected)} pixels)")
PY
