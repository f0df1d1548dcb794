# Sourced by the tests that run the Windows game under Wine in a private X
# server: the Wine prefix of the test, the game's windows found and the menu
# chosen as a player does. Expects tools, the host's test tools folder.
wine_tests=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
source "$wine_tests/../x_session.sh"
export PADANKA_WINEPREFIX=$workdir/wine PADANKA_WINE_DISPLAY=1
at_exit 'WINEPREFIX=$PADANKA_WINEPREFIX wineserver -k 2>/dev/null'
wine_run() { "$wine_tests/run_under_wine.sh" "$@"; }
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

# Starts a Windows program of the game, with any further arguments, and waits
# for its main window.
start_windows_game() {
    local folder=$1
    (cd "$folder" && exec "$wine_tests/run_under_wine.sh" ./padanka2000.exe "${@:2}" \
        >>"$workdir/log" 2>&1) &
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
# 3 "Uložit hru", 4 "Top10", 5 "Preview", 6 "Vybrat skin", 7 "Zvuk". Windows' menus let
# the arrow keys stop on a greyed item too, so every item counts. The window
# is drawn at the factor scale (1 unless set).
choose() {
    local downs=$1 before
    before=$(shown_windows)
    xdotool mousemove --window "$window" $((260 * ${scale:-1})) $((393 * ${scale:-1})) click 1
    wait_until 10 more_windows_than "$before" || fail "the menu did not open"
    # Keys sent at once can reach Wine's menu before it takes the keyboard.
    sleep 1
    for _ in $(seq "$downs"); do xdotool key Down; done
    xdotool key Return
    sleep 1
}

# Types a file name into the file dialog that has just opened and accepts it.
answer_file_dialog() {
    wait_for_window "$1" || return 0
    sleep 1
    xdotool type --delay 50 "$2"
    xdotool key Return
    sleep 2
}
