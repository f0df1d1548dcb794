#!/usr/bin/env bash
# Runs a test program as the unprivileged account "nobody" when started as root
# (CI runs as root, and root ignores file permissions); as anyone else, directly.
# The program is copied to a folder that account can read, whatever the checkout's
# permissions.
#   tests/as_unprivileged_user.sh PROGRAM [ARGUMENTS...]
set -euo pipefail
program=$1
shift
if [ "$(id -u)" -ne 0 ]; then
    exec "$program" "$@"
fi
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
chmod 755 "$work"
cp "$program" "$work/"
setpriv --reuid=65534 --regid=65534 --clear-groups \
    env HOME="$work" TMPDIR=/tmp XDG_RUNTIME_DIR= "$work/$(basename "$program")" "$@"
