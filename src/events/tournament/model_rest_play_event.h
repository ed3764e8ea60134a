#pragma once

#include "engine/engine.h"

namespace EventCT {

// A running tournament and its restaurant; both -1 when there is none.
struct ModelRestPlayEvent {
    int event_id = -1;
    int rest_id = -1;
    FIELDS(event_id, rest_id);
};

}  // namespace EventCT
