#!/usr/bin/env bash
# Starts the game installed below PREFIX (owned by root), as root and as the
# account "nobody", and opens the high-score table from the options menu: for
# both, the player's own copy of the table must appear in the per-user data
# folder, and the installed data folder must stay as installed, although root
# could write there.
set -euo pipefail
prefix=$1
source "$(dirname "$0")/x_session.sh"
scratch=$workdir
# A copy the account can reach; it keeps root as its owner and the installed modes.
chmod 755 "$scratch"
cp -a "$prefix" "$scratch/prefix"
chmod 755 "$scratch/prefix"
program_folder=$scratch/prefix/share/games/padanka2000
installed() { (cd "$program_folder" && find . -type f -exec md5sum {} + | sort); }
before=$(installed)

check_as() {
    local account=$1
    local player_home=$scratch/home-$account
    mkdir -m 700 "$player_home"
    chown "$account" "$player_home"
    # Another account has no session of its own here: its bus is explicitly absent.
    local as_account=() bus=$DBUS_SESSION_BUS_ADDRESS
    if [ "$account" != root ]; then
        as_account=(setpriv --reuid="$account" --regid="$(id -g "$account")" --clear-groups --)
        bus=disabled:
    fi
    start_command_in "$player_home" "${as_account[@]}" \
        env -u XDG_CONFIG_HOME -u XDG_DATA_HOME HOME="$player_home" \
        XDG_RUNTIME_DIR="$player_home" SDL_AUDIODRIVER=dummy DBUS_SESSION_BUS_ADDRESS="$bus" \
        "$scratch/prefix/games/padanka2000"

    # "Volby" (centre of the options button), then the third item the keys reach:
    # "Top10", as no game runs and "Uložit hru" is off.
    xdotool mousemove --window "$window" 260 393 click 1
    wait_for 60 "$account: the menu opening" menu_shown
    xdotool key Down Down Down Return
    table_shown() { xdotool search --onlyvisible --name '^Ti nejlepší$' >/dev/null 2>&1; }
    wait_for 60 "$account: the Top10 dialog opening" table_shown

    local own="$player_home/.local/share/Padanka 2000/Top10.sco"
    cmp "$program_folder/Top10.sco" "$own" || { echo "$account: no copy of the shipped table at $own"; exit 1; }
    [ "$(stat -c %U "$own")" = "$account" ] || { echo "$own does not belong to $account"; exit 1; }
    [ "$(installed)" = "$before" ] || { echo "$account: the program folder changed"; exit 1; }
    end_game
    echo "$account: the player's own high-score table is ~/.local/share/Padanka 2000/Top10.sco"
}

check_as root
check_as nobody
