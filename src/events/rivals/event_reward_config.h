#pragma once

#include "data/rewards/game_rewards.h"
#include "engine/engine.h"
#include "events/rivals/event_type.h"

namespace KitchenRival {

// A reward tier of a race kind. `reward_gift` is a JSON text; `gift_id` picks the gift's picture.
struct EventRewardConfig {
    int id = 0;
    std::string reward_gift;
    int rank_from = 0;
    int rank_to = 0;
    int gift_id = 0;
    int event_type = 0;
    FIELDS(id, reward_gift, rank_from, rank_to, gift_id, event_type);

    // Read once; a text that does not parse gives nothing.
    const std::optional<std::vector<GameRewardItem>>& GetRewards() const;
    bool HasReward() const;

private:
    mutable std::optional<std::vector<GameRewardItem>> rewards;
    mutable bool parsed = false;
};

}  // namespace KitchenRival
