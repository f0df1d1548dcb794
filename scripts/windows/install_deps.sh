#!/usr/bin/env bash
# Installs what building and testing the Windows game needs, all from Debian
# 12 or 13: MinGW-w64 with posix threads, Wine to run what is built, NSIS for the
# installer, GoogleTest's sources for the tests, zip, Xvfb for the windows,
# xmllint, which reads the executable's manifest back, and PulseAudio for the
# sounds heard through Wine's PulseAudio driver.
# Qt and SDL for Windows are built from Debian's source packages, which need a
# deb-src entry for Debian's archive: when apt knows none, one is added beside
# each of the machine's own Debian "deb" entries, with the same address (a
# mirror or a proxy stays in use), suite, components and keyring.
set -euo pipefail
. "$(dirname "$0")/../apt_sources.sh"

sudo_cmd=()
[ "$(id -u)" -ne 0 ] && sudo_cmd=(sudo)

packages=(
    g++-mingw-w64-x86-64-posix mingw-w64-tools binutils-mingw-w64-x86-64
    wine wine64 nsis googletest zip unzip dpkg-dev
    xvfb xauth x11-utils xdotool libxml2-utils
    pulseaudio pulseaudio-utils
)
missing=()
for package in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" ||
        missing+=("$package")
done

sources_known() { apt-cache showsrc qt6-base libsdl2 2>/dev/null | grep -q '^Package: libsdl2'; }
if ! sources_known; then
    entries=$(debian_archive_entries)
    if [ -z "$entries" ]; then
        echo "apt knows no Debian archive to take Qt's and SDL's sources from (/etc/apt/sources.list*)" >&2
        exit 1
    fi
    while read -r uri suite components keyring; do
        printf 'Types: deb-src\nURIs: %s\nSuites: %s\nComponents: %s\n' "$uri" "$suite" "${components//,/ }"
        [ "$keyring" = - ] || printf 'Signed-By: %s\n' "$keyring"
        echo
    done <<<"$entries" | "${sudo_cmd[@]}" tee /etc/apt/sources.list.d/debian-sources.sources >/dev/null
    "${sudo_cmd[@]}" apt-get update -qq
elif [ ${#missing[@]} -gt 0 ]; then
    "${sudo_cmd[@]}" apt-get update -qq
fi
if [ ${#missing[@]} -gt 0 ]; then
    export DEBIAN_FRONTEND=noninteractive
    "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
fi
