#pragma once

#include "engine/engine.h"

// The pages of the team window.
ENUM(SOCIAL_TAB, CREATE_TEAM, JOIN_TEAM, TOP_TEAM, MY_TEAM, LEADERBOARD, CHAT, SEARCH, GUILD_QUEST, DEFAULT);
