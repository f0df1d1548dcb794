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
#   real_program_test.sh ZIP SETUP.exe HOST_TOOLS_FOLDER
set -euo pipefail
zip=$(realpath "$1")
setup=$(realpath "$2")
tools=$(realpath "$3")
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../x_session.sh"
export PADANKA_WINEPREFIX=$workdir/wine PADANKA_WINE_DISPLAY=1
at_exit 'WINEPREFIX=$PADANKA_WINEPREFIX wineserver -k 2>/dev/null'
wine_run() { "$here/run_under_wine.sh" "$@"; }
failures=0
# With PADANKA_FAILURE_PICTURES naming a folder, the screen at each failure is kept there.
fail() {
    echo "FAIL: $*"
    failures=$((failures + 1))
    if [ -n "${PADANKA_FAILURE_PICTURES:-}" ]; then
        mkdir -p "$PADANKA_FAILURE_PICTURES"
        QT_QPA_PLATFORM=xcb "$tools/window_picture" grab "$(xwininfo -root | awk '/Window id/{print $4}')" \
            "$PADANKA_FAILURE_PICTURES/failure-$failures.png" >/dev/null 2>&1 || true
    fi
}

game_window_found() {
    window=$(xdotool search --onlyvisible --name '^Padanka 2000$' 2>/dev/null | head -n 1) || true
    [ -n "$window" ]
}

# Starts a Windows program of the game and waits for its main window.
start_windows_game() {
    local folder=$1
    (cd "$folder" && exec "$here/run_under_wine.sh" ./padanka2000.exe >>"$workdir/log" 2>&1) &
    game=$!
    # Searched again and again: Wine's first start makes and ends windows of
    # its own while the search looks at them.
    wait_until 90 game_window_found || { echo "no window appeared"; cat "$workdir/log"; exit 1; }
    # The pointer rests away from the buttons, whose frames follow it.
    xdotool mousemove 0 0
    sleep 1.5
}

window_count() { xdotool search --onlyvisible --name "$1" 2>/dev/null | wc -l; }
window_shown() { [ "$(window_count "$1")" -gt 0 ]; }
wait_for_window() {
    wait_until 30 window_shown "$1" || { fail "no window \"$1\""; return 1; }
}

# How many windows of the game show: the menu is one more.
shown_windows() { xdotool search --onlyvisible --class '^padanka2000\.exe$' 2>/dev/null | wc -l; }
more_windows_than() { [ "$(shown_windows)" -gt "$1" ]; }

# The n-th item of the menu behind "Volby": 1 "Nová hra", 2 "Otevřít hru",
# 3 "Uložit hru", 4 "Top10", 6 "Vybrat skin". Windows' menus let the arrow keys
# stop on a greyed item too, so every item counts.
choose() {
    local downs=$1 before
    before=$(shown_windows)
    xdotool mousemove --window "$window" 260 393 click 1
    wait_until 10 more_windows_than "$before" || fail "the menu did not open"
    # Keys sent at once can reach Wine's menu before it takes the keyboard.
    sleep 1
    for _ in $(seq "$downs"); do xdotool key Down; done
    xdotool key Return
    sleep 1
}

matches_skin() {
    local skin=$1 picture=$workdir/window.png
    QT_QPA_PLATFORM=xcb "$tools/window_picture" grab "$window" "$picture" >/dev/null
    QT_QPA_PLATFORM=offscreen "$tools/window_picture" skin "$picture" "$skin"
}

# Types a file name into the file dialog that has just opened and accepts it.
answer_file_dialog() {
    wait_for_window "$1" || return 0
    sleep 1
    xdotool type --delay 50 "$2"
    xdotool key Return
    sleep 2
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

echo "== the installer"
wine_run "$setup" /S
installed="$PADANKA_WINEPREFIX/drive_c/Program Files/Padanka 2000"
[ -f "$installed/padanka2000.exe" ] && [ -d "$installed/Skins/SpacePadanka 2001" ] ||
    fail "nothing installed in $installed"
find "$PADANKA_WINEPREFIX/drive_c" -path '*Start Menu*' -iname 'Padanka 2000.lnk' | grep -q . ||
    fail "no Start-menu entry"
wine_run reg query 'HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Padanka 2000' \
    2>/dev/null | grep -q UninstallString || fail "the uninstaller is not listed"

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

[ "$failures" -eq 0 ] || exit 1
echo "the Windows game plays, saves, keeps its table and setting, installs and uninstalls"
