#!/usr/bin/env bash
# Runs a test program's "AsUnprivilegedUser" tests as an account without root's
# power over file permissions (see as_unprivileged_user.sh). Fails when no such
# test ran or one was skipped.
set -euo pipefail
output=$(mktemp)
trap 'rm -f "$output"' EXIT
"$(dirname "$0")/as_unprivileged_user.sh" "$1" --gtest_filter='*AsUnprivilegedUser*' 2>&1 |
    tee "$output"
grep -q '^\[  PASSED  \] [1-9]' "$output" || { echo "no unprivileged test passed"; exit 1; }
if grep -q '^\[  SKIPPED \]' "$output"; then echo "a test was skipped"; exit 1; fi
