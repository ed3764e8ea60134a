#pragma once

#include "engine/engine.h"
#include "events/rivals/event_type.h"

namespace KitchenRival {

// A race as the server describes it. `is_join` is the answer of the join check.
struct EventData {
    int id = 0;
    EVENT_TYPE count_by = EVENT_TYPE::COMBO_MANIA;
    std::string time_to;
    bool is_join = false;
    FIELDS(id, count_by, time_to, is_join);

    // Whole seconds to `time_to` on the server's clock; negative once the race has ended, as is a malformed time.
    int GetTimeRemain() const;
};

}  // namespace KitchenRival
