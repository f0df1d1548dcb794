#!/usr/bin/env bash
# Measures the game against its floor, an empty window with the same flags, size,
# background picture and a 500 ms timer, both run in turn under a private X
# server: start-up to the X map event of the main window, peak memory, CPU while
# idle and CPU while playing level 1. Prints the median of each figure and the
# game/floor ratio.
#
#   scripts/bench.sh [--runs N] [--idle SECONDS] [--play SECONDS] [--audio]
#                    [--game PROGRAM_FOLDER] [--timing] [--build-dir DIR]
#
# --audio runs both under a PulseAudio server with a null sink, so the game's
# sound device works and its cost is measured. --timing also runs the in-process
# figures (fall tick timing over 1000 ticks at 500 ms and at 50 ms, key press to
# repaint), which takes about nine minutes.
set -euo pipefail
cd "$(dirname "$0")/.."

runs=3 idle=10 play=10 audio=0 timing=0 build=build game=
while [ $# -gt 0 ]; do
  case $1 in
    --runs) runs=$2; shift 2 ;;
    --idle) idle=$2; shift 2 ;;
    --play) play=$2; shift 2 ;;
    --audio) audio=1; shift ;;
    --timing) timing=1; shift ;;
    --game) game=$(realpath "$2"); shift 2 ;;
    --build-dir) build=$2; shift 2 ;;
    *) echo "unknown option $1" >&2; exit 2 ;;
  esac
done

cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
nice -n 10 cmake --build "$build" -j2 \
  --target padanka2000 floor_window map_watcher layout_figures timing_figures >/dev/null
build=$(realpath "$build")
program_dir=$build/Padanka2000
game=${game:-$program_dir}
read -r form_width form_height options_x options_y < <("$build/benchmarks/layout_figures")
tick=$(getconf CLK_TCK)

work=$(mktemp -d)
xserver= pulse=
cleanup() {
  kill $pulse $xserver 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$work/display" >/dev/null 2>&1 &
xserver=$!
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.05; done
export DISPLAY=:$(cat "$work/display")
export XDG_CONFIG_HOME=$work/config XDG_RUNTIME_DIR=$work/runtime
mkdir -p -m 700 "$XDG_RUNTIME_DIR"
unset QT_QPA_PLATFORM
# No sound server starts by itself: without --audio the game finds no device.
printf 'autospawn = no\n' >"$work/client.conf"
export PULSE_CLIENTCONFIG=$work/client.conf
if [ $audio -eq 1 ]; then
  pulseaudio --daemonize=no --exit-idle-time=-1 -n \
    --load=module-native-protocol-unix --log-target=stderr 2>"$work/pulse.log" &
  pulse=$!
  for _ in $(seq 100); do pactl info >/dev/null 2>&1 && break; sleep 0.05; done
  pactl load-module module-null-sink sink_name=bench >/dev/null
  pactl set-default-sink bench
else
  export PULSE_SERVER=unix:$work/no-sound-server
fi

# CPU time of a process in milliseconds: its live threads' run time to the
# nanosecond (schedstat), plus the user + system time (stat, in clock ticks) of
# threads that have already ended.
cpu_ms() {
  local live_ns live_ticks all_ticks
  live_ns=$(cat /proc/"$1"/task/*/schedstat 2>/dev/null | awk '{ s += $1 } END { print s + 0 }')
  live_ticks=$(cat /proc/"$1"/task/*/stat 2>/dev/null | sed 's/^.*) //' | awk '{ s += $12 + $13 } END { print s + 0 }')
  all_ticks=$(sed 's/^.*) //' "/proc/$1/stat" | awk '{ print $12 + $13 }')
  awk -v ns="$live_ns" -v live="$live_ticks" -v all="$all_ticks" -v tick="$tick" \
    'BEGIN { printf "%.2f", ns / 1e6 + (all - live) * 1000 / tick }'
}
status_field() { awk -v name="$2:" '$1 == name { print $2 }' "/proc/$1/status"; }

# One run of a program: prints "startup_ms rss_mb idle_ms threads play_ms".
measure() {
  local kind=$1; shift
  local pid startup before after idle_ms threads play_ms=- window
  read -r pid startup < <(cd "$work" && timeout 30 "$build/benchmarks/map_watcher" \
    "$form_width" "$form_height" "$@" 2>>"$work/log")
  sleep 1
  before=$(cpu_ms "$pid"); sleep "$idle"; after=$(cpu_ms "$pid")
  idle_ms=$(awk -v a="$after" -v b="$before" -v s="$idle" 'BEGIN { printf "%.1f", (a - b) * 10 / s }')
  threads=$(status_field "$pid" Threads)
  if [ "$kind" = game ]; then
    window=$(xdotool search --onlyvisible --pid "$pid" --name '^Padanka 2000$' | head -n 1)
    # "Nová hra" is the first item of the menu behind the options button.
    xdotool mousemove --window "$window" "$options_x" "$options_y" click 1
    sleep 0.3
    xdotool key Down Return
    sleep 0.5
    before=$(cpu_ms "$pid"); sleep "$play"; after=$(cpu_ms "$pid")
    play_ms=$(awk -v a="$after" -v b="$before" -v s="$play" 'BEGIN { printf "%.1f", (a - b) * 10 / s }')
  fi
  local rss_mb
  rss_mb=$(awk '{ printf "%.1f", $1 / 1024 }' <<<"$(status_field "$pid" VmHWM)")
  kill "$pid"
  while kill -0 "$pid" 2>/dev/null; do sleep 0.05; done
  echo "$startup $rss_mb $idle_ms $threads $play_ms"
}

median() {
  sort -g | awk '{ v[NR] = $1 } END { if (NR == 0) print "-"; else print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}

echo "load before the runs: $(cut -d' ' -f1-3 /proc/loadavg); runs: $runs; idle ${idle} s; play ${play} s; audio: $([ $audio -eq 1 ] && echo 'null sink' || echo none)"
: >"$work/floor" ; : >"$work/game"
for run in $(seq "$runs"); do
  measure floor "$build/benchmarks/floor_window" "$program_dir" | tee -a "$work/floor" | sed "s/^/floor run $run: /"
  measure game "$game/padanka2000" | tee -a "$work/game" | sed "s/^/game  run $run: /"
done

printf '\n%-28s %10s %10s %10s\n' figure floor game game/floor
column_names=("start-up to map, ms" "peak RSS, MB" "CPU idle, ms per 10 s" "threads" "CPU playing, ms per 10 s")
for column in 1 2 3 4 5; do
  floor_value=$(cut -d' ' -f$column "$work/floor" | grep -v '^-$' | median)
  game_value=$(cut -d' ' -f$column "$work/game" | median)
  ratio=$(awk -v g="$game_value" -v f="$floor_value" 'BEGIN { if (f != "-" && f > 0) printf "%.2f", g / f; else print "-" }')
  printf '%-28s %10s %10s %10s\n' "${column_names[$((column - 1))]}" "$floor_value" "$game_value" "$ratio"
done
echo "load after the runs: $(cut -d' ' -f1-3 /proc/loadavg)"

if [ $timing -eq 1 ]; then
  echo
  "$build/benchmarks/timing_figures" "$program_dir" 1000 1000 1000
fi
