#!/usr/bin/env bash
# The real game under a sound condition as a desktop has it (none, pulseaudio
# or pipewire): clicks on "Volby" sent in the first second after the window
# appears open the menu, nothing is printed on the terminal, and with a server
# the game's sounds reach the server's null sink.
set -euo pipefail
program=$1
condition=$2
here=$(dirname "$0")
source "$here/x_session.sh"
source "$here/sound_session.sh"
trap 'stop_sound_server; kill "$game" "$xserver" 2>/dev/null || true; rm -rf "$workdir"' EXIT
start_sound_server "$workdir" "$condition"

menu_gone() { ! menu_shown; }
game_stream_on_sink() {
  pactl list sink-inputs | grep -q "application.process.id = \"$game\""
}

start_game "$program"
# "Volby" at 260,393; each click opens the menu, Escape closes it again.
for moment in 1 2 3; do
  xdotool mousemove --window "$window" 260 393 click 1
  wait_until 20 menu_shown || { echo "click $moment: no menu"; exit 1; }
  xdotool key Escape
  wait_until 20 menu_gone || { echo "click $moment: the menu stayed"; exit 1; }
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
  wait_until 20 menu_shown || { echo "no menu for a new game"; exit 1; }
  xdotool key Down Return
  wait_until 20 turn_until_heard || { echo "no sound reached the server"; cat "$workdir/log"; exit 1; }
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
