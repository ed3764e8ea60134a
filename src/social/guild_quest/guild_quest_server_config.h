#pragma once

#include "engine/engine.h"
#include "social/guild_quest/guild_quest_type.h"

// A team quest as the server describes it.
struct GuildQuestServerConfig {
    int id = 0;
    std::string time_to;
    GuildQuestType count_by = GuildQuestType::None;
    std::string show_to;
    int status = 0;
    FIELDS(id, time_to, count_by, show_to, status);
};
