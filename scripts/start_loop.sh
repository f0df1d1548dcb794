#!/usr/bin/env bash
# Starts the game again and again beside two busy loops, as a loaded machine
# has it, half the starts with no session bus named and half with a private
# one, and counts the starts whose window did not show within the bound (each
# such start's threads are printed, and the loop stops). Prints the slowest
# start to the window.
#   scripts/start_loop.sh [STARTS [PROGRAM]]   (default 300, the sanitizers' build)
set -euo pipefail
cd "$(dirname "$0")/.."
starts=${1:-300}
program=$(realpath "${2:-build-sanitize/Padanka2000/padanka2000}")
export ASAN_OPTIONS=detect_leaks=0:abort_on_error=1 SDL_AUDIODRIVER=dummy
source tests/x_session.sh
private_bus=$DBUS_SESSION_BUS_ADDRESS

busy=()
for _ in 1 2; do
    (while :; do :; done) &
    busy+=($!)
done
at_exit 'kill ${busy[*]} 2>/dev/null'

slowest_ms=0
for start in $(seq "$starts"); do
    if [ $((start % 2)) -eq 1 ]; then unset DBUS_SESSION_BUS_ADDRESS; else
        export DBUS_SESSION_BUS_ADDRESS=$private_bus; fi
    began=$EPOCHREALTIME
    start_game "$program"
    ms=$(((${EPOCHREALTIME/./} - ${began/./}) / 1000))
    [ "$ms" -le "$slowest_ms" ] || slowest_ms=$ms
    end_game
done
echo "$starts starts beside two busy loops, none hung; the slowest window came after $slowest_ms ms"
