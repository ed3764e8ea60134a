/*
 * Checks on which map visits the no-ads window opens and what becomes of the count of
 * interstitials. Each visit writes a count, runs the step from MapController and closes the window
 * again, while the rest of the save carries over to the next visit.
 */
#include "app/map/map_controller.h"
#include "data/save/data_common.h"
#include "data/save/data_manager.h"
#include "harness/game_test.h"
#include "shop/ads/iron_source_controller.h"
#include "ui/popups/popup_manager.h"
#include "ui/popups/ui_constants.h"

namespace {

// The map's no-ads step over the interstitials counted between visits, with the shipped 10 and 5.
TEST_F(GameTest, TheNoAdsWindowFollowsTheInterstitialsCountedBetweenMapVisits) {
    DataCommon& common = *DataManager::GetDataModel().common;
    common.SetInt("showed_inter", 1);
    struct Visit {
        int counted;
        bool shows;
        int counterAfter;
    };
    // The order matters, as all rows share one save. A count of 1 opens the window the first time
    // but not the second, and 3 opens it without resetting the count. 12 opens it and resets the
    // count to 0; after that 4 is too few and 5 is enough.
    for (const Visit& visit :
         std::vector<Visit>{{1, true, 1}, {1, false, 1}, {3, true, 3}, {12, true, 0}, {4, false, 4}, {5, true, 0}}) {
        common.SetInt(IronSourceController::KeyCountShowForAd, visit.counted);
        bool next = false;
        MapController::CanAutoPopupNoAds([&] { next = true; })();
        const bool shown = PopupManager::Instance()->IsActivePopup(UIConstants::UINoAds);
        EXPECT_EQ(shown, visit.shows) << visit.counted;
        EXPECT_NE(shown, next) << visit.counted;
        EXPECT_EQ(IronSourceController::GetInterstitialShowCountNoad(), visit.counterAfter) << visit.counted;
        // Closed by hand so that the next visit sees only a window it opened itself.
        PopupManager::Instance()->DestroyUIPopup(UIConstants::UINoAds);
        RunFrames(2);
    }
}

}  // namespace
