/*
 * Decodes a row's reward text on first demand and caches the outcome in the row, where later calls
 * and the has-reward test find it.
 */
#include "social/guild_quest/guild_quest_ranking_data.h"

const std::optional<std::vector<GameRewardItem>>& GuildQuestRankingData::GetRewards() {
    if (parseReward || reward.empty()) return listRewards;
    parseReward = true;
    try {
        listRewards = ParseJson<std::vector<GameRewardItem>>(reward);
    } catch (const std::exception&) {
    }
    return listRewards;
}

bool GuildQuestRankingData::HasRewards() {
    const auto& rewards = GetRewards();
    return (rewards && !rewards->empty()) || has_all_boost == 1;
}
