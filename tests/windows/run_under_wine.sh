#!/usr/bin/env bash
# Runs a Windows program under Wine, as the Windows build's tests do: in the
# Wine prefix PADANKA_WINEPREFIX (made on first use), headless with Qt's
# offscreen platform unless a display is asked for, with Wine's own messages
# and its offers to install Mono and Gecko switched off. Wine hands a variable
# WINE<NAME> to the program as <NAME>, and Qt's own variables only so.
set -euo pipefail
export WINEPREFIX=${PADANKA_WINEPREFIX:-${XDG_CACHE_HOME:-$HOME/.cache}/padanka2000-windows/wine}
export WINEDEBUG=${WINEDEBUG:--all}
export WINEDLLOVERRIDES="mscoree,mshtml="
if [ -z "${PADANKA_WINE_DISPLAY:-}" ]; then
    export WINEQT_QPA_PLATFORM=offscreen
    export WINEQT_QPA_FONTDIR=/usr/share/fonts/truetype/liberation
fi
mkdir -p "$WINEPREFIX"
exec wine "$@"
