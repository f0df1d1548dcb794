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
# Xvfb has no window manager to confirm that a window was withdrawn, and Wine
# then waits two seconds for each: its windows are left unmanaged here. This
# machine has no sound card, and Wine's sound drivers would print their failed
# attempts: Windows' audio then finds no device, as on a machine without one,
# unless PADANKA_WINE_AUDIO names the driver a test wants (pulse).
if [ ! -f "$WINEPREFIX/.padanka-ready" ]; then
    mkdir -p "$WINEPREFIX"
    wine reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /d N /f >/dev/null 2>&1
    wine reg add 'HKCU\Software\Wine\Drivers' /v Audio /d "${PADANKA_WINE_AUDIO:-}" /f >/dev/null 2>&1
    touch "$WINEPREFIX/.padanka-ready"
fi
exec wine "$@"
