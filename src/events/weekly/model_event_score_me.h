#pragma once

#include "engine/engine.h"

// The player's standing in one restaurant of the weekly event.
struct ModelEventScoreMe {
    int idRes = 0;
    int rank_best = 0;
    int best_score = 0;
    int rank_total = 0;
    int total_score = 0;
    int team_rank = 0;
    int team_score = 0;
    FIELDS(idRes, rank_best, best_score, rank_total, total_score, team_rank, team_score);
};
