#!/usr/bin/env bash
# Installs the built game with `cmake --install` into a scratch root (DESTDIR,
# prefix /usr) and checks it. First the build's program folder is used as a
# player uses it (a saved game, a table with other names, a save's leftover
# temporary file): none of that may be installed.
set -euo pipefail
build_dir=$1
generator=$2
here=$(cd "$(dirname "$0")" && pwd)
program_folder=$build_dir/Padanka2000
workdir=$(mktemp -d)
played=()
cp "$program_folder/Top10.sco" "$workdir/Top10.sco"
restore() {
    rm -f "${played[@]}"
    # Other tests read the table meanwhile: it is replaced whole, never rewritten.
    cp "$workdir/Top10.sco" "$program_folder/.Top10.sco.restore"
    mv "$program_folder/.Top10.sco.restore" "$program_folder/Top10.sco"
    rm -rf "$workdir"
}
trap restore EXIT

saved_game=$program_folder/moje_hra.pds
leftover=$(mktemp "$program_folder/.Top10.sco.XXXXXX.tmp")
played=("$saved_game" "$leftover")
head -c 236 /dev/zero >"$saved_game"
# The table with the packager's name in first place ("Pack" over "Jiří").
cp "$workdir/Top10.sco" "$workdir/played.sco"
printf 'Pack' | dd of="$workdir/played.sco" bs=1 seek=2 conv=notrunc status=none
cp "$workdir/played.sco" "$leftover"
cp "$workdir/played.sco" "$program_folder/.Top10.sco.played"
mv "$program_folder/.Top10.sco.played" "$program_folder/Top10.sco"

root=$workdir/root
DESTDIR=$root cmake --install "$build_dir" --prefix /usr >/dev/null
data_folder=$root/usr/share/games/padanka2000
for file in moje_hra.pds "$(basename "$leftover")"; do
    [ ! -e "$data_folder/$file" ] || { echo "FAIL: the player's $file was installed"; exit 1; }
done
if cmp -s "$workdir/played.sco" "$data_folder/Top10.sco"; then
    echo "FAIL: the installed Top10.sco is the played one, not the shipped one"
    exit 1
fi
"$here/check_installed_game.sh" "$root/usr" "$generator"
