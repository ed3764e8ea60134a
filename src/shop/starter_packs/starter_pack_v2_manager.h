#pragma once

#include "engine/core/date_time.h"
#include "engine/core/fresh_start.h"
#include "engine/engine.h"

struct PurchaseRecord;

// When the second starter pack is on offer. Its countdown starts at its first pop on the map, and only while the
// deli is still locked; bought once, it never comes back.
class StarterPackV2Manager {
public:
    static constexpr const char* KEY_BUY = "buy_stv2";
    static constexpr const char* KEY_TIME = "stv2_time";
    // The kind that its purchase records book as.
    static constexpr const char* BOOK_AS = "Starter_Pack_V2";

    static bool CanAutoPopup();
    static bool CanShowButton(TimeSpan& timeLeft);
    // Whole seconds to the end; -1 with no readable end, negative after it.
    static int GetTimeCountDown();
    static void OnBuy();
    // Everything a purchase of the pack pays besides its goods: the bought mark and the upgraded kitchens. Run in
    // the frame that stores the goods, by the window and by a grant after a restart alike.
    static void BookPurchase(const std::vector<int>& upgradeRest);
    // The restaurant whose upgrade screen follows a purchase.
    static int FirstUpgradeRest(const std::vector<int>& upgradeRest);

    static inline bool autoPopupCalled = false;
    static inline const engine::FreshStart::Keep atLaunch{autoPopupCalled};
};
