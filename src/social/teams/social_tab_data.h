#pragma once

#include "engine/engine.h"
#include "social/guild_quest/guild_quest_server_config.h"
#include "social/teams/social_tab.h"
#include "social/teams/team_data.h"

// What the team window is opened with. `data` seeds the form of a new team.
struct SocialTabData {
    std::shared_ptr<TeamData> data;
    std::shared_ptr<GuildQuestServerConfig> guildQuest;
    SOCIAL_TAB tab = SOCIAL_TAB::CREATE_TEAM;
};
