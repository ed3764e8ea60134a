#pragma once

#include "engine/engine.h"

// When the special offer for players who never paid is on.
class SpecialOfferManagerV2 {
public:
    // The bookkeeping of a purchase of the offer.
    static void OnBuy();
    static Action CanAutoPopup(const Action& nextAction);
    static bool CanShowBtn(int& secondsLeft);
    static void ParseLastTimeActive();
    static void ResetParseLastTimeActive();
    static void SetLastTimeActive();
    static void CheckPushNotification();
};
