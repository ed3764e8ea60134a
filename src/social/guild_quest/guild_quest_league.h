#pragma once

#include "engine/engine.h"

// A team's league. Teams rise no higher than Royal and fall no lower than Wooden.
ENUM(GuildQuestLeague, Wooden = 0, Bronze = 1, Silver = 2, Gold = 3, Emerald = 4, Ruby = 5, Royal = 6);

// What an ended quest did to the player's team.
ENUM(GuildQuestRankChange, Down = -1, Remain = 0, Up = 1);

namespace GuildQuestLeagues {
constexpr int kLowest = 0;
constexpr int kHighest = 6;
// Leagues the server may send that the game has no art for read as the lowest.
constexpr int Shown(int leagueId) {
    return leagueId < kLowest || leagueId > kHighest ? kLowest : leagueId;
}
}  // namespace GuildQuestLeagues
