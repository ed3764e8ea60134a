#pragma once

#include "engine/engine.h"

// A board row as the boards draw it, built by the game. A group title row has `isFirst` 1 and rank -1.
struct ItemRanking {
    int rank = 0;
    int score = 0;
    std::string reward;
    int isFirst = 0;
    int isLast = 0;
    int userId = 0;
    int groupId = 0;
    int has_all_boost = 0;
    int rank_from = 0;
    int rank_to = 0;
    std::string group_name;
    // 0 without a team, or while the team's data is not loaded.
    int team_id = 0;
    std::string reward_gift;
    int is_padding_item = 0;
    FIELDS(rank, score, reward, isFirst, isLast, userId, groupId, has_all_boost, rank_from, rank_to, group_name,
           team_id, reward_gift, is_padding_item);
};
