/*
 * Checks the service that fetches remote settings, reports the last level played and looks up the
 * player's country, with the outside world replaced by fixed values, recorded analytics and a
 * local server. Its callbacks and requests finish in later frames, so a test runs some frames
 * before it looks at the results in Prefs, the ads table, the currency data or the analytics.
 */
#include "data/remote/firebase_controller.h"

#include "data/config/game_config_manager.h"
#include "data/currency/data_currency.h"
#include "data/save/data_manager.h"
#include "devserver/server.h"
#include "engine/io/settings.h"
#include "engine/net/network.h"
#include "harness/reporting_test.h"
#include "server/api/api_server_cfg.h"
#include "server/login/data_login_utils.h"
#include "shop/ads/table_ads.h"

namespace {

class RemoteValues : public ReportingTest {
protected:
    static void Fetch(std::map<std::string, std::string> values) {
        platform::RemoteConfig::Replace<FixedRemoteConfig>().values = std::move(values);
        int ends = 0;
        // The end must be told exactly once, even when values cannot be parsed. The callback holds
        // a reference to the local counter, so the frames have to run before this returns.
        FirebaseController::Instance()->FetchDataAsync([&] { ++ends; });
        RunFrames(3);
        EXPECT_EQ(ends, 1);
    }
};

TEST_F(RemoteValues, OneBadValueKeepsNoOtherFromBeingRead) {
    const TableAds& ads = *GameConfigManager::Instance()->adsConfig;
    // A leftover count, which reset_session in the Win entry sets back to 0.
    Prefs::SetInt("AdPlace_Win", 4);
    Fetch({{"InterstitialCall", R"({"Win": {"reset_session": true}})"}, {"api_config_LIVE", R"({"api_url": "good"})"}});
    EXPECT_EQ(Prefs::GetInt("AdPlace_Win"), 0);
    EXPECT_EQ(analytics.properties["USER_PREDICT_TYPE"], "DEFAULT");

    // Broken texts sit between good ones. The broken InterstitialCall empties the dictionary,
    // while the broken api_config_LIVE leaves the address from the first fetch. In AdsVideoReward
    // one bad field is enough for LevelToReachAdsButton to keep its default.
    Fetch({{"config_ads_android", "{"},
           {"InterstitialCondition", R"({"min_level": 30})"},
           {"InterstitialCall", "{"},
           {"AdsVideoReward", R"({"min_level": 9, "win_count": "many"})"},
           {"USER_PREDICTION", R"({"user_type": "WHALE"})"},
           {"api_config_LIVE", "{"},
           {"REMOTE_GLOBAL_CONFIG_LIVE", R"({"enable_in_app_purchase_restore": 0})"}});
    EXPECT_EQ(ads.InterstitialCondition_min_level, 30);
    EXPECT_TRUE(ads.InterstitialCallDict.empty());
    EXPECT_EQ(ads.LevelToReachAdsButton, TableAds().LevelToReachAdsButton);
    EXPECT_EQ(DataManager::GetDataCurrency()->UserPrediction(), "WHALE");
    EXPECT_EQ(FirebaseController::apiServerTracking->api_url, "good");
    EXPECT_EQ(FirebaseController::Instance()->globalRemoteConfig->enable_in_app_purchase_restore, 0);
}

using LastLevelPlayed = ReportingTest;

TEST_F(LastLevelPlayed, NamesTheRestaurantTierAndPaddedLevel) {
    FirebaseController& service = *FirebaseController::Instance();
    const auto reported = [&] { return analytics.properties["LAST_LEVEL_PLAYED"]; };
    service.SetLastLevelPlayed(3, 1, 7);
    EXPECT_EQ(reported(), "3_1_007");
    service.SetLastLevelPlayEventEndLess(3, 99, 42);
    EXPECT_EQ(reported(), "3_99_042_EL");
    service.SetLastLevelPlayedReplay(3, 1, 7);
    EXPECT_EQ(reported(), "3_1_007_EL");
    service.SetLastLevelPlayedWorldTour(2, 3, 120);
    EXPECT_EQ(reported(), "WT_2_3_120");
    // The zeros go in front of the sign, so a negative level is padded too and does not fail.
    EXPECT_EQ(FirebaseController::GetLevelFormat(-5), "00-5");
}

using UnavailableServices = GameTest;

TEST_F(UnavailableServices, StillLetTheBootGoOn) {
    auto& analytics = platform::Analytics::Replace<RecordedAnalytics>();
    analytics.available = false;
    const auto service = FirebaseController::Instance();
    bool fetched = false;
    // The fetch starts from inside the first callback, so both callbacks have to arrive although
    // the service is unavailable.
    service->Initialize([&] { service->FetchDataAsync([&] { fetched = true; }); });
    RunFrames(3);
    service->TrackEvent("Dropped");
    EXPECT_TRUE(fetched);
    EXPECT_TRUE(service->globalRemoteConfig);
    EXPECT_TRUE(analytics.events.empty() && analytics.properties.empty());
}

// One local server plays both parts: /json is the place service and /apix/country the game server.
// The latter answers Chile, so that name in a test means the second source was asked.
class CountryLookUp : public ReportingTest {
protected:
    CountryLookUp() {
        Network::SetEnabled(true);
        Settings::Set("server_url", server.Url());
        server.Post("/apix/country", [](const devserver::Request&) {
            return devserver::Response{.body = R"({"status": "success", "country": "Chile", "countryCode": "CL"})"};
        });
    }

    void LookUp(const std::string& address, const std::string& reply) {
        // The reply is captured by value because the handler stays registered after this call
        // returns.
        server.Get("/json", [reply](const devserver::Request&) { return devserver::Response{.body = reply}; });
        Settings::Set(FirebaseController::API_GET_COUNTRY, address);
        FirebaseController::Instance()->GetPlayerCountry();
        RunFor(1);
    }

    // A member, so it is already built when the constructor body asks for its address.
    devserver::Server server{{.dataFolder = TestFolder() + "/server"}};
};

TEST_F(CountryLookUp, StoresEachFieldTheServiceSends) {
    LookUp(server.Url(), R"({"status": "success", "country": "Côte d'Ivoire", "countryCode": "CI",
                             "timezone": "Africa/Abidjan", "offset": 3600})");
    EXPECT_EQ(DataLoginUtils::PlayerCountry(), "Côte d'Ivoire");
    EXPECT_EQ(DataLoginUtils::PlayerCountryCode(), "CI");
    EXPECT_EQ(DataLoginUtils::PlayerTimeZone(), "Africa/Abidjan");
    EXPECT_EQ(DataLoginUtils::PlayerTimeOffset(), "3600");
    EXPECT_FALSE(Prefs::HasKey("player_city"));
}

TEST_F(CountryLookUp, AnUnknownPlaceAsksTheGameServer) {
    // The status decides: with fail, the country in the same reply is ignored, and no exception is
    // reported.
    LookUp(server.Url(), R"({"status": "fail", "country": "Nowhere"})");
    EXPECT_EQ(DataLoginUtils::PlayerCountry(), "Chile");
    EXPECT_EQ(analytics.Count("zException FirebaseController IEGetPlayerCountry"), 0);
}

TEST_F(CountryLookUp, AnUnreadableReplyIsReportedAndTheGameServerAsked) {
    LookUp(server.Url(), "<html>");
    EXPECT_EQ(analytics.Count("zException FirebaseController IEGetPlayerCountry"), 1);
    EXPECT_EQ(DataLoginUtils::PlayerCountry(), "Chile");
}

TEST_F(CountryLookUp, PlainHttpIsRefusedOffLoopback) {
    // This address reaches the same server, but is not a loopback one.
    LookUp(Format("http://0.0.0.0:{}", server.Port()), R"({"status": "success", "country": "Forged"})");
    // A reply that was taken would have stored Forged here.
    EXPECT_EQ(DataLoginUtils::PlayerCountry(), "Chile");
}

}  // namespace
