#!/usr/bin/env bash
# kill and Ctrl+C end a running game at once, with no question asked, also while
# a modal box ("Hra není uložena pokračovat?") waits for the player.
set -euo pipefail
program=$1
source "$(dirname "$0")/x_session.sh"
# A working sound device is where the audio library takes the signals for itself.
export SDL_AUDIODRIVER=dummy

# "Nová hra" is the first item of the menu behind the options button.
new_game() {
    xdotool mousemove --window "$window" 260 393 click 1
    sleep 0.5
    xdotool key Down Return
    sleep 0.5
}

for signal in TERM INT; do
    for box in none warning; do
        start_game "$program"
        new_game
        if [ "$box" = warning ]; then
            new_game
            timeout 10 xdotool search --sync --onlyvisible --name '^Varování$' >/dev/null ||
                { echo "the warning box did not open"; exit 1; }
        fi
        kill -s "$signal" "$game"
        wait_for_end 1
        case $status in
        0) ;;
        143 | 130) ;;
        *) echo "SIG$signal with box $box: unexpected exit status $status"; exit 1 ;;
        esac
        echo "SIG$signal ended the game (open box: $box)"
    done
done
