#pragma once

#include "engine/core/fresh_start.h"
#include "engine/engine.h"

// The recurring offer for players who never paid. It comes once the special offer has popped up and ended, and then
// in windows of `count_down` seconds: a new one after enough level attempts, a reminder once a day.
class DynamicOfferNonPurchaser {
public:
    static constexpr const char* KEY_AUTO_POPUP = "dn_atp";
    static constexpr const char* KEY_TIME = "dn_time";
    static constexpr const char* KEY_ATTEMPTS = "dn_att";
    static constexpr const char* KEY_NOTIFY = "dn_noti";
    static constexpr const char* KEY_BUY = "dn_buy";
    static constexpr const char* KEY_SHOW_TIME = "dn_lst";

    // The bookkeeping of a purchase of the offer.
    static void OnBuy();
    static Action CanAutoPopup(const Action& nextAction);
    static bool CanShowBtn(double& secondsLeft);
    static double GetTimeRemain();
    static int GetLevelAttemptCount();
    static void IncreaseLevelAttemptCount();
    static void ResetLevelAttempt();
    static bool CanShowRedDot();
    static void SetShowRedDot();
    // Whether the offer may pop now; interstitials after a level give way to it.
    static bool IsAvailableForShow();
    static void ResetAutoPopup();

    static inline bool autoPopup = false;
    static inline const engine::FreshStart::Keep atLaunch{autoPopup};
};
