/*
 * Parses a tier's gift text on first demand and keeps the outcome.
 */
#include "events/rivals/event_reward_config.h"

#include "data/save/data_utils.h"

namespace KitchenRival {

const std::optional<std::vector<GameRewardItem>>& EventRewardConfig::GetRewards() const {
    if (parsed || rewards) return rewards;
    // Set before the parsing, so an empty or malformed text is tried, and logged, only once.
    parsed = true;
    if (reward_gift.empty()) return rewards;
    try {
        rewards = ParseJson<std::vector<GameRewardItem>>(reward_gift);
    } catch (const JsonError& error) {
        DataUtils::LogException("EventRewardConfig", error);
    }
    return rewards;
}

bool EventRewardConfig::HasReward() const {
    const auto& items = GetRewards();
    return items && !items->empty();
}

}  // namespace KitchenRival
