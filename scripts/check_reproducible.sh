#!/usr/bin/env bash
# Builds the .debs of one commit (HEAD unless named) twice with scripts/package.sh,
# from two clones in two folders of different names and depths, and compares
# them byte for byte. Prints their sha256 sums; exits 1 when they differ.
# Needs PADANKA_MAINTAINER like scripts/package.sh. Takes two whole builds.
set -euo pipefail
cd "$(dirname "$0")/.."
: "${PADANKA_MAINTAINER:?Set PADANKA_MAINTAINER=\"Name <address>\" as for scripts/package.sh}"
commit=$(git rev-parse "${1:-HEAD}")
workdir=$(mktemp -d)
trap 'rm -rf "$workdir"' EXIT
first=$workdir/a
second=$workdir/another/padanka-clone
for clone in "$first" "$second"; do
    git clone --quiet --no-checkout . "$clone"
    git -C "$clone" checkout --quiet --detach "$commit"
    echo "building $commit in $clone"
    "$clone/scripts/package.sh" >"$clone.log" 2>&1 || { cat "$clone.log"; exit 1; }
done
(cd "$first/build/package" && sha256sum ./*.deb) | sed "s|\./|first:  |"
(cd "$second/build/package" && sha256sum ./*.deb) | sed "s|\./|second: |"
same=yes
for deb in "$first"/build/package/*.deb; do
    cmp -s "$deb" "$second/build/package/$(basename "$deb")" ||
        { echo "DIFFERENT: $(basename "$deb")"; same=no; }
done
[ "$same" = yes ] || exit 1
echo "reproducible: both builds of $commit give the same packages"
