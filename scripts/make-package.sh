#!/usr/bin/env bash
# Builds the Debian package as a distribution would: a Release build with the
# usual hardening flags in build-package/, without the tests, then CPack.
# With --check (as CI runs it), warnings are errors, a second build with Clang
# must be clean too, and the package is checked: its dependencies, its files,
# the menu entry and metainfo validated, and the installed program's flags.
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
build="$here/build-package"
check=0
[ "${1:-}" = "--check" ] && check=1
"$here/scripts/install-deps.sh"
export CXXFLAGS="${CXXFLAGS:--O2 -D_FORTIFY_SOURCE=2 -fstack-protector-strong}"
werror=-DTOLIMBO_WERROR=$([ $check = 1 ] && echo ON || echo OFF)
cmake -S "$here" -B "$build" -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX=/usr -DBUILD_TESTING=OFF "$werror" >/dev/null
cmake --build "$build" -j"$(nproc)"
(cd "$build" && rm -f tolimbo_*.deb && cpack -G DEB >/dev/null)
deb=$(ls "$build"/tolimbo_*.deb)
echo "Made $deb"
[ $check = 1 ] || exit 0

failed=0
fail() { echo "FAILED: $*"; failed=$((failed + 1)); }
command -v clang++ >/dev/null || DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends clang
command -v desktop-file-validate appstreamcli >/dev/null ||
  DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends desktop-file-utils appstream
CXX=clang++ cmake -S "$here" -B "$here/build-clang" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=OFF \
  -DTOLIMBO_WERROR=ON >/dev/null
cmake --build "$here/build-clang" -j"$(nproc)" || fail "the Clang build"

depends=$(dpkg-deb -f "$deb" Depends)
echo "Depends: $depends"
grep -q libsdl2 <<<"$depends" || fail "no dependency on SDL2"
grep -Eq 'gtest|gmock|benchmark|-dev\b' <<<"$depends" && fail "a build-time library among the dependencies"
contents=$(dpkg-deb -c "$deb" | awk '{print $6}')
for f in ./usr/bin/tolimbo ./usr/share/tolimbo/NUMBLEVL.kbx ./usr/share/tolimbo/personal.kbx \
         ./usr/share/tolimbo/FSIGNLRG.GXL ./usr/share/tolimbo/FSIGNSML.GXL \
         ./usr/share/applications/org.tolimbo.Tolimbo.desktop ./usr/share/metainfo/org.tolimbo.Tolimbo.metainfo.xml \
         ./usr/share/man/man1/tolimbo.1 ./usr/share/icons/hicolor/16x16/apps/org.tolimbo.Tolimbo.png \
         ./usr/share/icons/hicolor/256x256/apps/org.tolimbo.Tolimbo.png; do
  grep -qx "$f" <<<"$contents" || fail "$f is not in the package"
done

stage=$(mktemp -d)
trap 'rm -rf "$stage"' EXIT
DESTDIR="$stage" cmake --install "$build" --prefix /usr >/dev/null
desktop-file-validate "$stage/usr/share/applications/org.tolimbo.Tolimbo.desktop" || fail "desktop-file-validate"
appstreamcli validate --no-net --pedantic "$stage/usr/share/metainfo/org.tolimbo.Tolimbo.metainfo.xml" ||
  fail "appstreamcli validate"
"$stage/usr/bin/tolimbo" --version | grep -q '^tolimbo ' || fail "--version"
"$stage/usr/bin/tolimbo" --help >/dev/null || fail "--help does not exit 0"
code=0
"$stage/usr/bin/tolimbo" --no-such-option 2>/dev/null || code=$?
[ "$code" = 2 ] || fail "an unknown option exits $code, not 2"
[ $failed = 0 ] && echo "The package checks passed"
[ $failed = 0 ]
