#!/usr/bin/env bash
# Lays the Windows libraries beside programs in FOLDER: every DLL the programs
# import that does not come with Windows, found again in what those DLLs
# import (Qt, SDL, MinGW's runtime), SDL2.dll, which the game loads when it
# first needs it, Qt's plugins for Windows and the offscreen tests, the Vista
# style, qt.conf, and Qt's Czech texts. Everything is stripped: the folder is
# what players unpack.
#   deploy.sh FOLDER QT_PREFIX SDL_PREFIX PROGRAM.exe...
set -euo pipefail
folder=$1
qt=$2
sdl=$3
shift 3
triplet=x86_64-w64-mingw32
search=("$qt/bin" "$sdl/bin" "/usr/lib/gcc/$triplet/12-posix" "/usr/$triplet/lib")

find_dll() {
    local name=$1 place
    for place in "${search[@]}"; do
        local found
        found=$(find "$place" -maxdepth 1 -iname "$name" -print -quit 2>/dev/null)
        if [ -n "$found" ]; then
            echo "$found"
            return
        fi
    done
}

mkdir -p "$folder/platforms" "$folder/styles" "$folder/translations"
cp "$sdl/bin/SDL2.dll" "$folder/"
cp "$qt/plugins/platforms/qwindows.dll" "$qt/plugins/platforms/qoffscreen.dll" "$folder/platforms/"
cp "$qt/plugins/styles/qwindowsvistastyle.dll" "$folder/styles/"
cp /usr/share/qt6/translations/qtbase_cs.qm "$folder/translations/"
printf '[Paths]\nPrefix=.\nPlugins=.\nTranslations=translations\n' >"$folder/qt.conf"

# Follows the imports until no new DLL turns up; those not found here are
# Windows' own.
queue=("$@" "$folder/SDL2.dll" "$folder"/platforms/*.dll "$folder"/styles/*.dll)
declare -A seen=()
while [ ${#queue[@]} -gt 0 ]; do
    binary=${queue[0]}
    queue=("${queue[@]:1}")
    while read -r name; do
        key=${name,,}
        [ -z "${seen[$key]:-}" ] || continue
        seen[$key]=1
        dll=$(find_dll "$name")
        [ -n "$dll" ] || continue
        cp "$dll" "$folder/"
        queue+=("$folder/$(basename "$dll")")
    done < <("$triplet-objdump" -p "$binary" | sed -n 's/^\s*DLL Name: //p')
done
find "$folder" -iname '*.dll' -exec "$triplet-strip" --strip-unneeded {} +
