#!/usr/bin/env bash
# kill and Ctrl+C end a running game at once, with no question asked.
set -euo pipefail
program=$1
source "$(dirname "$0")/x_session.sh"
# A working sound device is where the audio library takes the signals for itself.
export SDL_AUDIODRIVER=dummy

for signal in TERM INT; do
    start_game "$program"
    # "Nová hra" is the first item of the menu behind the options button.
    xdotool mousemove --window "$window" 260 393 click 1
    sleep 0.5
    xdotool key Down Return
    sleep 0.5
    kill -s "$signal" "$game"
    wait_for_end 1
    case $status in
    0) ;;
    143 | 130) ;;
    *) echo "SIG$signal: unexpected exit status $status"; exit 1 ;;
    esac
    echo "SIG$signal ended the game"
done
