#!/usr/bin/env bash
# Kills the saving driver at random moments, KILLS times, and after every kill
# checks that the saved game and the high-score table are each, byte for byte,
# the whole old or the whole new version, and that no temporary file is left
# where the game would list or read it, nor piles up.
#   tests/killed_writes.sh DRIVER [KILLS]
set -euo pipefail
driver=$1
kills=${2:-100}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/folder"
# The shipped table and a first saved game, written to their end before any kill.
"$driver" run "$work/folder" "$work/log" 1
torn=0
leftover_after_kill=0
writes_before=0
for ((i = 1; i <= kills; i++)); do
    "$driver" run "$work/folder" "$work/log" &
    pid=$!
    # 0 to 40 ms: from before the first write to dozens of writes in.
    sleep "0.0$(printf '%02d' $((RANDOM % 40)))"
    kill -KILL "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
    if ! result=$("$driver" check "$work/folder" "$work/log" "$work/scratch.sco"); then
        echo "kill $i: $result"
        torn=$((torn + 1))
    fi
    case $result in
    *" 0 temporary") ;;
    *) leftover_after_kill=$((leftover_after_kill + 1)) ;;
    esac
done
writes=$(awk '$1 == "e" && $2 > last { last = $2 } END { print last + 0 }' "$work/log")
# One more save that runs to its end clears what the kills left.
"$driver" run "$work/folder" "$work/log" 1
final=$("$driver" check "$work/folder" "$work/log" "$work/scratch.sco") || torn=$((torn + 1))
echo "kills $kills, versions written $writes, broken files $torn," \
    "kills that left a hidden temporary file $leftover_after_kill, after the next save: $final"
[ "$torn" -eq 0 ]
