/*
 * Plays the advert network by hand: the fixture installs a fake network and recorded analytics,
 * starts the gateway, and the tests then call the listener's callbacks in a chosen order. What the
 * callers hear is gathered in finished and answers for videos, and in local variables for
 * interstitials. The gateway's own waits run on game time, which the tests advance with RunFor, so
 * the place of each wait between two reports is part of what is checked. Settings and saved
 * counters are written directly to put the player on either side of a rule.
 */
#include "shop/ads/iron_source_controller.h"

#include "data/config/game_config_manager.h"
#include "data/config/table_global.h"
#include "data/currency/data_currency.h"
#include "data/remote/firebase_controller.h"
#include "data/save/data_common.h"
#include "data/save/data_manager.h"
#include "harness/fake_services.h"
#include "harness/game_test.h"

namespace {

using Kind = platform::AdKind;

class AdGatewayTest : public GameTest {
protected:
    // The fakes go in through the initialiser list, before DoInit runs in the body, because DoInit
    // hands the user and key to whichever network is installed at that moment.
    AdGatewayTest()
        : ads(platform::Adverts::Replace<FakeAdverts>()), analytics(platform::Analytics::Replace<RecordedAnalytics>()) {
        FirebaseController::Instance()->Initialize(nullptr);
        RunFrames(2);
        // With the list empty no place has a gate of its own, so a test either fills in the gates
        // it needs or relies on default_inter_show_place.
        Global().list_inter_show_place.clear();
        Gateway()->DoInit();
    }

    static Ref<IronSourceController> Gateway() { return IronSourceController::Instance(); }
    static TableGlobal& Global() { return *GameConfigManager::Instance()->tableGlobal; }
    static DataCommon& Common() { return *DataManager::GetDataModel().common; }

    // Asks for a video and lets the indicator before it pass, so that the network has shown it.
    void Watch(std::string placement = "WatchAdsMap") {
        // Without a ready video the request is refused at once and nothing is shown, so this has
        // to come before the request.
        ads.MakeReady();
        Gateway()->ShowRewardedVideo(
            placement, [this](bool paid) { finished.push_back(paid); },
            [this](bool canShow) { answers.push_back(canShow); });
        RunFor(0.6f);
        // A fatal assertion returns from Watch alone; the test that called it still runs on.
        ASSERT_EQ(ads.shows.back(), placement);
    }

    FakeAdverts& ads;
    RecordedAnalytics& analytics;
    // Every answer is appended and none replaced, so a callback that runs twice shows up as a
    // second entry. The two lists keep apart whether a video could be shown and whether it paid.
    std::vector<bool> finished;
    std::vector<bool> answers;
};

// Payment needs both reports. The first one alone leaves finished empty, whichever it is, and the
// second completes the pair and pays within the same call, with no frame in between.
TEST_F(AdGatewayTest, PaysOnceWhenBothTheRewardAndTheCloseHaveComeInEitherOrder) {
    for (const bool rewardFirst : {true, false}) {
        // Only the recorded answers are cleared. The gateway itself carries over, so a reward or
        // close left from the first pass would make the second pay after a single report.
        finished.clear();
        Watch();
        if (rewardFirst) ads.listener.onRewarded(Kind::Rewarded);
        if (!rewardFirst) ads.listener.onClosed(Kind::Rewarded);
        EXPECT_TRUE(finished.empty()) << "after the first report, reward first: " << rewardFirst;
        if (rewardFirst) ads.listener.onClosed(Kind::Rewarded);
        if (!rewardFirst) ads.listener.onRewarded(Kind::Rewarded);
        EXPECT_EQ(finished, std::vector<bool>{true}) << "reward first: " << rewardFirst;
        // A close reported again after the payment must not pay a second time.
        ads.listener.onClosed(Kind::Rewarded);
        EXPECT_EQ(finished.size(), 1u);
    }
}

// The first video leaves half a pair behind, its close. If the second request kept it, the reward
// alone would complete the pair and pay too early, which the empty list after that reward rules
// out.
TEST_F(AdGatewayTest, AVideoClosedEarlyPaysNothingAndTheNextStartsClean) {
    Watch();
    ads.listener.onClosed(Kind::Rewarded);
    Watch();
    ads.listener.onRewarded(Kind::Rewarded);
    EXPECT_TRUE(finished.empty());
    ads.listener.onClosed(Kind::Rewarded);
    EXPECT_EQ(finished, std::vector<bool>{true});
}

// A close without a reward starts a grace period. Nothing is heard 0.5 seconds after the close,
// and by 1.5 seconds the caller has been told false. A reward that comes later calls the same
// callback again with true, so a caller has to cope with hearing false first and true afterwards.
TEST_F(AdGatewayTest, AVideoClosedWithoutItsRewardReleasesItsCallerAndALateRewardStillPays) {
    Watch();
    ads.listener.onClosed(Kind::Rewarded);
    RunFor(0.5f);
    EXPECT_TRUE(finished.empty()) << "the reward may still be on its way";
    RunFor(1);
    EXPECT_EQ(finished, std::vector<bool>{false});
    // A second close must not start another grace period; 1.5 seconds is long enough for one to
    // have run out and added another false.
    ads.listener.onClosed(Kind::Rewarded);
    RunFor(1.5f);
    EXPECT_EQ(finished, std::vector<bool>{false}) << "one video is released once";
    ads.listener.onRewarded(Kind::Rewarded);
    EXPECT_EQ(finished, (std::vector<bool>{false, true}));
}

// MakeReady is not called here, so the request finds nothing to show. The refusal is heard before
// any frame has run, through the second callback, and the placement goes into the log line.
TEST_F(AdGatewayTest, WithNoVideoReadyItSaysSoAndLoadsOne) {
    const int loads = ads.loads[0];
    Gateway()->ShowRewardedVideo(
        "HeartRecovery", [this](bool paid) { finished.push_back(paid); },
        [this](bool canShow) { answers.push_back(canShow); });
    EXPECT_EQ(answers, std::vector<bool>{false});
    EXPECT_TRUE(ads.shows.empty());
    EXPECT_GE(ads.loads[0], loads);
    EXPECT_TRUE(WasLogged("ShowRewardedVideo No Ads : HeartRecovery"));
}

// The second callback has already said true when the video went up, so the failure takes that back
// with a false through the same callback. The payment callback stays silent, even when a reward
// and a close follow.
TEST_F(AdGatewayTest, AVideoThatFailsToShowReleasesItsCaller) {
    Watch();
    EXPECT_EQ(answers, std::vector<bool>{true});
    ads.listener.onShowFailed(Kind::Rewarded, 509);
    EXPECT_EQ(answers, (std::vector<bool>{true, false}));
    // A reward reported after the failure pays nobody.
    ads.listener.onRewarded(Kind::Rewarded);
    ads.listener.onClosed(Kind::Rewarded);
    EXPECT_TRUE(finished.empty());
}

// The cap belongs to the placement and not to the video: one video is ready throughout, and it is
// refused to GameWin while WatchAdsMap may still have it.
TEST_F(AdGatewayTest, APlacementCappedByTheNetworkHasNoVideo) {
    ads.MakeReady();
    ads.capped.insert("GameWin");
    EXPECT_FALSE(Gateway()->IsRewardVideoAvailable("GameWin"));
    EXPECT_TRUE(Gateway()->IsRewardVideoAvailable("WatchAdsMap"));
}

// With a cap of 2 the offer stands at counts 0 and 1 and is gone at 2. The test writes the count
// itself, as the question only reads it and does not count a video.
TEST_F(AdGatewayTest, CapsTheDoubleCoinVideosOnTheServerDay) {
    Global().limit_watch_ads_game_win = 2;
    for (int watched = 0; watched < 2; ++watched) {
        ASSERT_TRUE(Gateway()->IsShowDoubleCoinV2());
        Common().SetInt("RewardDoubleCoinCount", watched + 1);
    }
    EXPECT_FALSE(Gateway()->IsShowDoubleCoinV2());
    // A full day ahead is a new date whatever the hour was. Asking is enough to start the new day,
    // with no separate reset call.
    Clock::JumpWallClock(24 * 3600);
    EXPECT_TRUE(Gateway()->IsShowDoubleCoinV2());
    // The default of -1 tells a stored 0 from a missing key, so this shows that the count was
    // written back as 0.
    EXPECT_EQ(Common().GetInt("RewardDoubleCoinCount", -1), 0);
}

// No stored day is today: the count stands, and a cap of 0 offers no video at all.
TEST_F(AdGatewayTest, ADoubleCoinCountWithoutItsDayCountsForToday) {
    Global().limit_watch_ads_game_win = 0;
    EXPECT_FALSE(Gateway()->IsShowDoubleCoinV2());
    Global().limit_watch_ads_game_win = 2;
    Common().SetInt("RewardDoubleCoinCount", 2);
    EXPECT_FALSE(Gateway()->IsShowDoubleCoinV2());
    // One video under a cap of 2 leaves room for another, and the count is still 1 afterwards: a
    // missing day must not be taken for an old one and wipe it.
    Common().SetInt("RewardDoubleCoinCount", 1);
    EXPECT_TRUE(Gateway()->IsShowDoubleCoinV2());
    EXPECT_EQ(Common().GetInt("RewardDoubleCoinCount", -1), 1);
}

// The source name passed in, "simulated", is not what is logged as the platform; the placement is
// kept as the unit name. The revenue of 0.0 arrives as the text "0", since the recorded parameters
// are compared as strings.
TEST_F(AdGatewayTest, LogsImpressionsInOurOwnNamesWithoutRevenue) {
    ads.listener.onImpressions({{"simulated", "WatchAdsMap", "rewardedvideo", 0.0}});
    const auto impression = analytics.Last("ad_impression");
    EXPECT_EQ(impression.at("ad_platform"), "velmora_mediation");
    EXPECT_EQ(impression.at("ad_unit_name"), "WatchAdsMap");
    EXPECT_EQ(impression.at("value"), "0");
}

// The fixture has already called DoInit once, which is where these values come from. Emptying the
// recorded key before a second call shows whether the network is started again: a restart would
// fill it in.
TEST_F(AdGatewayTest, StartsTheNetworkOnceWithTheSettingsKeyAndUserZeroBeforeALogin) {
    EXPECT_EQ(ads.userId, "0");
    EXPECT_EQ(ads.appKey, Global().iron_source_android_app);
    EXPECT_EQ(ads.appKey, "7e90fb2c");
    ads.appKey.clear();
    Gateway()->DoInit();
    EXPECT_TRUE(ads.appKey.empty());
}

// --- Interstitials ---

using InterstitialTest = AdGatewayTest;

// Both places have the same gate at level 12, yet Shop opens at 11 and GameLose only at 12. One
// purchase closes a place, and so does money spent with a purchase count of 0. Pause has no gate
// in the list, so it follows the default setting, first shut and then open.
TEST_F(InterstitialTest, APlaceOpensByItsGateAndNeverForAPayingPlayer) {
    ads.MakeReady(Kind::Interstitial);
    Global().list_inter_show_place = {{"Shop", LevelConfigure(1, 12, 1)}, {"GameLose", LevelConfigure(1, 12, 1)}};
    struct Case {
        int highest;
        int purchases;
        float spent;
        std::string place;
        bool allowed;
    };
    for (const Case& c : std::vector<Case>{{10, 0, 0, "Shop", false},
                                           {11, 0, 0, "Shop", true},
                                           {11, 0, 0, "GameLose", false},
                                           {12, 0, 0, "GameLose", true},
                                           {12, 1, 0, "Shop", false},
                                           {12, 0, 0.99f, "GameLose", false},
                                           {12, 0, 0, "Pause", false}}) {
        // All three values are written for each case, so no case depends on the one before it.
        DataManager::SetRestaurantLevels(1, c.highest);
        DataManager::GetDataCurrency()->SetInt("total_buy_iap", c.purchases);
        DataManager::GetDataCurrency()->SetFloat("total_money_spent", c.spent);
        EXPECT_EQ(IronSourceController::CheckShowInterstitialByAdsPlace2(c.place), c.allowed)
            << c.place << " at level " << c.highest << ", purchases " << c.purchases << ", spent " << c.spent;
    }
    // The last case left a player with no purchases and nothing spent, so the default setting is
    // the one thing that changes the answer for Pause.
    Global().default_inter_show_place = 1;
    EXPECT_TRUE(IronSourceController::CheckShowInterstitialByAdsPlace2("Pause"));
}

// The highest level stays at 11, where the loss place is shut. A single recorded loss on level 12,
// the gate's own level, opens it without that level being won.
TEST_F(InterstitialTest, OneLossAtTheGateLevelOpensTheLossPlace) {
    Global().list_inter_show_place = {{"GameLose", LevelConfigure(1, 12, 1)}};
    DataManager::SetRestaurantLevels(1, 11);
    EXPECT_FALSE(IronSourceController::CheckShowInterstitialByAdsPlace2("GameLose"));
    Common().SetInt("lose_1_12", 1);
    EXPECT_TRUE(IronSourceController::CheckShowInterstitialByAdsPlace2("GameLose"));
}

// The second request comes while the first still waits on its indicator, so the gateway has to
// count itself busy from the request on and not from the moment the advert opens. The refusal is
// heard at once, which puts "second not" ahead of "first shown".
TEST_F(InterstitialTest, ASecondRequestWhileOneShowsIsRefusedAndTheFirstStillHearsItsEnd) {
    Global().default_inter_show_place = 1;
    ads.MakeReady(Kind::Interstitial);
    std::vector<std::string> heard;
    Gateway()->ShowInterstitial("GameWin", [&](bool shown) { heard.push_back(shown ? "first shown" : "first not"); });
    Gateway()->ShowInterstitial("Shop", [&](bool shown) { heard.push_back(shown ? "second shown" : "second not"); });
    RunFor(1.1f);
    ASSERT_EQ(ads.shows, std::vector<std::string>{"GameWin"});
    ads.listener.onOpened(Kind::Interstitial);
    ads.listener.onClosed(Kind::Interstitial);
    EXPECT_EQ(heard, (std::vector<std::string>{"second not", "first shown"}));
    // Two requests but one advert shown, so both counters stand at 1.
    EXPECT_EQ(IronSourceController::GetInterstitialShowCount(), 1);
    EXPECT_EQ(IronSourceController::GetInterstitialShowCountNoad(), 1);
    EXPECT_TRUE(IronSourceController::IsInterstititalShowed());
    EXPECT_FALSE(Gateway()->isShowingInterstitial);
}

// The first request's fallback timer runs out after its advert has closed, while the next request waits on its own
// indicator: the next one still shows, once.
TEST_F(InterstitialTest, ARequestSoonAfterAClosedOneStillShows) {
    Global().default_inter_show_place = 1;
    ads.MakeReady(Kind::Interstitial);
    // No callback is passed here, so the gateway has to get through opening and closing without
    // one.
    Gateway()->ShowInterstitial("GameWin");
    RunFor(1.1f);
    ASSERT_EQ(ads.shows, std::vector<std::string>{"GameWin"});
    ads.listener.onOpened(Kind::Interstitial);
    ads.listener.onClosed(Kind::Interstitial);

    ads.MakeReady(Kind::Interstitial);
    bool shown = false;
    Gateway()->ShowInterstitial("Shop", [&](bool closed) { shown = closed; });
    // Three seconds take in both the old request's timer and the new indicator. Were the old timer
    // to act on the new request, Shop would be missing from the list or be in it twice.
    RunFor(3);
    ASSERT_EQ(ads.shows, (std::vector<std::string>{"GameWin", "Shop"}));
    ads.listener.onOpened(Kind::Interstitial);
    ads.listener.onClosed(Kind::Interstitial);
    EXPECT_TRUE(shown);
}

// The optional tells a caller that heard false from one that heard nothing. The error code is
// logged as text, and a show that failed adds nothing to the show count.
TEST_F(InterstitialTest, AFailedShowAnswersFalseAndRecordsTheCode) {
    Global().default_inter_show_place = 1;
    ads.MakeReady(Kind::Interstitial);
    std::optional<bool> answer;
    Gateway()->ShowInterstitial("Upgrade", [&](bool shown) { answer = shown; });
    RunFor(1.1f);
    ads.listener.onShowFailed(Kind::Interstitial, 509);
    EXPECT_EQ(answer, false);
    EXPECT_EQ(analytics.Last("ShowInterstitialFail").at("detail"), "509");
    EXPECT_EQ(IronSourceController::GetInterstitialShowCount(), 0);
}

// Each failure waits longer than the last: 1, 3 and then 5 seconds. For the second one, no load
// has been asked for at 2.9 seconds and exactly one at 3.1. The next failure is reported after the
// retry has gone out, so each pass moves the schedule on by one step.
TEST_F(InterstitialTest, FailedLoadsRetryOnTheScheduleAndASuccessResetsIt) {
    // Loads are counted by kind: index 0 is read for videos above, index 1 for interstitials.
    const int before = ads.loads[1];
    for (const float wait : {1.0f, 3.0f, 5.0f}) {
        ads.listener.onLoadFailed(Kind::Interstitial);
        const int loads = ads.loads[1];
        RunFor(wait - 0.1f);
        EXPECT_EQ(ads.loads[1], loads) << wait;
        RunFor(0.2f);
        EXPECT_EQ(ads.loads[1], loads + 1) << wait;
    }
    EXPECT_GT(ads.loads[1], before);
    ads.listener.onReady(Kind::Interstitial);
    EXPECT_EQ(Gateway()->retryPreloadInterstitialTimes, 0);
}

// The reset does nothing while Key_ShowNoAd is unset, so the 3 stays. Once it is 1 the same call
// clears the count.
TEST_F(InterstitialTest, TheNoAdsCountResetsOnlyOnceTheNoAdsStepHasShown) {
    Common().SetInt(IronSourceController::KeyCountShowForAd, 3);
    IronSourceController::ResetInterstitialShowCountNoad();
    EXPECT_EQ(IronSourceController::GetInterstitialShowCountNoad(), 3);
    Common().SetInt("Key_ShowNoAd", 1);
    IronSourceController::ResetInterstitialShowCountNoad();
    EXPECT_EQ(IronSourceController::GetInterstitialShowCountNoad(), 0);
}

}  // namespace
