#!/usr/bin/env bash
# Checks an installed game below PREFIX (a `cmake --install` prefix or the /usr of
# an unpacked package): the launcher, the complete program folder, a stripped
# executable; then starts it through the launcher with the smoke test.
set -euo pipefail
prefix=$1
here=$(cd "$(dirname "$0")" && pwd)
program_folder=$prefix/lib/padanka2000
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

launcher=$prefix/bin/padanka2000
[ -L "$launcher" ] || fail "$launcher is not a link"
[ "$(readlink -f "$launcher")" = "$(readlink -f "$program_folder/padanka2000")" ] ||
    fail "$launcher does not lead to $program_folder/padanka2000"

skin_pictures=(Form.bmp Options.bmp Prev.bmp Cube.bmp 0.bmp 1.bmp 2.bmp 3.bmp 4.bmp 5.bmp
               6.bmp 7.bmp 8.bmp 9.bmp)
program_files=(padanka2000 start.wav down.wav line.wav rotace.wav konec.wav Top10.sco About.bmp
               Padanka.png)
for skin in "SpacePadanka 2001" Klasik; do
    program_files+=("${skin_pictures[@]/#/skins/$skin/}")
done
for file in "${program_files[@]}"; do
    [ -f "$program_folder/$file" ] || fail "missing $program_folder/$file"
done

app_id=cz.vorlak.Padanka2000
for file in "share/applications/$app_id.desktop" "share/metainfo/$app_id.metainfo.xml"; do
    [ -f "$prefix/$file" ] || fail "missing $prefix/$file"
done
for size in 16 24 32 48 64 128 256; do
    icon=$prefix/share/icons/hicolor/${size}x$size/apps/$app_id.png
    # A PNG keeps its width and height as big-endian numbers at bytes 16 and 20.
    read -r width height < <(od -An -tu1 -j16 -N8 "$icon" 2>/dev/null |
        awk '{print $1*16777216+$2*65536+$3*256+$4, $5*16777216+$6*65536+$7*256+$8}') || true
    [ "${width:-}x${height:-}" = "${size}x$size" ] ||
        fail "$icon is not a ${size}x$size picture"
done

if readelf -S --wide "$program_folder/padanka2000" | grep -qE '\.symtab|\.debug_info'; then
    fail "$program_folder/padanka2000 is not stripped"
fi

[ "$failures" -eq 0 ] || exit 1
echo "installed tree complete"

# Started through the launcher in an X server, the game must take its default
# skin from the program folder the link leads to (not from the folder the link
# lies in), and its window must carry the class its desktop entry names.
workdir=$(mktemp -d)
# The X server picks a free display itself and writes its number to the file.
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$workdir/display" >/dev/null 2>&1 &
xserver=$!
trap 'kill -KILL "${game:-}" "$xserver" 2>/dev/null || true; rm -rf "$workdir"' EXIT
for _ in $(seq 50); do [ -s "$workdir/display" ] && break; sleep 0.1; done
export DISPLAY=:$(head -n 1 "$workdir/display")
for _ in $(seq 50); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done
(unset QT_QPA_PLATFORM; cd "$workdir" && XDG_CONFIG_HOME=$workdir exec "$launcher" >/dev/null 2>&1) &
game=$!
window_class=$(sed -n 's/^StartupWMClass=//p' "$prefix/share/applications/$app_id.desktop")
timeout 20 xdotool search --sync --onlyvisible --class "^$window_class\$" >/dev/null ||
    fail "no window of class \"$window_class\""
settings=$workdir/Vorlak/P2000.conf
expected="Skin=$(readlink -f "$program_folder")/skins/SpacePadanka 2001/"
grep -qxF "$expected" "$settings" || fail "the stored skin is not \"$expected\": $(cat "$settings")"
kill -KILL "$game" "$xserver" 2>/dev/null || true
wait 2>/dev/null || true
[ "$failures" -eq 0 ] || exit 1
echo "program folder found through the launcher; window matches its desktop entry"

"$here/smoke_test.sh" "$launcher"

# Only root can install where a player cannot write; as another account the
# unprivileged GoogleTest entries check the per-user table.
if [ "$(id -u)" -eq 0 ]; then
    "$here/check_player_records.sh" "$prefix"
fi
