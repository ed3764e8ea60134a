#pragma once

#include "engine/engine.h"
#include "social/teams/team_data.h"

// The team requests.
class API {
public:
    static void FetchTeamInviteData();

    static inline std::vector<std::shared_ptr<TeamData>> currentTeamInviteData;
};
