#!/usr/bin/env bash
# The Windows game as a player meets it, under Wine in a real X server, with
# the mouse and the keys:
#   the portable zip unpacked into a folder with Czech letters in its name, its
#   executable holding the game's icon and version, and started: its window's
#   pixels are the skin's; a new game is played, saved,
#   and opened again (the file's bytes read as the game reads them); a game
#   that ends with a high score is entered into the table beside the
#   executable; another skin is chosen, kept in the registry (read back with
#   `reg query`) and shown by the next start; the close box and Alt+F4 end the
#   program within half a second; nothing but the setting is written outside the folder;
#   the installer run silently: the game in Program Files with its Start-menu
#   entry and its uninstaller listed, started from there with its table in
#   %APPDATA%; the uninstaller removes the game and leaves the player's table.
#   The main window's styles read back from Windows (borderless, with the
#   minimise box and the system menu, the executable's icon on its class from
#   the start); "Mini" takes the preview along, and both come back; a saved
#   game with Czech letters in its name and folder given on the command line
#   opens, a broken one is refused in a box; the installer's ".pds" opens the
#   game through Explorer's open command, and the uninstaller removes it.
#   real_program_test.sh ZIP SETUP.exe HOST_TOOLS_FOLDER WINDOWS_TOOLS_FOLDER
set -euo pipefail
zip=$(realpath "$1")
setup=$(realpath "$2")
tools=$(realpath "$3")
windows_tools=$(realpath "$4")
source "$(dirname "$0")/wine_game.sh"

matches_skin() {
    local skin=$1 picture=$workdir/window.png
    QT_QPA_PLATFORM=xcb "$tools/window_picture" grab "$window" "$picture" >/dev/null
    QT_QPA_PLATFORM=offscreen "$tools/window_picture" skin "$picture" "$skin"
}

# Ends the game with its close box, or with Alt+F4 given "alt+F4".
ends_within_half_a_second() {
    if [ "${1:-}" = alt+F4 ]; then
        # A click on the well gives the window the keyboard.
        xdotool mousemove --window "$window" 100 200 click 1
        sleep 0.5
        xdotool key alt+F4
    else
        xdotool mousemove --window "$window" 320 13 click 1
    fi
    wait_for_end 0.5 || fail "${1:-the close box} did not end the program within half a second"
    xdotool mousemove 0 0
}

echo "== the portable folder"
portable="$workdir/Hry ěščř"
mkdir -p "$portable"
unzip -q "$zip" -d "$portable"
program=$(find "$portable" -mindepth 1 -maxdepth 1 -type d | head -n 1)
# Explorer and the Start menu show the icons and the version the executable holds.
version=$(basename "$zip" | sed 's/^Padanka2000-\(.*\)-windows-x64\.zip$/\1/')
resources=$(x86_64-w64-mingw32-windres -i "$program/padanka2000.exe" -O rc 2>&1) || true
[ "$(grep -c 'RT_ICON \*/' <<<"$resources")" = 7 ] && grep -q 'RT_GROUP_ICON' <<<"$resources" ||
    fail "the executable does not hold the game's icon in its 7 sizes"
grep -qF "VALUE \"ProductVersion\", \"$version\"" <<<"$resources" ||
    fail "the executable does not name its version $version"
space_skin="$program/Skins/SpacePadanka 2001"
start_windows_game "$program"
matches_skin "$space_skin" || fail "the window is not the default skin"

choose 1
sleep 1
xdotool key F3
choose 3
answer_file_dialog '^Uložit hru$' ulozena
saved="$program/ulozena.pds"
if [ -f "$saved" ]; then
    [ "$(stat -c %s "$saved")" = 236 ] || fail "the saved game is $(stat -c %s "$saved") bytes"
    shown=$("$tools/saved_game_tool" show "$saved") || fail "the saved game does not open: $shown"
    echo "saved: $shown"
    [[ "$shown" == "score 0 level 1 "* ]] || fail "the saved game is not the new one: $shown"
else
    fail "no saved game at $saved"
fi
choose 2
answer_file_dialog '^Otevřít hru$' ulozena.pds
[ "$(window_count '^Padanka 2000$')" = 1 ] || fail "opening the saved game was refused"

# The opened game runs; paused, it is replaced without a question.
"$tools/saved_game_tool" ending "$program/konec.pds" 9990 >/dev/null
xdotool key F3
choose 2
answer_file_dialog '^Otevřít hru$' konec.pds
if wait_for_window '^Jsi elita!$'; then
    xdotool type --delay 50 "Wine"
    xdotool key Tab space
    sleep 1
    seventh=$("$tools/top_table_tool" names "$program/Top10.sco" | sed -n 7p)
    [ "$seventh" = Wine ] || fail "the table beside the executable has \"$seventh\" 7th"
fi

choose 6
if wait_for_window '^Vybrat skin$'; then
    # From the OK button back to the list, its first entry chosen, and Esc
    # applies the chosen skin as OK does.
    sleep 1
    xdotool key shift+Tab
    sleep 0.3
    xdotool key Home space
    sleep 0.3
    xdotool key Escape
    sleep 1
fi
stored=$(wine_run reg query 'HKCU\Software\Vorlak\P2000' /v Skin 2>/dev/null | tr -d '\r' |
    sed -n 's/.*REG_SZ *//p')
echo "stored skin: $stored"
[[ "$stored" == *'\Skins\Klasik\' ]] || fail "the registry keeps \"$stored\""
ends_within_half_a_second

start_windows_game "$program"
matches_skin "$program/Skins/Klasik" || fail "the next start does not show the chosen skin"
ends_within_half_a_second alt+F4
appdata=$(find "$PADANKA_WINEPREFIX/drive_c/users" -maxdepth 4 -name 'Padanka 2000' 2>/dev/null)
[ -z "$appdata" ] || fail "the portable game wrote $appdata"

echo "== the window as Windows keeps it"
# The line window_tool prints for the main window (no caption, unlike the
# game's boxes of the same title) or for the preview.
style_of() { sed -n 's/.*style=\(0x[0-9a-f]*\).*/\1/p' <<<"$1"; }
window_state() {
    local line style
    wine_run "$windows_tools/window_tool.exe" show "$1" 2>/dev/null | tr -d '\r' |
        while read -r line; do
            style=$(style_of "$line")
            [ $((${style:-0} & 0x00c00000)) = 0 ] && echo "$line"
        done | head -n 1
}
has_state() { [[ "$(window_state "$1")" == *"$2"* ]]; }
# The icon X shows for the window at once: the executable's (its 32 x 32
# picture first), not Wine's stand-in for a window class without one.
icon_at_once() {
    local expected shown
    expected=$(QT_QPA_PLATFORM=offscreen "$tools/window_picture" icon "$program/Padanka.png")
    shown=$(xprop -id "$window" -notype 32c _NET_WM_ICON 2>/dev/null | sed 's/^_NET_WM_ICON = //')
    [[ "$shown" == "$expected"* ]]
}
(cd "$program" && exec "$wine_tests/run_under_wine.sh" ./padanka2000.exe >>"$workdir/log" 2>&1) &
game=$!
wait_until 90 game_window_found || { echo "no window appeared"; cat "$workdir/log"; exit 1; }
icon_at_once || fail "the window does not show the game's icon from its first sight"
xdotool mousemove 0 0
main_state=$(window_state 'Padanka 2000')
echo "main window: $main_state"
style=$(style_of "$main_state")
style=${style:-0}
# WS_POPUP, WS_SYSMENU and WS_MINIMIZEBOX; neither WS_CAPTION nor WS_THICKFRAME.
[ $((style & 0x800a0000)) = $((0x800a0000)) ] && [ $((style & 0x00c40000)) = 0 ] ||
    fail "the main window's style $style is not borderless with the minimise box and system menu"
choose 5
wait_until 20 has_state Form4 visible=1 || fail "the preview did not show"
xdotool mousemove --window "$window" 304 13 click 1
wait_until 20 has_state 'Padanka 2000' iconic=1 || fail "Mini did not minimise the window"
wait_until 20 has_state Form4 visible=0 || fail "the preview stayed while minimised"
wine_run "$windows_tools/window_tool.exe" restore 'Padanka 2000' >/dev/null 2>&1 || true
wait_until 20 has_state 'Padanka 2000' 'visible=1 iconic=0' || fail "the window did not come back"
wait_until 20 has_state Form4 visible=1 || fail "the preview did not come back with the window"
xdotool mousemove 0 0
ends_within_half_a_second

echo "== the command line, with a console and without"
answer=$(cd "$program" && wine_run ./padanka2000.exe --version 2>/dev/null | tr -d '\r') || true
[ "$answer" = "Padanka 2000 $version" ] || fail "--version printed \"$answer\""
answer=$(cd "$program" && wine_run ./padanka2000.exe --check-skin 'Skins\Klasik' 2>/dev/null |
    tr -d '\r' | tail -n 1) || true
[ "$answer" = "Hra tento skin přijme." ] || fail "--check-skin ended with \"$answer\""
answer=$(cd "$program" && wine_run ./padanka2000.exe --bogus a.pds 2>&1 >/dev/null |
    tr -d '\r' | head -n 1) || true
[ "$answer" = "Neznámá volba: --bogus" ] || fail "--bogus was refused with \"$answer\""
# Started as Explorer starts a program, without a console or standard handles:
# the refusal shows in a box.
(cd "$program" && exec "$wine_tests/run_under_wine.sh" start /wait /unix "$program/padanka2000.exe" \
    --bogus >>"$workdir/log" 2>&1) &
game=$!
if wait_until 30 game_window_found; then
    eval "$(xdotool getwindowgeometry --shell "$window")"
    [ "$WIDTH x $HEIGHT" != "335 x 473" ] || fail "the game started instead of refusing --bogus"
    xdotool key Return
    wait_for_end 10 || fail "the box did not end the program"
    [ "${status:-0}" = 2 ] || fail "the refused command line ended with $status"
else
    fail "no box showed the refused command line"
    kill "$game" 2>/dev/null || true
fi

echo "== saved games given on the command line"
windows_path() { WINEPREFIX=$PADANKA_WINEPREFIX winepath -w "$1" 2>/dev/null; }
given="$portable/Hry – kopie"
mkdir -p "$given"
"$tools/saved_game_tool" sample "$given/Úroveň ěščřž.pds" >/dev/null
head -c 235 "$given/Úroveň ěščřž.pds" >"$given/krátká.pds"
# The well's rows 14 to 20, the sample's blocks, which its falling piece
# reaches only after 13 steps, as the window shows them and as the file holds
# them.
# The skin chosen above is the stored one by now.
klasik_skin="$program/Skins/Klasik"
lower_well_shown() {
    local picture=$workdir/window.png
    QT_QPA_PLATFORM=xcb "$tools/window_picture" grab "$window" "$picture" >/dev/null &&
        QT_QPA_PLATFORM=offscreen "$tools/window_picture" well "$picture" "$klasik_skin" |
        sed -n 14,20p
}
lower_well_of() { "$tools/saved_game_tool" well "$1" | sed -n 14,20p; }
shows_the_file() { [ "$(lower_well_shown)" = "$(lower_well_of "$1")" ]; }
# A given game runs: paused, it is closed without a question.
pause_and_close() {
    xdotool mousemove --window "$window" 100 150 click 1
    xdotool key F3
    xdotool mousemove --window "$window" 320 13 click 1
}
start_windows_game "$program" "$(windows_path "$given/Úroveň ěščřž.pds")"
wait_until 10 shows_the_file "$given/Úroveň ěščřž.pds" ||
    fail "the given game is not shown: the well's lower half is
$(lower_well_shown)"
[ "$(window_count '^Padanka 2000$')" = 1 ] || fail "the given game came with a box"
pause_and_close
wait_for_end 10 || fail "the given game did not close"
start_windows_game "$program" "$(windows_path "$given/krátká.pds")"
one_window() { [ "$(window_count '^Padanka 2000$')" = 1 ]; }
at_rest() { matches_skin "$klasik_skin" >/dev/null; }
if wait_until 20 more_windows_than 1; then
    xdotool key Return
    wait_until 10 one_window || fail "the box about the broken file stayed"
    game_window_found
    wait_until 10 at_rest || fail "after the refusal the game is not as at a plain start"
else
    fail "no box reported the broken file"
fi
ends_within_half_a_second

echo "== the installer"
wine_run "$setup" /S
installed="$PADANKA_WINEPREFIX/drive_c/Program Files/Padanka 2000"
[ -f "$installed/padanka2000.exe" ] && [ -d "$installed/Skins/SpacePadanka 2001" ] ||
    fail "nothing installed in $installed"
find "$PADANKA_WINEPREFIX/drive_c" -path '*Start Menu*' -iname 'Padanka 2000.lnk' | grep -q . ||
    fail "no Start-menu entry"
wine_run reg query 'HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Padanka 2000' \
    2>/dev/null | grep -q UninstallString || fail "the uninstaller is not listed"

# Explorer's record of the saved games, read from the registry's export (UTF-16).
saved_game_class() {
    local export=$workdir/class.reg
    rm -f "$export"
    wine_run regedit /E "$(windows_path "$export")" \
        'HKEY_LOCAL_MACHINE\Software\Classes\Padanka2000.UlozenaHra' >/dev/null 2>&1 || true
    [ -f "$export" ] && iconv -f UTF-16LE -t UTF-8 "$export" | tr -d '\r'
}
extension_class() {
    wine_run reg query 'HKLM\Software\Classes\.pds' /ve 2>/dev/null | tr -d '\r' |
        sed -n 's/.*REG_SZ *//p'
}
class=$(saved_game_class)
[ "$(extension_class)" = Padanka2000.UlozenaHra ] || fail ".pds is not the game's saved game"
grep -qxF '@="Uložená hra Padanka 2000"' <<<"$class" ||
    fail "the type is not named in Czech: $class"
grep -qF '@="C:\\Program Files\\Padanka 2000\\padanka2000.exe,0"' <<<"$class" ||
    fail "the type has not the game's icon: $class"
grep -qF '@="\"C:\\Program Files\\Padanka 2000\\padanka2000.exe\" \"%1\""' <<<"$class" ||
    fail "the type has not the game's open command: $class"
# Opened as Explorer opens a file: through the type's open command.
(cd "$given" && exec "$wine_tests/run_under_wine.sh" start /wait /unix "$given/Úroveň ěščřž.pds" \
    >>"$workdir/log" 2>&1) &
game=$!
if wait_until 90 game_window_found; then
    wait_until 10 shows_the_file "$given/Úroveň ěščřž.pds" ||
        fail "the saved game opened as Explorer opens it is not shown"
    pause_and_close
    wait_for_end 10 || fail "the game opened as Explorer opens a file did not close"
else
    fail "opening the saved game as Explorer does started no game"
    kill "$game" 2>/dev/null || true
fi

start_windows_game "$installed"
choose 4
wait_for_window '^Ti nejlepší$' || true
own=$(find "$PADANKA_WINEPREFIX/drive_c/users" -path '*AppData/Roaming/Padanka 2000/Top10.sco')
if [ -n "$own" ]; then
    cmp -s "$own" "$installed/Top10.sco" || fail "the player's table is no copy of the shipped one"
else
    fail "no table in %APPDATA%\\Padanka 2000"
fi
xdotool key Escape
sleep 1
ends_within_half_a_second

wine_run "$installed/Uninstall.exe" /S
for _ in $(seq 120); do [ -e "$installed" ] || break; sleep 0.5; done
[ ! -e "$installed" ] || fail "the uninstaller left $(find "$installed" | head -n 5)"
[ -n "$own" ] && [ -f "$own" ] || fail "the uninstaller removed the player's table"
[ -z "$(saved_game_class)" ] && [ -z "$(extension_class)" ] ||
    fail "the uninstaller left the saved games' registration"

[ "$failures" -eq 0 ] || exit 1
echo "the Windows game plays, saves, keeps its table and setting, opens saved games given to it,"
echo "minimises as one, installs, registers its saved games and uninstalls"
