#!/usr/bin/env bash
# Without a display the game gives up with one clear line and a failing status, before it touches the data folder.
set -uo pipefail
game=$1
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
for driver in nonesuch x11; do
    output=$(env -u DISPLAY -u WAYLAND_DISPLAY SDL_VIDEODRIVER=$driver "$game" --offline --data-dir "$data/save" 2>&1)
    status=$?
    if ((status == 0)) || [[ $output != "velmora: There is no display to open a window on." ]]; then
        echo "with SDL_VIDEODRIVER=$driver: status $status, said:"
        echo "$output"
        exit 1
    fi
done
[[ ! -e $data/save ]] || { echo "the data folder was made"; exit 1; }
