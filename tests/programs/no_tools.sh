#!/usr/bin/env bash
# The game that a player runs holds none of the script driver (its steps, autoplay, the monkey, the windows' samples),
# and the developer tools only in a build that asked for them. The driver itself must hold what is looked for, so that
# a renamed symbol cannot let the check pass unseen.
set -uo pipefail
game=$1 tools=$2 drive=$3

symbols() { nm -C --defined-only "$1" | cut -d' ' -f3-; }
driver='^drive::|[^:]drive::Sample|drive::Step'

count=$(symbols "$drive" | grep -cE "$driver")
((count > 100)) || { echo "the driver holds $count of its own symbols: the pattern no longer finds them"; exit 1; }

found=$(symbols "$game" | grep -E "$driver" | head -5)
[[ -z $found ]] || { echo "the game holds the driver:"; echo "$found"; exit 1; }
echo "the driver: $count symbols, none in the game (tools built in: $tools)"
