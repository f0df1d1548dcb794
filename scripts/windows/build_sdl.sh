#!/usr/bin/env bash
# Cross-builds SDL 2 for 64-bit Windows from Debian's own source package, with
# Debian's patches: the shared SDL2.dll with its audio and game-controller
# parts, as the game loads it. Prints the folder it installed into, kept in
# the cache folder under the package's version and a digest of the options.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
cache=$1
jobs=${2:-$(nproc)}
toolchain=$root/cmake/windows_x86_64.cmake

version=$(apt-cache showsrc libsdl2 | sed -n 's/^Version: //p' | sort -V | tail -n 1)
sources=$cache/src/libsdl2-$version
if [ ! -f "$sources/.unpacked" ]; then
    rm -rf "$sources"
    mkdir -p "$sources"
    (cd "$sources" && apt-get source -qq --only-source "libsdl2=$version" >/dev/null 2>&1)
    touch "$sources/.unpacked"
fi
tree=$(find "$sources" -mindepth 1 -maxdepth 1 -type d -name 'libsdl2-*' | head -n 1)

options=(
    -DSDL_SHARED=ON -DSDL_STATIC=OFF -DSDL_TEST=OFF -DSDL2_DISABLE_SDL2MAIN=ON
    -DSDL_RENDER=OFF -DSDL_VIDEO_OPENGL=OFF -DSDL_VIDEO_OPENGLES=OFF -DSDL_VULKAN=OFF
)
digest=$( { printf '%s\n' "${options[@]}"; cat "$toolchain" "$tree"/debian/patches/*; } |
    sha256sum | cut -c1-12)
prefix=$cache/sdl-$version-$digest
if [ -f "$prefix/.complete" ]; then
    echo "$prefix"
    exit 0
fi

build=$cache/build/sdl-$version-$digest
rm -rf "$build" "$prefix"
{
    cmake -S "$tree" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
        -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DCMAKE_INSTALL_PREFIX="$prefix" "${options[@]}"
    cmake --build "$build" --parallel "$jobs"
    cmake --install "$build"
} >"$cache/sdl-build.log" 2>&1 || {
    tail -n 40 "$cache/sdl-build.log" >&2
    exit 1
}
rm -rf "$build"
touch "$prefix/.complete"
echo "$prefix"
