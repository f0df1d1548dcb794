#!/usr/bin/env bash
# Measures the game against its floor, an empty window with the same flags, size,
# background picture and a 500 ms timer, both run in turn under a private X
# server: start-up to the X map event of the main window and the CPU used until
# then, peak memory, CPU while idle and CPU while playing level 1. Prints the median of each figure and the
# game/floor ratio.
#
#   scripts/bench.sh [--runs N] [--idle SECONDS] [--play SECONDS] [--audio]
#                    [--game PROGRAM_FOLDER] [--timing] [--build-dir DIR]
#
# --audio runs both under a PulseAudio server with a null sink, so the game's
# sound device works and its cost is measured. --timing also runs the in-process
# figures (each step of the start on its own; fall tick timing over 1000 ticks at
# 500 ms and at 50 ms, key press to repaint), which takes about nine minutes.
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
  --target padanka2000 floor_window map_watcher layout_figures startup_figures timing_figures \
  >/dev/null
build=$(realpath "$build")
program_dir=$build/Padanka2000
game=${game:-$program_dir}
read -r form_width form_height options_x options_y < <("$build/benchmarks/layout_figures")
tick=$(getconf CLK_TCK)

work=$(mktemp -d)
xserver= pulse=
cleanup() {
  kill $pulse $xserver 2>/dev/null || true
  wait $pulse $xserver 2>/dev/null || true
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

# A snapshot of a process's CPU use: "TID NANOSECONDS" of each live thread
# (schedstat), then "dead TICKS", the user + system clock ticks of threads that
# have already ended (the process total of stat less its live threads).
cpu_snapshot() {
  local task live_ticks=0 all_ticks
  for task in /proc/"$1"/task/*; do
    read -r ns _ <"$task/schedstat" 2>/dev/null || continue
    echo "${task##*/} $ns"
    live_ticks=$((live_ticks + $(sed 's/^.*) //' "$task/stat" | awk '{ print $12 + $13 }')))
  done
  all_ticks=$(sed 's/^.*) //' "/proc/$1/stat" | awk '{ print $12 + $13 }')
  echo "dead $((all_ticks - live_ticks))"
}

# CPU milliseconds per 10 s between two snapshots over SECONDS: the threads seen
# at the end, each from its start value (0 when it began in between), plus the
# ticks of the threads that ended in between.
cpu_per_10s() {
  awk -v tick="$tick" -v seconds="$3" '
    FNR == NR { before[$1] = $2; next }
    $1 == "dead" { ms += ($2 - before["dead"]) * 1000 / tick; next }
    { ms += ($2 - before[$1]) / 1e6 }
    END { printf "%.1f", ms * 10 / seconds }' "$1" "$2"
}

status_field() { awk -v name="$2:" '$1 == name { print $2 }' "/proc/$1/status"; }

# One run of a program: prints
# "startup_ms startup_cpu_ms rss_mb idle_ms threads play_ms".
measure() {
  local kind=$1; shift
  local pid startup startup_cpu idle_ms threads play_ms=- window
  read -r pid startup startup_cpu < <(cd "$work" && timeout 30 "$build/benchmarks/map_watcher" \
    "$form_width" "$form_height" "$@" 2>>"$work/log")
  sleep 1
  cpu_snapshot "$pid" >"$work/before"; sleep "$idle"; cpu_snapshot "$pid" >"$work/after"
  idle_ms=$(cpu_per_10s "$work/before" "$work/after" "$idle")
  threads=$(status_field "$pid" Threads)
  if [ "$kind" = game ]; then
    window=$(xdotool search --onlyvisible --pid "$pid" --name '^Padanka 2000$' | head -n 1)
    # "Nová hra" is the first item of the menu behind the options button.
    xdotool mousemove --window "$window" "$options_x" "$options_y" click 1
    sleep 0.3
    xdotool key Down Return
    sleep 0.5
    cpu_snapshot "$pid" >"$work/before"; sleep "$play"; cpu_snapshot "$pid" >"$work/after"
    play_ms=$(cpu_per_10s "$work/before" "$work/after" "$play")
  fi
  local rss_mb
  rss_mb=$(awk '{ printf "%.1f", $1 / 1024 }' <<<"$(status_field "$pid" VmHWM)")
  kill "$pid"
  while kill -0 "$pid" 2>/dev/null; do sleep 0.05; done
  echo "$startup $startup_cpu $rss_mb $idle_ms $threads $play_ms"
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
column_names=("start-up to map, ms" "CPU used until map, ms" "peak RSS, MB"
  "CPU idle, ms per 10 s" "threads" "CPU playing, ms per 10 s")
for column in 1 2 3 4 5 6; do
  floor_value=$(cut -d' ' -f$column "$work/floor" | { grep -v '^-$' || true; } | median)
  game_value=$(cut -d' ' -f$column "$work/game" | median)
  ratio=$(awk -v g="$game_value" -v f="$floor_value" 'BEGIN { if (f != "-" && f > 0) printf "%.2f", g / f; else print "-" }')
  printf '%-28s %10s %10s %10s\n' "${column_names[$((column - 1))]}" "$floor_value" "$game_value" "$ratio"
done
echo "load after the runs: $(cut -d' ' -f1-3 /proc/loadavg)"

if [ $timing -eq 1 ]; then
  echo
  "$build/benchmarks/startup_figures" "$program_dir" 20
  echo
  "$build/benchmarks/timing_figures" "$program_dir" 1000 1000 1000
fi
