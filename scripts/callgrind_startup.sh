#!/usr/bin/env bash
# Counts the instructions the game, its floor (benchmarks/floor_window) and the
# floor with text (floor_window --caption: its first frame also shows the
# game's one line of text) carry out from entering main to the end of their
# first paint, under callgrind in a private Xvfb, and prints the three and the
# game's ratio to each floor: those of every thread of the process, and those
# of the main thread alone (the path the first paint waits for). Instruction
# counts do not depend on the machine's load, so one run of each is enough.
#
#   scripts/callgrind_startup.sh [--sound none|pulseaudio|pipewire|dummy]
#                                [--game PROGRAM_FOLDER] [--keep FOLDER]
#                                [--build-dir DIR]
#
# --keep FOLDER keeps the profiles there (callgrind.game.*, callgrind.floor.* and
# callgrind.text.*, one file per mark of the start and thread; read them with
# callgrind_annotate).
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

Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp -noreset 3>"$work/display" >/dev/null 2>&1 &
xserver=$!
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.05; done
export DISPLAY=:$(cat "$work/display")
export XDG_CONFIG_HOME=$work/config
unset QT_QPA_PLATFORM
source tests/sound_session.sh
start_sound_server "$work" "$sound"

# Runs one program under callgrind until its first paint is marked, writing a
# profile after each mark of the start ("main entered" first), then ends the
# program without a final profile. Prints the instructions after the first
# mark. With threads=separate, the profiles are the main thread's alone (a
# thread that has ended by a mark is not in them); otherwise every thread's,
# ended or not, counted together.
run_counted() {
  local name=$1 threads=$2; shift 2
  local profile=$work/callgrind.$name.$threads log=$work/log.$name.$threads
  : >"$log"
  (cd "$work" && PADANKA_STARTUP_TIMELINE=1 exec valgrind --tool=callgrind \
    --separate-threads=$([ "$threads" = separate ] && echo yes || echo no) \
    --dump-after='padanka::MarkStartupStep*' \
    --callgrind-out-file="$profile" "$@" >/dev/null 2>"$log") &
  local pid=$!
  for _ in $(seq 1200); do
    grep -q 'first paint done' "$log" && break
    kill -0 $pid 2>/dev/null || { cat "$log" >&2; return 1; }
    sleep 0.1
  done
  grep -q 'first paint done' "$log" || { echo "$name: no first paint" >&2; return 1; }
  # The profile of the last mark is written as the mark returns.
  sleep 2
  kill -KILL $pid 2>/dev/null || true
  wait $pid 2>/dev/null || true
  # The first profile is what came before main.
  rm -f "$profile".1 "$profile".1-*
  [ -z "$keep" ] || { mkdir -p "$keep" && cp "$profile".* "$keep/"; }
  if [ "$threads" = separate ]; then
    awk '$1 == "summary:" { sum += $2 } END { print sum }' "$profile".*-01
  else
    awk '$1 == "summary:" { sum += $2 } END { print sum }' "$profile".*
  fi
}

# Prints "every_thread main_thread".
count() {
  local name=$1; shift
  echo "$(run_counted "$name" together "$@") $(run_counted "$name" separate "$@")"
}

read -r floor floor_main < <(count floor "$build/benchmarks/floor_window" "$build/Padanka2000")
read -r text text_main < <(count text "$build/benchmarks/floor_window" "$build/Padanka2000" --caption)
read -r played played_main < <(count game "$game/padanka2000")
echo "instructions from main to the end of the first paint, sound: $sound"
printf '%-16s %16s %16s\n' "" "every thread" "main thread"
printf '%-16s %16d %16d\n' floor "$floor" "$floor_main" "floor with text" "$text" "$text_main" \
  game "$played" "$played_main"
awk -v g="$played" -v f="$floor" -v gm="$played_main" -v fm="$floor_main" \
  'BEGIN { printf "%-16s %16.2f %16.2f\n", "game/floor", g / f, gm / fm }'
awk -v g="$played" -v f="$text" -v gm="$played_main" -v fm="$text_main" \
  'BEGIN { printf "%-16s %16.2f %16.2f\n", "game/text", g / f, gm / fm }'
