#!/usr/bin/env bash
# The real game under a sound condition as a desktop has it (none, pulseaudio
# or pipewire): clicks on "Volby" sent in the first second after the window
# appears open the menu, nothing is printed on the terminal, and with a server
# the game's sounds reach the server's null sink.
set -euo pipefail
program=$1 condition=$2
source "$(dirname "$0")/x_session.sh"
start_sound_server "$workdir" "$condition"

game_stream_on_sink() {
  pactl list sink-inputs | grep -q "application.process.id = \"$game\""
}

start_game "$program"
# "Volby" at 260,393; each click opens the menu, Escape closes it again.
for moment in 1 2 3; do
  xdotool mousemove --window "$window" 260 393 click 1
  wait_for 60 "click $moment: the menu opening" menu_shown
  xdotool key Escape
  wait_for 60 "click $moment: the menu closing" menu_gone
  echo "click $moment in the first second: the menu opened"
done

# Turns the piece, which plays its sound once the start-up check has passed.
turn_until_heard() {
  xdotool key Up
  sleep 0.2
  game_stream_on_sink
}

if [ "$condition" != none ]; then
  xdotool mousemove --window "$window" 260 393 click 1
  wait_for 60 "the menu opening for a new game" menu_shown
  xdotool key Down Return
  wait_for 60 "a sound of the game reaching the server" turn_until_heard
  echo "the game's sounds reached the server"
fi

kill -s TERM "$game"
wait_for_end 10
if [ -s "$workdir/log" ]; then
  echo "printed on the terminal:"
  cat "$workdir/log"
  exit 1
fi
echo "nothing printed on the terminal"
