#!/usr/bin/env bash
# Checks that the .debs of one commit are the same bytes whoever builds them:
# the builder's umask, account, time zone, locale and folder all differ between
# two builds, and the packages may not. Prints both builds' sha256 sums; exits 1
# when they differ.
#
#   scripts/check_reproducible.sh [COMMIT]
#       Two whole builds of COMMIT (HEAD unless named) with scripts/package.sh
#       from two fresh clones. Needs PADANKA_MAINTAINER (and PADANKA_HOMEPAGE
#       when wanted) as scripts/package.sh does.
#   scripts/check_reproducible.sh --against BUILD_DIR
#       The packages of BUILD_DIR, a RelWithDebInfo build of this checkout's
#       HEAD (the tests' build), made with cpack, against one new build: one
#       whole build. Its maintainer and web page are the build's. Exits 77 when
#       the checkout holds changes that HEAD does not.
#
# The first build runs under umask 022 as the account running the script, in
# UTC and the C locale; the second under umask 077 as the account "nobody"
# (when run as root; otherwise as the same account), 14 hours east of UTC, in
# Czech (cs_CZ.UTF-8, compiled for the check, which needs the package
# "locales"), in a folder of another name and depth. Both see no other
# environment than that, but for the packager's CMAKE_BUILD_PARALLEL_LEVEL.
set -euo pipefail
cd "$(dirname "$0")/.."
against=
if [ "${1:-}" = --against ]; then
    against=$(cd "$2" && pwd)
    commit=$(git rev-parse HEAD)
    if [ -n "$(git status --porcelain --untracked-files=no)" ]; then
        echo "SKIP: the checkout holds changes that HEAD does not: commit them to compare"
        exit 77
    fi
    cache_value() { sed -n "s/^$1:[A-Z]*=//p" "$against/CMakeCache.txt"; }
    [ "$(cache_value CMAKE_BUILD_TYPE)" = RelWithDebInfo ] ||
        { echo "$against is no RelWithDebInfo build, as scripts/package.sh makes"; exit 2; }
    PADANKA_MAINTAINER=$(cache_value PADANKA_MAINTAINER)
    PADANKA_HOMEPAGE=$(cache_value PADANKA_HOMEPAGE)
else
    commit=$(git rev-parse "${1:-HEAD}")
fi
: "${PADANKA_MAINTAINER:?Set PADANKA_MAINTAINER=\"Name <address>\" as for scripts/package.sh}"
workdir=$(mktemp -d)
trap 'rm -rf "$workdir"' EXIT
chmod 755 "$workdir"

other_account=()
other_owner=$(id -un)
if [ "$(id -u)" -eq 0 ]; then
    other_account=(setpriv --reuid=nobody --regid=nogroup --clear-groups)
    other_owner=nobody:nogroup
else
    echo "note: not run as root, so both builds run as $(id -un)"
fi

# Czech, compiled into the work folder so that no system setting changes. The
# check makes sure the builds really see it, and the time zone.
[ -d /usr/share/i18n/locales ] ||
    { echo "The Czech locale needs the package \"locales\" (scripts/install-deps.sh)"; exit 2; }
mkdir "$workdir/locales"
localedef -i cs_CZ -f UTF-8 "$workdir/locales/cs_CZ.UTF-8"
chmod -R a+rX "$workdir/locales"
czech=(LOCPATH="$workdir/locales" LC_ALL=cs_CZ.UTF-8 TZ=PADANKA-14)
[ "$(env -i "${czech[@]}" date -d @0 +%A)" != Thursday ] ||
    { echo "the Czech locale does not take"; exit 2; }
[ "$(env -i "${czech[@]}" date -d @0 +%z)" = +1400 ] || { echo "the time zone does not take"; exit 2; }

# The packager's limit on parallel build jobs holds for both builds.
parallelism=()
[ -z "${CMAKE_BUILD_PARALLEL_LEVEL:-}" ] || parallelism=(CMAKE_BUILD_PARALLEL_LEVEL="$CMAKE_BUILD_PARALLEL_LEVEL")

# Runs scripts/package.sh in a fresh clone of the commit in FOLDER, owned by
# OWNER, as the ACCOUNT command prefix, with the given environment.
build_packages() { # folder owner umask account... -- environment...
    local folder=$1 owner=$2 mask=$3
    shift 3
    local account=()
    while [ "$1" != -- ]; do account+=("$1"); shift; done
    shift
    mkdir -p "$folder" "$folder-home"
    git clone --quiet --no-checkout . "$folder"
    git -C "$folder" checkout --quiet --detach "$commit"
    chown -R "$owner" "$folder" "$folder-home"
    echo "building $commit in $folder: umask $mask, ${account[*]:-$(id -un)}, $*"
    (umask "$mask" && cd "$folder" && "${account[@]}" env -i PATH="$PATH" HOME="$folder-home" \
        PADANKA_MAINTAINER="$PADANKA_MAINTAINER" PADANKA_HOMEPAGE="${PADANKA_HOMEPAGE:-}" \
        "${parallelism[@]}" "$@" scripts/package.sh) >"$folder.log" 2>&1 || { cat "$folder.log"; exit 1; }
}

first=$workdir/a
if [ -n "$against" ]; then
    echo "packing $against: umask 022, $(id -un), TZ=UTC LC_ALL=C"
    mkdir -p "$first/build-package"
    (umask 022 && env -i PATH="$PATH" HOME="$workdir" TZ=UTC LC_ALL=C \
        cpack --config "$against/CPackConfig.cmake" -B "$first/build-package/debs") \
        >"$first.log" 2>&1 || { cat "$first.log"; exit 1; }
else
    build_packages "$first" "$(id -un)" 022 -- TZ=UTC LC_ALL=C
fi
second=$workdir/another/folder/padanka-clone
mkdir -p "$workdir/another/folder"
chmod -R 755 "$workdir/another"
build_packages "$second" "$other_owner" 077 "${other_account[@]}" -- "${czech[@]}"

(cd "$first/build-package/debs" && sha256sum ./*.deb) | sed "s|^|first:  |; s|\./||"
(cd "$second/build-package/debs" && sha256sum ./*.deb) | sed "s|^|second: |; s|\./||"
packages() { (cd "$1/build-package/debs" && ls ./*.deb); }
[ "$(packages "$first")" = "$(packages "$second")" ] || { echo "DIFFERENT: the packages made"; exit 1; }
same=yes
for deb in "$first"/build-package/debs/*.deb; do
    cmp -s "$deb" "$second/build-package/debs/$(basename "$deb")" ||
        { echo "DIFFERENT: $(basename "$deb")"; same=no; }
done
[ "$same" = yes ] || exit 1
echo "reproducible: both builds of $commit give the same packages"
