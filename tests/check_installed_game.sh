#!/usr/bin/env bash
# Checks an installed game below PREFIX (a `cmake --install` prefix or the /usr of
# an unpacked package): the launcher, the complete program folder, a stripped
# executable; then starts it through the launcher with the smoke test.
set -euo pipefail
prefix=$1
here=$(cd "$(dirname "$0")" && pwd)
program_folder=$prefix/lib/padanka2000
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

launcher=$prefix/bin/padanka2000
[ -L "$launcher" ] || fail "$launcher is not a link"
[ "$(readlink -f "$launcher")" = "$(readlink -f "$program_folder/padanka2000")" ] ||
    fail "$launcher does not lead to $program_folder/padanka2000"

skin_pictures=(Form.bmp Options.bmp Prev.bmp Cube.bmp 0.bmp 1.bmp 2.bmp 3.bmp 4.bmp 5.bmp
               6.bmp 7.bmp 8.bmp 9.bmp)
program_files=(padanka2000 start.wav down.wav line.wav rotace.wav konec.wav Top10.sco About.bmp
               Padanka.png)
for skin in "SpacePadanka 2001" Klasik; do
    program_files+=("${skin_pictures[@]/#/skins/$skin/}")
done
for file in "${program_files[@]}"; do
    [ -f "$program_folder/$file" ] || fail "missing $program_folder/$file"
done

if readelf -S --wide "$program_folder/padanka2000" | grep -qE '\.symtab|\.debug_info'; then
    fail "$program_folder/padanka2000 is not stripped"
fi

[ "$failures" -eq 0 ] || exit 1
echo "installed tree complete"

# Started through the launcher, the game must take its default skin from the
# program folder the link leads to, not from the folder the link lies in.
config=$(mktemp -d)
trap 'rm -rf "$config"' EXIT
XDG_CONFIG_HOME=$config QT_QPA_PLATFORM=offscreen "$launcher" >/dev/null 2>&1 &
game=$!
settings=$config/Vorlak/P2000.conf
for _ in $(seq 100); do grep -qs '^Skin=' "$settings" && break; sleep 0.1; done
kill -KILL "$game" 2>/dev/null || true
wait "$game" 2>/dev/null || true
expected="Skin=$(readlink -f "$program_folder")/skins/SpacePadanka 2001/"
grep -qxF "$expected" "$settings" || {
    echo "FAIL: the stored skin is not \"$expected\":"
    cat "$settings" 2>/dev/null
    exit 1
}
echo "program folder found through the launcher"

"$here/smoke_test.sh" "$launcher"
