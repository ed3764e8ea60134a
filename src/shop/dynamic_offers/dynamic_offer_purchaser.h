#pragma once

#include "engine/engine.h"

// The recurring offer for paying players: after enough active days without a purchase, in windows of `count_down`
// seconds with a cool-down between them, and a reminder once a day.
class DynamicOfferPurchaser {
public:
    static constexpr const char* KEY_AUTO_POPUP = "dn_atp1";
    static constexpr const char* KEY_TIME = "dn_time1";
    static constexpr const char* KEY_NOTIFY = "dn_noti1";
    static constexpr const char* KEY_BUY = "dn_buy1";
    static constexpr const char* KEY_SHOW_TIME = "dn_lst1";
    static constexpr const char* KEY_ACTIVE_DAY_COUNT = "dn_act";
    static constexpr const char* KEY_LAST_ACTIVE_DAY = "dn_lact";
    static constexpr const char* KEY_COOL_DOWN_TIME = "dn_cdt";
    static constexpr const char* KEY_COOL_DOWN_TIME_SPECIAL_OFFER = "dn_cdtspo";

    // The bookkeeping of a purchase of the offer.
    static void OnBuy();
    static Action CanAutoPopup(const Action& nextAction);
    static bool CanShowBtn(double& secondsLeft);
    static double GetTimeRemain();
    static double GetCoolDownTime();
    static double GetCoolDownTimeFromSpecialOffer();
    static void SetCoolDownTime();
    // The special offer's purchase or end starts the cool-down once, and for good.
    static void SetCoolDownTimeFromSpecialOffer();
    static void ResetCoolDownTime();
    static void CountActiveDayCount();
    // A purchase starts the count of active days again.
    static void ResetActiveDayCount();
    static int GetActiveDayCount();
    static bool CanShowRedDot();
    static void SetShowRedDot();
};
