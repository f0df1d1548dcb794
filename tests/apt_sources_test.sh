#!/usr/bin/env bash
# The machine's Debian archive as its apt sources name it, read from both forms
# of source files: what the Windows build's deb-src entries and the Debian 13
# system are made from.
#   tests/apt_sources_test.sh SOURCE_DIR
set -euo pipefail
. "$1/scripts/apt_sources.sh"
etc=$(mktemp -d)
trap 'rm -rf "$etc"' EXIT
mkdir "$etc/sources.list.d"
debian_keys=/usr/share/keyrings/debian-archive-keyring.gpg

cat >"$etc/sources.list" <<LIST
# deb http://commented.invalid/debian bookworm main
deb [arch=amd64 signed-by=$debian_keys] http://mirror.invalid/debian/ bookworm main contrib # the mirror
deb-src http://mirror.invalid/debian bookworm main
  deb http://proxy.invalid:3142/debian bookworm-updates main
deb [signed-by=/usr/share/keyrings/other.gpg] http://other.invalid/apt stable main
LIST
cat >"$etc/sources.list.d/debian.sources" <<SOURCES
Types: deb deb-src
# a comment inside the entry
URIs: http://a.invalid/debian http://b.invalid/debian
Suites: bookworm bookworm-security
Components: main non-free-firmware
Signed-By: $debian_keys

Types: deb-src
URIs: http://sources-only.invalid/debian
Suites: bookworm
Components: main

Types: deb
Enabled: no
URIs: http://disabled.invalid/debian
Suites: bookworm
Components: main

Types: deb
URIs: https://other.invalid/node
Suites: nodistro
Components: main
Signed-By: /usr/share/keyrings/node.gpg
SOURCES
cat >"$etc/sources.list.d/unread.list.disabled" <<LIST
deb http://unread.invalid/debian bookworm main
LIST

expected="http://mirror.invalid/debian bookworm main,contrib $debian_keys
http://proxy.invalid:3142/debian bookworm-updates main -
http://a.invalid/debian bookworm main,non-free-firmware $debian_keys
http://a.invalid/debian bookworm-security main,non-free-firmware $debian_keys
http://b.invalid/debian bookworm main,non-free-firmware $debian_keys
http://b.invalid/debian bookworm-security main,non-free-firmware $debian_keys"
got=$(debian_archive_entries "$etc")
[ "$got" = "$expected" ] || {
    echo "FAIL: the Debian entries read:"
    echo "$got"
    echo "expected:"
    echo "$expected"
    exit 1
}
echo "the Debian entries of both forms, without sources, disabled or other archives' entries"
