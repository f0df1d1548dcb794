#!/usr/bin/env bash
# Installs what is needed, builds the game and makes its .deb in build/package/.
# Install it with: sudo apt-get install ./build/package/padanka2000_*.deb
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build --target padanka2000
cpack --config build/CPackConfig.cmake -G DEB -B build/package
