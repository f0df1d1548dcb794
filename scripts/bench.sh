#!/usr/bin/env bash
# Measures the game against its floor, an empty window with the same flags, size,
# background picture, a 500 ms timer and a menu behind the options button, and
# against the floor with text, the same window whose first frame also shows the
# game's one line of text ("F3-Pauza"), run in turn under a private X server and
# under each sound condition: start-up to the X map event of the main window and
# the CPU used until then (every thread's, ended ones too), start-up to the
# first frame drawn into it (the X server's damage report: a window is mapped
# before it is painted, and a program that leaves its text until the paint is
# mapped sooner but not seen sooner), peak memory (and again once the floors
# too have opened their menu, as the game's run does to start a game), CPU while
# idle and while playing level 1, and the first response: from a click on
# "Volby" sent at the map (and 250, 500 and 750 ms after it) until the menu is
# mapped. Prints the median of each figure and the game's ratio to each floor. Then,
# under the same sound condition, the fall tick timing: how late the game's
# fall timer ticks at 50 ms while its sounds play beside the floor's own 50 ms
# timer, N ticks each. Last, applying another skin from the skin dialog (click
# on OK to the repainted window) and the memory kept after every skin is seen.
#
#   scripts/bench.sh [--runs N] [--idle SECONDS] [--play SECONDS]
#                    [--sound "none pulseaudio pipewire dummy"] [--audio] [--stalls]
#                    [--game PROGRAM_FOLDER] [--baseline PROGRAM_FOLDER]
#                    [--ticks N] [--timing] [--build-dir DIR]
#
# --sound chooses the sound conditions, each measured in turn: none (no sound
# server and no card: the game finds no device), pulseaudio (a PulseAudio
# server with a null sink), pipewire (PipeWire with WirePlumber and its
# PulseAudio service, headless, with a null sink), dummy (SDL's dummy driver).
# --audio is short for --sound pulseaudio. --stalls adds a run of the game with
# its stall probe (PADANKA_STALL_PROBE=1) that reports the longest hold-up of
# its thread in the 2 s after the map, 3 s idle and while playing with keys that
# turn and drop pieces, so sounds play. --baseline measures another program
# folder (an older build) interleaved with the game and adds game/baseline.
# --ticks sets the ticks of the tick timing (1000, 50 s each; 0 leaves it out).
# --timing also runs the in-process figures (each step of the start on its own;
# fall tick timing over 1000 ticks at 500 ms and at 50 ms with sounds playing,
# key press to repaint; a pad's press to repaint and the CPU with a pad
# connected), which takes about nine minutes.
set -euo pipefail
cd "$(dirname "$0")/.."

runs=3 idle=10 play=10 timing=0 stalls=0 build=build game= baseline= ticks=1000
sounds="none pulseaudio pipewire"
while [ $# -gt 0 ]; do
  case $1 in
    --runs) runs=$2; shift 2 ;;
    --idle) idle=$2; shift 2 ;;
    --play) play=$2; shift 2 ;;
    --sound) sounds=$2; shift 2 ;;
    --audio) sounds=pulseaudio; shift ;;
    --stalls) stalls=1; shift ;;
    --ticks) ticks=$2; shift 2 ;;
    --timing) timing=1; shift ;;
    --game) game=$(realpath "$2"); shift 2 ;;
    --baseline) baseline=$(realpath "$2"); shift 2 ;;
    --build-dir) build=$2; shift 2 ;;
    *) echo "unknown option $1" >&2; exit 2 ;;
  esac
done

cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
nice -n 10 cmake --build "$build" -j2 \
  --target padanka2000 floor_window map_watcher layout_figures startup_figures timing_figures \
  gamepad_figures skin_figures \
  >/dev/null
build=$(realpath "$build")
program_dir=$build/Padanka2000
game=${game:-$program_dir}
read -r form_width form_height options_x options_y < <("$build/benchmarks/layout_figures")
tick=$(getconf CLK_TCK)

work=$(mktemp -d)
xserver= current=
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

# A snapshot of a process's CPU use: "TID NANOSECONDS" of each live thread
# (schedstat), then "dead TICKS", the user + system clock ticks of threads that
# have already ended (the process total of stat less its live threads).
cpu_snapshot() {
  local task live_ticks=0 all_ticks
  local stat
  for task in /proc/"$1"/task/*; do
    # A thread may end between the two reads: it then counts with the dead.
    { read -r ns _ <"$task/schedstat"; } 2>/dev/null || continue
    stat=$(cat "$task/stat" 2>/dev/null) || continue
    echo "${task##*/} $ns"
    live_ticks=$((live_ticks + $(sed 's/^.*) //' <<<"$stat" | awk '{ print $12 + $13 }')))
  done
  all_ticks=$(sed 's/^.*) //' "/proc/$1/stat" | awk '{ print $12 + $13 }')
  echo "dead $((all_ticks - live_ticks))"
}

# CPU milliseconds per 10 s between two snapshots over SECONDS: the threads seen
# at the end, each from its start value (0 when it began in between), plus the
# ticks of the threads that ended in between. The dead count is a difference of
# tick-rounded totals, off by a tick either way, so it is taken only when a
# thread did end.
cpu_per_10s() {
  awk -v tick="$tick" -v seconds="$3" '
    FNR == NR { before[$1] = $2; next }
    $1 == "dead" { dead = $2 - before["dead"]; next }
    { ms += ($2 - before[$1]) / 1e6; seen[$1] = 1 }
    END {
      for (task in before) if (task != "dead" && !(task in seen)) ended = 1
      if (ended) ms += dead * 1000 / tick
      printf "%.1f", ms * 10 / seconds
    }' "$1" "$2"
}

status_field() { awk -v name="$2:" '$1 == name { print $2 }' "/proc/$1/status"; }
boot_ms() { awk '{ printf "%d", $1 * 1000 }' /proc/uptime; }
end_program() {
  kill "$1"
  while kill -0 "$1" 2>/dev/null; do sleep 0.05; done
}

# "Nová hra" is the first item of the menu behind the options button.
start_game() {
  local window
  window=$(xdotool search --onlyvisible --pid "$1" --name '^Padanka 2000$' | head -n 1)
  xdotool mousemove --window "$window" "$options_x" "$options_y" click 1
  sleep 0.3
  xdotool key Down Return
}

# The floor's menu, opened and closed once as the game's is to start a game.
open_floor_menu() {
  local window
  window=$(xdotool search --onlyvisible --pid "$1" | head -n 1)
  xdotool mousemove --window "$window" "$options_x" "$options_y" click 1
  sleep 0.3
  xdotool key Escape
  sleep 0.3
}

# One run of a program: prints "startup_ms startup_cpu_ms first_frame_ms rss_mb
# rss_with_menu_mb idle_ms threads play_ms". The game's run opens its menu to
# start a game; a floor's opens its menu once after the rest, for the second
# memory figure.
measure() {
  local kind=$1; shift
  local pid startup startup_cpu first_frame idle_ms threads play_ms=-
  read -r pid startup startup_cpu first_frame < <(cd "$work" && timeout 30 "$build/benchmarks/map_watcher" \
    "$form_width" "$form_height" "$@" 2>>"$work/log-$current")
  # Idle begins once the start is over, the game's sound check (a second after
  # the map) included.
  sleep 3
  cpu_snapshot "$pid" >"$work/before"; sleep "$idle"; cpu_snapshot "$pid" >"$work/after"
  idle_ms=$(cpu_per_10s "$work/before" "$work/after" "$idle")
  threads=$(status_field "$pid" Threads)
  if [ "$kind" = game ]; then
    start_game "$pid"
    sleep 0.5
    cpu_snapshot "$pid" >"$work/before"; sleep "$play"; cpu_snapshot "$pid" >"$work/after"
    play_ms=$(cpu_per_10s "$work/before" "$work/after" "$play")
  fi
  local rss_mb rss_menu_mb
  rss_mb=$(awk '{ printf "%.1f", $1 / 1024 }' <<<"$(status_field "$pid" VmHWM)")
  rss_menu_mb=$rss_mb
  if [ "$kind" = floor ]; then
    open_floor_menu "$pid"
    rss_menu_mb=$(awk '{ printf "%.1f", $1 / 1024 }' <<<"$(status_field "$pid" VmHWM)")
  fi
  end_program "$pid"
  echo "$startup $startup_cpu $first_frame $rss_mb $rss_menu_mb $idle_ms $threads $play_ms"
}

# The first response: a fresh start for each moment a click is sent after the
# map; prints "response_at_map worst_in_first_second" in milliseconds.
respond() {
  local delay pid response worst=0 first=
  for delay in 0 250 500 750; do
    read -r pid _ _ response < <(cd "$work" && timeout 30 "$build/benchmarks/map_watcher" \
      "$form_width" "$form_height" --click "$options_x" "$options_y" "$delay" "$@" \
      2>>"$work/log-$current")
    end_program "$pid"
    first=${first:-$response}
    worst=$(awk -v a="$worst" -v b="$response" 'BEGIN { print (b > a) ? b : a }')
  done
  echo "$first $worst"
}

# The longest hold-up of the game's thread (its stall probe), in the 2 s after
# the map, 3 s idle, and PLAY seconds of play with turns and drops; prints
# "startup_ms idle_ms play_ms" ("<2" when the probe saw no stall over 2 ms).
stalls() {
  local pid marks
  : >"$work/stalls"
  read -r pid _ _ < <(cd "$work" && PADANKA_STALL_PROBE=1 timeout 60 \
    "$build/benchmarks/map_watcher" "$form_width" "$form_height" "$@" 2>>"$work/stalls")
  marks="$(boot_ms)"
  sleep 2; marks="$marks $(boot_ms)"
  sleep 3; marks="$marks $(boot_ms)"
  start_game "$pid"
  local until=$((SECONDS + play))
  while [ $SECONDS -lt $until ]; do
    xdotool key Up; sleep 0.2; xdotool keydown Down; sleep 0.4; xdotool keyup Down
  done
  marks="$marks $(boot_ms)"
  end_program "$pid"
  awk -v marks="$marks" '
    BEGIN { split(marks, m, " "); for (p = 1; p <= 3; p++) worst[p] = 0 }
    $1 == "stall" { for (p = 1; p <= 3; p++) if ($5 >= m[p] && $5 < m[p + 1] && $2 > worst[p]) worst[p] = $2 }
    END { for (p = 1; p <= 3; p++) printf "%s%s", (worst[p] > 0 ? worst[p] : "<2"), (p < 3 ? " " : "\n") }' \
    "$work/stalls"
}

median() {
  sort -g | awk '{ v[NR] = $1 } END { if (NR == 0) print "-"; else print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}

ratio() {
  awk -v g="$1" -v f="$2" 'BEGIN { if (f != "-" && f != "<2" && f > 0 && g != "-" && g != "<2") printf "%.2f", g / f; else print "-" }'
}

programs=(floor text game)
[ -n "$baseline" ] && programs=(floor text baseline game)
command_of() {
  case $1 in
  floor) echo "$build/benchmarks/floor_window $program_dir" ;;
  text) echo "$build/benchmarks/floor_window $program_dir --caption" ;;
  baseline) echo "$baseline/padanka2000" ;;
  game) echo "$game/padanka2000" ;;
  esac
}

echo "load before the runs: $(cut -d' ' -f1-3 /proc/loadavg); runs: $runs; idle ${idle} s; play ${play} s"
echo "game: $game${baseline:+; baseline: $baseline}"
for sound in $sounds; do
  start_sound_server "$work" "$sound"
  echo
  echo "== sound: $sound$([ "$sound" != none ] && [ "$sound" != dummy ] && pactl info | sed -n 's/^Server Name: /, server: /p')"
  for program in "${programs[@]}"; do : >"$work/$program"; : >"$work/log-$program"; done
  for run in $(seq "$runs"); do
    for program in "${programs[@]}"; do
      current=$program
      # shellcheck disable=SC2046
      figures="$(measure $(case $program in floor | text) echo floor ;; *) echo game ;; esac) \
        $(command_of "$program"))"
      # shellcheck disable=SC2046
      figures="$figures $(respond $(command_of "$program"))"
      if [ $stalls -eq 1 ] && [ "$program" = game ]; then
        # shellcheck disable=SC2046
        figures="$figures $(stalls $(command_of "$program"))"
      else
        figures="$figures - - -"
      fi
      echo "$figures" | tee -a "$work/$program" | sed "s/^/$program run $run: /"
    done
  done
  printf '\n%-36s' figure
  for program in "${programs[@]}"; do printf ' %10s' "$program"; done
  printf ' %10s %10s' game/floor game/text
  [ -n "$baseline" ] && printf ' %10s %10s' baseline/fl game/basel
  echo
  column_names=("start-up to map, ms" "CPU used until map, ms" "start-up to first frame, ms"
    "peak RSS, MB" "peak RSS, each menu opened once, MB" "CPU idle, ms per 10 s" "threads"
    "CPU playing, ms per 10 s"
    "first response at map, ms" "worst response in 1st second, ms"
    "longest stall, start-up, ms" "longest stall, idle, ms" "longest stall, playing, ms")
  for column in $(seq 1 13); do
    declare -A value=()
    for program in "${programs[@]}"; do
      value[$program]=$(cut -d' ' -f$column "$work/$program" | { grep -v -e '^-$' -e '^<2$' || true; } | median)
      if [ "${value[$program]}" = - ] && grep -q '^<2$' <(cut -d' ' -f$column "$work/$program"); then
        value[$program]="<2"
      fi
    done
    printf '%-36s' "${column_names[$((column - 1))]}"
    for program in "${programs[@]}"; do printf ' %10s' "${value[$program]}"; done
    printf ' %10s %10s' "$(ratio "${value[game]}" "${value[floor]}")" \
      "$(ratio "${value[game]}" "${value[text]}")"
    if [ -n "$baseline" ]; then
      printf ' %10s %10s' "$(ratio "${value[baseline]}" "${value[floor]}")" \
        "$(ratio "${value[game]}" "${value[baseline]}")"
    fi
    echo
    unset value
  done
  printf '%-36s' "lines printed on the terminal"
  for program in "${programs[@]}"; do printf ' %10s' "$(grep -c '' "$work/log-$program")"; done
  echo
  for program in "${programs[@]}"; do
    if [ -s "$work/log-$program" ]; then
      echo "  $program printed, for example: $(head -n 1 "$work/log-$program")"
    fi
  done
  if [ "$ticks" -gt 0 ]; then
    echo
    (cd "$work" && "$build/benchmarks/floor_window" "$program_dir" --ticks "$ticks" 2>/dev/null) |
      tee "$work/floor-ticks"
    (cd "$work" && "$build/benchmarks/timing_figures" "$program_dir" 0 "$ticks" 0 2>/dev/null) |
      tee "$work/game-ticks"
    floor_p99=$(sed -n 's/^floor tick.* p99=\([0-9.]*\) ms.*/\1/p' "$work/floor-ticks")
    game_p99=$(sed -n 's/^fall tick.* p99=\([0-9.]*\) ms.*/\1/p' "$work/game-ticks")
    awk -v g="$game_p99" -v f="$floor_p99" 'BEGIN {
      printf "fall tick error p99 at 50 ms: game %.3f ms, floor %.3f ms, game - floor %+.3f ms, game/floor %.2f\n",
        g, f, g - f, g / f }'
  fi
  if [ $timing -eq 1 ]; then
    echo
    "$build/benchmarks/startup_figures" "$program_dir" 20
    echo
    "$build/benchmarks/timing_figures" "$program_dir" 1000 1000 1000
    echo
    "$build/benchmarks/gamepad_figures" "$program_dir" 1000 10
  fi
  stop_sound_server
done
echo
(cd "$work" && "$build/benchmarks/skin_figures" "$program_dir" 2>/dev/null)
echo
echo "load after the runs: $(cut -d' ' -f1-3 /proc/loadavg)"
