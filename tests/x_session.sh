# Sourced by every test that runs the real program: the world of a desktop
# session, all gone when the test ends: a private X server, a session bus of
# its own (as dbus-run-session gives one), a fresh settings folder and a
# scratch folder, $workdir; and start_sound_server, for a sound server as
# desktops have it (sound_session.sh). Set before sourcing, where a test needs it:
#   x_screen=WxHxD      another screen than 1024x768x24
#   x_server=no         no X server yet: start_x_server starts one (or several)
#   session_bus=none    the bus explicitly absent, for a test about no bus
#
# Every wait here waits for a condition, with a bound that holds on a loaded
# two-core machine running the sanitizers' build, and fails at once saying what
# it waited for. A program that shows no window in time has every thread of its
# process group shown (gdb) before it is ended.
source "$(dirname "${BASH_SOURCE[0]}")/sound_session.sh"
workdir=$(mktemp -d)
game=
session_processes=()
session_cleanup=()
window_wait=${window_wait:-60}

# Runs COMMAND (a shell command) when the test ends, before the session goes.
at_exit() { session_cleanup+=("$1"); }

end_session() {
    local command
    for command in "${session_cleanup[@]}"; do eval "$command" || true; done
    end_game
    if [ ${#session_processes[@]} -gt 0 ]; then
        kill "${session_processes[@]}" 2>/dev/null || true
        wait "${session_processes[@]}" 2>/dev/null || true
    fi
    rm -rf "$workdir"
}
trap end_session EXIT

# Waits up to $1 seconds for the command to succeed; answers whether it did.
wait_until() {
    local limit=$1
    shift
    local end=$((SECONDS + limit))
    until "$@"; do
        [ $SECONDS -lt $end ] || return 1
        sleep 0.02
    done
}

# Waits up to $1 seconds for the command to succeed, or fails the test saying
# that $2 did not happen; a game that runs is shown first.
wait_for() {
    local limit=$1 what=$2
    shift 2
    wait_until "$limit" "$@" && return 0
    echo "FAIL: $what did not happen within $limit s"
    [ -z "$game" ] || game_backtraces
    exit 1
}

# Every thread of every process in the game's process group (the game and
# whatever it started), with what the game printed.
game_backtraces() {
    local process
    echo "--- the game printed:"
    cat "$workdir/log" 2>/dev/null || true
    for process in $(pgrep -g "$game" 2>/dev/null); do
        echo "--- process $process: $(tr '\0' ' ' <"/proc/$process/cmdline" 2>/dev/null)"
        timeout 120 gdb -p "$process" -batch -nx -ex 'set pagination off' \
            -ex 'thread apply all bt' </dev/null 2>&1 |
            grep -v -E '^\[(New LWP|Thread debugging|Inferior)|^Using host libthread_db' || true
    done
}

# The session's own servers, and who listens on its display.
session_state() {
    local process
    for process in "${session_processes[@]}"; do
        echo "--- session process $process: $(tr '\0' ' ' <"/proc/$process/cmdline" 2>/dev/null || echo ended)"
    done
    echo "--- listening on display ${DISPLAY:-none}:"
    ss -xlp 2>/dev/null | grep -E "X11-unix/X${DISPLAY#:}( |$)" || true
}

# Ends the game and everything it started, if it still runs.
end_game() {
    [ -n "$game" ] || return 0
    kill -KILL -- "-$game" 2>/dev/null || kill -KILL "$game" 2>/dev/null || true
    wait "$game" 2>/dev/null || true
    game=
}

# Starts an X server with the Xvfb options given (a screen of $x_screen unless
# they say otherwise) and points DISPLAY at it. The server picks a free display
# itself: a number made up here could be another test's server. It takes no
# lock file for it, so two servers looking at the same moment could both take
# one display: servers are started one at a time, each once the one before has
# its display. An X server resets itself when its last client leaves and
# refuses connections meanwhile: a game started just as the one before ended
# would find no display, so the server never resets (-noreset).
start_x_server() {
    local file=$workdir/display-${#session_processes[@]}
    local options=("$@")
    [[ " ${options[*]} " == *" -screen "* ]] || options+=(-screen 0 "${x_screen:-1024x768x24}")
    local lock
    exec {lock}>>/tmp/.padanka-x-servers.lock
    wait_for 120 "the other tests' X servers taking their displays" flock -n "$lock"
    Xvfb -displayfd 3 -nolisten tcp -noreset "${options[@]}" 3>"$file" {lock}>&- >"$file.log" 2>&1 &
    session_processes+=($!)
    wait_for 60 "the X server naming its display" test -s "$file"
    exec {lock}>&-
    export DISPLAY=:$(head -n 1 "$file")
    wait_for 60 "the X server $DISPLAY answering" eval 'xdpyinfo >/dev/null 2>&1'
}

# A private session bus, named in DBUS_SESSION_BUS_ADDRESS.
start_session_bus() {
    local file=$workdir/bus-${#session_processes[@]}
    dbus-daemon --session --nofork --print-address=3 3>"$file" >"$file.log" 2>&1 &
    session_processes+=($!)
    wait_for 60 "the session bus naming its address" test -s "$file"
    export DBUS_SESSION_BUS_ADDRESS
    DBUS_SESSION_BUS_ADDRESS=$(head -n 1 "$file")
    wait_for 60 "the session bus answering" eval 'dbus-send --session --print-reply \
        --dest=org.freedesktop.DBus / org.freedesktop.DBus.GetId >/dev/null 2>&1'
}

export XDG_CONFIG_HOME=$workdir/config XDG_RUNTIME_DIR=$workdir/runtime
mkdir -m 700 "$XDG_RUNTIME_DIR"
unset QT_QPA_PLATFORM
if [ "${session_bus:-}" = none ]; then
    export DBUS_SESSION_BUS_ADDRESS=disabled:
else
    start_session_bus
fi
[ "${x_server:-}" = no ] || start_x_server

# Starts the command in folder $1, in a process group of its own (so whatever
# it starts ends with it), its output in $workdir/log, and sets game.
start_program_in() {
    local folder=$1
    shift
    set -m
    (cd "$folder" && exec "$@" >"$workdir/log" 2>&1) &
    game=$!
    set +m
}

# The game's main window, once it shows.
main_window_shown() {
    window=$(xdotool search --onlyvisible --name '^Padanka 2000$' 2>/dev/null | head -n 1)
    [ -n "$window" ] && return 0
    kill -0 "$game" 2>/dev/null && return 1
    local status=0
    wait "$game" 2>/dev/null || status=$?
    echo "FAIL: the game ended with status $status before its window showed"
    cat "$workdir/log"
    session_state
    game=
    exit 1
}

# Starts the program from the scratch folder and waits for its main window.
start_game() {
    local program
    program=$(realpath "$1")
    shift
    start_command_in "$workdir" "$program" "$@"
}

# The same for a whole command line run in folder $1 (another account, another
# environment), whose program is the game.
start_command_in() {
    start_program_in "$@"
    wait_for "$window_wait" "the game's main window showing" main_window_shown
}

# Whether a second window of the game shows: its menu, or a dialog.
menu_shown() { [ "$(xdotool search --onlyvisible --pid "$game" 2>/dev/null | wc -l)" -ge 2 ]; }
menu_gone() { ! menu_shown; }
# Whether the warning box ("Varování") shows.
warning_shown() { xdotool search --onlyvisible --name '^Varování$' >/dev/null 2>&1; }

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
    wait "$game" 2>/dev/null && status=0 || status=$?
    game=
    echo "exit status $status after $(((${EPOCHREALTIME/./} - ${start/./}) / 1000)) ms"
}
