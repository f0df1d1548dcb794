#!/usr/bin/env bash
# Installs what building the packages needs (nothing for the tests, and no
# account), builds the game in build-package/ and makes its .debs in
# build-package/debs/: the game, and its debug symbols (padanka2000-dbgsym).
# The package needs a maintainer: PADANKA_MAINTAINER="Name <address>";
# PADANKA_HOMEPAGE, when set, names the game's web page. The packages are the
# same bytes whoever builds the same commit (scripts/check_reproducible.sh).
# The build runs as many jobs at once as CMAKE_BUILD_PARALLEL_LEVEL says, when
# set (else ninja's default, one a core and two more).
# Install them with: sudo apt-get install ./build-package/debs/padanka2000_*.deb
set -euo pipefail
cd "$(dirname "$0")/.."
if [ -z "${PADANKA_MAINTAINER:-}" ]; then
    echo 'Set the maintainer of the package: PADANKA_MAINTAINER="Name <address>" scripts/package.sh' >&2
    exit 2
fi
scripts/install-deps.sh --package
cmake -S . -B build-package -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=OFF \
    -DPADANKA_MAINTAINER="$PADANKA_MAINTAINER" -DPADANKA_HOMEPAGE="${PADANKA_HOMEPAGE:-}" >/dev/null
cmake --build build-package
rm -rf build-package/debs
cpack --config build-package/CPackConfig.cmake -B build-package/debs >/dev/null
ls build-package/debs/*.deb
