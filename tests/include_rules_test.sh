#!/usr/bin/env bash
# The include rules of docs/ARCHITECTURE.md: every include of the game's own
# headers points down the layers (shell → records → flow → engine → platform →
# layout) and, inside platform/, down its rooms; the rules (engine/, flow/)
# include no Qt header, and the engine sees only the three facilities it plays
# with. Prints every include that breaks a rule.
#   tests/include_rules_test.sh SOURCE_FOLDER
set -euo pipefail
cd "$1"
broken=0

# Lines '#include "top/..."' of the files under folder whose target does not
# match the allowed pattern. A folder the rules name that is not there is a
# broken rule too: a renamed room would otherwise go unchecked.
check() {
    local folder=$1 allowed=$2
    local line
    if [ ! -d "$folder" ]; then
        echo "the rules name $folder/, which does not exist"
        broken=1
        return
    fi
    while IFS= read -r line; do
        echo "breaks the rule for $folder/: $line"
        broken=1
    done < <(grep -rn --include='*.h' --include='*.cpp' '^#include "' "$folder" |
        grep -v -E "#include \"($allowed)\"" || true)
}

engine_sees='platform/widgets/cell\.h|platform/timer/fall_timer\.h|platform/system/random_source\.h'
check layout '^$'
check engine "engine/[^\"]*|$engine_sees"
check flow '(flow|engine|layout|platform)/[^"]*'
check records '(records|flow|engine|layout|platform)/[^"]*'
check platform '(platform|layout)/[^"]*'

# The rooms of platform/: each includes only itself and the rooms below it.
check platform/system 'platform/system/[^"]*'
check platform/timer 'platform/(timer|system)/[^"]*'
check platform/files 'platform/(files|system)/[^"]*|layout/[^"]*'
check platform/pictures 'platform/(pictures|files|system)/[^"]*'
check platform/input 'platform/(input|timer|system)/[^"]*'
check platform/audio 'platform/(audio|files|system)/[^"]*|layout/[^"]*'
check platform/widgets 'platform/(widgets|pictures|files|system)/[^"]*|layout/[^"]*'

while IFS= read -r line; do
    echo "the rules include Qt: $line"
    broken=1
done < <(grep -rn --include='*.h' --include='*.cpp' '^#include <Q' engine flow || true)

[ $broken -eq 0 ] && echo "every include points down"
exit $broken
