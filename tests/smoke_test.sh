#!/usr/bin/env bash
# Starts the built game from another folder in a real X server, waits for its
# window, checks its size, and closes it with its own close button.
set -euo pipefail
program=$1
display=:$((90 + RANDOM % 100))
workdir=$(mktemp -d)
trap 'kill "$game" "$xserver" 2>/dev/null || true; rm -rf "$workdir"' EXIT

Xvfb "$display" -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 &
xserver=$!
export DISPLAY=$display
for _ in $(seq 50); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done

export XDG_CONFIG_HOME=$workdir/config
unset QT_QPA_PLATFORM
cd "$workdir"
"$program" >"$workdir/log" 2>&1 &
game=$!

window=$(timeout 20 xdotool search --sync --onlyvisible --name '^Padanka$' | head -n 1)
eval "$(xdotool getwindowgeometry --shell "$window")"
echo "window $WIDTH x $HEIGHT at $X,$Y"
[ "$WIDTH" = 335 ] && [ "$HEIGHT" = 473 ] || { echo "wrong size"; exit 1; }
grep -q "SpacePadanka 2001" "$XDG_CONFIG_HOME/Vorlak/P2000.conf" || { echo "no skin setting"; exit 1; }

# The close button at 312,5 (16 x 16); no game runs, so it closes at once.
xdotool mousemove --window "$window" 320 13 click 1
timeout 10 tail --pid="$game" -f /dev/null
wait "$game"
echo "closed"
