#pragma once

#include "data/rewards/game_rewards.h"
#include "engine/engine.h"
#include "kitchen/level_data/gameplay_data_row.h"

// The running tour as the server describes it. `time_to` is server time in the stored form.
struct WorldTourEventData {
    int id = 0;
    int status = 0;
    std::string time_to;
    int file_version = 0;
    std::string file_url;
    FIELDS(id, status, time_to, file_version, file_url);
};

// One restaurant of the tour: its place, the restaurant's own levels played as tour levels 1 to 3, and the stars that
// open it.
struct WorldTourResData {
    int rest_id = 0;
    int unlock_index = 0;
    std::vector<int> levels;
    int require_star = 0;
    FIELDS(rest_id, unlock_index, levels, require_star);
};

struct WorldTourData {
    std::optional<WorldTourEventData> event_data;
    std::optional<std::vector<WorldTourResData>> rest_data;
    // Carried as received.
    std::vector<int> require_stars;
    FIELDS(event_data, rest_data, require_stars);

    const WorldTourEventData* GetEventData() const { return event_data ? &*event_data : nullptr; }
    const std::vector<WorldTourResData>* GetRestData() const { return rest_data ? &*rest_data : nullptr; }
};

// A step of the star track: reached at `star` tour stars. A step with `is_reward_rest` opens the next tour restaurant,
// whose id the manager fills in.
struct WorldTourRewardData {
    int star = 0;
    std::vector<GameRewardItem> reward;
    int gift_type = 0;
    int is_reward_rest = 0;
    int reward_rest_id = 0;
    FIELDS(star, reward, gift_type, is_reward_rest, reward_rest_id);
};

// The tour's level file: rows that change a restaurant level's goal and times when played in the tour.
struct WorldTourFileData {
    int file_version = 0;
    std::vector<Gameplay::GameplayDataRow> data;
    FIELDS(file_version, data);
};

// A tour level and a tier, while the next one to play is chosen.
struct WorldTourLevelData {
    int lvl = 0;
    int tier = 0;
    FIELDS(lvl, tier);
};
