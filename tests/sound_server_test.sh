#!/usr/bin/env bash
# The real game under a sound condition as a desktop has it (none, pulseaudio
# or pipewire): clicks on "Volby" sent in the first second after the window
# appears open the menu, nothing is printed on the terminal, and with a server
# a new game's sound reaches the server's null sink.
set -euo pipefail
program=$1
condition=$2
here=$(dirname "$0")
source "$here/x_session.sh"
source "$here/sound_session.sh"
trap 'stop_sound_server; kill "$game" "$xserver" 2>/dev/null || true; rm -rf "$workdir"' EXIT
start_sound_server "$workdir" "$condition"

# Waits up to $1 seconds for the command to succeed.
wait_until() {
  local limit=$1; shift
  local end=$((SECONDS + limit))
  until "$@"; do
    [ $SECONDS -lt $end ] || return 1
    sleep 0.02
  done
}
menu_shown() { [ "$(xdotool search --onlyvisible --pid "$game" 2>/dev/null | wc -l)" -ge 2 ]; }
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

if [ "$condition" != none ]; then
  # "Nová hra" plays start.wav once the device check has passed.
  sleep 1
  xdotool mousemove --window "$window" 260 393 click 1
  wait_until 20 menu_shown || { echo "no menu for a new game"; exit 1; }
  xdotool key Down Return
  wait_until 10 game_stream_on_sink || { echo "no sound reached the server"; cat "$workdir/log"; exit 1; }
  echo "the new game's sound reached the server"
fi

kill -s TERM "$game"
wait_for_end 10
if [ -s "$workdir/log" ]; then
  echo "printed on the terminal:"
  cat "$workdir/log"
  exit 1
fi
echo "nothing printed on the terminal"
