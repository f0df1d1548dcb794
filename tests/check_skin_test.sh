#!/usr/bin/env bash
# Runs the real program's terminal commands: the skin check on the shipped skins
# and on damaged copies, --help, --version (which must print VERSION, the
# build's), wrong arguments (a saved game is taken only alone) and Qt's own
# options beside the game's. No display is needed: the commands open no window.
set -uo pipefail
program=$1
skins=$2
version=$3
# The version as a pattern for grep -E, its dots and pluses standing for themselves.
version_pattern=${version//./\\.}
version_pattern=${version_pattern//+/\\+}
workdir=$(mktemp -d)
trap 'rm -rf "$workdir"' EXIT
unset DISPLAY WAYLAND_DISPLAY QT_QPA_PLATFORM
failures=0

damaged() { # name, then what to do inside the copy
    local copy=$workdir/$1
    cp -r "$skins/Klasik" "$copy"
    (cd "$copy" && eval "$2")
    echo "$copy"
}
missing=$(damaged missing 'rm 7.bmp')
broken=$(damaged broken 'head -c 40 Cube.bmp >c && mv c Cube.bmp')
shouting=$(damaged shouting 'for f in *.bmp; do mv "$f" "${f^^}"; done')
# The pause slot of the old game's skins, 45 pixels wide from 226: the slot's
# columns right of it painted grey in its rows, stored bottom-up, 24 bits a pixel.
narrow_slot='offset=$(od -An -tu4 -j10 -N4 Form.bmp); for y in $(seq 419 435); do
    printf "\x80%.0s" $(seq $((54 * 3))) | dd of=Form.bmp bs=1 conv=notrunc status=none \
        seek=$((offset + (472 - y) * 1008 + 271 * 3)); done'
narrow=$(damaged narrow "$narrow_slot")
nothing=$workdir/nothing

# exit code | arguments, separated by ";" | a line the output must hold (grep -E)
cases=(
    "0|--check-skin;$skins/SpacePadanka 2001|^Hra tento skin přijme\.$"
    "0|--check-skin;$skins/Klasik|^  Form\.bmp: v pořádku, 335 × 473, 24 bitů na bod$"
    "0|--check-skin;$skins/SpacePadanka 2001|^  Form\.bmp: v pořádku, 335 × 473, 24 bitů na bod$"
    "0|--check-skin;$narrow|^  Form\.bmp: .*; pozor: \"Pauza\": otvor ukáže 45 z [0-9]+ bodů \"F3-Pokračovat\"$"
    "0|--check-skin;$narrow|^Hra tento skin přijme\.$"
    "1|--check-skin;$missing|^  7\.bmp: CHYBÍ$"
    "1|--check-skin;$missing|^Hra tento skin odmítne: .*7\.bmp"
    "1|--check-skin;$broken|^  Cube\.bmp: NELZE PŘEČÍST: .*Cube\.bmp"
    "1|--check-skin;$nothing|^  9\.bmp: CHYBÍ$"
    "0|--check-skin;$shouting|^  Cube\.bmp: \(soubor CUBE\.BMP\) v pořádku, 20 × 20"
    "0|--help|--check-skin <složka>"
    "0|-h|--version"
    "0|--version|^Padanka 2000 $version_pattern$"
    "2|--check-skin|padanka2000 --help"
    "2|--version;--bogus|padanka2000 --help"
    "2|--check-skin;$skins/Klasik;extra|^Nečekaný argument: extra$"
    "2|--bogus|^Neznámá volba: --bogus$"
    "2|-x|^Neznámá volba: -x$"
    "2|-platform;offscreen;--bogus=1|^Neznámá volba: --bogus$"
    "2|hra.pds;druha.pds|^Nečekaný argument: druha.pds$"
    "2|--version;hra.pds|^Nečekaný argument: hra.pds$"
    "2|--bogus;hra.pds|^Neznámá volba: --bogus$"
    "0|-platform;offscreen;--check-skin;$skins/SpacePadanka 2001|^Hra tento skin přijme\.$"
    "0|-style=fusion;--version;--reverse|^Padanka 2000 $version_pattern$"
    "0|-help;-display;:99|--check-skin <složka>"
)
for entry in "${cases[@]}"; do
    IFS='|' read -r expected joined pattern <<<"$entry"
    IFS=';' read -ra arguments <<<"$joined"
    output=$("$program" "${arguments[@]}" 2>&1)
    code=$?
    if [ "$code" != "$expected" ] || ! grep -qE -- "$pattern" <<<"$output"; then
        echo "FAIL: ${arguments[*]}: exit $code (expected $expected), wanted /$pattern/ in:"
        echo "$output"
        failures=$((failures + 1))
    fi
done
# Qt's options alone start the game: it is still running when it is ended.
XDG_CONFIG_HOME=$workdir XDG_DATA_HOME=$workdir SDL_AUDIODRIVER=dummy \
    timeout 5 "$program" -platform offscreen -style fusion >"$workdir/log" 2>&1
code=$?
[ "$code" = 124 ] || {
    echo "FAIL: -platform offscreen -style fusion: exit $code, the game did not start:"
    cat "$workdir/log"
    failures=$((failures + 1))
}
[ "$failures" -eq 0 ]
