#pragma once

#include "data/rewards/game_rewards.h"
#include "engine/engine.h"

// One reward tier of a league: the ranks it covers, what they earn and whether they move league.
struct GuildQuestReward {
    int rank = 0;
    std::vector<GameRewardItem> reward;
    // The reward as the text of a JSON array of items.
    std::string reward_gift;
    int rank_from = 0;
    int rank_to = 0;
    int group_rank = 0;
    int has_all_boost = 0;
    int group_is_first = 0;
    int group_is_end = 0;
    int league_id = 0;
    // 1 promotes (only with a score above 0), -1 demotes, anything else stays.
    int up_rank = 0;
    int gift_id = 0;
    FIELDS(rank, reward, reward_gift, rank_from, rank_to, group_rank, has_all_boost, group_is_first, group_is_end,
           league_id, up_rank, gift_id);

    bool Holds(int leagueId, int teamRank) const {
        return league_id == leagueId && rank_from <= teamRank && teamRank <= rank_to;
    }
};
