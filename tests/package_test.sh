#!/usr/bin/env bash
# Builds the .debs from a build folder, checks their fields, that apt can
# resolve the game's dependencies here and that lintian finds nothing at all,
# unpacks both into a scratch root and checks the installed game there, smoke
# test included.
set -euo pipefail
build_dir=$1
generator=$2
here=$(cd "$(dirname "$0")" && pwd)
workdir=$(mktemp -d)
trap 'rm -rf "$workdir"' EXIT

cpack --config "$build_dir/CPackConfig.cmake" -G DEB -B "$workdir/out" >"$workdir/cpack.log" 2>&1 ||
    { cat "$workdir/cpack.log"; exit 1; }
deb=$(echo "$workdir"/out/padanka2000_*.deb)
symbols=$(echo "$workdir"/out/padanka2000-dbgsym_*.deb)
[ -f "$deb" ] && [ -f "$symbols" ] ||
    { echo "FAIL: not the game's and the symbols' packages:"; ls "$workdir/out"; exit 1; }
echo "built $(basename "$deb") $(basename "$symbols")"

# A development build's version counts the commits, so apt replaces an older one.
version=$(dpkg-deb -f "$deb" Version)
[[ "$version" =~ ^[0-9]+\.[0-9]+\+git[0-9]+$ ]] || { echo "FAIL: version $version"; exit 1; }
[ "$(dpkg-deb -f "$symbols" Depends)" = "padanka2000 (= $version)" ] ||
    { echo "FAIL: the symbols do not depend on this very game"; exit 1; }

# Computed from the executable (the first two) and the ones the game loads
# without linking them.
depends=$(dpkg-deb -f "$deb" Depends)
for package in libqt6widgets6 libsdl2-2.0-0 fonts-liberation qt6-translations-l10n \
               qt6-qpa-plugins qt6-wayland; do
    grep -qE "(^|, )$package( |,|$)" <<<"$depends" ||
        { echo "FAIL: Depends lacks $package: $depends"; exit 1; }
done

# SDL is loaded, not linked: the package must name the SDL release that has
# every function the executable looks up, as Debian's symbols file dates them
# (the executable's other SDL_ names are hints, which the file does not list).
sdl_symbols=/var/lib/dpkg/info/libsdl2-2.0-0:amd64.symbols
needed_sdl=$(dpkg-deb --fsys-tarfile "$deb" | tar -xO ./usr/games/padanka2000 |
    strings | grep -xE 'SDL_[A-Za-z0-9_]+' | sort -u |
    while read -r function; do
        awk -v name="$function@Base" '$1 == name { print $2 }' "$sdl_symbols"
    done | sort -V | tail -n 1)
[ -n "$needed_sdl" ] || { echo "FAIL: no SDL function found in the executable"; exit 1; }
grep -qE "(^|, )libsdl2-2\.0-0 \(>= $needed_sdl\)(,|$)" <<<"$depends" ||
    { echo "FAIL: Depends does not ask for SDL $needed_sdl or later: $depends"; exit 1; }
echo "SDL functions looked up need libsdl2-2.0-0 (>= $needed_sdl)"

simulation=$(apt-get install --simulate --no-install-recommends "$deb" 2>&1) || true
grep -qE '^Inst padanka2000 |^padanka2000 is already the newest' <<<"$simulation" ||
    { echo "FAIL: apt cannot install the package:"; echo "$simulation"; exit 1; }
echo "apt resolves: $depends"

# As clean as the best packages on this machine: no tag of any severity.
lintian --pedantic --display-info "$deb" "$symbols" >"$workdir/lintian" 2>"$workdir/lintian.err" ||
    [ $? -eq 1 ] || { echo "FAIL: lintian did not run:"; cat "$workdir/lintian.err"; exit 1; }
[ ! -s "$workdir/lintian" ] || { echo "FAIL: lintian:"; cat "$workdir/lintian"; exit 1; }
echo "lintian --pedantic: nothing found"

dpkg-deb -x "$deb" "$workdir/root"
dpkg-deb -x "$symbols" "$workdir/root"
"$here/check_installed_game.sh" "$workdir/root/usr" "$generator"
