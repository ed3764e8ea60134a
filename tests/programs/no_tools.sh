#!/usr/bin/env bash
# The game that a player runs holds none of the script driver (its steps, autoplay, the monkey, the windows' samples),
# and the developer tools (their code and their windows) only in a build that asked for them. What is looked for must
# be found where it belongs, so that a renamed symbol cannot let the check pass unseen.
set -uo pipefail
game=$1 tools=$2 drive=$3 assets=$4

symbols() { nm -C --defined-only "$1" | cut -d' ' -f3-; }
driver='^drive::|[^:]drive::Sample|drive::Step'
developer='ZanforCheatManager::ApplyCoinGem|CheatManager::Load\(|CheatRestaurantManager::ClickSetLevel|DebugGo::LoadRest|'
developer+='Hero::HandleShortcuts|ScreenTextMan::AppendNewLine|StatsMan::Refresh|VariablesMan::GetData|LogMan::Keep|'
developer+='Cheat::Filepath|AutomationMaster::WaitFor|TestOpenBox::RunReset'
windows='ZanforCheatManager|CheatRestaurantManager|ScreenText|DeveloperMark|DebugGo'

count=$(symbols "$drive" | grep -cE "$driver")
((count > 100)) || { echo "the driver holds $count of its own symbols: the pattern no longer finds them"; exit 1; }
found=$(symbols "$game" | grep -E "$driver" | head -5)
[[ -z $found ]] || { echo "the game holds the driver:"; echo "$found"; exit 1; }

tools_found=$(symbols "$game" | grep -cE "$developer")
windows_found=$(grep -rlE "$windows" "$assets" | wc -l)
if [[ $tools == 1 ]]; then
    ((tools_found >= 12)) || { echo "a developer build holds only $tools_found of the tools' symbols looked for"; exit 1; }
    ((windows_found > 0)) || { echo "a developer build's assets hold none of the tools' windows"; exit 1; }
else
    ((tools_found == 0)) || { echo "the game holds the developer tools:"; symbols "$game" | grep -E "$developer" | head -5; exit 1; }
    ((windows_found == 0)) || { echo "the game's assets hold the developer tools' windows:"; grep -rlE "$windows" "$assets"; exit 1; }
fi
echo "the driver: $count symbols, none in the game; developer tools built in: $tools ($tools_found symbols, $windows_found files)"
