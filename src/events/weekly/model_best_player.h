#pragma once

#include "engine/engine.h"

// The first of one restaurant's best-score board.
struct ModelBestPlayer {
    int rank = 0;
    int score = 0;
    std::string user_id;
    std::string fullname;
    std::string avatar_id;
    std::string avatar_url;
    FIELDS(rank, score, user_id, fullname, avatar_id, avatar_url);
};
