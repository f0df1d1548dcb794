#!/usr/bin/env bash
# Installs every Debian 12 package that building, playing and testing need.
# Safe to run again: it does nothing when everything is already there.
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config clang-format
  qt6-base-dev qt6-base-dev-tools libqt6opengl6-dev libgl-dev
  libsdl2-dev libxcb-xkb-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  xvfb xauth x11-utils xdotool
  fonts-liberation fonts-dejavu-core qt6-translations-l10n
)

# Installing and packaging: the hardening flags and the .deb's computed
# dependencies (dpkg-dev), the run-time packages it names, the validators of the
# desktop entry and metainfo, lintian, and hardening-check (devscripts).
packages+=(
  dpkg-dev qt6-qpa-plugins qt6-wayland desktop-file-utils appstream lintian devscripts
)

# Reliability checks: libFuzzer comes with clang's runtime libraries
# (scripts/fuzz.sh); setpriv (util-linux) runs the read-only tests unprivileged;
# valgrind watches decoded pictures for undefined pixels.
packages+=(clang libclang-rt-14-dev util-linux valgrind)

# The benchmark command (scripts/bench.sh) and the sound-server tests: the X map
# watcher and its clicks, and the two sound servers of Linux desktops, each with
# a null sink: PulseAudio, and PipeWire with WirePlumber and its PulseAudio
# service on a session bus of its own.
packages+=(
  libx11-dev libxtst-dev pulseaudio pulseaudio-utils
  pipewire pipewire-pulse wireplumber dbus-daemon
)

# The Wayland check: a compositor that runs without a screen.
packages+=(
  weston
)

sudo_cmd=()
[ "$(id -u)" -ne 0 ] && sudo_cmd=(sudo)

# Two ordinary accounts in one group, for the tests of a high-score table that a
# group shares: root ignores file permissions, so those tests switch to them.
test_group=padanka-hraci
getent group "$test_group" >/dev/null || "${sudo_cmd[@]}" groupadd --system "$test_group"
for player in padanka-hrac1 padanka-hrac2; do
  id -u "$player" >/dev/null 2>&1 ||
    "${sudo_cmd[@]}" useradd --system --user-group --groups "$test_group" --no-create-home \
      --home-dir /nonexistent --shell /usr/sbin/nologin "$player"
done

missing=()
for package in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$package")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

export DEBIAN_FRONTEND=noninteractive
"${sudo_cmd[@]}" apt-get update -qq
"${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
