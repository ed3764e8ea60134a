#pragma once

#include "engine/engine.h"

// Points for one quest and team, as posted and as kept while unsent.
struct GuildQuestSendScoreModel {
    int event_id = 0;
    int score = 0;
    int team_id = 0;
    FIELDS(event_id, score, team_id);
};
