#!/usr/bin/env bash
# Starts the game installed below PREFIX (owned by root), as root and as the
# account "nobody", and opens the high-score table from the options menu: for
# both, the player's own copy of the table must appear in the per-user data
# folder, and the installed data folder must stay as installed, although root
# could write there.
set -euo pipefail
prefix=$1
scratch=$(mktemp -d)
xserver=
game=
trap 'kill -KILL $game $xserver 2>/dev/null || true; rm -rf "$scratch"' EXIT
# A copy the account can reach; it keeps root as its owner and the installed modes.
chmod 755 "$scratch"
cp -a "$prefix" "$scratch/prefix"
chmod 755 "$scratch/prefix"
program_folder=$scratch/prefix/share/games/padanka2000
installed() { (cd "$program_folder" && find . -type f -exec md5sum {} + | sort); }
before=$(installed)

Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$scratch/display" >/dev/null 2>&1 &
xserver=$!
for _ in $(seq 50); do [ -s "$scratch/display" ] && break; sleep 0.1; done
export DISPLAY=:$(head -n 1 "$scratch/display")

check_as() {
    local account=$1
    local player_home=$scratch/home-$account
    mkdir -m 700 "$player_home"
    chown "$account" "$player_home"
    local as_account=()
    [ "$account" = root ] ||
        as_account=(setpriv --reuid="$account" --regid="$(id -g "$account")" --clear-groups --)
    (cd "$player_home" && exec "${as_account[@]}" \
        env -u QT_QPA_PLATFORM -u XDG_CONFIG_HOME -u XDG_DATA_HOME HOME="$player_home" \
        XDG_RUNTIME_DIR="$player_home" SDL_AUDIODRIVER=dummy \
        "$scratch/prefix/games/padanka2000" >"$scratch/log" 2>&1) &
    game=$!
    local window
    window=$(timeout 20 xdotool search --sync --onlyvisible --name '^Padanka 2000$' | head -n 1) || true
    [ -n "$window" ] || { echo "no window appeared"; cat "$scratch/log"; exit 1; }

    # "Volby" (centre of the options button), then the third item the keys reach:
    # "Top10", as no game runs and "Uložit hru" is off.
    xdotool mousemove --window "$window" 260 393 click 1
    for _ in $(seq 100); do
        [ "$(xdotool search --onlyvisible --pid "$game" 2>/dev/null | wc -l)" -ge 2 ] && break
        sleep 0.1
    done
    xdotool key Down Down Down Return
    timeout 10 xdotool search --sync --onlyvisible --name '^Ti nejlepší$' >/dev/null ||
        { echo "the Top10 dialog did not open"; cat "$scratch/log"; exit 1; }

    local own="$player_home/.local/share/Padanka 2000/Top10.sco"
    cmp "$program_folder/Top10.sco" "$own" || { echo "$account: no copy of the shipped table at $own"; exit 1; }
    [ "$(stat -c %U "$own")" = "$account" ] || { echo "$own does not belong to $account"; exit 1; }
    [ "$(installed)" = "$before" ] || { echo "$account: the program folder changed"; exit 1; }
    kill -KILL "$game"
    wait "$game" 2>/dev/null || true
    game=
    echo "$account: the player's own high-score table is ~/.local/share/Padanka 2000/Top10.sco"
}

check_as root
check_as nobody
