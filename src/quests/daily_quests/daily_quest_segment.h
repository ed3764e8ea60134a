#pragma once

#include "engine/core/fresh_start.h"
#include "engine/engine.h"

struct DailyQuestDifficulty;

// The week of the quest chests: when it ends, the points that claimed quests earned in it, and which chests it paid.
class DailyQuestSegment {
public:
    // Starts the first week, or a new one when the old has ended. Once a second while the quests run.
    static void Init();
    // A new week: no points, and every chest to be paid again.
    static void ResetSegment();
    static TimeSpan GetTimeSegmentLeft();
    static int GetPoint();
    // One point for a claimed quest, until every chest of the week is paid.
    static void AddPoint();
    static bool IsSegmentClaimed(int segment);
    static void SetSegmentClaimed(int segment);
    static bool IsClaimAllSegment();
    static const DailyQuestDifficulty* GetMaxSegment();
    // Moves the end of a week that was started before weeks were timed as they are now. Once.
    static void ReCalculateSegmentTime();

    // Reads the week's end from the save again, as after the save was replaced.
    static void ForgetEnd() { segmentEnd.reset(); }

    using OnResetSegmentEvent = Action;
    static inline Event<> onResetSegmentEvent;

private:
    static inline std::optional<DateTime> segmentEnd;
    static inline const engine::FreshStart::Keep atLaunch{onResetSegmentEvent, segmentEnd};
};
