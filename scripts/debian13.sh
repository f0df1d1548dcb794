#!/usr/bin/env bash
# Builds and tests the game on Debian 13 (trixie) from a Debian 12 (or 13)
# machine: makes a fresh trixie system with mmdebstrap from the Debian archive
# this machine's apt already uses (its addresses and keyring, read from its
# sources), puts a clone of HEAD there, installs the game's dependencies with
# scripts/install-deps.sh, builds, and runs the unit suites and the packaging
# checks: the .debs built there pass trixie's lintian and AppStream validation.
#
#   scripts/debian13.sh          the build, the unit suites and the packaging checks
#   scripts/debian13.sh --all    the whole test suite there instead
#   scripts/debian13.sh --keep   keeps the system's folder afterwards (printed)
#
# Needs root (the system is a chroot). Prints the time of each step.
set -euo pipefail
cd "$(dirname "$0")/.."
. scripts/apt_sources.sh
release=trixie
jobs=$(nproc)

whole=no keep=no
for argument in "$@"; do
    case "$argument" in
        --all) whole=yes ;;
        --keep) keep=yes ;;
        *) echo "usage: scripts/debian13.sh [--all] [--keep]" >&2; exit 2 ;;
    esac
done
[ "$(id -u)" -eq 0 ] || { echo "scripts/debian13.sh makes a chroot: run it as root" >&2; exit 2; }
command -v mmdebstrap >/dev/null ||
    { echo "mmdebstrap is missing: run scripts/install-deps.sh" >&2; exit 2; }
[ -z "$(git status --porcelain --untracked-files=no)" ] ||
    echo "note: the checkout holds changes that HEAD does not; HEAD is what is tested"

# This machine's Debian entries, with its own release's suites (bookworm,
# bookworm-updates, bookworm-security) turned into trixie's.
host_release=$(. /etc/os-release && echo "${VERSION_CODENAME:-}")
sources=()
while read -r uri suite components keyring; do
    case "$suite" in
        "$host_release") suite=$release ;;
        "$host_release"-*) suite=$release-${suite#"$host_release"-} ;;
        *) continue ;;
    esac
    options=
    [ "$keyring" = - ] || options="[signed-by=$keyring] "
    sources+=("deb $options$uri $suite ${components//,/ }")
done < <(debian_archive_entries)
[ ${#sources[@]} -gt 0 ] || {
    echo "no Debian entry for $host_release in /etc/apt/sources.list* to take $release from" >&2
    exit 1
}
# The machine's proxy, if its apt has one, serves the new system as well.
proxies=()
while read -r option; do
    proxies+=("--aptopt=$option")
done < <(apt-config dump | sed -n 's/^\(Acquire::[a-z]*::Proxy[^ ]*\) "\(.*\)";$/\1 "\2";/p')

workdir=$(mktemp -d /var/tmp/padanka2000-debian13.XXXXXX)
root=$workdir/root
if [ "$keep" = yes ]; then
    trap 'echo "the system stays in $root"' EXIT
else
    trap 'rm -rf "$workdir"' EXIT
fi

started=$SECONDS
step_started=$SECONDS
step_name=
step() {
    [ -z "$step_name" ] || echo "== $step_name: $((SECONDS - step_started)) s"
    echo "== $*"
    step_name=$*
    step_started=$SECONDS
}

# Runs a command in the system, with its own /proc, /sys and /dev, in a mount
# and process namespace of its own: nothing stays mounted when it ends.
in_system() {
    unshare --mount --pid --fork --propagation private bash -c '
        root=$1
        shift
        mount --rbind /dev "$root/dev"
        mount -t proc proc "$root/proc"
        mount -t sysfs sysfs "$root/sys"
        exec chroot "$root" /usr/bin/env -i HOME=/root LANG=C.UTF-8 \
            PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin "$@"
    ' _ "$root" "$@"
}

step "making a $release system in $root from: ${sources[*]}"
mmdebstrap --quiet --variant=apt --include=ca-certificates,debian-archive-keyring \
    "${proxies[@]}" "$release" "$root" "${sources[@]}"
cp /etc/resolv.conf "$root/etc/resolv.conf"
git clone --quiet --no-checkout . "$root/src"
git -C "$root/src" checkout --quiet --detach "$(git rev-parse HEAD)"

step "installing the dependencies with scripts/install-deps.sh"
in_system /src/scripts/install-deps.sh
in_system /src/scripts/install-deps.sh # a second run does nothing
in_system bash -c 'sed -n "s/^PRETTY_NAME=//p" /etc/os-release &&
    dpkg-query -W qt6-base-dev libsdl2-dev g++ appstream lintian'

# AppStream 1.0 wants the game's web page in the metainfo: like the maintainer,
# the test build's is a stand-in.
step "building"
in_system bash -c "cd /src && cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DBUILD_TESTING=ON '-DPADANKA_MAINTAINER=Padanka CI <ci@padanka.invalid>' \
    -DPADANKA_HOMEPAGE=https://padanka.invalid/ >/dev/null &&
    cmake --build build -j $jobs"

export_tests="export QT_QPA_PLATFORM=offscreen && cd /src"
if [ "$whole" = yes ]; then
    step "running the whole test suite"
    in_system bash -c "$export_tests && ctest --test-dir build --output-on-failure -j $jobs"
else
    step "running the unit suites"
    in_system bash -c "$export_tests && ctest --test-dir build --output-on-failure -j $jobs -L unit"
    step "running the packaging checks"
    in_system bash -c "$export_tests && ctest --test-dir build --output-on-failure -j $jobs \
        -R '^(packaging|package)\\.'"
fi
step "done: $release builds and passes, in $((SECONDS - started)) s in all"
