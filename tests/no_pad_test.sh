#!/usr/bin/env bash
# The real game with no pad and no sound device: once its start is over it
# watches the input devices, and SDL is never loaded.
set -euo pipefail
program=$1
if compgen -G "/dev/snd/pcmC*p" >/dev/null || compgen -G "/dev/input/js*" >/dev/null; then
  echo "this machine has a sound card or a joystick, which load SDL"
  exit 77
fi
source "$(dirname "$0")/x_session.sh"
start_sound_server "$workdir" none

start_game "$program"
# The pads are first looked for a second after the start.
watching() { [ "$(find "/proc/$game/fd" -lname 'anon_inode:inotify' | wc -l)" -ge 1 ]; }
wait_for 60 "the game watching the input devices" watching
echo "the input devices are watched"
if grep -q libSDL2 "/proc/$game/maps"; then
  echo "SDL was loaded"
  exit 1
fi
echo "SDL is not loaded"
kill -s TERM "$game"
wait_for_end 10
