#!/usr/bin/env bash
# Installs what the tests need, builds everything and runs every test, then does
# it all again under AddressSanitizer and UndefinedBehaviorSanitizer.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
jobs=$(nproc)
export QT_QPA_PLATFORM=offscreen

# The packages' test needs a maintainer; this one is only for the test.
maintainer="-DPADANKA_MAINTAINER=Padanka CI <ci@padanka.invalid>"
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=ON "$maintainer" >/dev/null
cmake --build build -j "$jobs"
ctest --test-dir build --output-on-failure -j "$jobs"

cmake -S . -B build-sanitize -G Ninja -DCMAKE_BUILD_TYPE=Debug -DPADANKA_SANITIZE=ON >/dev/null
cmake --build build-sanitize -j "$jobs"
ASAN_OPTIONS=detect_leaks=0:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
    ctest --test-dir build-sanitize --output-on-failure -j "$jobs"

# Reliability: every fuzz target for 20 seconds on its corpus. The killed writes,
# the long play and the read-only tests run with ctest above, in both builds.
scripts/fuzz.sh 20
