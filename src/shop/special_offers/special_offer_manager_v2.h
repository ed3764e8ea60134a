#pragma once

#include "engine/core/fresh_start.h"
#include "engine/engine.h"

// When the special offer for players who never paid is on. Its timer starts the first time anything asks whether
// its button may show once the button's gate is open, and it never starts again.
class SpecialOfferManagerV2 {
public:
    static constexpr const char* KEY_BUY = "spo_b";
    static constexpr const char* KEY_AUTO_POP = "spo_atp";
    static constexpr const char* KEY_AUTO_POP2 = "spo_atp2";
    static constexpr const char* KEY_TIME = "spo_t";
    static constexpr const char* KEY_LAST_ACTIVE_TIME = "spo_lt";
    static constexpr double UPDATE_LAST_TIME_ACTIVE_INTERVAL = 60.0;

    // The bookkeeping of a purchase of the offer.
    static void OnBuy();
    static Action CanAutoPopup(const Action& nextAction);
    static bool CanShowBtn(int& secondsLeft);
    // Negative once the offer has ended; 0 before its timer starts.
    static double GetTimeRemaining();
    static bool IsAutoPopup();
    static void ParseLastTimeActive();
    static void ResetParseLastTimeActive();
    static void SetLastTimeActive();
    static void ResetLastTimeActive();
    static void CheckPushNotification();

    static inline DateTime lastTimeActiveDt = DateTime::MaxValue();
    static inline bool parseLastTimeActive = false;
    static inline const engine::FreshStart::Keep atLaunch{lastTimeActiveDt, parseLastTimeActive};
};
