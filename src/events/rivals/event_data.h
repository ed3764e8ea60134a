#pragma once

#include "engine/engine.h"
#include "events/rivals/event_type.h"

namespace KitchenRival {

// A race as the server describes it.
struct EventData {
    int id = 0;
    EVENT_TYPE count_by = EVENT_TYPE::COMBO_MANIA;
    std::string time_to;
    bool is_join = false;
    FIELDS(id, count_by, time_to, is_join);

    // In seconds; negative once the race has ended.
    int GetTimeRemain() const;
};

}  // namespace KitchenRival
