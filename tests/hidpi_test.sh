#!/usr/bin/env bash
# Runs the game in a real X server at a screen scale of 1 and of 2. At 2 the
# window is twice as large and its picture is the one at 1 with every pixel a
# 2 x 2 block (no blur, nothing out of place); the menu opens the preview,
# glued to the window at either scale, and a drag moves both as far as the
# pointer went; the close button is hit where it is drawn.
set -euo pipefail
program=$1
window_picture=$2
x_screen=1600x1200x24
source "$(dirname "$0")/x_session.sh"
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

# Takes the window's picture into $workdir/$1.png once two pictures of it agree.
steady_picture() {
    QT_QPA_PLATFORM=xcb "$window_picture" grab "$window" "$workdir/first.png" &&
        QT_QPA_PLATFORM=xcb "$window_picture" grab "$window" "$workdir/$1.png" &&
        cmp -s "$workdir/first.png" "$workdir/$1.png"
}
first_paint_done() { grep -q 'first paint done' "$workdir/log"; }
# Whether the window stands at $1,$2.
window_at() {
    eval "$(xdotool getwindowgeometry --shell "$window")"
    [ "$X,$Y" = "$1,$2" ]
}

# $1 the scale. Checks the window's size, takes its picture into $workdir/$1.png,
# drags it by the background and closes it with its close button.
play_at_scale() {
    local scale=$1
    QT_SCALE_FACTOR=$scale PADANKA_STARTUP_TIMELINE=1 start_game "$program"
    eval "$(xdotool getwindowgeometry --shell "$window")"
    echo "scale $scale: window $WIDTH x $HEIGHT at $X,$Y"
    [ "$WIDTH" = $((335 * scale)) ] && [ "$HEIGHT" = $((473 * scale)) ] ||
        fail "scale $scale: window is $WIDTH x $HEIGHT"
    # Painting follows the window's appearance.
    wait_for 60 "scale $scale: the window's first paint" first_paint_done
    wait_for 60 "scale $scale: a steady picture of the window" steady_picture "$scale"

    # "Volby" (the options button's centre), then the fourth item the keys
    # reach: "Preview", as no game runs and "Uložit hru" is off.
    xdotool mousemove --window "$window" $((260 * scale)) $((393 * scale)) click 1
    wait_for 60 "scale $scale: the menu opening" menu_shown
    xdotool key Down Down Down Down Return
    preview_shown() {
        preview=$(xdotool search --onlyvisible --name '^Form4$' | head -n 1)
        [ -n "$preview" ]
    }
    wait_for 60 "scale $scale: the preview window showing" preview_shown

    # From a spot of bare background, 50 x 30 window points to the right and down.
    local x0=$X y0=$Y
    xdotool mousemove $((x0 + 260 * scale)) $((y0 + 300 * scale)) mousedown 1 \
        mousemove $((x0 + 285 * scale)) $((y0 + 315 * scale)) \
        mousemove $((x0 + 310 * scale)) $((y0 + 330 * scale)) mouseup 1
    wait_until 30 window_at $((x0 + 50 * scale)) $((y0 + 30 * scale)) ||
        fail "scale $scale: dragged from $x0,$y0 to $X,$Y"
    # The preview is glued to the right edge, 73 points down, 90 x 90 points.
    local main_x=$X main_y=$Y
    eval "$(xdotool getwindowgeometry --shell "$preview")"
    echo "scale $scale: after the drag, window at $main_x,$main_y, preview $WIDTH x $HEIGHT at $X,$Y"
    [ "$X,$Y,$WIDTH,$HEIGHT" = \
        "$((main_x + 335 * scale)),$((main_y + 73 * scale)),$((90 * scale)),$((90 * scale))" ] ||
        fail "scale $scale: preview $WIDTH x $HEIGHT at $X,$Y beside the window at $main_x,$main_y"

    # The close button is at 312,5 (16 x 16) in window points.
    xdotool mousemove --window "$window" $((320 * scale)) $((13 * scale)) click 1
    wait_for_end 10 || fail "scale $scale: the close button missed"
}

play_at_scale 1
play_at_scale 2
QT_QPA_PLATFORM=offscreen "$window_picture" compare "$workdir/1.png" "$workdir/2.png" ||
    fail "the window at scale 2 is not the one at scale 1 doubled"
[ "$failures" -eq 0 ]
