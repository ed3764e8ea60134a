#pragma once

#include "engine/engine.h"

// The recurring offer for paying players.
class DynamicOfferPurchaser {
public:
    // The bookkeeping of a purchase of the offer.
    static void OnBuy();
    static Action CanAutoPopup(const Action& nextAction);
    static bool CanShowBtn(double& secondsLeft);
    static void CountActiveDayCount();
    // A purchase starts the count of active days again.
    static void ResetActiveDayCount();
    // The special offer's purchase or end starts the cool-down once, and for good.
    static void SetCoolDownTimeFromSpecialOffer();

    static constexpr const char* KEY_COOL_DOWN_TIME_SPECIAL_OFFER = "dn_cdtspo";
};
