#!/usr/bin/env bash
# Plays a whole game with the keyboard alone while a screen reader's client
# listens on a private accessibility bus (tests/screen_reader_client.py), under
# a window manager as on a desktop. The game runs from a copy of its folder
# whose table every score beats, so the game earns a place.
set -euo pipefail
program=$1
source "$(dirname "$0")/x_session.sh"

game_folder=$workdir/game
cp -r "$(dirname "$(realpath "$program")")" "$game_folder"
# Ten places of no name and no points, place numbers 1 to 10.
/usr/bin/python3 -c 'import sys; sys.stdout.buffer.write(b"".join(bytes([place, 0]) + bytes(26) for place in range(1, 11)))' \
    >"$game_folder/Top10.sco"

# The accessibility bus as a desktop session starts it, with its registry,
# in a process group of its own so that all of it ends with the test.
set -m
/usr/libexec/at-spi-bus-launcher --launch-immediately >"$workdir/at-spi.log" 2>&1 &
bus_launcher=$!
set +m
at_exit "kill -- -$bus_launcher 2>/dev/null"
bus_named() {
    dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus \
        org.a11y.Bus.GetAddress >/dev/null 2>&1
}
wait_for 60 "the accessibility bus answering on the session bus" bus_named
# What a screen reader does as it starts: it tells the desktop it listens.
dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus \
    org.freedesktop.DBus.Properties.Set string:org.a11y.Status string:IsEnabled \
    variant:boolean:true >/dev/null

openbox >"$workdir/openbox.log" 2>&1 &
session_processes+=($!)
wm_running() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; }
wait_for 60 "the window manager taking the screen" wm_running

start_game "$game_folder/padanka2000"
/usr/bin/python3 "$(dirname "$0")/screen_reader_client.py" || {
    echo "--- the game printed:"
    cat "$workdir/log"
    exit 1
}
wait_for_end 20
[ "$status" = 0 ] || { echo "FAIL: the game ended with status $status"; exit 1; }
echo "a whole game played by keys, heard as a screen reader hears it"
