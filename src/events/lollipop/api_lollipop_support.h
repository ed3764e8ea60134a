#pragma once

#include "engine/core/fresh_start.h"
#include "engine/engine.h"
#include "events/lollipop/table_lollipop.h"

#include "engine/render/text.h"

// The generator that makes lollipop boosters over time. All it keeps lies in the common store: its level and the
// start of the running wait.
class APILollipopSupport {
public:
    static constexpr const char* KEY_LEVEL_LOLLIPOP = "lvl_lollipop";
    static constexpr const char* KEY_COUNT_TIME_LOLLIPOP = "time_lollipop";
    static constexpr const char* KEY_LEVEL_LOLLIPOP_CHECK = "lvl_lollipop_ck";

    static void GetConfigureLollipop(const std::vector<LollipopConfigure>& rows) {
        ArrayLollipop = rows;
        MaxLevelLollipop = Count(rows);
    }
    static bool IsUnlocked();
    static int GetLevelLollipop();
    static void SetLevelLollipop(int level);
    static void AddLevelLollipop();
    static bool HasTimeLollipop();
    static std::string GetTimeLollipop();
    static void SetTimeLollipop();
    static void DeleteKeyCountTime();
    static void OnCountTimeLollipop(Text& label, int seconds);
    // -1 without a wait; negative once it is over.
    static int GetTimeRemainingNextClaim();
    static const LollipopConfigure* GetCurrentLevelLollipopConfigure();
    static bool IsCurrentFullCapacity();
    static int Stock();
    static void CheckPushNotification();
    // Moves a level bought at the earlier prices onto the current ones, once per player.
    static void MigrateNewLogic();

    static inline std::vector<LollipopConfigure> ArrayLollipop;
    static inline int MaxLevelLollipop = 6;
    static inline const engine::FreshStart::Keep atLaunch{ArrayLollipop, MaxLevelLollipop};
};
