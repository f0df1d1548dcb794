#!/usr/bin/env bash
# The start never waits on the desktop session's bus: with a bus that answers
# the game joins it (as Qt's accessibility does), with a bus that accepts and
# never answers and with no bus named at all its first frame comes as soon,
# and with no bus named no bus is started for the display (libdbus would fork
# dbus-launch from Qt's bus thread, a fork the sanitizers' allocator may not
# survive). Prints the start-up to the first frame of
# each.
set -euo pipefail
program=$1
silent_bus=$2
source "$(dirname "$0")/x_session.sh"
export SDL_AUDIODRIVER=dummy
# Far below the 25 s libdbus waits for an answer, far above a loaded start.
first_frame_limit_ms=10000
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
private_bus=$DBUS_SESSION_BUS_ADDRESS

first_paint_done() { grep -q 'first paint done' "$workdir/log"; }
# Starts the game (through the command in launcher, if any) with the session
# bus $1 ("unnamed": none) and checks its first frame's time.
launcher=()
start_with_bus() {
    local bus=$1
    if [ "$bus" = unnamed ]; then
        unset DBUS_SESSION_BUS_ADDRESS
    else
        export DBUS_SESSION_BUS_ADDRESS=$bus
    fi
    PADANKA_STARTUP_TIMELINE=1 start_command_in "$workdir" "${launcher[@]}" "$(realpath "$program")"
    wait_for 60 "the first paint with the bus $bus" first_paint_done
    local ms
    ms=$(awk '/first paint done/ { print int($2) }' "$workdir/log")
    echo "bus $bus: first frame $ms ms after the start"
    [ "$ms" -lt "$first_frame_limit_ms" ] || fail "bus $bus: the first frame waited $ms ms"
}

# The names on the private bus whose connection is the game's process.
game_on_bus() {
    local name
    for name in $(DBUS_SESSION_BUS_ADDRESS=$private_bus dbus-send --session --print-reply \
        --dest=org.freedesktop.DBus / org.freedesktop.DBus.ListNames | grep -o '":[0-9.]*"' |
        tr -d '"'); do
        DBUS_SESSION_BUS_ADDRESS=$private_bus dbus-send --session --print-reply \
            --dest=org.freedesktop.DBus / org.freedesktop.DBus.GetConnectionUnixProcessID \
            "string:$name" 2>/dev/null | grep -qw "uint32 $game" && return 0
    done
    return 1
}

start_with_bus "$private_bus"
wait_until 30 game_on_bus || fail "the game did not join the session bus that answers"
end_game

"$silent_bus" "$workdir/silent-bus" &
silent=$!
at_exit 'kill $silent 2>/dev/null'
wait_for 30 "the silent bus listening" test -S "$workdir/silent-bus"
start_with_bus "unix:path=$workdir/silent-bus"
end_game

# libdbus starts a bus for the display by running dbus-launch, whether or not
# it is installed: the programs the game ran are traced.
launcher=(strace -f -qq -e trace=execve -o "$workdir/programs")
start_with_bus unnamed
! grep -q 'dbus-launch' "$workdir/programs" || fail "with no bus named, dbus-launch was run"
end_game

[ "$failures" -eq 0 ]
echo "the start waits on no bus"
