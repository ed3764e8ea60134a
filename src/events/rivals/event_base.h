#pragma once

#include "engine/engine.h"
#include "events/rivals/event_data.h"

namespace KitchenRival {

// A race while the game runs.
class EventBase {
public:
    bool IsAvailable() const;

    EventData currentEventData;
};

}  // namespace KitchenRival
