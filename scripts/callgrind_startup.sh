#!/usr/bin/env bash
# Counts the instructions the game and its floor (benchmarks/floor_window) carry
# out from entering main to the end of their first paint, under callgrind in a
# private Xvfb, and prints both and game/floor. Instruction counts do not depend
# on the machine's load, so one run of each is enough.
#
#   scripts/callgrind_startup.sh [--sound none|pulseaudio|pipewire|dummy]
#                                [--game PROGRAM_FOLDER] [--keep FOLDER]
#                                [--build-dir DIR]
#
# --keep FOLDER keeps the profiles there (callgrind.game.* and callgrind.floor.*,
# one file per mark of the start; read them with callgrind_annotate).
set -euo pipefail
cd "$(dirname "$0")/.."

sound=none build=build game= keep=
while [ $# -gt 0 ]; do
  case $1 in
    --sound) sound=$2; shift 2 ;;
    --game) game=$(realpath "$2"); shift 2 ;;
    --keep) keep=$(realpath "$2"); shift 2 ;;
    --build-dir) build=$2; shift 2 ;;
    *) echo "unknown option $1" >&2; exit 2 ;;
  esac
done

cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
nice -n 10 cmake --build "$build" -j2 --target padanka2000 floor_window >/dev/null
build=$(realpath "$build")
game=${game:-$build/Padanka2000}

work=$(mktemp -d)
xserver=
cleanup() {
  stop_sound_server
  kill $xserver 2>/dev/null || true
  wait $xserver 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$work/display" >/dev/null 2>&1 &
xserver=$!
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.05; done
export DISPLAY=:$(cat "$work/display")
export XDG_CONFIG_HOME=$work/config
unset QT_QPA_PLATFORM
source tests/sound_session.sh
start_sound_server "$work" "$sound"

# Runs one program under callgrind until its first paint is marked; collects
# only inside main and writes a profile after each mark of the start, then
# ends the program without a final profile. Prints the instructions.
count() {
  local name=$1; shift
  local profile=$work/callgrind.$name
  (cd "$work" && PADANKA_STARTUP_TIMELINE=1 exec valgrind --tool=callgrind \
    --collect-atstart=no --toggle-collect=main \
    --dump-after='padanka::MarkStartupStep*' \
    --callgrind-out-file="$profile" "$@" 2>"$work/log.$name") &
  local pid=$!
  for _ in $(seq 1200); do
    grep -q 'first paint done' "$work/log.$name" && break
    kill -0 $pid 2>/dev/null || { cat "$work/log.$name" >&2; return 1; }
    sleep 0.1
  done
  grep -q 'first paint done' "$work/log.$name" || { echo "$name: no first paint" >&2; return 1; }
  # The profile of the last mark is written as the mark returns.
  sleep 2
  kill -KILL $pid 2>/dev/null || true
  wait $pid 2>/dev/null || true
  awk '$1 == "summary:" { sum += $2 } END { print sum }' "$profile".*
  [ -z "$keep" ] || { mkdir -p "$keep" && cp "$profile".* "$keep/"; }
}

floor=$(count floor "$build/benchmarks/floor_window" "$build/Padanka2000")
played=$(count game "$game/padanka2000")
echo "instructions from main to the end of the first paint, sound: $sound"
printf '%-8s %14d\n' floor "$floor" game "$played"
awk -v g="$played" -v f="$floor" 'BEGIN { printf "game/floor %.2f\n", g / f }'
