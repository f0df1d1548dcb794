#!/usr/bin/env bash
# Builds the .debs from a build folder and checks them: their version is the
# build's VERSION, named alike by the program, the metainfo's newest release
# (with its notes) and the changelog; what they depend on and recommend; xz
# archives; apt can resolve the game's dependencies here and lintian finds
# nothing at all. Then unpacks both into a scratch root and checks the
# installed game there, hardening and smoke test included.
set -euo pipefail
build_dir=$1
generator=$2
version=$3
here=$(cd "$(dirname "$0")" && pwd)
workdir=$(mktemp -d)
trap 'rm -rf "$workdir"' EXIT

cpack --config "$build_dir/CPackConfig.cmake" -B "$workdir/out" >"$workdir/cpack.log" 2>&1 ||
    { cat "$workdir/cpack.log"; exit 1; }
deb=$workdir/out/padanka2000_${version}_amd64.deb
symbols=$workdir/out/padanka2000-dbgsym_${version}_amd64.deb
[ -f "$deb" ] && [ -f "$symbols" ] ||
    { echo "FAIL: not the game's and the symbols' packages of $version:"; ls "$workdir/out"; exit 1; }
echo "built $(basename "$deb") $(basename "$symbols")"

for package in "$deb" "$symbols"; do
    [ "$(dpkg-deb -f "$package" Version)" = "$version" ] ||
        { echo "FAIL: $(basename "$package") is not version $version"; exit 1; }
    members=$(ar t "$package" | tr '\n' ' ')
    [ "$members" = "debian-binary control.tar.gz data.tar.xz " ] ||
        { echo "FAIL: $(basename "$package") holds $members, not an xz data archive"; exit 1; }
done
[ "$(dpkg-deb -f "$symbols" Depends)" = "padanka2000 (= $version)" ] ||
    { echo "FAIL: the symbols do not depend on this very game"; exit 1; }

# Computed from the executable (the first two) and the ones the game loads
# without linking them; what it runs without is recommended.
has() { grep -qE "(^|, )$2( |,|$)" <<<"$1"; }
depends=$(dpkg-deb -f "$deb" Depends)
recommends=$(dpkg-deb -f "$deb" Recommends)
for package in libqt6widgets6 'libsdl2-2\.0-0 \(>= 2\.24\.0\)' fonts-liberation qt6-qpa-plugins \
               qt6-translations-l10n; do
    has "$depends" "$package" || { echo "FAIL: Depends lacks $package: $depends"; exit 1; }
done
for package in qt6-wayland; do
    has "$recommends" "$package" || { echo "FAIL: Recommends lacks $package: $recommends"; exit 1; }
    ! has "$depends" "$package" || { echo "FAIL: Depends names $package: $depends"; exit 1; }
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
echo "apt resolves: $depends; recommended: $recommends"

# As clean as the best packages on this machine: no tag of any severity.
status=0
lintian --pedantic --display-info "$deb" "$symbols" >"$workdir/lintian" 2>"$workdir/lintian.err" ||
    status=$?
if [ -s "$workdir/lintian" ]; then
    echo "FAIL: lintian:"
    cat "$workdir/lintian"
    ! grep -q appstream-metadata-validation-failed "$workdir/lintian" ||
        grep -q '<url type="homepage">' "$build_dir/packaging/cz.vorlak.padanka2000.metainfo.xml" ||
        echo "The metainfo names no web page, which this AppStream requires:" \
            "configure the build with -DPADANKA_HOMEPAGE=URL"
    exit 1
fi
[ "$status" -eq 0 ] || { echo "FAIL: lintian did not run:"; cat "$workdir/lintian.err"; exit 1; }
echo "lintian --pedantic: nothing found"

root=$workdir/root
dpkg-deb -x "$deb" "$root"
dpkg-deb -x "$symbols" "$root"
# One version everywhere: the program, the metainfo's newest release, which
# has notes, and the changelog.
metainfo=$root/usr/share/metainfo/cz.vorlak.padanka2000.metainfo.xml
newest_release=$(sed -n '/<release /{p;q}' "$metainfo")
[[ "$newest_release" == *"version=\"$version\""* ]] ||
    { echo "FAIL: the metainfo's newest release is not $version: $newest_release"; exit 1; }
sed -n '/<release /,/<\/release>/{p;/<\/release>/q}' "$metainfo" | grep -q '<description>' ||
    { echo "FAIL: the metainfo's newest release has no notes"; exit 1; }
zcat "$root/usr/share/doc/padanka2000/changelog.gz" | head -n 1 | grep -qF "padanka2000 ($version)" ||
    { echo "FAIL: the changelog does not name $version"; exit 1; }
program_version=$(unset DISPLAY WAYLAND_DISPLAY; "$root/usr/games/padanka2000" --version)
[ "$program_version" = "Padanka 2000 $version" ] ||
    { echo "FAIL: the packaged program says \"$program_version\""; exit 1; }
echo "version $version in the package, the program, the metainfo and the changelog"

"$here/hardening_check.sh" "$root/usr/games/padanka2000"
"$here/check_installed_game.sh" "$root/usr" "$generator" packaged
