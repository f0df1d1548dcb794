#!/usr/bin/env bash
# Closing the game, SIGTERM and SIGINT end it within half a second even while
# its sound thread is held up inside the sound library. CONDITION is a folder
# holding a stand-in SDL whose audio start or device close never returns, or
# "pulseaudio": a real server stopped with SIGSTOP before the game starts, one
# stopped in the middle of a game after its sounds were heard, and a healthy
# one ended 50 ms after a sound.
set -euo pipefail
program=$1 condition=$2
source "$(dirname "$0")/x_session.sh"

# The close box at the top right, and the menu behind "Volby".
close_box() { xdotool mousemove --window "$window" 320 13 click 1; }
new_game() {
    xdotool mousemove --window "$window" 260 393 click 1
    wait_for 60 "the menu opening for a new game" menu_shown
    xdotool key Down Return
}

# Ends the game one way and checks that it is gone within half a second. With
# a game running, the close box first asks whether to throw the game away.
end_by() {
    if [ "$1" = close ] && [ "${2:-}" = running ]; then
        close_box
        wait_for 60 "the close box asking whether to end the game" warning_shown
        xdotool key Return
    elif [ "$1" = close ]; then
        close_box
    else
        kill -s "$1" "$game"
    fi
    wait_for_end 0.5
    [ "$status" -eq 0 ] || { echo "ended by $1 with status $status"; cat "$workdir/log"; exit 1; }
}

if [ "$condition" != pulseaudio ]; then
    export LD_LIBRARY_PATH=$condition${LD_LIBRARY_PATH:+:$LD_LIBRARY_PATH}
    start_sound_server "$workdir" dummy
    export HANGING_SDL_MARK=$workdir/hung
    hung() { [ -e "$HANGING_SDL_MARK" ]; }
    for call in open close; do
        for way in close TERM INT; do
            rm -f "$HANGING_SDL_MARK"
            HANGING_SDL=$call start_game "$program"
            wait_for 60 "the stand-in device being asked to $call" hung
            end_by "$way"
            echo "device hanging in $call, ended by $way"
        done
    done
    exit 0
fi

game_stream_on_sink() {
    pactl list sink-inputs | grep -q "application.process.id = \"$game\""
}
turn_until_heard() {
    xdotool key Up
    sleep 0.2
    game_stream_on_sink
}

start_sound_server "$workdir" pulseaudio
for way in close TERM INT; do
    # Stopped before the game starts: its check at start-up waits for the server.
    kill -STOP $sound_servers
    start_game "$program"
    sleep 3
    end_by "$way"
    kill -CONT $sound_servers
    echo "server stopped at start-up, ended by $way"

    # Stopped mid-game, after sounds were heard: the next sound's device close waits.
    start_game "$program"
    new_game
    wait_for 60 "a sound reaching the server" turn_until_heard
    kill -STOP $sound_servers
    xdotool key Up
    sleep 1.5
    end_by "$way" running
    kill -CONT $sound_servers
    echo "server stopped mid-game, ended by $way"

    # A healthy server, ended while a sound plays.
    start_game "$program"
    new_game
    wait_for 60 "a sound reaching the server" turn_until_heard
    xdotool key Up
    sleep 0.05
    end_by "$way" running
    echo "healthy server, ended by $way 50 ms after a sound"
done
