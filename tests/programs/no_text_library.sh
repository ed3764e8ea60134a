#!/usr/bin/env bash
# A text library that cannot be bound, found as the window opens, gives one clear line and a failing status: the
# window's thread is waited for, not left to end the program.
set -uo pipefail
game=$1
libraries=$(mktemp -d)
trap 'rm -rf "$libraries"' EXIT
# A library without the font engine's functions, under its name.
zlib=$(ldconfig -p | awk '/libz\.so\.1 /{print $NF; exit}')
[[ -n $zlib ]] || { echo "no libz.so.1 to stand in"; exit 1; }
cp "$zlib" "$libraries/libfreetype.so.6"
output=$(LD_LIBRARY_PATH=$libraries SDL_VIDEODRIVER=offscreen "$game" --offline --data-dir "$libraries/save" 2>&1)
status=$?
if ((status != 1)) || [[ $output != "velmora: libfreetype.so.6 has no FT_Init_FreeType" ]]; then
    echo "status $status, said:"
    echo "$output"
    exit 1
fi
