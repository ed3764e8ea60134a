#pragma once

#include "engine/engine.h"
#include "social/teams/team_data.h"

namespace drive {

/// The team the social samples show, from inside and from outside; each sample sets what its view adds.
inline std::shared_ptr<TeamData> SampleTeam() {
    auto team = std::make_shared<TeamData>();
    team->id = 401;
    team->name = "Saucy Spoons";
    team->description = "We cook every day and answer every request for lives.";
    team->type = TEAM_TYPE::CLOSED;
    team->avatar_id = 3;
    team->score = 12840;
    team->require_star = 40;
    team->total_help_heart = 210;
    return team;
}

}  // namespace drive
