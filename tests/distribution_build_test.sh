#!/usr/bin/env bash
# Builds the game from SOURCE as Debian's debhelper builds a CMake project: build
# type None, BUILD_TESTING off, the compiler and linker flags of dpkg-buildflags
# (with every hardening feature, CPPFLAGS added to CXXFLAGS as debhelper does),
# installed into a scratch DESTDIR with the prefix /usr. No test or benchmark
# library may be looked for and no test configured; the installed tree holds
# exactly the shipped files, the executable hardened and unstripped, with the
# debug information of dpkg-buildflags' -g, for the distribution's own
# stripping.
set -euo pipefail
source_dir=$1
here=$(cd "$(dirname "$0")" && pwd)
workdir=$(mktemp -d)
trap 'rm -rf "$workdir"' EXIT
build=$workdir/build

export DEB_BUILD_MAINT_OPTIONS=hardening=+all
CXXFLAGS="$(dpkg-buildflags --get CXXFLAGS) $(dpkg-buildflags --get CPPFLAGS)"
LDFLAGS=$(dpkg-buildflags --get LDFLAGS)
export CXXFLAGS LDFLAGS
cmake -S "$source_dir" -B "$build" -DCMAKE_BUILD_TYPE=None -DBUILD_TESTING=OFF \
    -DCMAKE_INSTALL_PREFIX=/usr >"$workdir/configure.log" 2>&1 ||
    { cat "$workdir/configure.log"; exit 1; }
looked_for=$(grep -E '^(GTest|GMock|benchmark)_DIR' "$build/CMakeCache.txt" || true)
[ -z "$looked_for" ] || { echo "FAIL: with BUILD_TESTING off, CMake looked for $looked_for"; exit 1; }
tests=$(ctest --test-dir "$build" -N | sed -n 's/^Total Tests: //p')
[ "$tests" = 0 ] || { echo "FAIL: with BUILD_TESTING off, $tests tests are configured"; exit 1; }
echo "configured as Debian does, without a test or benchmark library"

cmake --build "$build" -j "${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}" >"$workdir/build.log" 2>&1 || { cat "$workdir/build.log"; exit 1; }
DESTDIR=$workdir/root cmake --install "$build" >/dev/null
"$here/hardening_check.sh" "$workdir/root/usr/games/padanka2000"
"$here/check_installed_game.sh" "$workdir/root/usr" "$build/assets/padanka_asset_generator" installed
