#!/usr/bin/env bash
# Plays GAMES seeded games (default 100000) through the real windows, engine and
# flow under AddressSanitizer and UndefinedBehaviorSanitizer, checking the
# game's rules after every event. The driver is built with optimisation in
# build-long-play/ (the sanitizers stay on), and the games are shared out by
# seed range over WORKERS processes (default: one per CPU). Prints each
# worker's totals, every broken rule with its seed, and the sum; exits 1 if a
# rule broke or a game did not finish. A broken game replays alone with
#   build-long-play/tests/long_play --games 1 --seed SEED
#
#   scripts/long_play.sh [GAMES] [WORKERS] [FIRST_SEED]
set -euo pipefail
cd "$(dirname "$0")/.."
games=${1:-100000}
workers=${2:-$(nproc)}
first=${3:-1}
scripts/install-deps.sh

cmake -S . -B build-long-play -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DPADANKA_SANITIZE=ON -DPADANKA_BENCHMARKS=OFF >/dev/null
cmake --build build-long-play --target long_play | tail -n 1

export QT_QPA_PLATFORM=offscreen SDL_AUDIODRIVER=dummy
export ASAN_OPTIONS=detect_leaks=0:abort_on_error=1
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
logs=build-long-play/runs
rm -rf "$logs"
mkdir -p "$logs"
share=$(((games + workers - 1) / workers))
pids=()
for ((worker = 0; worker < workers; ++worker)); do
    seed=$((first + worker * share))
    count=$((games - worker * share < share ? games - worker * share : share))
    [ "$count" -gt 0 ] || break
    build-long-play/tests/long_play --games "$count" --seed "$seed" \
        >"$logs/worker$worker.out" 2>"$logs/worker$worker.err" &
    pids+=($!)
done
failed=0
for pid in "${pids[@]}"; do
    wait "$pid" || failed=1
done
cat "$logs"/worker*.out
# A sanitizer report ends a worker before its totals: show where.
for err in "$logs"/worker*.err; do
    grep -E 'ERROR|runtime error' "$err" | head -5 || true
done
cat "$logs"/worker*.out | awk -F', ' '/^games /{
    for (i = 1; i <= NF; ++i) { n = split($i, w, " "); sum[i] += w[n]; w[n] = ""; name[i] = $i; sub(/ [0-9]+$/, "", name[i]) }
    fields = NF; lines++ }
    END { if (!lines) exit; printf "total:"; for (i = 1; i <= fields; ++i) printf "%s %s %.0f", (i > 1 ? "," : ""), name[i], sum[i]; printf "\n" }'
exit "$failed"
