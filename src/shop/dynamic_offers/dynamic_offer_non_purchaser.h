#pragma once

#include "engine/engine.h"

// The recurring offer for players who never paid.
class DynamicOfferNonPurchaser {
public:
    // The bookkeeping of a purchase of the offer.
    static void OnBuy();
    static Action CanAutoPopup(const Action& nextAction);
    static bool CanShowBtn(double& secondsLeft);
    static void IncreaseLevelAttemptCount();
    // Whether the offer may pop now; interstitials after a level give way to it.
    static bool IsAvailableForShow();
    static void ResetAutoPopup();

    static inline bool autoPopup = false;
};
