#pragma once

#include "data/config/level_configure.h"
#include "data/config/table_file.h"
#include "data/rewards/game_rewards.h"
#include "engine/engine.h"

namespace EventSP {

// The gift of one level of the event.
struct RewardState {
    int num_level = 0;
    GameRewards reward;
    FIELDS(num_level, reward);
};

// A special event: a short path of levels, open between two server times.
struct EventData {
    int event_id = 0;
    LevelConfigure unlockLevel;
    LevelConfigure unlockBtn;
    int restaurantId = 0;  // Whose content must be on the device.
    int enable_download = 0;
    std::string time_from;
    std::string time_to;
    int rest_id = 0;  // Whose levels are played.
    int num_level = 10;
    std::vector<RewardState> reward_state;
    OrderedMap<std::string, int> require_bundles_ver;  // The least installed version, by file id.
    FIELDS(event_id, unlockLevel, unlockBtn, restaurantId, enable_download, time_from, time_to, rest_id, num_level,
           reward_state, require_bundles_ver);

    bool HasRequireBundle() const { return !require_bundles_ver.empty(); }
};

}  // namespace EventSP

// Holds the current special event, which is null when the file cannot be read.
struct TableSpecialEvent : WrappedTable<TableSpecialEvent> {
    static constexpr const char* TABLE_NAME = "table_special_event.json";

    std::shared_ptr<EventSP::EventData> data;
    auto& Contents() { return data; }

    void OnLoaded() const;
};
