#pragma once

#include "engine/engine.h"

// One reward tier of a weekly-event board: the ranks it covers, inclusive, and what they win.
struct ModelRewardEvent {
    int id = 0;
    // 0 best score, 1 total, 2 team.
    int rank_type = 0;
    int rank_from = 0;
    int rank_to = 0;
    int trophy_type = 0;
    std::string reward_gift;
    int has_all_boost = 0;
    int group_is_first = 0;
    int group_rank = 0;
    int group_is_end = 0;
    std::string group_name;
    FIELDS(id, rank_type, rank_from, rank_to, trophy_type, reward_gift, has_all_boost, group_is_first, group_rank,
           group_is_end, group_name);

    // Only an empty text or exactly "[]" counts as no reward.
    bool NoRewardGift() const { return reward_gift.empty() || reward_gift == "[]"; }
    bool Holds(int rank) const { return rank_from <= rank && rank <= rank_to; }
};
