#!/usr/bin/env bash
# Installs what is needed, builds the game and makes its .debs in build/package/:
# the game, and its debug symbols (padanka2000-dbgsym). The package needs a
# maintainer: PADANKA_MAINTAINER="Name <address>"; PADANKA_HOMEPAGE, when set,
# names the game's web page. The dates in the packages are the last commit's,
# so two builds of one commit give the same bytes (scripts/check_reproducible.sh).
# Install it with: sudo apt-get install ./build/package/padanka2000_*.deb
set -euo pipefail
cd "$(dirname "$0")/.."
if [ -z "${PADANKA_MAINTAINER:-}" ]; then
    echo 'Set the maintainer of the package: PADANKA_MAINTAINER="Name <address>" scripts/package.sh' >&2
    exit 2
fi
scripts/install-deps.sh
SOURCE_DATE_EPOCH=$(git log -1 --format=%ct)
export SOURCE_DATE_EPOCH
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DPADANKA_MAINTAINER="$PADANKA_MAINTAINER" -DPADANKA_HOMEPAGE="${PADANKA_HOMEPAGE:-}" >/dev/null
cmake --build build --target padanka_package_files
rm -rf build/package
cpack --config build/CPackConfig.cmake -G DEB -B build/package >/dev/null
ls build/package/*.deb
