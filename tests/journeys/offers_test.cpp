#include <functional>
#include <sstream>

#include "data/config/game_config_manager.h"
#include "data/currency/data_currency.h"
#include "data/hearts/heart_controller.h"
#include "data/save/data_common.h"
#include "data/save/data_manager.h"
#include "data/save/data_manager_base.h"
#include "data/save/data_model.h"
#include "data/save/data_restaurant.h"
#include "devserver/server.h"
#include "drive/level_step.h"
#include "engine/io/files.h"
#include "foundation/time/date_time_utils.h"
#include "harness/drive_launch.h"
#include "harness/engine_test.h"
#include "harness/prepared_save.h"
#include "harness/server_copy.h"
#include "progression/rules/api_item_map_support.h"
#include "shop/dynamic_offers/dynamic_offer_non_purchaser.h"
#include "shop/dynamic_offers/dynamic_offers_recommended_boosters.h"
#include "shop/dynamic_offers/table_dynamic_offer.h"
#include "shop/special_offers/special_offer_manager_v2.h"

// The offers that lost levels open, played by taps against the development server on a save past the lessons, at the
// point where each offer's rules let it open.
namespace {

const std::string kScripts = "tests/journeys/offers/online";

class OffersJourney : public ::testing::Test {
protected:
    // Every lesson of the map and of the two first restaurants' levels, by the key that stores it as done.

    struct Point {
        int deliLevels = 10;
        int gems = 0;
        std::function<void()> more = [] {};
    };

    // A save at that point with its lessons done, made in a process of its own as a launch would.
    static void PrepareSave(const std::string& folder, const Point& point) {
        PrepareSaveOnMap(folder, [&point] {
            for (const int restaurant : {1, 4}) DataManager::GetDataRes(restaurant)->SetUnlockState(1);
            DataManager::SetRestaurantLevels(1, 20);
            // The café's last chest is behind this player too, as the deli's opening follows it.
            APIItemMapSupport::SetKeyClaimGiftUnlockRest(1);
            DataManager::SetRestaurantLevels(4, point.deliLevels);
            DataManager::GetDataCurrency()->SetGems(point.gems);
            DataManager::GetDataCurrency()->SetTotalStars(60);
            point.more();
        });
        KeepSave(folder);
    }

    // Where asked, a copy of the save before any play, named for the test: the kill test starts its offers' episodes
    // from these.
    static void KeepSave(const std::string& folder) {
        const char* keep = std::getenv("VELMORA_KEEP_SAVES");
        if (!keep) return;
        const std::string into = Files::Join(keep, ::testing::UnitTest::GetInstance()->current_test_info()->name());
        for (const std::string& file : Files::List(folder, Files::Depth::Recursive)) {
            const std::string copy = Files::Join(into, file.substr(folder.size() + 1));
            Files::CreateFolder(copy.substr(0, copy.rfind('/')));
            Files::Copy(file, copy);
        }
    }

    // A number that the save's currencies hold at the end of the script's log, as its `pref cr_i` printed them.
    static int Stored(const std::string& log, const std::string& name) {
        const std::size_t at = log.rfind("\"" + name + "\":");
        return at == std::string::npos ? -1 : std::atoi(log.c_str() + at + name.size() + 3);
    }

    // Moves the clock that the next launch on the folder starts from, as days passing between two launches.
    static void MoveClock(const std::string& folder, int seconds) {
        const std::string file = Files::Join(folder, "drive_clock.txt");
        std::istringstream stored(Files::Read(file));
        long long ticks = 0;
        std::string rest;
        stored >> ticks;
        std::getline(stored, rest);
        Files::Write(file, Format("{}{}\n", ticks + seconds * 10'000'000LL, rest));
    }

    std::string Launch(const std::string& script) {
        return LaunchDrive("--server " + server.Url(), player, SourcePath(Files::Join(kScripts, script)));
    }

    const std::string player = Files::Join(TestFolder(), "player");
    devserver::Server server{{.dataFolder = Files::Join(TestFolder(), "server")}};
};

}  // namespace

TEST_F(OffersJourney, TheFailurePackOpensAtTheFirstThirdAndSeventhLoss) {
    PrepareSave(player, {});
    ASSERT_EQ(Launch("failure_pack.drive"), "");
}

TEST_F(OffersJourney, TwoLossesWithTwoHundredGemsOfferGoodsForGems) {
    PrepareSave(player, {.gems = 200});
    ASSERT_EQ(Launch("gem_special_offer.drive"), "");
    const std::string log = Files::Read(player + "-gem_special_offer.log");
    const std::size_t at = log.rfind("\"pg\":");
    ASSERT_NE(at, std::string::npos);
    EXPECT_EQ(std::atoi(log.c_str() + at + 5), 200 - 60) << "the offer's price, taken once";
}

TEST_F(OffersJourney, ALostLevelThatBurntWithNineGemsGivesATeflonThatReachesTheGoal) {
    PrepareSave(player,
                {.deliLevels = 6, .gems = 9, .more = [] { DataManager::GetDataCurrency()->SetTeflonBooster(0); }});
    ASSERT_EQ(Launch("free_teflon.drive"), "");
}

// The lesson's gifts are behind this player, so the lose screen offers the pack: bought in the store's dialog, its
// Teflons are stored with the purchase and reach the goal window of the retry.
TEST_F(OffersJourney, ALostLevelAfterTheBoosterGiftsOffersThePackThatTheStoreSells) {
    PrepareSave(player, {.deliLevels = 6, .gems = 9, .more = [] {
                             DataManager::GetDataCurrency()->SetTeflonBooster(0);
                             DataManager::GetDataModel().common->SetInt(
                                 DynamicOffersRecommendedBoosters::ShowedFreePopupCountKey, 2);
                         }});
    ASSERT_EQ(Launch("booster_pack.drive"), "");
    EXPECT_EQ(Stored(Files::Read(player + "-booster_pack.log"), "tlb"), 4);
}

// The gem top-up of a player who never paid: at once, then again on a new day while it runs, and once it is over only
// after enough attempts at levels.
TEST_F(OffersJourney, TheGemTopUpComesAgainOnANewDayAndAfterItsAttempts) {
    PrepareSave(player, {.deliLevels = 15, .more = [] {
                             DataCommon& common = *DataManager::GetDataModel().common;
                             // The special offer that goes before it showed long ago and is over.
                             common.SetInt(SpecialOfferManagerV2::KEY_AUTO_POP, 1);
                             common.SetString(
                                 SpecialOfferManagerV2::KEY_TIME,
                                 DateTimeUtils::ToStringFormatExact(DateTime::Now().AddSeconds(-30 * 86400)));
                         }});
    ASSERT_EQ(Launch("dynamic_offer_first.drive"), "");
    MoveClock(player, 13 * 3600);
    ASSERT_EQ(Launch("dynamic_offer_first.drive"), "");
    MoveClock(player, 24 * 3600);
    ChangeSave(player, [] {
        const int attempts = GameConfigManager::Instance()->tableDynamicOffer->non_purchaser_data.auto_popup_attempts;
        DataManager::GetDataModel().common->SetInt(DynamicOfferNonPurchaser::KEY_ATTEMPTS, attempts - 1);
    });
    ASSERT_EQ(Launch("dynamic_offer_attempt.drive"), "");
}

// Adverts between the deli's levels, won, left and lost, bring the offer to end them at the counts that its rules
// give; the pack with goods, bought in the store's dialog, ends them on this launch and the next, and is booked alike
// in the save and in the server's copy.
TEST_F(OffersJourney, TheNoAdsPackComesAfterAdvertsAndEndsThemOnceBought) {
    PrepareSave(player, {.deliLevels = 6, .more = [] {
                             for (int level = 1; level <= 6; ++level) DataManager::SetLevelStage(4, level, 1);
                             // The kitchen and the hearts of a player who keeps up with the deli's levels.
                             drive::GiveRecommendedUpgrades(4, 14, 1);
                             HeartController::SetTimeInfinity(6 * 3600);
                             DataCommon& common = *DataManager::GetDataModel().common;
                             common.SetInt(SpecialOfferManagerV2::KEY_AUTO_POP, 1);
                             common.SetString(
                                 SpecialOfferManagerV2::KEY_TIME,
                                 DateTimeUtils::ToStringFormatExact(DateTime::Now().AddSeconds(-30 * 86400)));
                         }});
    // How often a line of the player's folder's journal holds the text: the simulated network's own record of what it
    // showed, or the analytics events.
    const auto count = [this](const char* journal, std::string_view text) {
        const std::string lines = Files::Read(Files::Join(player, journal));
        int found = 0;
        for (std::size_t at = 0; (at = lines.find(text, at)) != std::string::npos; ++at) ++found;
        return found;
    };
    constexpr std::string_view kInterstitial = R"("show":"interstitial")";
    constexpr std::string_view kOffer = R"("event":"CLICKSHOW_UINOADS")";
    ASSERT_EQ(Launch("no_ads.drive"), "");
    // One after the first win, a loss and a win, eight losses and a win, three and a win, then one more win; the offer
    // at the first, third, fourth and sixth visit.
    EXPECT_EQ(count("adverts.jsonl", kInterstitial), 1 + 2 + 9 + 4 + 1);
    EXPECT_EQ(count("analytics.jsonl", kOffer), 4);
    const std::string log = Files::Read(player + "-no_ads.log");
    EXPECT_EQ(Stored(log, "total_buy_iap"), 1) << "booked before its box was claimed";
    ASSERT_EQ(Launch("no_ads_bought.drive"), "");
    EXPECT_EQ(count("adverts.jsonl", kInterstitial), 17) << "no advert after the purchase, nor after a restart";
    EXPECT_EQ(count("analytics.jsonl", kOffer), 4);

    int userId = 0;
    const SyncedSave onDevice = DeviceSaveApart(player, userId);
    ASSERT_NE(userId, 0);
    const SyncedSave onServer = ServerSave(Files::Join(TestFolder(), "server/server.db"), userId, {"cr_i", "cr_f"});
    for (const SyncedSave* save : {&onDevice, &onServer}) {
        EXPECT_EQ(save->at("cr_i").at("total_buy_iap"), "1");
        EXPECT_NEAR(std::stod(save->at("cr_f").at("total_money_spent")), 4.99, 0.001);
    }
    EXPECT_EQ(onServer.at("cr_i").at("pg"), onDevice.at("cr_i").at("pg"));
    EXPECT_EQ(std::stoi(onDevice.at("cr_i").at("pg")), Stored(log, "pg")) << "the pack's gems, stored once";
}
