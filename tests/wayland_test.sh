#!/usr/bin/env bash
# Starts the game in a Wayland-only session (a headless compositor, no X
# server): it shows its window, prints nothing, and ends on SIGTERM. Then with
# an X server beside the compositor: the game chooses X.
set -euo pipefail
program=$(realpath "$1")
x_server=no
source "$(dirname "$0")/x_session.sh"

unset DISPLAY
export XDG_SESSION_TYPE=wayland
export WAYLAND_DISPLAY=padanka-test
weston --backend=headless-backend.so --socket="$WAYLAND_DISPLAY" --idle-time=0 \
    >"$workdir/compositor.log" 2>&1 &
compositor=$!
at_exit 'kill -KILL $compositor 2>/dev/null'
compositor_listens() { [ -S "$XDG_RUNTIME_DIR/$WAYLAND_DISPLAY" ]; }
wait_until 60 compositor_listens ||
    { echo "FAIL: the compositor did not listen within 60 s"; cat "$workdir/compositor.log"; exit 1; }

# No sound card here: SDL's own complaints about it are not the game's.
export SDL_AUDIODRIVER=dummy
# The protocol trace (WAYLAND_DEBUG) shows what the game asks of the compositor.
(cd "$workdir" && WAYLAND_DEBUG=client exec "$program" >"$workdir/out" 2>"$workdir/err") &
game=$!
# libwayland names objects wl_surface@13 or, from 1.23, wl_surface#13.
shown_on_wayland() {
    grep -q 'set_title("Padanka 2000")' "$workdir/err" &&
        grep -q 'wl_surface[@#][0-9]*\.attach(wl_buffer[@#]' "$workdir/err" && return 0
    kill -0 "$game" 2>/dev/null && return 1
    echo "FAIL: the game ended before its window showed"
    grep -v '^\[' "$workdir/err" | tail -20
    exit 1
}
wait_until 60 shown_on_wayland ||
    { echo "FAIL: no window shown within 60 s"; grep -v '^\[' "$workdir/err" | tail -20; exit 1; }
echo "window shown on Wayland"

kill -TERM "$game"
wait_for_end 30
[ "$status" -eq 0 ] || { echo "exit status $status after SIGTERM"; exit 1; }
echo "ended on SIGTERM"

# Everything the game printed, less the protocol trace.
said=$(cat "$workdir/out"; grep -v '^\[ *[0-9.]*\]' "$workdir/err" || true)
[ -z "$said" ] || { echo "the game printed:"; echo "$said"; exit 1; }
echo "nothing printed"

# With an X server there as well (as XWayland is), the game runs on X, where
# its window can be found by its title.
start_x_server
start_game "$program"
echo "with both X and Wayland, the game runs on X"
