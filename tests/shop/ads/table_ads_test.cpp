/*
 * Saves changed settings from one table and reads them into a second: the unit and the level come
 * back, while the prediction starts again at DEFAULT.
 */
#include "shop/ads/table_ads.h"

#include "harness/engine_test.h"

TEST(TableAds, CarriesRemoteValuesButNotThePredictionToTheNextRun) {
    TableAds first;
    first.InitDefaultConfig();
    EXPECT_EQ(first.InterstitialCondition_default_can_show, 1);
    first.KEY_INTERSTITIAL = "unit";
    first.LevelToReachAdsButton = 8;
    first.UserPredictionType = "SPENDER";
    first.saveRemoteConfigValue();

    TableAds next;
    next.InitDefaultConfig();
    EXPECT_EQ(next.KEY_INTERSTITIAL, "unit");
    EXPECT_EQ(next.LevelToReachAdsButton, 8);
    EXPECT_EQ(next.UserPredictionType, "DEFAULT");
}
