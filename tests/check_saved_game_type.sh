#!/usr/bin/env bash
# Checks that an installed game below PREFIX (the /usr of a scratch root) makes
# its saved games a file type the desktop knows: the shared MIME database
# built from a copy of PREFIX/share takes the game's type without a word,
# xdg-mime resolves a ".pds" of any letter case to it both ways it looks types
# up (File::MimeInfo and GLib's gio, as GNOME does), the type is described in
# English and Czech, and the game's desktop entry is the one that opens it.
set -euo pipefail
prefix=$1
type=application/x-padanka2000-saved-game
workdir=$(mktemp -d)
trap 'rm -rf "$workdir"' EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

share=$workdir/share
cp -r "$prefix/share" "$share"
# The system's own types beside it: none of them may claim the saved games.
export XDG_DATA_DIRS=$share:/usr/share XDG_DATA_HOME=$workdir/home XDG_CONFIG_HOME=$workdir/config
findings=$(update-mime-database "$share/mime" 2>&1) || fail "update-mime-database failed"
[ -z "$findings" ] || fail "update-mime-database: $findings"

described=$share/mime/${type}.xml
grep -qF '<comment>Padanka 2000 saved game</comment>' "$described" &&
    grep -qF '<comment xml:lang="cs">Uložená hra Padanka 2000</comment>' "$described" ||
    fail "the type is not described in English and Czech: $(cat "$described" 2>&1)"

head -c 236 /dev/zero >"$workdir/game"
for name in hra.pds HRA.PDS 'Úroveň ěščřž.Pds'; do
    cp "$workdir/game" "$workdir/$name"
    for desktop in generic GNOME; do
        found=$(XDG_CURRENT_DESKTOP=$desktop xdg-mime query filetype "$workdir/$name" 2>&1) || true
        [ "$found" = "$type" ] || fail "$name ($desktop): xdg-mime says \"$found\""
    done
done
opener=$(XDG_CURRENT_DESKTOP=generic xdg-mime query default "$type" 2>&1) || true
[ "$opener" = cz.vorlak.padanka2000.desktop ] || fail "$type is opened by \"$opener\""

[ "$failures" -eq 0 ] || exit 1
echo "saved games are $type, described in Czech, opened by the game"
