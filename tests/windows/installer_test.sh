#!/usr/bin/env bash
# The installer as a Windows player meets it, under Wine:
#   a game installed by the older installer (CPack's own), with the player's
#   table in %APPDATA%, a saved game in Documents and another skin chosen, is
#   offered an upgrade in Czech (declined, it stays as it was), then replaced
#   silently: the list of installed apps holds one entry, with the publisher,
#   the new version and the size in KB; the player's table, saved game and
#   setting are untouched, and the game starts with the chosen skin;
#   the uninstaller's pages and the installer's, walked with the keys, speak
#   Czech only, and the uninstaller leaves the player's files.
#   installer_test.sh SETUP.exe OLD_SETUP.exe HOST_TOOLS_FOLDER WINDOWS_TOOLS_FOLDER
set -euo pipefail
setup=$(realpath "$1")
old_setup=$(realpath "$2")
tools=$(realpath "$3")
windows_tools=$(realpath "$4")
source "$(dirname "$0")/wine_game.sh"

report() { wine_run "$windows_tools/window_report.exe" "$@" 2>/dev/null | tr -d '\r'; }
value_of() {
    wine_run reg query "$1" /v "$2" 2>/dev/null | tr -d '\r' | sed -n "s/^ *$2 *REG_[A-Z_]* *//p"  || true
}
uninstall_key='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Padanka 2000'
installed="$PADANKA_WINEPREFIX/drive_c/Program Files/Padanka 2000"
version=$(basename "$setup" | sed 's/^Padanka2000-\(.*\)-windows-x64-setup\.exe$/\1/')

# The words of the pages in English, as NSIS and CPack write them.
english='\b(Next|Back|Cancel|Install|Installing|Uninstall|Uninstalling|Welcome|Setup|Finish|Browse|Close|Agree|License|folder|already|Click|Completed|Remove|Nullsoft|Show details)\b'
# The texts of a window, their keyboard marks (&) left out.
texts_of() { report texts "$1" | tr -d '&'; }
# Whether the window $1 shows the text $2 (a fixed string).
page_shows() { texts_of "$1" | grep -qF -- "$2"; }
# Waits for the page that shows $2 and checks that nothing on it is English.
check_page() {
    local title=$1 text=$2
    wait_until 60 page_shows "$title" "$text" || {
        fail "no page of \"$title\" shows \"$text\": $(texts_of "$title" | tr '\n' '|')"
        return 1
    }
    local words
    # A message box's buttons are the system's, in its own language.
    words=$(texts_of "$title" | grep -vxE "${3:-}" || true)
    echo "page: $(tr '\n' '|' <<<"$words")"
    # A path is the files' names, not the page's words: the page that removes
    # the game names each file as it goes, Uninstall.exe among them.
    words=$(sed -E 's/[A-Za-z]:\\.*$//' <<<"$words")
    if grep -qE "$english" <<<"$words"; then
        fail "English on the page with \"$text\": $(grep -oE "$english" <<<"$words" | sort -u | tr '\n' ' ')"
    fi
}
# Presses the page's default button, with the window in front.
press_enter_on() {
    xdotool search --onlyvisible --name "^$1 ?\$" windowactivate --sync 2>/dev/null || true
    xdotool key Return
}

echo "== the older game and the player's files"
wine_run "$old_setup" /S
[ "$(value_of "$uninstall_key" DisplayVersion)" = 1.0.0 ] || fail "the older installer did not install"
profile=$(find "$PADANKA_WINEPREFIX/drive_c/users" -mindepth 1 -maxdepth 1 -type d ! -name Public | head -n 1)
table="$profile/AppData/Roaming/Padanka 2000/Top10.sco"
mkdir -p "$(dirname "$table")" "$profile/Documents"
cp "$installed/Top10.sco" "$table"
printf 'X' | dd of="$table" bs=1 seek=1 conv=notrunc status=none
saved="$profile/Documents/moje hra.pds"
"$tools/saved_game_tool" ending "$saved" 1234 >/dev/null
cp "$table" "$workdir/table" && cp "$saved" "$workdir/saved"
skin='C:\Program Files\Padanka 2000\Skins\Klasik\'
wine_run reg add 'HKCU\Software\Vorlak\P2000' /v Skin /d "$skin" /f >/dev/null 2>&1

echo "== the upgrade offered, declined"
(wine_run "$setup" >/dev/null 2>&1) &
offer=$!
if check_page "Instalace Padanka 2000" "je již nainstalována" "OK|Cancel"; then
    xdotool search --onlyvisible --name "^Instalace Padanka 2000 ?\$" windowactivate --sync 2>/dev/null || true
    xdotool key Escape
fi
wait_until 30 sh -c "! kill -0 $offer 2>/dev/null" || fail "the declined installer did not end"
[ "$(value_of "$uninstall_key" DisplayVersion)" = 1.0.0 ] ||
    fail "declining the upgrade changed the installed game"

echo "== the upgrade"
wine_run "$setup" /S
entries=$(wine_run reg query 'HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall' /s 2>/dev/null |
    tr -d '\r' | grep -c 'DisplayName.*Padanka') || true
[ "$entries" = 1 ] || fail "the list of installed apps holds $entries entries of the game"
[ "$(value_of "$uninstall_key" DisplayVersion)" = "$version" ] ||
    fail "the listed version is \"$(value_of "$uninstall_key" DisplayVersion)\", not $version"
[ "$(value_of "$uninstall_key" Publisher)" = Vorlak ] || fail "no publisher listed"
size=$(value_of "$uninstall_key" EstimatedSize)
on_disk=$(du -sk "$installed" | cut -f1)
echo "listed size $size ($((size)) KB), on disk $on_disk KB"
[ -n "$size" ] && [ $((size)) -gt $((on_disk * 9 / 10)) ] && [ $((size)) -lt $((on_disk * 11 / 10)) ] ||
    fail "the listed size \"$size\" is not the $on_disk KB installed"
cmp -s "$table" "$workdir/table" || fail "the upgrade changed the player's table"
cmp -s "$saved" "$workdir/saved" || fail "the upgrade changed the saved game"
[ "$(value_of 'HKCU\Software\Vorlak\P2000' Skin)" = "$skin" ] || fail "the upgrade changed the skin setting"
start_windows_game "$installed"
QT_QPA_PLATFORM=xcb "$tools/window_picture" grab "$window" "$workdir/window.png" >/dev/null 2>&1
QT_QPA_PLATFORM=offscreen "$tools/window_picture" skin "$workdir/window.png" "$installed/Skins/Klasik" ||
    fail "the upgraded game does not show the chosen skin"
xdotool mousemove --window "$window" 320 13 click 1
wait_for_end 10 || fail "the close box did not end the game"

echo "== the uninstaller's pages"
wine_run "$installed/Uninstall.exe" >/dev/null 2>&1 &
check_page "Odinstalace Padanka 2000" "Odinstalovat" && press_enter_on "Odinstalace Padanka 2000"
check_page "Odinstalace Padanka 2000" "Zavřít" && press_enter_on "Odinstalace Padanka 2000"
gone() { [ ! -e "$installed" ]; }
wait_until 60 gone || fail "the uninstaller left $(find "$installed" | head -n 5)"
[ -f "$table" ] && [ -f "$saved" ] || fail "the uninstaller removed the player's files"
[ "$(value_of 'HKCU\Software\Vorlak\P2000' Skin)" = "$skin" ] || fail "the uninstaller removed the skin setting"
wine_run reg query "$uninstall_key" >/dev/null 2>&1 && fail "the uninstaller left its entry in the list"

echo "== the installer's pages"
wine_run "$setup" >/dev/null 2>&1 &
title="Instalace Padanka 2000"
check_page "$title" "Vítejte" && press_enter_on "$title"
check_page "$title" "Souhlasím" && press_enter_on "$title"
check_page "$title" "Procházet" && press_enter_on "$title"
check_page "$title" "Instalovat" && press_enter_on "$title"
check_page "$title" "Dokončit" && press_enter_on "$title"
[ -f "$installed/padanka2000.exe" ] || fail "the installer's pages installed nothing"

[ "$failures" -eq 0 ] || exit 1
echo "the installer speaks Czech, lists the game once with its size and upgrades it keeping the player's files"
