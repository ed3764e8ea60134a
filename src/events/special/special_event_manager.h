#pragma once

#include "engine/engine.h"

namespace EventSP {

struct EventData;

// The special event, which is played in a restaurant of its own.
class SpecialEventManager {
public:
    static std::shared_ptr<EventData> eventData();
    static void SetEventData(const std::shared_ptr<EventData>& data);
    static int GetLevel();
    static void SetLevel(int level);
    static bool IsPlaySpecialEvent();
    static void ResetCacheSpecialEvent();

    // The restaurant that the map showed when an event level was entered; -1 outside one.
    static inline int mapCurrent = -1;
};

}  // namespace EventSP
