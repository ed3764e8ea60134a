#pragma once

#include "engine/engine.h"

namespace EventCT {

// A board row as the server sends it; rank 1 is first.
struct ModelRanking {
    int user_id = 0;
    int score = 0;
    int rank = 0;
    FIELDS(user_id, score, rank);
};

}  // namespace EventCT
