#pragma once

#include "data/rewards/game_rewards.h"
#include "engine/engine.h"

// A row of a team quest board: a team in its league group, the team's own row, a member, or a header the game builds.
struct GuildQuestRankingData {
    int user_id = 0;
    int score = 0;
    int rank = 0;
    int team_id = 0;
    // 1 on a league header row.
    int is_first = 0;
    // 1 on the first row of a board without headers.
    int is_first2 = 0;
    int is_last = 0;
    int group_id = 0;
    // The reward as the text of a JSON array of items.
    std::string reward;
    int has_all_boost = 0;
    int league_id = 0;
    // 1 promotion, -1 demotion, 0 stay.
    int up_rank = 0;
    int prev_score = 0;
    int play_count_anim = 0;
    std::optional<std::vector<GameRewardItem>> listRewards;
    bool parseReward = false;
    int total_help_boost = 0;
    int total_help_heart = 0;
    int total_help_coin = 0;
    int gift_id = 0;
    FIELDS(user_id, score, rank, team_id, is_first, is_first2, is_last, group_id, reward, has_all_boost, league_id,
           up_rank, prev_score, play_count_anim, total_help_boost, total_help_heart, total_help_coin, gift_id);

    int help_score() const { return total_help_coin + total_help_boost + total_help_heart; }

    // Decodes `reward` once; a text that does not decode yields nothing and is not tried again.
    const std::optional<std::vector<GameRewardItem>>& GetRewards();
    bool HasRewards();

    GuildQuestRankingData Clone() const { return *this; }
    std::shared_ptr<GuildQuestRankingData> CloneObject() const {
        return std::make_shared<GuildQuestRankingData>(*this);
    }
};

using GuildQuestRows = std::vector<std::shared_ptr<GuildQuestRankingData>>;
