#!/usr/bin/env bash
# Installs the built game with `cmake --install` into a scratch root (DESTDIR,
# prefix /usr) and checks it. First the build's program folder is used as a
# player uses it (a saved game, a table with other names, a save's leftover
# temporary file): none of that may be installed. The installer's umask is 077,
# as a careful administrator's may be: the folders the installation makes are
# still open to every player, and folders that were there keep their modes.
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
(umask 077 && DESTDIR=$root cmake --install "$build_dir" --prefix /usr >/dev/null)
data_folder=$root/usr/share/games/padanka2000
for file in moje_hra.pds "$(basename "$leftover")"; do
    [ ! -e "$data_folder/$file" ] || { echo "FAIL: the player's $file was installed"; exit 1; }
done
if cmp -s "$workdir/played.sco" "$data_folder/Top10.sco"; then
    echo "FAIL: the installed Top10.sco is the played one, not the shipped one"
    exit 1
fi

# A folder that was there before keeps its mode (Debian's /usr/local/share is
# group-writable by staff); the ones made inside it are rwxr-xr-x.
local_root=$workdir/local
mkdir -p "$local_root/usr/local/share"
chmod 2775 "$local_root/usr/local/share"
(umask 077 && DESTDIR=$local_root cmake --install "$build_dir" --prefix /usr/local >/dev/null)
modes=$(cd "$local_root/usr/local" &&
    stat -c '%a %n' share share/games share/games/padanka2000 share/man share/man/cs/man6 games)
expected_modes="2775 share
755 share/games
755 share/games/padanka2000
755 share/man
755 share/man/cs/man6
755 games"
[ "$modes" = "$expected_modes" ] || { echo "FAIL: folder modes after an install under umask 077:
$modes"; exit 1; }
echo "under umask 077, made folders are rwxr-xr-x and an existing one keeps its mode"

"$here/check_installed_game.sh" "$root/usr" "$generator" installed
