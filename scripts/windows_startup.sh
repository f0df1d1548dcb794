#!/usr/bin/env bash
# The Windows game's start-up under Wine against its floor, an empty Qt window
# built the same way (benchmarks/floor_window.cpp) that shows the game's one
# line of text, as the game's first frame does, and so pays for the fonts as
# the game does: both run from the portable
# zip's folder with its DLLs, in an X server, one after the other, RUNS times
# each. Each program reports when its first paint is done, in milliseconds since
# Windows created its process (PADANKA_STARTUP_TIMELINE); the median of each
# and the game/floor ratio are printed. Needs what scripts/windows.sh made.
#   scripts/windows_startup.sh [RUNS]
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)
runs=${1:-9}
zip=$(echo "$root"/build-windows/package/Padanka2000-*-windows-x64.zip)
floor=$root/build-windows/tests-bin/floor_window.exe
[ -f "$zip" ] && [ -f "$floor" ] || {
    echo "run scripts/windows.sh first: no $zip or $floor" >&2
    exit 1
}

source tests/x_session.sh
export PADANKA_WINEPREFIX=$workdir/wine PADANKA_WINE_DISPLAY=1 WINEPREFIX=$workdir/wine
at_exit 'wineserver -k 2>/dev/null'

folder=$workdir/Padanka2000
unzip -q "$zip" -d "$workdir/unpacked"
mv "$workdir"/unpacked/* "$folder"
x86_64-w64-mingw32-strip -o "$folder/floor_window.exe" "$floor"

# One run: the program is ended once its first paint is reported.
first_paint() {
    local log=$workdir/run.log
    : >"$log"
    (cd "$folder" && PADANKA_STARTUP_TIMELINE=1 exec "$root/tests/windows/run_under_wine.sh" "$@" \
        >"$log" 2>&1) &
    local program=$!
    wait_until 60 grep -q 'first paint done' "$log" || { echo "no first paint:" >&2; cat "$log" >&2; exit 1; }
    # Wine runs the program in the process it was started as.
    kill -KILL "$program" 2>/dev/null || true
    wait "$program" 2>/dev/null || true
    awk '/first paint done/ { print $2 }' "$log"
}

# The prefix is made, and the Wine server kept running, before anything is timed.
mkdir -p "$WINEPREFIX"
wineserver -p
first_paint ./floor_window.exe . --caption >/dev/null
first_paint ./padanka2000.exe >/dev/null

declare -a floor_ms game_ms
for _ in $(seq "$runs"); do
    floor_ms+=("$(first_paint ./floor_window.exe . --caption)")
    game_ms+=("$(first_paint ./padanka2000.exe)")
done

median() { printf '%s\n' "$@" | sort -g | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
floor_median=$(median "${floor_ms[@]}")
game_median=$(median "${game_ms[@]}")
echo "first paint under Wine, ms since the process was created, $runs runs each"
echo "floor: ${floor_ms[*]}"
echo "game:  ${game_ms[*]}"
awk -v f="$floor_median" -v g="$game_median" \
    'BEGIN { printf "median: floor %.1f ms, game %.1f ms, game/floor %.2f\n", f, g, g / f }'
