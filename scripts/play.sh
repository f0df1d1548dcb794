#!/usr/bin/env bash
# Installs what the game needs, builds it and starts it from its program folder.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build --target padanka2000
exec build/Padanka2000/padanka2000
