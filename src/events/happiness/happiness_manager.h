#pragma once

#include "engine/engine.h"
#include "foundation/singletons/singleton_tiny.h"

struct GameRewardItem;

// The daily list of happiness tasks.
class HappinessManager : public SingletonTiny<HappinessManager> {
public:
    bool IsUnlockHappiness();
    bool HasAvailableTasks();
    bool IsSeenPopupToday();
    bool IsTaskClaimed(int taskId);
    // The seconds left on the running task.
    int GetCurrentTaskTimer(int& taskId);
    std::string GetTaskTimerString();
    // In seconds; -1 when no reset is set.
    int GetTimeReset2Remaining();

    static const GameRewardItem* GetCurrentTaskTimerForNotification();
};
