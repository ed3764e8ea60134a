#pragma once

#include "engine/engine.h"
#include "social/teams/team_data.h"

// Shows the teams that invited the player.
class UISocialInviteJoinTeam : public Component {
    COMPONENT(UISocialInviteJoinTeam, Component);

    void Init(const std::vector<std::shared_ptr<TeamData>>& teams);
};
