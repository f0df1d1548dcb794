#!/usr/bin/env bash
# Installs the Debian 12 or 13 packages the game's scripts need; does nothing
# (and needs no root) when they are all there. Uses sudo when not run as root.
#   scripts/install-deps.sh            everything building, playing, packaging and
#                                      testing need, and the tests' two accounts
#   scripts/install-deps.sh --package  only what building the .debs needs
#                                      (scripts/package.sh), and no account
set -euo pipefail

# Building the game and its packages: the compilers and CMake, git (a
# development build's version names its last commit), Qt and SDL, DejaVu Sans
# with its oblique faces (the generator draws the skins' lettering with them:
# without them the italics are slanted by the font engine, and the skins differ),
# dpkg-dev (the hardening flags, the packages' library dependencies), file
# (CPack sorts the installed files with it) and fontconfig's headers (the game
# reads the font configuration while Qt starts).
package_build=(
  build-essential cmake ninja-build pkg-config git
  qt6-base-dev qt6-base-dev-tools libqt6opengl6-dev libgl-dev
  libsdl2-dev libxcb-xkb-dev fonts-dejavu-core fonts-dejavu-extra dpkg-dev file
  libfontconfig-dev
)

# Playing and testing: the test libraries, a private X server and its tools,
# the fonts and Qt's Czech texts the game shows, and the formatter.
everything=(
  "${package_build[@]}" clang-format
  libgtest-dev libgmock-dev libbenchmark-dev
  xvfb xauth x11-utils xdotool
  fonts-liberation qt6-translations-l10n
)

# Checking the packages: the run-time packages they name, the validators of the
# desktop entry and metainfo, lintian, hardening-check (devscripts), the
# Czech locale's sources that scripts/check_reproducible.sh builds with, and
# the shared MIME database with xdg-mime and the two ways it looks a file's
# type up (mimetype from File::MimeInfo, and GLib's gio, as GNOME does).
everything+=(qt6-qpa-plugins qt6-wayland desktop-file-utils appstream lintian devscripts locales)
everything+=(shared-mime-info xdg-utils libfile-mimeinfo-perl libglib2.0-bin)

# Reliability checks: libFuzzer comes with clang's runtime libraries
# (scripts/fuzz.sh); setpriv (util-linux) runs the read-only tests unprivileged,
# as accounts that useradd (passwd) makes; valgrind watches decoded pictures
# for undefined pixels.
everything+=(clang libclang-rt-dev util-linux passwd valgrind)

# The benchmark command (scripts/bench.sh) and the sound-server tests: the X map
# watcher, its clicks and its watch for the first frame, and the two sound
# servers of Linux desktops, each with a null sink: PulseAudio, and PipeWire
# with WirePlumber and its PulseAudio service on a session bus of its own.
everything+=(
  libx11-dev libxtst-dev libxdamage-dev pulseaudio pulseaudio-utils
  pipewire pipewire-pulse wireplumber dbus-daemon
)

# The Wayland check: a compositor that runs without a screen.
everything+=(weston)

# The tests that start the program: its session bus (dbus-send asks whether it
# answers), the backtraces of a program that shows no window in time, and the
# trace of the programs it runs.
everything+=(dbus-bin gdb strace)

# The screen-reader check: the accessibility bus and its registry, the Python
# client a screen reader is built on, and a window manager, as a desktop has.
everything+=(at-spi2-core python3-pyatspi openbox)

# The Debian 13 check (scripts/debian13.sh) makes its system with mmdebstrap.
everything+=(mmdebstrap)

case "${1:-}" in
  --package) packages=("${package_build[@]}") test_accounts=no ;;
  "") packages=("${everything[@]}") test_accounts=yes ;;
  *) echo "usage: scripts/install-deps.sh [--package]" >&2; exit 2 ;;
esac

sudo_cmd=()
[ "$(id -u)" -ne 0 ] && sudo_cmd=(sudo)

# A name counts as present when its package is installed or, for a virtual
# name (Debian 13 has libqt6opengl6-dev only inside qt6-base-dev), when an
# installed package provides it; so a second run needs neither apt nor root.
present=" $(dpkg-query -W -f='${db:Status-Abbrev} ${Package} ${Provides}\n' 2>/dev/null |
  sed -n 's/^ii *//p' | sed 's/ ([^)]*)//g; s/,/ /g' | tr -s ' \n' '  ') "
missing=()
for package in "${packages[@]}"; do
  case "$present" in *" $package "*) ;; *) missing+=("$package") ;; esac
done

# The Czech locale that the dialogs' tests run under.
czech_locale=no
if [ "$test_accounts" = yes ] && ! locale -a 2>/dev/null | grep -qix 'cs_CZ\.utf-\?8'; then
  czech_locale=yes
fi
if [ ${#missing[@]} -gt 0 ]; then
  export DEBIAN_FRONTEND=noninteractive
  "${sudo_cmd[@]}" apt-get update -qq
  "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
fi
if [ "$czech_locale" = yes ]; then
  "${sudo_cmd[@]}" localedef -i cs_CZ -f UTF-8 cs_CZ.UTF-8
fi

# Two ordinary accounts in one group, for the tests of a high-score table that a
# group shares: root ignores file permissions, so those tests switch to them.
if [ "$test_accounts" = yes ]; then
  test_group=padanka-hraci
  getent group "$test_group" >/dev/null || "${sudo_cmd[@]}" groupadd --system "$test_group"
  for player in padanka-hrac1 padanka-hrac2; do
    id -u "$player" >/dev/null 2>&1 ||
      "${sudo_cmd[@]}" useradd --system --user-group --groups "$test_group" --no-create-home \
        --home-dir /nonexistent --shell /usr/sbin/nologin "$player"
  done
fi
