#!/usr/bin/env bash
# What differs by system stands only in platform/, in halves that each do
# something: no preprocessor condition outside platform/, and no function of a
# _unix.cpp or _win.cpp whose body is empty (a facility one system lacks is not
# built there at all). Prints every place that breaks a rule.
#   tests/system_halves_test.sh SOURCE_FOLDER
set -euo pipefail
cd "$1"
broken=0

code_folders=(engine flow layout records shell tests benchmarks fuzz)
for folder in "${code_folders[@]}" platform; do
    [ -d "$folder" ] || { echo "no folder $folder/ to check"; broken=1; }
done

while IFS= read -r line; do
    echo "a system's condition outside platform/: $line"
    broken=1
done < <(grep -rnE --include='*.h' --include='*.cpp' '^[[:space:]]*#[[:space:]]*(if|ifdef|ifndef|elif)\b' \
    "${code_folders[@]}" || true)

# Functions at namespace level, outside anonymous namespaces (a callback that
# ignores what it is given may be empty), as clang-format lays them out: an
# empty body is "{}" at the end of the line, or "{" with "}" on the next.
halves=$(find platform -name '*_unix.cpp' -o -name '*_win.cpp' | sort)
[ -n "$halves" ] || { echo "no _unix.cpp or _win.cpp under platform/"; broken=1; }
for half in $halves; do
    while IFS= read -r line; do
        echo "an empty half: $line"
        broken=1
    done < <(awk -v file="$half" '
        /^namespace \{/ { anonymous = 1 }
        /^\} \/\/ namespace$/ { anonymous = 0 }
        anonymous { next }
        /^[^ \/#}].*\)( const)?( override)? \{\}$/ { print file ":" FNR ": " $0 }
        opened && /^\}$/ { print file ":" FNR - 1 ": " previous }
        { opened = /^[^ \/#}].*\)( const)?( override)? \{$/; previous = $0 }
    ' "$half")
done

[ $broken -eq 0 ] && echo "every system's code stands in platform/, in halves that do something"
exit $broken
