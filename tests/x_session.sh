# Sourced by the tests that run the real program: a private X server and a
# fresh settings folder, both gone when the test ends.
workdir=$(mktemp -d)
game=
trap 'kill "$game" "$xserver" 2>/dev/null || true; rm -rf "$workdir"' EXIT

# The X server picks a free display itself and writes its number to the file:
# a display number made up here could be another test's server.
# A test may ask for a larger screen by setting x_screen before it sources this.
Xvfb -displayfd 3 -screen 0 "${x_screen:-1024x768x24}" -nolisten tcp \
    3>"$workdir/display" >/dev/null 2>&1 &
xserver=$!
for _ in $(seq 50); do [ -s "$workdir/display" ] && break; sleep 0.1; done
export DISPLAY=:$(head -n 1 "$workdir/display")
for _ in $(seq 50); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done

export XDG_CONFIG_HOME=$workdir/config
unset QT_QPA_PLATFORM

# Starts the program from the scratch folder, with any further arguments, and
# waits for its main window.
start_game() {
    local program
    program=$(realpath "$1")
    (cd "$workdir" && exec "$program" "${@:2}" >"$workdir/log" 2>&1) &
    game=$!
    window=$(timeout 20 xdotool search --sync --onlyvisible --name '^Padanka 2000$' | head -n 1) || true
    [ -n "$window" ] || { echo "no window appeared"; cat "$workdir/log"; exit 1; }
}

# Waits up to $1 seconds for the command to succeed.
wait_until() {
    local limit=$1
    shift
    local end=$((SECONDS + limit))
    until "$@"; do
        [ $SECONDS -lt $end ] || return 1
        sleep 0.02
    done
}

# Whether a second window of the game shows: its menu, or a dialog.
menu_shown() { [ "$(xdotool search --onlyvisible --pid "$game" 2>/dev/null | wc -l)" -ge 2 ]; }

# Waits up to $1 seconds (a fraction too) for the program to end; prints its
# exit status and sets status.
wait_for_end() {
    local start=$EPOCHREALTIME
    local limit_ms
    limit_ms=$(awk -v seconds="$1" 'BEGIN { printf "%d", seconds * 1000 }')
    while kill -0 "$game" 2>/dev/null; do
        local elapsed_ms=$(((${EPOCHREALTIME/./} - ${start/./}) / 1000))
        [ $elapsed_ms -lt $limit_ms ] || { echo "still running after $1 s"; return 1; }
        sleep 0.02
    done
    wait "$game" && status=0 || status=$?
    echo "exit status $status after $(((${EPOCHREALTIME/./} - ${start/./}) / 1000)) ms"
}
