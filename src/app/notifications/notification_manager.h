#pragma once

#include "engine/core/fresh_start.h"
#include "engine/engine.h"

struct GameRewardItem;

// The reminders that belong to no single feature. They are scheduled when the game goes to the background.
class NotificationManager {
public:
    static constexpr const char* PLAYER_SESSION_COUNT_KEY = "PLAYER_SESSION_COUNT";

    static void CountSessionForNotification();
    static int GetSessionCount();
    static void CacheIsFirstTime();

    static void ScheduleFor2NdSession();
    static void ScheduleForHeartFullyRefill();
    // Names one waiting reward, picked at random.
    static void ScheduleForReadyToClaimItem();
    // The end of an event is not announced in this release, so this calls none of the three below.
    static void ScheduleForAllEventEndLastHour() {}
    static void EventWqtEnd();
    static void EventKitchenRivalEnd();
    static void EventTeamQuestEnd();

    static std::string AddS(int quantity);
    static std::optional<GameRewardItem> GetRewardDailyQuestReadyToClaim();
    static std::optional<GameRewardItem> GetRewardDailyHappinessReadyToClaim();
    static std::optional<GameRewardItem> GetRewardAchievementReadyToClaim();
    static std::optional<GameRewardItem> GetRewardLollipopReadyToClaim();
    static std::optional<GameRewardItem> GetRewardFreeGemIAPReadyToClaim();

    // The first level's tutorial was unfinished when CacheIsFirstTime last ran.
    static inline bool isFirstTime = false;
    static inline const engine::FreshStart::Keep atLaunch{isFirstTime};
};
