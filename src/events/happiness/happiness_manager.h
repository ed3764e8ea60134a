#pragma once

#include "engine/engine.h"
#include "foundation/singletons/singleton_tiny.h"

class DataManagerBase;
struct GameRewardItem;
struct HappinessData;

// The daily list of happiness tasks: what is stored of it, and what the rest of the game asks of it. The window that
// makes the list and pays its rewards is HappinessController.
class HappinessManager : public SingletonTiny<HappinessManager> {
public:
    static constexpr const char* KeyStateStreak = "str";
    static constexpr const char* KeyDayStreak = "dstr";
    static constexpr const char* KeyCompleteInARow = "complt_inrow";
    static constexpr const char* KeyTimeClaimStreak = "tcs";
    static constexpr const char* KEY_IDS = "happiness_ids";
    static constexpr const char* KEY_TASK_TIMER = "task_timer";
    static constexpr const char* KEY_TASK_TIMER_ID = "task_timer_id";
    static constexpr const char* KEY_TIME_RESET2 = "time_reset2";
    static constexpr const char* KEY_NEXT_TIME = "next_time";
    static constexpr const char* KEY_NOTI_DATE = "noti_date";

    bool IsUnlockHappiness();
    DateTime GetLastTime();
    // A new list is due.
    bool IsAvailable();
    void UpdateHappinessTime();
    void Reset();
    bool HasAvailableTasks();
    const HappinessData* GetHappinessData(int taskId);
    bool IsTaskClaimed(int taskId);
    void SetTaskClaimed(int taskId, bool claimed);

    bool IsSeenPopupToday();
    void SetSeenPopupToday();

    void SetTaskTimer(int taskId, int seconds);
    std::string GetTaskTimerString();
    // Whole seconds; -1 when no countdown is stored, and 0 or less once it has ended.
    int GetTaskTimerRemaining();
    // The seconds left on the running task.
    int GetCurrentTaskTimer(int& task_id);
    void SetTimerReset2();
    void ResetTimerReset2();
    // In seconds; -1 when no reset is set.
    int GetTimeReset2Remaining();
    bool HasRewardNotClaimedYet(int& task_id);

    void SetTimeClaimStreak();
    // The last streak reward is two days old or more.
    bool CheckResetTimeClaimStreak();

    static const GameRewardItem* GetCurrentTaskTimerForNotification();
    static DataManagerBase& Store();
};
