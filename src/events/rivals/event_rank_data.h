#pragma once

#include "engine/engine.h"
#include "events/rivals/event_reward_config.h"

namespace KitchenRival {

// A row of a race's board. `reward_config` is the tier the game finds for its rank.
struct EventRankData {
    int user_id = 0;
    int score = 0;
    int rank = 0;
    std::string last_time_update;
    FIELDS(user_id, score, rank, last_time_update);

    std::shared_ptr<EventRewardConfig> reward_config;

    // Unix seconds of the last change, kept once read; a row without one takes the time of its first call.
    int64_t LastTimeUpdate();
    bool HasReward() const { return reward_config && reward_config->HasReward(); }

private:
    int64_t lastTimeUpdateLong = -1;
};

}  // namespace KitchenRival
