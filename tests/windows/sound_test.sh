#!/usr/bin/env bash
# The Windows game's sounds as a player hears them: the game under Wine's
# PulseAudio driver in a real X server, played with the keys and the mouse,
# while the monitor of a PulseAudio null sink is recorded. The start, a turn,
# a landing, a removed row and the game over each reach the sink whole when
# they happen; with "Zvuk" off a turn and a landing are silent, and heard
# again once it is on; a broken sound file is reported once; a turn after a
# quiet minute (the device closed and opened again) is heard within 100 ms of
# its key; and the program ends within half a second of a sound. Between the
# steps the game stands paused, so that no piece lands unasked into a step.
#   sound_test.sh PROGRAM_FOLDER HOST_TOOLS_FOLDER
set -euo pipefail
program=$(realpath "$1")
tools=$(realpath "$2")
source "$(dirname "$0")/wine_game.sh"
export PADANKA_WINE_AUDIO=pulse
recorder= watcher= keeper= prioritiser=
at_exit 'kill $recorder $watcher $keeper $prioritiser 2>/dev/null'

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
silence_input=$(pactl list short sink-inputs | awk 'NR == 1 { print $1 }')
recorded=$workdir/recorded.raw
stdbuf -oL pactl subscribe >"$workdir/events" &
watcher=$!
# The recording lags the sink by the recorder's own latency, which the delay
# measured from a key includes: it is kept short.
parec --raw --format=s16le --channels=1 --rate=22050 --latency-msec=5 \
    --device=norewinds.monitor >"$recorded" &
recorder=$!

# The game's streams come and go with its device (Wine's own probes too).
# Whether they are closed is asked of the server: it may leave out the news
# of a stream that was gone again at once, but not the stream's removal.
opened() { grep -c "'new' on sink-input" "$workdir/events" || true; }
opened_more_than() { [ "$(opened)" -gt "$1" ]; }
all_closed() {
    local inputs
    inputs=$(pactl list short sink-inputs) || return 1
    ! awk -v silence="$silence_input" '$1 != silence' <<<"$inputs" | grep -q .
}
# Where the recording stands now, in bytes, on a sample's boundary.
recorded_bytes() { echo $(($(stat -c %s "$recorded") / 2 * 2)); }

expected_ms() { wav_spans_ms "$game_folder/$1"; }
# Waits until what the sink played last has reached the recording.
recording_caught_up() {
    local now
    now=$(recorded_bytes)
    wait_until 20 recorded_half_a_second_beyond "$recorded" "$now"
}

# Marks the moment before a step that should sound.
step() {
    from=$(recorded_bytes)
    streams=$(opened)
}
# After the step: the device opened and closed again, and the one sound heard
# since the step is the file, whole. A longer span is a sound broken by a gap.
heard_whole() {
    local what=$1 file=$2 want heard
    wait_until 20 opened_more_than "$streams" || { fail "$what: the device never opened"; return; }
    wait_until 20 all_closed || { fail "$what: the device never closed"; return; }
    recording_caught_up || { fail "$what: the recording stopped"; return; }
    want=$(expected_ms "$file")
    mapfile -t heard < <(spans_ms "$recorded" "$from")
    echo "$what: $file spans $want ms; heard ${heard[*]:-nothing} ms"
    if [ "${#heard[@]}" -ne 1 ] || [ "${heard[0]}" -lt $((want - 5)) ] ||
        [ "${heard[0]}" -gt $((want + 5)) ]; then
        fail "$what: $file did not reach the sink whole, once"
    fi
}
# F3 pauses the game and resumes it; running says which it is (over once the
# game has ended, when F3 does nothing).
running=no
pause_game() {
    if [ "$running" = yes ]; then
        xdotool key F3
        running=no
    fi
}
resume_game() {
    if [ "$running" = no ]; then
        xdotool key F3
        running=yes
    fi
}
# Whether the device opened within 0.6 s.
opened_soon() {
    local _
    for _ in 1 2 3 4 5 6; do
        opened_more_than "$streams" && return 0
        sleep 0.1
    done
    return 1
}
# Drops the falling piece with a held Down and lets its landing be heard; the
# step is marked again after it.
drop_piece() {
    xdotool keydown Down
    wait_until 20 opened_more_than "$streams" || fail "the piece never landed"
    xdotool keyup Down
    wait_until 20 all_closed || fail "the device never closed after a landing"
    recording_caught_up || fail "the recording stopped after a landing"
    step
}
# Turns the falling piece, the game resumed, and pauses the game as soon as the
# turn sounds, so that the piece stays where it turned; from is where the
# recording stood at the key that turned it. The board refuses a turn at the
# top of the well, and a square never turns: the key is pressed again while
# the piece falls, and a piece that never turns is dropped for the next one.
turn() {
    local _ try
    resume_game
    for _ in 1 2 3 4 5 6; do
        for try in 1 2 3 4 5; do
            from=$(recorded_bytes)
            xdotool key Up
            if opened_soon; then
                pause_game
                return 0
            fi
        done
        drop_piece
    done
    fail "no piece turned"
}
# Moves the falling piece to the wall on the side given (Left or Right), so
# that the pieces the test drops lie side by side and never fill the well.
to_wall() {
    xdotool key --delay 50 "$1" "$1" "$1" "$1" "$1"
}
# Holds Down until the falling piece lands by the wall on the side given, the
# game resumed, and pauses the game once the landing sounds.
land() {
    resume_game
    to_wall "$1"
    xdotool keydown Down
    wait_until 20 opened_more_than "$streams" || fail "the piece never landed"
    xdotool keyup Down
    pause_game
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
# Opens a saved game through "Otevřít hru", the game paused first so that it
# is replaced without a question; the game opened runs. The well is clicked
# for the keyboard only once its sound has been heard: under Wine a window's
# click and a dialog's end wait in Wine's one server with the sound's own
# waits and signals, which Windows' kernel keeps apart.
open_game() {
    pause_game
    choose 2
    wait_until 30 more_windows_than 1 || { fail "no dialog to open $1"; return; }
    sleep 1
    xdotool type --delay 50 "$1"
    xdotool key Return
    running=yes
}

game_folder=$workdir/Padanka2000
cp -r "$program" "$game_folder"
"$tools/saved_game_tool" row "$game_folder/row.pds" >/dev/null
"$tools/saved_game_tool" ending "$game_folder/ending.pds" 0 >/dev/null

# What Windows gives the game's sound and Wine 8 does not, so that a gap in
# the recording is one a Windows player would hear. Windows' audio engine
# takes a period from the game's buffer only once the game has released it;
# Wine's PulseAudio driver lets the server start the stream on its first
# frame and passes each 10 ms period on as it is released, while the sink
# renders a few milliseconds ahead, so the stream holds next to nothing beyond
# the period playing and runs dry whenever a period comes a little late (Wine
# then fills the hole with silence). Given to the game alone, libpulse's
# PULSE_LATENCY_MSEC has the server prebuffer the stream (about three
# quarters of its 40 ms) so that the sink reads behind the game's periods,
# as the engine does, also while Wine's one server is busy with the game's
# windows (a dialog closed as a sound starts).
# Windows also runs its kernel, its engine and the threads that ask for it
# (SDL's audio thread asks for time critical and "Pro Audio", Wine's driver
# for time critical) ahead of the game's own threads, and those of the
# program in front, woken by the player's keys, ahead of the programs behind
# it; Wine 8 runs every thread at ordinary priority. Here Wine's server, which
# does the kernel's part in every wait and signal, and those threads run at
# the priority PulseAudio takes (nice -11), the rest of the game a little
# ahead of the machine's ordinary load (nice -5). The delay measured below
# includes the prebuffer.
audio_priority=-11
mkdir -p "$PADANKA_WINEPREFIX"
WINEPREFIX=$PADANKA_WINEPREFIX nice -n "$audio_priority" wineserver -p
(cd "$game_folder" && PULSE_LATENCY_MSEC=40 exec nice -n -5 "$wine_tests/run_under_wine.sh" \
    ./padanka2000.exe >"$workdir/log" 2>&1) &
game=$!
# The game's audio threads come with each device it opens; they are looked
# for at their own priority, so that they get it before the sound starts.
prioritise_audio_threads() {
    local task name
    local -A given=()
    while kill -0 "$game" 2>/dev/null; do
        for task in /proc/"$game"/task/*; do
            [ -z "${given[$task]:-}" ] || continue
            { read -r name <"$task/comm"; } 2>/dev/null || continue
            case $name in
            SDLAudio* | winepulse_*)
                renice -n "$audio_priority" -p "${task##*/}" >/dev/null 2>&1 && given[$task]=1 ;;
            esac
        done
        sleep 0.01
    done
}
prioritise_audio_threads &
prioritiser=$!
renice -n "$audio_priority" -p "$prioritiser" >/dev/null
# Searched again and again: Wine's first start makes and ends windows of its
# own while the search looks at them.
wait_until 90 game_window_found || { echo "no window appeared"; cat "$workdir/log"; exit 1; }
wait_until 30 opened_more_than 0 || { echo "the start-up check never opened the device"; exit 1; }
wait_until 20 all_closed || { echo "the start-up check never closed the device"; exit 1; }
echo "the start-up check opened and closed the device"
focus_game

step
choose 1
running=yes
heard_whole "a new game" start.wav
step
turn
heard_whole "a turn" rotace.wav
step
land Left
heard_whole "a landing" down.wav

# With Zvuk off a turn and the landing of a held Down are silent: the piece
# falls a row in 50 ms, so it lands within the second.
choose 7
focus_game
step
resume_game
xdotool key Up
to_wall Right
xdotool keydown Down
sleep 1.2
xdotool keyup Down
heard_nothing "a turn and a landing with Zvuk off"
pause_game
choose 7
focus_game
step
land Left
heard_whole "a landing with Zvuk on again" down.wav
step
turn
heard_whole "a turn with Zvuk on again" rotace.wav

step
open_game row.pds
heard_whole "a removed row" line.wav
focus_game
pause_game
# The first sound into a device just opened is the one a settling stream
# would break: a fresh piece is turned five times, the device closed each time.
for turns in 1 2 3 4 5; do
    step
    turn
    heard_whole "turn $turns into a device just opened" rotace.wav
done
step
open_game ending.pds
running=over
heard_whole "the game over" konec.wav
if xdotool search --onlyvisible --name '^Jsi elita!$' >/dev/null 2>&1; then
    xdotool key Escape
    sleep 1
fi

# A sound file broken while the game runs: one message, however often it is asked for.
cp "$game_folder/rotace.wav" "$workdir/rotace.wav"
printf 'RIFF\x10\x00\x00\x00WAVEfmt broken' >"$game_folder/rotace.wav"
step
choose 1
running=yes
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
pause_game
cp "$workdir/rotace.wav" "$game_folder/rotace.wav"

# A piece that turns, then a quiet minute with the game paused: the device
# has long been closed when the same piece is turned again.
wait_until 20 all_closed || fail "the device never closed after the broken sound"
step
turn
heard_whole "a turn before a quiet minute" rotace.wav
sleep 60
resume_game
sleep 0.2
step
xdotool key Up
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
