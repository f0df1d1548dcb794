#!/usr/bin/env bash
# kill and Ctrl+C end a running game at once, with no question asked, also while
# a modal box ("Hra není uložena pokračovat?") waits for the player.
set -euo pipefail
program=$1
source "$(dirname "$0")/x_session.sh"
# A working sound device is where the audio library takes the signals for itself.
export SDL_AUDIODRIVER=dummy

# "Nová hra" is the first item of the menu behind the options button; then
# waits for $2 to be true, that is $1.
new_game() {
    xdotool mousemove --window "$window" 260 393 click 1
    wait_for 60 "the menu opening for a new game" menu_shown
    xdotool key Down Return
    wait_for 60 "$1" "$2"
}

for signal in TERM INT; do
    for box in none warning; do
        start_game "$program"
        new_game "the menu closing on a new game" menu_gone
        if [ "$box" = warning ]; then
            new_game "the warning box opening" warning_shown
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
