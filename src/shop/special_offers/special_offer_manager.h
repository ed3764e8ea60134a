#pragma once

#include "engine/core/date_time.h"
#include "engine/core/fresh_start.h"
#include "engine/engine.h"

// When the special offer is on. It starts the first time its rule passes and runs for its countdown; enough days of
// play in a row start it again. Bought once, it never returns.
class SpecialOfferManager {
public:
    static constexpr const char* KEY_SHOW = "sh_sp";
    static constexpr const char* KEY_TIME = "sp_time";
    static constexpr const char* KEY_IGNORED_TIME = "sp_igtime";
    static constexpr const char* KEY_BUY = "b_sp";
    static constexpr const char* KEY_TIME_LEAVE_GAME = "sp_tlg";
    static constexpr const char* KEY_DAY_IN_ROW = "dayinrowl";
    static constexpr const char* KEY_MISS_OUT = "sp_missout_c";

    static bool Unlock();
    static bool IsBuy();
    static void OnBuy();
    static bool CanAutoPopup();
    static bool CanAutoPopupLogic();
    static void GetTimeLeft(TimeSpan& timeLeft, DateTime& end, bool& isEmptyTimeKey);
    static bool CanShowButton();
    static void CheckIfNeedIgnoredTime();
    static DateTime GetIgnoredTime();
    static void CheckDayInRow();
    static int GetDayInRow();
    static std::vector<std::string> LoadDayInRow();
    static void SaveDayInRow();
    static void ResetDayInRow();
    static void SetTimeLeaveGame();
    static double GetTimeLeaveGame();
    static void ResetTimeLeaveGame();
    static void NeedPushNotifycation(bool& needPush, TimeSpan& timePush, TimeSpan& timeCountDown);
    static void IncreaseMissOutCount();
    static int GetMissOutCount();
    static void ResetMissOutCount();
    static void Reset();

    static inline std::optional<std::vector<std::string>> listDayInRow;
    static inline bool autoPopupCalled = false;
    static inline const engine::FreshStart::Keep atLaunch{listDayInRow, autoPopupCalled};
};
