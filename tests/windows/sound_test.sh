#!/usr/bin/env bash
# The Windows game's sounds as a player hears them: the game under Wine's
# PulseAudio driver in a real X server, played with the keys and the mouse,
# while the monitor of a PulseAudio null sink is recorded. The start, a turn,
# a landing, a removed row and the game over each reach the sink whole when
# they happen; with "Zvuk" off a turn is silent, and heard again once it is
# on; a broken sound file is reported once; a turn after a quiet minute (the
# device closed and opened again) is heard within 100 ms of its key; and the
# program ends within half a second of a sound.
#   sound_test.sh PROGRAM_FOLDER HOST_TOOLS_FOLDER
set -euo pipefail
program=$(realpath "$1")
tools=$(realpath "$2")
source "$(dirname "$0")/wine_game.sh"
export PADANKA_WINE_AUDIO=pulse
recorder= watcher= keeper=
at_exit 'kill $recorder $watcher $keeper 2>/dev/null'

start_sound_server "$workdir" pulseaudio
# PulseAudio rewinds its sinks to mix a new stream in sooner, and what a
# monitor has already passed on is not passed on again: without rewinds, the
# monitor hears every sample the game sent.
pactl load-module module-null-sink sink_name=norewinds norewinds=1 >/dev/null
pactl set-default-sink norewinds
# A stream of silence keeps the sink at a low latency all along, as a sound
# card's is: its monitor then passes on each moment's samples at once, and
# the recording's length tells the time. It starts before the streams are
# counted.
pacat --latency-msec=10 --device=norewinds </dev/zero &
keeper=$!
wait_until 20 sh -c 'pactl list short sink-inputs | grep -q .' ||
    { echo "the stream of silence never reached the sink"; exit 1; }
recorded=$workdir/recorded.raw
stdbuf -oL pactl subscribe >"$workdir/events" &
watcher=$!
parec --raw --format=s16le --channels=1 --rate=22050 --latency-msec=20 \
    --device=norewinds.monitor >"$recorded" &
recorder=$!

# The game's streams come and go with its device (Wine's own probes too).
opened() { grep -c "'new' on sink-input" "$workdir/events" || true; }
closed() { grep -c "'remove' on sink-input" "$workdir/events" || true; }
opened_more_than() { [ "$(opened)" -gt "$1" ]; }
all_closed() { [ "$(closed)" -eq "$(opened)" ]; }
# Where the recording stands now, in bytes, on a sample's boundary.
recorded_bytes() { echo $(($(stat -c %s "$recorded") / 2 * 2)); }

expected_ms() { wav_spans_ms "$game_folder/$1"; }

# Marks the moment before a step that should sound.
step() {
    from=$(recorded_bytes)
    streams=$(opened)
}
# After the step: the device opened and closed again, and the one sound heard
# since the step is the file, whole. A longer span is a sound broken by a gap;
# the game over may start with what the landing's sound left before it.
heard_whole() {
    local what=$1 file=$2 longer_by=${3:-5} want heard
    wait_until 20 opened_more_than "$streams" || { fail "$what: the device never opened"; return; }
    wait_until 20 all_closed || { fail "$what: the device never closed"; return; }
    # What the sink played last is still on its way to the recorder.
    sleep 0.5
    want=$(expected_ms "$file")
    mapfile -t heard < <(spans_ms "$recorded" "$from")
    echo "$what: $file spans $want ms; heard ${heard[*]:-nothing} ms"
    if [ "${#heard[@]}" -ne 1 ] || [ "${heard[0]}" -lt $((want - 5)) ] ||
        [ "${heard[0]}" -gt $((want + longer_by)) ]; then
        fail "$what: $file did not reach the sink whole, once"
    fi
}
# Turns the piece, trying again while the board refuses the turn (the piece
# falls meanwhile); from is where the recording stood at the key that turned it.
turn() {
    local try
    for try in 1 2 3 4 5; do
        from=$(recorded_bytes)
        xdotool key Up
        for _ in 1 2 3 4 5 6; do
            opened_more_than "$streams" && return 0
            sleep 0.1
        done
    done
}
heard_nothing() {
    local what=$1
    sleep 1.5
    if [ "$(opened)" -eq "$streams" ] && [ -z "$(spans_ms "$recorded" "$from")" ]; then
        echo "$what: nothing heard"
    else
        fail "$what: a sound played"
    fi
}

# A click on the well gives the window the keyboard.
focus_game() {
    xdotool mousemove --window "$window" 100 200 click 1
    sleep 0.5
}
# Opens a saved game through "Otevřít hru", the running game paused first so
# that it is replaced without a question.
open_game() {
    xdotool key F3
    choose 2
    wait_until 30 more_windows_than 1 || { fail "no dialog to open $1"; return; }
    sleep 1
    xdotool type --delay 50 "$1"
    xdotool key Return
    sleep 1
    focus_game
}

game_folder=$workdir/Padanka2000
cp -r "$program" "$game_folder"
"$tools/saved_game_tool" row "$game_folder/row.pds" >/dev/null
"$tools/saved_game_tool" ending "$game_folder/ending.pds" 0 >/dev/null

(cd "$game_folder" && exec "$wine_tests/run_under_wine.sh" ./padanka2000.exe >"$workdir/log" 2>&1) &
game=$!
# Searched again and again: Wine's first start makes and ends windows of its
# own while the search looks at them.
wait_until 90 game_window_found || { echo "no window appeared"; cat "$workdir/log"; exit 1; }
wait_until 30 opened_more_than 0 || { echo "the start-up check never opened the device"; exit 1; }
wait_until 20 all_closed || { echo "the start-up check never closed the device"; exit 1; }
echo "the start-up check opened and closed the device"
focus_game

step
choose 1
heard_whole "a new game" start.wav
step
turn
heard_whole "a turn" rotace.wav
step
# A held Down drops the piece until it lands.
xdotool keydown Down
wait_until 20 opened_more_than "$streams" || fail "the piece never landed"
xdotool keyup Down
heard_whole "a landing" down.wav

choose 7
focus_game
step
turn
heard_nothing "a turn with Zvuk off"
choose 7
focus_game
# A fresh piece, so that no landing comes in the turn's way.
step
xdotool keydown Down
wait_until 20 opened_more_than "$streams" || fail "the piece never landed"
xdotool keyup Down
heard_whole "a landing with Zvuk on again" down.wav
step
turn
heard_whole "a turn with Zvuk on again" rotace.wav

step
open_game row.pds
heard_whole "a removed row" line.wav
# The first sound into a device just opened is the one a settling stream
# would break: a fresh piece is turned five times, the device closed each time.
for turns in 1 2 3 4 5; do
    step
    turn
    heard_whole "turn $turns into a device just opened" rotace.wav
done
step
open_game ending.pds
heard_whole "the game over" konec.wav 100
if xdotool search --onlyvisible --name '^Jsi elita!$' >/dev/null 2>&1; then
    xdotool key Escape
    sleep 1
fi

# A sound file broken while the game runs: one message, however often it is asked for.
cp "$game_folder/rotace.wav" "$workdir/rotace.wav"
printf 'RIFF\x10\x00\x00\x00WAVEfmt broken' >"$game_folder/rotace.wav"
step
choose 1
heard_whole "a new game" start.wav
focus_game
# The file is opened as soon as a turn is asked for, turned or not.
xdotool key Up
if wait_until 20 more_windows_than 1; then
    echo "the broken rotace.wav is reported"
    xdotool key Return
    sleep 1
    focus_game
    xdotool key Up
    sleep 1.5
    if [ "$(shown_windows)" -eq 1 ]; then
        echo "and only once"
    else
        fail "the broken rotace.wav was reported again"
    fi
else
    fail "the broken rotace.wav is not reported"
fi
cp "$workdir/rotace.wav" "$game_folder/rotace.wav"

# A quiet minute with the game paused, a fresh piece at the top: the device
# has long been closed.
xdotool keydown Down
step
wait_until 20 opened_more_than "$streams" || fail "the piece never landed"
xdotool keyup Down
wait_until 20 all_closed || fail "the device never closed after the landing"
xdotool key F3
sleep 60
xdotool key F3
step
turn
heard_whole "a turn after a quiet minute" rotace.wav
delay_ms=$(od -An -v -td2 -w2 -j "$from" "$recorded" |
    awk '{ v = $1 < 0 ? -$1 : $1 } v > 800 && !at { at = NR } END { if (at) printf "%d", (at - 1) / 22.05 }')
# An upper bound: the recording lags the sink by the recorder's own latency.
echo "from the key to the turn's first sample after a quiet minute: ${delay_ms:-?} ms"
[ -n "$delay_ms" ] && [ "$delay_ms" -lt 100 ] || fail "the turn was heard after ${delay_ms:-?} ms"

# Paused, the game is left without a question.
xdotool key Up F3
xdotool mousemove --window "$window" 320 13 click 1
if wait_for_end 0.5; then
    echo "the close box ended the program within half a second of a sound"
else
    fail "the close box did not end the program within half a second of a sound"
fi

[ "$failures" -eq 0 ] || exit 1
echo "every sound reached the sink whole at its moment"
