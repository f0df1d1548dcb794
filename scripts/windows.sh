#!/usr/bin/env bash
# Builds the Windows game on this Debian machine and tests it under Wine:
# installs what is missing, builds (or reuses) Qt and SDL for Windows from
# Debian's source packages, builds the game and its tests with MinGW-w64, lays
# out the program folder with its DLLs in build-windows/Padanka2000/, runs the
# tests under Wine and makes the portable zip and the installer in
# build-windows/package/.
#
# Qt and SDL are kept in PADANKA_WINDOWS_CACHE (default
# ~/.cache/padanka2000-windows), named by their Debian versions and a digest
# of their options and patches: a second run reuses them.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)
jobs=$(nproc)
cache=${PADANKA_WINDOWS_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/padanka2000-windows}
mkdir -p "$cache"

scripts/install-deps.sh
scripts/windows/install_deps.sh

step() { printf '== %s (%s)\n' "$1" "$(date +%T)"; }

step "Qt for Windows"
qt=$(scripts/windows/build_qt.sh "$cache" "$jobs")
step "SDL for Windows"
sdl=$(scripts/windows/build_sdl.sh "$cache" "$jobs")
echo "Qt: $qt"
echo "SDL: $sdl"

# The skins, sounds and pictures are drawn by the generator built for this machine.
step "the asset generator"
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build --target padanka_asset_generator >/dev/null

step "the game for Windows"
cmake -S . -B build-windows -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_TOOLCHAIN_FILE="$root/cmake/windows_x86_64.cmake" \
    -DCMAKE_STRIP=/usr/bin/x86_64-w64-mingw32-strip \
    -DCMAKE_FIND_ROOT_PATH="$qt;$sdl" -DQT_HOST_PATH=/usr \
    -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
    -DPADANKA_ASSET_GENERATOR="$root/build/assets/padanka_asset_generator" \
    -DCMAKE_CROSSCOMPILING_EMULATOR="$root/tests/windows/run_under_wine.sh" \
    >/dev/null
cmake --build build-windows -j "$jobs"
scripts/windows/deploy.sh build-windows/Padanka2000 "$qt" "$sdl" \
    build-windows/Padanka2000/padanka2000.exe
scripts/windows/deploy.sh build-windows/tests-bin "$qt" "$sdl" build-windows/tests-bin/*.exe

step "the tests under Wine"
ctest --test-dir build-windows --output-on-failure -j "$jobs"

step "the portable zip and the installer"
rm -rf build-windows/package
cpack --config build-windows/CPackConfig.cmake -B build-windows/package >/dev/null
zip=$(echo build-windows/package/Padanka2000-*-windows-x64.zip)
setup=$(echo build-windows/package/Padanka2000-*-windows-x64-setup.exe)
ls -l "$zip" "$setup"
# What players installed before: CPack's own installer, for the upgrade.
rm -rf build-windows/package-older
cpack -G NSIS --config build-windows/CPackConfig.cmake -B build-windows/package-older \
    -D CPACK_MODULE_PATH= -D CPACK_PACKAGE_VERSION=1.0.0 \
    -D CPACK_NSIS_ENABLE_UNINSTALL_BEFORE_INSTALL=ON >/dev/null
older_setup=$(echo build-windows/package-older/Padanka2000-*-windows-x64-setup.exe)

step "the real program under Wine"
cmake --build build --target window_picture top_table_tool saved_game_tool >/dev/null
tests/windows/real_program_test.sh "$zip" "$setup" build/tests build-windows/tests-bin
step "the windows at each display scale under Wine"
tests/windows/dialogs_test.sh "$zip" build/tests build-windows/tests-bin
step "the installer under Wine"
tests/windows/installer_test.sh "$setup" "$older_setup" build/tests build-windows/tests-bin
step "the sounds under Wine"
tests/windows/sound_test.sh build-windows/Padanka2000 build/tests
