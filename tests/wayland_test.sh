#!/usr/bin/env bash
# Starts the game in a Wayland-only session (a headless compositor, no X
# server): it shows its window, prints nothing, and ends on SIGTERM. Then with
# an X server beside the compositor: the game chooses X.
set -euo pipefail
program=$(realpath "$1")
workdir=$(mktemp -d)
compositor=
game=
trap 'kill -KILL $game $compositor 2>/dev/null || true; rm -rf "$workdir"' EXIT

unset DISPLAY QT_QPA_PLATFORM
export XDG_SESSION_TYPE=wayland XDG_RUNTIME_DIR=$workdir/runtime XDG_CONFIG_HOME=$workdir/config
mkdir -m 700 "$XDG_RUNTIME_DIR"
export WAYLAND_DISPLAY=padanka-test
weston --backend=headless-backend.so --socket="$WAYLAND_DISPLAY" --idle-time=0 \
    >"$workdir/compositor.log" 2>&1 &
compositor=$!
for _ in $(seq 100); do [ -S "$XDG_RUNTIME_DIR/$WAYLAND_DISPLAY" ] && break; sleep 0.1; done
[ -S "$XDG_RUNTIME_DIR/$WAYLAND_DISPLAY" ] || { echo "no compositor"; cat "$workdir/compositor.log"; exit 1; }

# No sound card here: SDL's own complaints about it are not the game's.
export SDL_AUDIODRIVER=dummy
# The protocol trace (WAYLAND_DEBUG) shows what the game asks of the compositor.
(cd "$workdir" && WAYLAND_DEBUG=client exec "$program" >"$workdir/out" 2>"$workdir/err") &
game=$!
shown=
for _ in $(seq 200); do
    if grep -q 'set_title("Padanka 2000")' "$workdir/err" &&
        grep -q 'wl_surface@[0-9]*\.attach(wl_buffer@' "$workdir/err"; then
        shown=yes
        break
    fi
    kill -0 "$game" 2>/dev/null || break
    sleep 0.1
done
[ -n "$shown" ] || { echo "no window shown"; grep -v '^\[' "$workdir/err" | tail -20; exit 1; }
echo "window shown on Wayland"

kill -TERM "$game"
status=0
for _ in $(seq 100); do kill -0 "$game" 2>/dev/null || break; sleep 0.1; done
wait "$game" || status=$?
[ "$status" -eq 0 ] || { echo "exit status $status after SIGTERM"; exit 1; }
echo "ended on SIGTERM"

# Everything the game printed, less the protocol trace.
said=$(cat "$workdir/out"; grep -v '^\[ *[0-9.]*\]' "$workdir/err" || true)
[ -z "$said" ] || { echo "the game printed:"; echo "$said"; exit 1; }
echo "nothing printed"

# With an X server there as well (as XWayland is), the game runs on X, where
# its window can be found by its title.
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$workdir/display" >/dev/null 2>&1 &
xserver=$!
trap 'kill -KILL $game $compositor $xserver 2>/dev/null || true; rm -rf "$workdir"' EXIT
for _ in $(seq 50); do [ -s "$workdir/display" ] && break; sleep 0.1; done
export DISPLAY=:$(head -n 1 "$workdir/display")
(cd "$workdir" && exec "$program" >/dev/null 2>&1) &
game=$!
timeout 20 xdotool search --sync --onlyvisible --name '^Padanka 2000$' >/dev/null ||
    { echo "with both, the window is not on X"; exit 1; }
echo "with both X and Wayland, the game runs on X"
