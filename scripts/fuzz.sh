#!/usr/bin/env bash
# Builds the libFuzzer targets (clang, ASan + UBSan) in build-fuzz/ and runs each
# for SECONDS on its committed seed corpus, one worker each, one after another.
# Prints executions, speed, coverage and findings per target; fails on any finding.
# The corpus grows in build-fuzz/runs/TARGET/corpus from run to run; the findings
# folder holds the inputs of this run's findings only.
#   scripts/fuzz.sh SECONDS [TARGET...]     TARGET: saved_game top_table skin_picture sound
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:?usage: scripts/fuzz.sh SECONDS [TARGET...]}
shift
targets=("$@")
[ ${#targets[@]} -eq 0 ] && targets=(saved_game top_table skin_picture sound)
scripts/install-deps.sh

CC=clang CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DPADANKA_FUZZ=ON -DPADANKA_BENCHMARKS=OFF >/dev/null
cmake --build build-fuzz --target padanka_fuzz_targets | tail -n 3

declare -A max_len=([saved_game]=1024 [top_table]=1024 [skin_picture]=8192 [sound]=16384)
export SDL_AUDIODRIVER=dummy QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS=abort_on_error=1 UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
failed=0
printf '%-13s %12s %9s %6s %7s %9s\n' target executions exec/s cov features findings
for target in "${targets[@]}"; do
    work=build-fuzz/runs/$target
    rm -rf "$work/findings"
    mkdir -p "$work/corpus" "$work/findings"
    log=$work/last.log
    status=0
    "build-fuzz/fuzz/fuzz_$target" -max_total_time="$seconds" -print_final_stats=1 \
        -timeout=10 -rss_limit_mb=2048 -max_len="${max_len[$target]}" \
        -artifact_prefix="$work/findings/" "$work/corpus" "fuzz/corpus/$target" \
        >"$log" 2>&1 || status=$?
    executions=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log")
    speed=$(sed -n 's/^stat::average_exec_per_sec: *//p' "$log")
    cov=$(grep -o 'cov: [0-9]*' "$log" | tail -1 | cut -d' ' -f2)
    features=$(grep -o 'ft: [0-9]*' "$log" | tail -1 | cut -d' ' -f2)
    findings=$(find "$work/findings" -type f | wc -l)
    printf '%-13s %12s %9s %6s %7s %9s\n' "$target" "${executions:-?}" "${speed:-?}" \
        "${cov:-?}" "${features:-?}" "$findings"
    if [ "$status" -ne 0 ] || [ "$findings" -ne 0 ]; then
        failed=1
        echo "  $target: fuzzer exit $status; log $log; findings in $work/findings" >&2
        grep -E 'ERROR|BROKEN RULE|runtime error' "$log" | head -5 >&2 || true
    fi
done
exit "$failed"
