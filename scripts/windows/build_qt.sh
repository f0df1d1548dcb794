#!/usr/bin/env bash
# Cross-builds Qt's base for 64-bit Windows from Debian's own source package,
# with Debian's patches, and only what the game uses: Core, Gui and Widgets,
# the Windows and offscreen platform plugins, BMP, PNG and ICO reading and the
# bundled third-party libraries. Prints the folder it installed into.
#
# The result is kept in the cache folder under a name made of the source
# package's version and a digest of its options, the toolchain file and the
# Debian patches, so a second run with nothing changed reuses it.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
cache=$1
jobs=${2:-$(nproc)}
toolchain=$root/cmake/windows_x86_64.cmake

version=$(apt-cache showsrc qt6-base | sed -n 's/^Version: //p' | sort -V | tail -n 1)
sources=$cache/src/qt6-base-$version
if [ ! -f "$sources/.unpacked" ]; then
    rm -rf "$sources"
    mkdir -p "$sources"
    # dpkg-source applies the package's debian/patches while unpacking.
    (cd "$sources" && apt-get source -qq --only-source "qt6-base=$version" >/dev/null 2>&1)
    touch "$sources/.unpacked"
fi
tree=$(find "$sources" -mindepth 1 -maxdepth 1 -type d -name 'qt6-base-*' | head -n 1)

options=(
    -release -shared -nomake examples -nomake tests
    -xplatform win32-g++ -qt-host-path /usr
    -qt-zlib -qt-pcre -qt-libpng -qt-freetype -qt-harfbuzz -qt-doubleconversion
    -no-opengl -no-dbus -no-icu -no-openssl
    -no-feature-sql -no-feature-network -no-feature-xml -no-feature-printsupport
    -no-feature-testlib -no-feature-concurrent -no-feature-vulkan -no-feature-zstd
    -no-feature-jpeg -no-feature-gif -no-feature-androiddeployqt
    # Debian removed the wintab header that tablet events need.
    -no-feature-tabletevent
    # Qt 6.4 cannot link its Windows plugin with Direct2D off; only 1.1 is left out.
    -no-feature-direct2d1_1
)
digest=$( { printf '%s\n' "${options[@]}"; cat "$toolchain" "$tree"/debian/patches/*; } |
    sha256sum | cut -c1-12)
prefix=$cache/qt-$version-$digest
if [ -f "$prefix/.complete" ]; then
    echo "$prefix"
    exit 0
fi

build=$cache/build/qt-$version-$digest
rm -rf "$build" "$prefix"
mkdir -p "$build"
(
    cd "$build"
    "$tree/configure" -prefix "$prefix" "${options[@]}" -- \
        -G Ninja -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
        -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake
    cmake --build . --parallel "$jobs"
    cmake --install .
) >"$cache/qt-build.log" 2>&1 || {
    tail -n 40 "$cache/qt-build.log" >&2
    exit 1
}
rm -rf "$build"
touch "$prefix/.complete"
echo "$prefix"
