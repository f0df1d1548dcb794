# Sourced by the scripts that play the Windows game under Wine in a real X
# server: finding its main window, counting its windows, choosing from its menu.
# The caller defines fail.

# Sets window to the game's main window once one shows.
game_window_found() {
    window=$(xdotool search --onlyvisible --name '^Padanka 2000$' 2>/dev/null | head -n 1) || true
    [ -n "$window" ]
}

# How many windows of the game show: the menu is one more.
shown_windows() { xdotool search --onlyvisible --class '^padanka2000\.exe$' 2>/dev/null | wc -l; }
more_windows_than() { [ "$(shown_windows)" -gt "$1" ]; }

# The n-th item of the menu behind "Volby": 1 "Nová hra", 2 "Otevřít hru",
# 3 "Uložit hru", 4 "Top10", 6 "Vybrat skin", 7 "Zvuk". Windows' menus let the
# arrow keys stop on a greyed item too, so every item counts.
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
