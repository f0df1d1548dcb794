#!/usr/bin/env bash
# Runs a test program's "AsUnprivilegedUser" tests as an account without root's
# power over file permissions: as root, as "nobody"; otherwise as the caller.
# Fails when no such test ran or one was skipped.
set -euo pipefail
program=$1
filter='*AsUnprivilegedUser*'
workdir=$(mktemp -d)
trap 'rm -rf "$workdir"' EXIT
if [ "$(id -u)" -eq 0 ]; then
    cp "$program" "$workdir/"
    chown -R nobody:nogroup "$workdir"
    run=(setpriv --reuid=nobody --regid=nogroup --clear-groups --
         env HOME="$workdir" TMPDIR="$workdir" XDG_RUNTIME_DIR="$workdir"
         "$workdir/$(basename "$program")")
else
    run=(env TMPDIR="$workdir" "$program")
fi
"${run[@]}" --gtest_filter="$filter" 2>&1 | tee "$workdir/output"
grep -q '^\[  PASSED  \] [1-9]' "$workdir/output" || { echo "no unprivileged test passed"; exit 1; }
if grep -q '^\[  SKIPPED \]' "$workdir/output"; then echo "a test was skipped"; exit 1; fi
