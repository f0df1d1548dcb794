#!/usr/bin/env bash
# Starts the built game from another folder in a real X server, waits for its
# window, checks its size and that it carries its icon (set once the window has
# been painted), and closes it with its own close button.
set -euo pipefail
program=$1
source "$(dirname "$0")/x_session.sh"

start_game "$program"
eval "$(xdotool getwindowgeometry --shell "$window")"
echo "window $WIDTH x $HEIGHT at $X,$Y"
[ "$WIDTH" = 335 ] && [ "$HEIGHT" = 473 ] || { echo "wrong size"; exit 1; }
has_icon() { xprop -id "$window" _NET_WM_ICON | grep -q '^_NET_WM_ICON(CARDINAL) ='; }
wait_for 60 "the window carrying its icon" has_icon
echo "the window carries its icon"
grep -q "SpacePadanka 2001" "$XDG_CONFIG_HOME/Vorlak/P2000.conf" || { echo "no skin setting"; exit 1; }

# The close button at 312,5 (16 x 16); no game runs, so it closes at once.
xdotool mousemove --window "$window" 320 13 click 1
wait_for_end 10
echo "closed"
