#!/usr/bin/env bash
# The game's windows under Wine at each display scale a Windows player can pick,
# 100, 125, 150, 175 and 200 % (LogPixels 96 to 192). At each, every window is
# drawn at the one factor the game chose (1 up to 125 %, 2 from 150 %): the
# main window (its pictures crisp, each pixel a block), the preview glued to
# it, the menu, "Vybrat skin", "Ti nejlepší" and "Jsi elita!" are that factor
# times their size at 100 %, and so is their text. The current skin's row is
# plainly marked as "Vybrat skin" opens. A click on the main window leaves each
# open dialog above it (a window it owns) and the main window active. The close
# button is hit where it is drawn.
#   dialogs_test.sh ZIP HOST_TOOLS_FOLDER WINDOWS_TOOLS_FOLDER
set -euo pipefail
zip=$(realpath "$1")
tools=$(realpath "$2")
windows_tools=$(realpath "$3")
x_screen=1600x1200x24
source "$(dirname "$0")/wine_game.sh"

report() { wine_run "$windows_tools/window_report.exe" "$@" 2>/dev/null | tr -d '\r'; }
picture() { QT_QPA_PLATFORM=offscreen "$tools/window_picture" "$@" 2>/dev/null; }
grab() { QT_QPA_PLATFORM=xcb "$tools/window_picture" grab "$1" "$2" >/dev/null 2>&1; }
screen_window=$(xwininfo -root | awk '/Window id/{print $4}')

# Whether $1 is $3 times $2 (sizes measured at 100 %), give or take the
# rounding of the font's own metrics: a twentieth and two pixels. Text at the
# system's 125 % inside a menu at 1 is a tenth larger.
scaled_as() {
    local value=$1 base=$2 factor=$3
    local want=$((base * factor))
    local slack=$((want / 20 + 2))
    [ "$value" -ge $((want - slack)) ] && [ "$value" -le $((want + slack)) ]
}

declare -A at_100
# Measures the text drawn in an area of a dialog's client area, given in its
# points ($2 to $5), and checks it against the same area at 100 %; $1 names
# the measure.
check_text() {
    local name=$1 title=$2 x=$3 y=$4 w=$5 h=$6
    local cx cy cw ch width height
    read -r cx cy cw ch < <(report client "$title")
    grab "$screen_window" "$workdir/screen.png"
    read -r width height < <(picture ink "$workdir/screen.png" $((cx + x * scale)) \
        $((cy + y * scale)) $((w * scale)) $((h * scale)))
    echo "$dpi: $name $width x $height"
    if [ "$dpi" = 96 ]; then
        at_100[$name]="$width $height"
        [ "$width" -gt 0 ] || fail "$dpi: no text in $name"
        return 0
    fi
    local base_width base_height
    read -r base_width base_height <<<"${at_100[$name]}"
    scaled_as "$width" "$base_width" "$scale" && scaled_as "$height" "$base_height" "$scale" ||
        fail "$dpi: $name is $width x $height, at 100 % $base_width x $base_height, not at the factor $scale"
}

# The client area of a dialog is its size in points times the factor.
check_client_size() {
    local title=$1 width=$2 height=$3 cx cy cw ch
    read -r cx cy cw ch < <(report client "$title")
    [ "$cw x $ch" = "$((width * scale)) x $((height * scale))" ] ||
        fail "$dpi: \"$title\" is $cw x $ch, not $width x $height at the factor $scale"
}

# Clicks a point of a dialog's client area, given in its points.
click_in() {
    local title=$1 x=$2 y=$3 cx cy cw ch
    read -r cx cy cw ch < <(report client "$title")
    xdotool mousemove $((cx + x * scale)) $((cy + y * scale)) click 1
}

# The stacking the X server shows, from the top down.
on_screen_above() {
    local upper lower
    upper=$(xwininfo -root -children | grep -n "$(printf '0x%x' "$1") " | cut -d: -f1)
    lower=$(xwininfo -root -children | grep -n "$(printf '0x%x' "$2") " | cut -d: -f1)
    [ -n "$upper" ] && [ -n "$lower" ] && [ "$upper" -lt "$lower" ]
}
stays_above() { report above "$1" "Padanka 2000" >/dev/null; }

# A click on the main window's bare well: the dialog stays above it, owned by
# it, and the keys go to the game.
check_stays_above() {
    local title=$1 dialog
    dialog=$(xdotool search --onlyvisible --name "^$title\$" | head -n 1)
    xdotool mousemove --window "$window" $((100 * scale)) $((60 * scale)) click 1
    wait_until 10 stays_above "$title" || fail "$dpi: a click on the game covers \"$title\""
    sleep 0.5
    on_screen_above "$dialog" "$window" || fail "$dpi: the screen shows the game above \"$title\""
    [ "$(report owner "$title")" = "Padanka 2000" ] || fail "$dpi: \"$title\" is not the game's own"
    [ "$(report active)" = "Padanka 2000" ] || fail "$dpi: the click left \"$(report active)\" active"
}

window_gone() { ! window_shown "$1"; }

play_at() {
    dpi=$1 scale=$2
    echo "== $dpi dots an inch, factor $scale"
    wine_run reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$dpi" /f \
        >/dev/null 2>&1
    start_windows_game "$program"
    eval "$(xdotool getwindowgeometry --shell "$window")"
    local main_x=$X main_y=$Y
    [ "$WIDTH x $HEIGHT" = "$((335 * scale)) x $((473 * scale))" ] ||
        fail "$dpi: the window is $WIDTH x $HEIGHT"
    grab "$window" "$workdir/main-$dpi.png"
    if [ "$scale" = 1 ]; then
        picture skin "$workdir/main-$dpi.png" "$program/Skins/SpacePadanka 2001" ||
            fail "$dpi: the window is not the skin at 1"
    else
        picture compare "$workdir/main-96.png" "$workdir/main-$dpi.png" ||
            fail "$dpi: the window is not the one at 100 % with each pixel a block"
    fi

    # The menu, laid out from its font, is as large as the factor makes it.
    local before menu
    before=$(xdotool search --onlyvisible --class '^padanka2000\.exe$' | sort)
    xdotool mousemove --window "$window" $((260 * scale)) $((393 * scale)) click 1
    wait_until 10 more_windows_than "$(wc -l <<<"$before")" || fail "$dpi: the menu did not open"
    sleep 1
    menu=$(comm -13 <(echo "$before") <(xdotool search --onlyvisible --class '^padanka2000\.exe$' | sort) | head -n 1)
    eval "$(xdotool getwindowgeometry --shell "$menu")"
    echo "$dpi: menu $WIDTH x $HEIGHT"
    if [ "$dpi" = 96 ]; then
        at_100[menu]="$WIDTH $HEIGHT"
    else
        local menu_width menu_height
        read -r menu_width menu_height <<<"${at_100[menu]}"
        scaled_as "$WIDTH" "$menu_width" "$scale" && scaled_as "$HEIGHT" "$menu_height" "$scale" ||
            fail "$dpi: the menu is $WIDTH x $HEIGHT, at 100 % $menu_width x $menu_height"
    fi
    xdotool key Escape
    sleep 1

    # The preview, glued to the right edge 73 points down, 90 x 90 points.
    choose 5
    local preview
    preview=$(xdotool search --onlyvisible --name '^Form4$' 2>/dev/null | head -n 1) || true
    if [ -n "$preview" ]; then
        eval "$(xdotool getwindowgeometry --shell "$preview")"
        [ "$X,$Y,$WIDTH,$HEIGHT" = \
            "$((main_x + 335 * scale)),$((main_y + 73 * scale)),$((90 * scale)),$((90 * scale))" ] ||
            fail "$dpi: preview $WIDTH x $HEIGHT at $X,$Y beside the window at $main_x,$main_y"
    else
        fail "$dpi: no preview window"
    fi

    choose 6
    if wait_for_window '^Vybrat skin$'; then
        sleep 1
        check_client_size "Vybrat skin" 394 225
        # The first entry, "[Klasik]", and the caption of Zrušit.
        check_text "the list's entry" "Vybrat skin" 17 11 200 16
        check_text "Zrušit" "Vybrat skin" 313 198 65 15
        local cx cy cw ch
        read -r cx cy cw ch < <(report client "Vybrat skin")
        grab "$screen_window" "$workdir/screen.png"
        # The second entry is the current skin; the list's empty foot is its ground.
        picture marked "$workdir/screen.png" $((cx + 20 * scale)) $((cy + 30 * scale)) \
            $((300 * scale)) $((10 * scale)) $((cx + 100 * scale)) $((cy + 175 * scale)) ||
            fail "$dpi: the current skin's row is not plainly marked"
        check_stays_above "Vybrat skin"
        click_in "Vybrat skin" 345 205
        wait_until 10 window_gone '^Vybrat skin$' || fail "$dpi: Zrušit did not close the dialog"
    fi

    choose 4
    if wait_for_window '^Ti nejlepší$'; then
        sleep 1
        check_client_size "Ti nejlepší" 245 289
        check_text "the table's heading" "Ti nejlepší" 0 0 245 37
        check_text "the table's first line" "Ti nejlepší" 8 43 230 20
        check_stays_above "Ti nejlepší"
        click_in "Ti nejlepší" 115 275
        wait_until 10 window_gone '^Ti nejlepší$' || fail "$dpi: OK did not close the table"
    fi

    # A game that ends with a high score asks for the name.
    "$tools/saved_game_tool" ending "$program/konec.pds" $((9990 + dpi)) >/dev/null
    choose 2
    answer_file_dialog '^Otevřít hru$' konec.pds
    if wait_for_window '^Jsi elita!$'; then
        sleep 1
        check_client_size "Jsi elita!" 197 92
        check_text "the name entry's line" "Jsi elita!" 0 2 197 28
        check_text "the name entry's OK" "Jsi elita!" 69 68 65 15
        check_stays_above "Jsi elita!"
        click_in "Jsi elita!" 90 44
        sleep 0.5
        xdotool type --delay 50 "Wine"
        click_in "Jsi elita!" 101 75
        wait_until 10 window_gone '^Jsi elita!$' || fail "$dpi: OK did not close the name entry"
    fi

    # The close button at 312,5 (16 x 16 points).
    xdotool mousemove --window "$window" $((320 * scale)) $((13 * scale)) click 1
    wait_for_end 10 || fail "$dpi: the close button missed"
    xdotool mousemove 0 0
}

portable="$workdir/Hra"
mkdir -p "$portable"
unzip -q "$zip" -d "$portable"
program=$(find "$portable" -mindepth 1 -maxdepth 1 -type d | head -n 1)
play_at 96 1
play_at 120 1
play_at 144 2
play_at 168 2
play_at 192 2

[ "$failures" -eq 0 ] || exit 1
echo "every window, its text and its dialogs at the game's one factor, at each scale"
