#pragma once

#include "engine/engine.h"

// The week's progress towards the quest chests.
class DailyQuestSegment {
public:
    static TimeSpan GetTimeSegmentLeft();
};
