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
interrupted_game=0
interrupted_table=0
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
    # A hidden temporary file left behind: the kill fell inside that file's save.
    case $result in *"hra.pds 1"*) interrupted_game=$((interrupted_game + 1)) ;; esac
    case $result in *"Top10.sco 1"*) interrupted_table=$((interrupted_table + 1)) ;; esac
done
writes=$(awk '$1 == "e" && $2 > last { last = $2 } END { print last + 0 }' "$work/log")
# One more save that runs to its end clears what the kills left.
"$driver" run "$work/folder" "$work/log" 1
final=$("$driver" check "$work/folder" "$work/log" "$work/scratch.sco") || torn=$((torn + 1))
echo "kills $kills, versions written $writes, broken files $torn;" \
    "kills inside a save of hra.pds $interrupted_game, of Top10.sco $interrupted_table;" \
    "after the next save: $final"
[ "$torn" -eq 0 ]
