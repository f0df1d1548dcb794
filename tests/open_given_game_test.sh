#!/usr/bin/env bash
# A saved game given to the real program, as a file manager gives it: the game
# starts with that game open, its window as "Otevřít hru" shows the same file
# right after a plain start; a file that holds no game is refused in a box,
# and the game then waits as after a plain start and closes as usual.
#   open_given_game_test.sh PROGRAM SAVED_GAME_TOOL WINDOW_PICTURE SKIN_FOLDER
set -euo pipefail
program=$1
saved_game_tool=$2
window_picture=$3
skin=$4
source "$(dirname "$0")/x_session.sh"
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

grab() { QT_QPA_PLATFORM=xcb "$window_picture" grab "$main_window" "$workdir/$1.png" >/dev/null; }
# Whether two pictures ($1 and $2 in the scratch folder) show one running game.
same_game() {
    QT_QPA_PLATFORM=offscreen "$window_picture" running "$workdir/$1.png" "$workdir/$2.png"
}
# The game's main window, told from its message box (of the same title) by its size.
find_main_window() {
    local candidate
    for candidate in $(xdotool search --onlyvisible --name '^Padanka 2000$' 2>/dev/null); do
        eval "$(xdotool getwindowgeometry --shell "$candidate")"
        if [ "$WIDTH" = 335 ] && [ "$HEIGHT" = 473 ]; then
            main_window=$candidate
            return 0
        fi
    done
    return 1
}
start_with() {
    start_game "$program" "$@"
    wait_until 20 find_main_window || { echo "no main window among the game's"; exit 1; }
    # The pointer rests away from the buttons, whose frames follow it.
    xdotool mousemove 0 0
}
opened_as() { grab given && same_game "$1" given >/dev/null; }
# The well's rows 14 to 20, the sample's blocks, which its falling piece
# reaches only after 13 steps, as a picture in the scratch folder shows them
# and as a file holds them.
lower_well_shown() {
    QT_QPA_PLATFORM=offscreen "$window_picture" well "$workdir/$1.png" "$skin" | sed -n 14,20p
}
lower_well_of() { "$saved_game_tool" well "$1" | sed -n 14,20p; }
# The opened game as the window shows it once painted whole: its blocks are the
# file's, and a second picture is the same as the first.
shows_opened() {
    grab opened && [ "$(lower_well_shown opened)" = "$(lower_well_of "$1")" ] &&
        cp "$workdir/opened.png" "$workdir/first.png" && grab opened &&
        same_game first opened >/dev/null
}
window_named() { xdotool search --onlyvisible --name "$1" >/dev/null 2>&1; }
dialog_gone() { ! window_named '^Otevřít hru$'; }
has_focus() { [ "$(xdotool getwindowfocus 2>/dev/null)" = "$1" ]; }
only_main_window() { [ "$(xdotool search --onlyvisible --pid "$game" 2>/dev/null | wc -l)" = 1 ]; }
# The window as a plain start shows it: the skin, no block, every digit 0.
at_rest() {
    grab rest &&
        QT_QPA_PLATFORM=offscreen "$window_picture" skin "$workdir/rest.png" "$skin" >/dev/null
}
end_with_sigterm() {
    kill -TERM "$game"
    wait_for_end 10 >/dev/null || fail "the game did not end on SIGTERM"
}

folder="$workdir/Hry – kopie"
mkdir -p "$folder"
file="$folder/Úroveň ěščřž.pds"
"$saved_game_tool" sample "$file" >/dev/null
# The same game under a name the X server's test keyboard can type.
typed=$workdir/hra.pds
cp "$file" "$typed"

echo "== the open command, right after a plain start"
start_with
wait_until 10 at_rest || fail "the plain start is not the skin at rest"
cp "$workdir/rest.png" "$workdir/plain.png"
# "Volby", then the second item the keys reach: "Otevřít hru".
xdotool mousemove --window "$main_window" 260 393 click 1
wait_until 10 menu_shown || fail "the menu did not open"
xdotool key Down Down Return
if wait_until 20 window_named '^Otevřít hru$'; then
    dialog=$(xdotool search --onlyvisible --name '^Otevřít hru$' | head -n 1)
    wait_until 20 has_focus "$dialog" || fail "the open dialog did not take the keyboard"
    # Keys that come before the dialog's field is ready are lost: the name is
    # typed again over what arrived.
    for _ in 1 2 3; do
        xdotool key ctrl+a
        xdotool type --delay 20 "$typed"
        xdotool key Return
        wait_until 10 dialog_gone && break
    done
    dialog_gone || fail "the open dialog stayed"
    wait_until 20 shows_opened "$typed" || fail "the open command did not open the game"
    cp "$workdir/opened.png" "$workdir/menu.png"
else
    fail "no open dialog"
fi
end_with_sigterm

echo "== the same file given to the program"
start_with "$file"
if [ -f "$workdir/menu.png" ]; then
    wait_until 10 opened_as menu ||
        fail "the given game is not shown as the open command shows it: $(same_game menu given)"
fi
# Its blocks are the file's.
[ "$(lower_well_shown given)" = "$(lower_well_of "$file")" ] ||
    fail "the well shows $(lower_well_shown given), the file holds $(lower_well_of "$file")"
only_main_window || fail "a box or a dialog came with the given game"
end_with_sigterm

echo "== a file that holds no game"
head -c 235 "$file" >"$folder/krátká.pds"
start_with "$folder/krátká.pds"
if wait_until 20 menu_shown; then
    xdotool key Return
    wait_until 10 only_main_window || fail "the box did not close"
else
    fail "no box reported the file"
fi
wait_until 10 at_rest || fail "after the refusal the window is not as after a plain start"
# The close button at 312,5: no game runs, so it closes at once.
xdotool mousemove --window "$main_window" 320 13 click 1
wait_for_end 10 || fail "the game did not close after the refusal"
[ "${status:-1}" = 0 ] || fail "the game ended with $status after the refusal"

[ "$failures" -eq 0 ] || exit 1
echo "a given saved game opens as the open command opens it; a broken one is refused in a box"
