#pragma once

#include "engine/engine.h"

namespace EventCT {

// A reward tier of a tournament. `reward_gift` is a JSON text; the champion league's tiers have `is_champions` 1.
struct ModelReward {
    int rank_from = 0;
    int rank_to = 0;
    std::string reward_gift;
    int has_all_boost = 0;
    int group_rank = 0;
    int group_is_first = 0;
    int group_is_end = 0;
    int is_champions = 0;
    FIELDS(rank_from, rank_to, reward_gift, has_all_boost, group_rank, group_is_first, group_is_end, is_champions);

    bool Holds(int rank) const { return rank_from <= rank && rank <= rank_to; }
};

}  // namespace EventCT
