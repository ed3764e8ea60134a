#pragma once

#include "engine/engine.h"

namespace EventCT {

// A tournament. `join_reward` is a JSON text.
struct ModelEvent {
    int id = 0;
    std::string time_from;
    std::string time_to;
    int count_by = 0;
    std::string event_name;
    int join_require = 0;
    std::string join_reward;
    int has_all_boost = 0;
    FIELDS(id, time_from, time_to, count_by, event_name, join_require, join_reward, has_all_boost);
};

}  // namespace EventCT
