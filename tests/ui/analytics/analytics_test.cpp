/*
 * Checks what the analytics managers report, by reading the events, parameters and user properties
 * that the fixture's `analytics` has recorded. A test first sets the static state of the game that
 * a report draws on, such as the level or the money spent, then makes the tracking call and looks
 * at the last event, a count or a property.
 */
#include "data/config/game_config_manager.h"
#include "data/config/table_global.h"
#include "data/currency/data_currency.h"
#include "data/save/data_manager.h"
#include "harness/data_files.h"
#include "harness/reporting_test.h"
#include "kitchen/level_data/gameplay_data_manager.h"
#include "level/play/gameplay_manager.h"
#include "progression/rules/api_level_support.h"
#include "ui/analytics/analytic_manager.h"
#include "ui/analytics/apps_flyer_manager.h"
#include "ui/analytics/game_analytic_manager.h"
#include "world_tour/tour/world_tour_manager.h"

namespace {

using AnalyticsFacade = ReportingTest;

TEST_F(AnalyticsFacade, OnlyIntsAndDoublesStayNumbers) {
    using Sent = std::variant<int64_t, double, std::string>;
    // By the type each value was made from; a parsed number has none, and one that fits 32 bits counts as an int or
    // a float.
    const std::tuple<const char*, Json, Sent> cases[] = {
        {"int", 3, int64_t{3}},
        {"long", std::int64_t{3}, "3"},
        {"size", std::size_t{12}, "12"},
        {"double", 0.5, 0.5},
        {"float", 4.99f, "4.99"},
        {"flag", true, "True"},
        {"text", "x", "x"},
        {"parsed_int", Json::Parse("3"), int64_t{3}},
        {"parsed_long", Json::Parse("3000000000"), "3000000000"},
        {"parsed_float", Json::Parse("0.5"), "0.5"},
        {"parsed_double", Json::Parse("0.123456789"), 0.123456789},
    };
    // The parsed 3000000000 is above the 32-bit limit of 2147483647, so it counts as a long and is
    // sent as text. 0.5 fits a float exactly and becomes text too, while 0.123456789 needs a
    // double and stays a number.
    for (const auto& [name, value, expected] : cases) {
        GameAnalyticManager::TrackEvent("Sample", {{"value", value}});
        const platform::AnalyticsParameters& sent = analytics.events.back().parameters;
        // The manager adds one parameter of its own after the given one.
        ASSERT_EQ(sent.size(), 2u) << name;
        EXPECT_EQ(sent[0].value, expected) << name;
    }

    // One null value drops the whole event: it is logged, and nothing reaches the caller.
    GameAnalyticManager::TrackEvent("Broken", {{"value", nullptr}});
    EXPECT_EQ(analytics.Count("Broken"), 0);
    EXPECT_TRUE(WasLogged("[FirebaseController] TrackEvent"));
}

TEST_F(AnalyticsFacade, EventsCarryTheVersionOfThePlayedRestaurantsData) {
    ReplaceDataFile("Restaurant_1/DataFileVersion.json", R"({"dbVersion": "v7"})");
    // Loading the level's data is what makes the version known, so it comes before the event.
    ASSERT_TRUE(Gameplay::GameplayDataManager::Instance()->GetGameplayData(1, 1, 1));
    GameAnalyticManager::TrackEvent("Sample", nullptr);
    EXPECT_EQ(analytics.Last("Sample")["db_version"], "v7");
    EXPECT_EQ(analytics.properties["DB_VERSION"], "v7");
}

TEST_F(AnalyticsFacade, AReplayOnTheTourIsNamedAsBoth) {
    Gameplay::GameplayManager::CurrentLevel = 7;
    APILevelSupport::levelReplay = 42;
    GameAnalyticManager::replayLevelData = 12;
    WorldTourManager::isPlaying = true;
    GameAnalyticManager::TrackingLevelStart();
    auto sent = analytics.Last("WorldTour_GamePlayStart");
    // Three numbers from three places: the current level 7, the replayed level 42, and 12 for the
    // data it is played with. In a replay 99 takes the middle place.
    EXPECT_EQ(sent["current_lvl"], "1_1_007");
    EXPECT_EQ(sent["level"], "1_99_042");
    EXPECT_EQ(sent["level_db"], "1_99_012_EL");
    // The arguments run in the reverse order of the text, which pads the restaurant to two digits
    // and the level to three.
    EXPECT_EQ(GameAnalyticManager::GetLevelFormat2(7, 1, 3), "03_1_007");
}

TEST_F(AnalyticsFacade, AttemptsAreReportedOnceAndOnlyAfterAFirstPlay) {
    GameConfigManager::Instance()->tableGlobal->tracking_level_attempts = 2;
    // Comes before the first open, so it must not count; otherwise the event would go out one call
    // early in the loop.
    GameAnalyticManager::CountLifeTimeAttempts();
    GameAnalyticManager::TrackingTimeFirstOpen();
    // The limit is 2: the first attempt sends nothing, the second sends the event, and the third
    // doesn't repeat it.
    for (const int expected : {0, 1, 1}) {
        GameAnalyticManager::CountLifeTimeAttempts();
        EXPECT_EQ(analytics.Count("lifetime_attempts_2"), expected);
    }
}

TEST_F(AnalyticsFacade, TheTrailKeepsTheLastFifteenPlaces) {
    GameAnalyticManager::listPosition.Clear();
    GameAnalyticManager::TrackScene("S2");
    GameAnalyticManager::TrackPopup("UIStore");
    GameAnalyticManager::TrackPosition("TA");
    // The popup goes into POS but not into the STEP trail.
    EXPECT_EQ(analytics.properties["STEP"], "S2TA");
    EXPECT_EQ(analytics.properties["POS"], "S2_UIStore");
    // With S2 and TA that makes 16 places, so the oldest, S2, falls out.
    for (int i = 0; i < 14; ++i) GameAnalyticManager::TrackPosition("x");
    EXPECT_EQ(analytics.properties["STEP"], "TA" + std::string(14, 'x'));
}

TEST_F(AnalyticsFacade, SpendersAreSortedByTheirRoundedTotal) {
    // 32 and 32.5 both show 32, as a half rounds to the even number, yet their kinds differ: the
    // kind goes by the unrounded sum.
    const std::pair<float, const char*> cases[] = {{0, "Free"}, {32, "Pur32"}, {32.5f, "Uni32"}, {33.4f, "Uni33"}};
    for (const auto& [spent, type] : cases) {
        DataManager::GetDataCurrency()->SetTotalMoneySpent(spent);
        EXPECT_EQ(AnalyticManager::GetUserType(), type);
    }
}

TEST_F(AnalyticsFacade, AttributionNamesTheCampaignAndDeliversALinkOnce) {
    const auto attribution = AppsFlyerManager::Instance();
    attribution->onConversionDataSuccess("not json");
    attribution->onConversionDataSuccess(R"({"campaign_id": "", "adgroup_id": 17, "adset_id": null})");
    // The id came as a number and is sent as text.
    EXPECT_EQ(analytics.properties["ADS_GROUP_ID"], "17");
    EXPECT_FALSE(analytics.properties.contains("ADS_CAMPAIGN_ID") || analytics.properties.contains("ADS_SET_ID"));

    std::vector<std::string> links;
    attribution->NeedGenerateUserInviteLink([&](const std::string& link) { links.push_back(link); });
    RunFrames(2);
    // The callback was used up by the first link, so this later one reaches nobody.
    attribution->onInviteLinkGenerated("late");
    ASSERT_EQ(links.size(), 1u);
    EXPECT_TRUE(Strings::Contains(links[0], "ref_code="));
}

}  // namespace
