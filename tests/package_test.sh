#!/usr/bin/env bash
# Builds the .deb from a build folder, checks its dependencies and that apt can
# resolve them here, unpacks it into a scratch root and checks the installed
# game there, smoke test included.
set -euo pipefail
build_dir=$1
here=$(cd "$(dirname "$0")" && pwd)
workdir=$(mktemp -d)
trap 'rm -rf "$workdir"' EXIT

cpack --config "$build_dir/CPackConfig.cmake" -G DEB -B "$workdir/out" >"$workdir/cpack.log" 2>&1 ||
    { cat "$workdir/cpack.log"; exit 1; }
deb=$(echo "$workdir"/out/padanka2000_*.deb)
echo "built $(basename "$deb")"

# Computed from the executable (the first two) and the ones the game loads
# without linking them.
depends=$(dpkg-deb -f "$deb" Depends)
for package in libqt6widgets6 libsdl2-2.0-0 fonts-liberation qt6-translations-l10n \
               qt6-qpa-plugins qt6-wayland; do
    grep -qE "(^|, )$package( |,|$)" <<<"$depends" ||
        { echo "FAIL: Depends lacks $package: $depends"; exit 1; }
done

simulation=$(apt-get install --simulate --no-install-recommends "$deb" 2>&1) || true
grep -qE '^Inst padanka2000 |^padanka2000 is already the newest' <<<"$simulation" ||
    { echo "FAIL: apt cannot install the package:"; echo "$simulation"; exit 1; }
echo "apt resolves: $depends"

dpkg-deb -x "$deb" "$workdir/root"
"$here/check_installed_game.sh" "$workdir/root/usr"
