#!/usr/bin/env bash
# A sound plays to its end on a server that holds 400 ms of it: the real game,
# under PulseAudio or PipeWire with the stream's latency raised as a slow
# server or a Bluetooth sink has it, plays its start sound and the landing
# sound while the null sink's monitor is recorded. A short sound is the hard
# case: the server starts playing only once its buffer has filled, long after
# the game handed the sound over. Every sound must reach the sink whole.
set -euo pipefail
program=$1 condition=$2
source "$(dirname "$0")/x_session.sh"
recorder= watcher=
at_exit 'kill $recorder $watcher 2>/dev/null'
start_sound_server "$workdir" "$condition"
# PulseAudio rewinds its sinks to mix a new stream in sooner, and what a
# monitor has already passed on is not passed on again: without rewinds, the
# monitor hears every sample the game sent.
if [ "$condition" = pulseaudio ]; then
  pactl load-module module-null-sink sink_name=norewinds norewinds=1 >/dev/null
  pactl set-default-sink norewinds
  sink=norewinds
else
  sink=nullsink
fi

# The game's streams come and go with its device: the start-up check opens it
# once, each sound (or sounds close together) again.
opened() { grep -c "'new' on sink-input" "$workdir/events" || true; }
closed() { grep -c "'remove' on sink-input" "$workdir/events" || true; }
opened_at_least() { [ "$(opened)" -ge "$1" ]; }
closed_at_least() { [ "$(closed)" -ge "$1" ]; }
all_closed() { [ "$(closed)" -eq "$(opened)" ]; }

expected_ms() {
  wav_spans_ms "$(dirname "$(realpath "$program")")/$1"
}

stdbuf -oL pactl subscribe >"$workdir/events" &
watcher=$!
parec --raw --format=s16le --channels=1 --rate=22050 --latency-msec=20 \
  --device="$sink.monitor" >"$workdir/recorded.raw" &
recorder=$!

PULSE_LATENCY_MSEC=400 start_game "$program"
wait_for 60 "the start-up check opening and closing the device" closed_at_least 1
echo "the start-up check opened and closed the device"

xdotool mousemove --window "$window" 260 393 click 1
wait_for 60 "the menu opening for a new game" menu_shown
xdotool key Down Return
wait_for 60 "the start sound opening the device" opened_at_least 2
wait_for 60 "the device closing after the start sound" closed_at_least 2
# A held Down drops the piece until it lands.
xdotool keydown Down
wait_for 60 "the landing sound opening the device" opened_at_least 3
xdotool keyup Down
wait_for 60 "the device closing after the landing" all_closed
recorded_at_close=$(stat -c %s "$workdir/recorded.raw")
wait_for 60 "half a second more of the monitor being recorded" \
    recorded_half_a_second_beyond "$workdir/recorded.raw" "$recorded_at_close"
kill "$recorder"

mapfile -t heard < <(spans_ms "$workdir/recorded.raw" 0)
start=$(expected_ms start.wav)
landing=$(expected_ms down.wav)
echo "in the files: start ${start} ms, landing ${landing} ms; reached the sink: ${heard[*]} ms"
[ "${#heard[@]}" -ge 2 ] || { echo "a sound never reached the sink"; exit 1; }
[ "${heard[0]}" -ge $((start - 10)) ] || { echo "the start sound was cut short"; exit 1; }
for span in "${heard[@]:1}"; do
  [ "$span" -ge $((landing - 10)) ] || { echo "a landing sound was cut short"; exit 1; }
done
echo "every sound reached the sink whole"
