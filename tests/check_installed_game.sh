#!/usr/bin/env bash
# Checks an installed game below PREFIX (the /usr of a scratch root): exactly
# the files the game ships and nothing else, the data byte for byte as
# GENERATOR draws it afresh, Debian's modes, the saved games' file type; then
# starts the game from PREFIX/games with the smoke test. KIND says what filled
# the root:
#   installed  `cmake --install`: the executable keeps its symbols and debug
#              information, and nothing of the symbols' package is there
#   packaged   the unpacked .debs: the executable stripped of its symbols and
#              of the compiler's notes, its symbols in the -dbgsym package
#              under its build-id
set -euo pipefail
prefix=$1
generator=$2
kind=$3
case "$kind" in installed | packaged) ;; *) echo "KIND is installed or packaged, not $kind"; exit 2 ;; esac
here=$(cd "$(dirname "$0")" && pwd)
executable=$prefix/games/padanka2000
data_folder=$prefix/share/games/padanka2000
app_id=cz.vorlak.padanka2000
saved_game_icon=application-x-padanka2000-saved-game.png
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
source "$here/x_session.sh"

# What the generator draws now is what must be installed, nothing less or more;
# the icon sizes are this check's own expectation.
icon_sizes=(16 24 32 48 64 128 256)
drawn=$workdir/drawn
QT_QPA_PLATFORM=offscreen "$generator" "$drawn/program" "$drawn/icons" "${icon_sizes[@]}" >/dev/null
build_id=$(LC_ALL=C readelf -n "$executable" | sed -n 's/.*Build ID: //p')
debug_file=lib/debug/.build-id/${build_id:0:2}/${build_id:2}.debug
{
    echo games/padanka2000
    (cd "$drawn/program" && find . -type f | sed 's|^\./|share/games/padanka2000/|')
    echo share/doc/padanka2000/copyright
    echo share/doc/padanka2000/changelog.gz
    echo share/doc/padanka2000/SKINS.md
    echo share/man/man6/padanka2000.6.gz
    echo share/man/cs/man6/padanka2000.6.gz
    echo "share/applications/$app_id.desktop"
    echo "share/metainfo/$app_id.metainfo.xml"
    echo "share/mime/packages/$app_id.xml"
    for size in "${icon_sizes[@]}"; do
        echo "share/icons/hicolor/${size}x$size/apps/$app_id.png"
        echo "share/icons/hicolor/${size}x$size/mimetypes/$saved_game_icon"
    done
    if [ "$kind" = packaged ]; then
        echo share/doc/padanka2000-dbgsym/copyright
        echo share/doc/padanka2000-dbgsym/changelog.gz
        echo "$debug_file"
    fi
} | LC_ALL=C sort >"$workdir/expected"
(cd "$prefix" && find . -mindepth 1 ! -type d | sed 's|^\./||' | LC_ALL=C sort) >"$workdir/installed"
diff "$workdir/expected" "$workdir/installed" >"$workdir/difference" ||
    fail "the installed files are not the shipped ones (< missing, > not shipped):
$(grep '^[<>]' "$workdir/difference")"

(cd "$drawn/program" && find . -type f) | while read -r file; do
    cmp -s "$drawn/program/$file" "$data_folder/$file" ||
        echo "$data_folder/${file#./} is not the file the generator draws"
done >"$workdir/changed"
for size in "${icon_sizes[@]}"; do
    cmp -s "$drawn/icons/${size}x$size.png" \
        "$prefix/share/icons/hicolor/${size}x$size/apps/$app_id.png" ||
        echo "the ${size}x$size icon is not the generator's"
    cmp -s "$drawn/icons/saved-game-${size}x$size.png" \
        "$prefix/share/icons/hicolor/${size}x$size/mimetypes/$saved_game_icon" ||
        echo "the ${size}x$size saved-game icon is not the generator's"
done >>"$workdir/changed"
[ ! -s "$workdir/changed" ] || fail "$(cat "$workdir/changed")"

# Players read the data and run the executable; only root changes them.
wrong_modes=$(cd "$prefix" && find . \( -type d ! -perm 0755 \) -o \
    \( -type f ! -path ./games/padanka2000 ! -perm 0644 \) -o \
    \( -path ./games/padanka2000 ! -perm 0755 \))
[ -z "$wrong_modes" ] || fail "wrong modes: $wrong_modes"

sections=$(LC_ALL=C readelf -S --wide "$executable")
if [ "$kind" = packaged ]; then
    if grep -qE '\.symtab|\.debug_info|\.comment|\.note ' <<<"$sections"; then
        fail "$executable is not stripped of its symbols and the compiler's notes"
    fi
    grep -q '\.gnu_debuglink' <<<"$sections" || fail "$executable does not name its symbols' file"
    debug_sections=$(LC_ALL=C readelf -S --wide "$prefix/$debug_file" 2>/dev/null) || true
    grep -q '\.debug_info' <<<"$debug_sections" || fail "$prefix/$debug_file holds no debug symbols"
else
    grep -q '\.symtab' <<<"$sections" && grep -q '\.debug_info' <<<"$sections" ||
        fail "$executable was stripped: installing keeps its symbols and debug information"
fi

[ "$failures" -eq 0 ] || exit 1
echo "installed: exactly the shipped files, the data as the generator draws it"

# Started from PREFIX/games in an X server, the game must take its default skin
# from the installed data folder, and its window must carry the class its
# desktop entry names.
window_class=$(sed -n 's/^StartupWMClass=//p' "$prefix/share/applications/$app_id.desktop")
start_game "$executable"
xdotool search --onlyvisible --class "^$window_class\$" >/dev/null ||
    fail "no window of class \"$window_class\""
settings=$XDG_CONFIG_HOME/Vorlak/P2000.conf
expected="Skin=$(readlink -f "$data_folder")/skins/SpacePadanka 2001/"
grep -qxF "$expected" "$settings" || fail "the stored skin is not \"$expected\": $(cat "$settings")"
end_game
[ "$failures" -eq 0 ] || exit 1
echo "the game in $prefix/games finds its data in $data_folder; window matches its desktop entry"

"$here/check_saved_game_type.sh" "$prefix"
"$here/smoke_test.sh" "$executable"

# Only root can install where a player cannot write; as another account the
# unprivileged GoogleTest entries check the per-user table.
if [ "$(id -u)" -eq 0 ]; then
    "$here/check_player_records.sh" "$prefix"
fi
