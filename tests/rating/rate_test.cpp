#include "data/config/game_config_manager.h"
#include "data/config/table_global.h"
#include "data/currency/data_currency.h"
#include "data/rules/game_utils.h"
#include "data/save/data_manager.h"
#include "data/save/data_model.h"
#include "engine/core/log_events.h"
#include "harness/game_test.h"
#include "platform/device.h"
#include "platform/review.h"
#include "progression/rules/api_item_map_support.h"
#include "rating/in_app_review.h"
#include "rating/ui_review_thanks.h"
#include "support/support_desk.h"
#include "ui/popups/popup_manager.h"

namespace {

class RateTest : public GameTest {
protected:
    static DataManagerBase& Flags() { return *DataManager::GetDataModel().tutorial; }
    static TableGlobal& Global() { return *GameConfigManager::Instance()->tableGlobal; }
    static int Gems() { return DataManager::GetDataCurrency()->Gems(); }
    static bool IsOpen(const std::string& path) { return PopupManager::Instance()->IsActivePopup(path); }
    static int RewardGems() { return Global().reward_tut_rate.config.front().quantity; }

    static void OpenRate() {
        PopupManager::Open(UIConstants::UIRate);
        Settle();
    }
    // The claim, the flight to the top bar, its pause, and the star window's pop.
    static void ClaimBy(std::string_view button) {
        Tap(button);
        RunFor(2.5f);
    }
};

// Each way out of the request pays once, in the frame of the tap, and hands over to the star window; the request
// opened again (by the map's rate button) pays nothing more.
TEST_F(RateTest, TheRequestPaysOnceWhicheverWayItIsLeft) {
    for (const char* way : {"btnRate", "btnClose", "btnOutSide"}) {
        Flags().SetInt("tut_rate", 0);
        const int before = Gems();
        OpenRate();
        EXPECT_TRUE(Find("objReward").IsActiveInTree()) << way;
        Tap(way);
        RunFrames(1);
        EXPECT_EQ(Gems(), before + RewardGems()) << way;
        EXPECT_EQ(Flags().GetInt("tut_rate"), 1) << way;
        RunFor(2.5f);
        EXPECT_TRUE(IsOpen(UIConstants::UIRateNew)) << way;
        EXPECT_FALSE(IsOpen(UIConstants::UIRate)) << way;

        Tap("btnClose");
        RunFor(0.6f);
        OpenRate();
        EXPECT_FALSE(Find("objReward").IsActiveInTree()) << way;
        ClaimBy("btnRate");
        EXPECT_EQ(Gems(), before + RewardGems()) << way << ": a second opening paid again";
        Tap("btnClose");
        RunFor(0.6f);
    }
}

// The star window's own counters, and the check that the map asks before showing it again.
TEST_F(RateTest, TheStarWindowComesBackAfterTheConfiguredWinsUntilAHappyAnswer) {
    Global().countLvRate = {1, 2, 3};
    Global().max_rate_click_in_version = 1;
    Global().lvl_rate = LevelConfigure(1, 1, 1);
    Flags().SetInt("tut_rate", 1);
    // A new version resets the counters before testing them.
    Flags().SetString("rate_ver", "0.0.1");
    Flags().SetInt("rate_click_c", 5);
    Flags().SetInt("count_show_rate", 0);
    EXPECT_FALSE(APIItemMapSupport::CanShowRatePopup());
    EXPECT_EQ(Flags().GetInt("rate_click_c"), 0);
    EXPECT_EQ(Flags().GetInt("time_show_rate"), 1);

    const auto winsUntilDue = [] {
        int wins = 0;
        while (!APIItemMapSupport::CanShowRatePopup() && wins < 10) {
            APIItemMapSupport::CountLevelRate();
            ++wins;
        }
        return wins;
    };
    EXPECT_EQ(winsUntilDue(), 2);
    for (const int expected : {3, 3}) {
        PopupManager::Open(UIConstants::UIRateNew);
        Settle();
        Tap("btnRateNormal");
        RunFor(0.6f);
        PopupManager::Instance()->ClearAllPopWindows();
        RunFor(0.6f);
        EXPECT_EQ(winsUntilDue(), expected);
    }
    // One to three stars do not count; four or five end the version's asking.
    EXPECT_EQ(Flags().GetInt("rate_click_c"), 0);
    PopupManager::Open(UIConstants::UIRateNew);
    Settle();
    Tap("btnRate");
    RunFor(0.6f);
    EXPECT_EQ(Flags().GetInt("rate_click_c"), 1);
    EXPECT_EQ(winsUntilDue(), 10);
}

// Four or five stars: the review flow (this platform's thanks window), and the store page when the flow fails or is
// off.
TEST_F(RateTest, AHappyAnswerReviewsInTheGameOrFallsBackToTheStorePage) {
    struct Case {
        int inAppReview;
        platform::ReviewErrorCode preparing, launching;
        bool thanks, storePage;
    };
    using Code = platform::ReviewErrorCode;
    Global().link_app_android = "https://example.org/velmora";
    int openings = 0;
    engine::Log::Logged().Add([&openings](engine::LogLevel, std::string_view line) {
        if (line.find("Opening https://example.org/velmora") != std::string_view::npos) ++openings;
    });
    for (const Case& step : {
             Case{1, Code::NoError, Code::NoError, true, false},
             Case{1, Code::NoError, Code::InternalError, false, true},
             Case{1, Code::InvalidRequest, Code::NoError, false, true},
             Case{0, Code::NoError, Code::NoError, false, true},
         }) {
        Global().enable_inapp_review = step.inAppReview;
        platform::Review::Get().failPreparing = step.preparing;
        platform::Review::Get().failLaunching = step.launching;
        const int launches = platform::Review::Get().launches;
        const int before = openings;
        PopupManager::Open(UIConstants::UIRateNew);
        Settle();
        Tap("btnRate");
        RunFor(0.6f);
        const std::string what = Format("in-app {} preparing {} launching {}", step.inAppReview,
                                        EnumName(step.preparing), EnumName(step.launching));
        EXPECT_EQ(IsOpen(UIReviewThanks::kPath), step.thanks) << what;
        EXPECT_EQ(openings - before, step.storePage ? 1 : 0) << what;
        EXPECT_EQ(platform::Review::Get().launches - launches,
                  step.inAppReview == 1 && step.preparing == Code::NoError ? 1 : 0)
            << what;
        PopupManager::Instance()->ClearAllPopWindows();
        RunFor(0.6f);
    }
}

// The shipped settings lead a happy answer to the review flow, not to a store page that this game does not name.
TEST_F(RateTest, WithTheShippedSettingsAHappyAnswerIsThankedInTheGame) {
    PopupManager::Open(UIConstants::UIRateNew);
    Settle();
    Tap("btnRate");
    RunFor(0.6f);
    EXPECT_TRUE(IsOpen(UIReviewThanks::kPath));
    EXPECT_FALSE(IsOpen(UIConstants::UIMsgBox)) << "no store page to fall back on";
}

// An unhappy answer leads to the support desk's conversation, which stays over the window that the map's chain opens
// as the star window closes, as an outside screen over the game would; the review's thanks is a window of the game and
// sorts below the later one.
TEST_F(RateTest, OnlyTheDesksConversationStaysOverTheMapsNextWindow) {
    for (const auto& [button, screen, staysOver] : {std::tuple{"btnRate", UIReviewThanks::kPath, false},
                                                    {"btnRateNormal", SupportDesk::kConversationWindow, true}}) {
        SCOPED_TRACE(button);
        PopupManager::Open(UIConstants::UIRateNew, {}, [] { PopupManager::Open(UIConstants::UISetting); });
        Settle();
        Tap(button);
        RunFor(1);
        ASSERT_TRUE(IsOpen(UIConstants::UISetting));
        ASSERT_TRUE(IsOpen(screen));
        const Ref<UIPopWindows> top = PopupManager::Instance()->TopWindow();
        EXPECT_EQ(top,
                  PopupManager::Instance()->GetActiveUIPopup(staysOver ? std::string(screen) : UIConstants::UISetting));
        PopupManager::Instance()->ClearAllPopWindows();
        RunFor(0.6f);
    }
}

// The map tutorial's rating mark does not stop the count: the star window keeps its version in its own store.
TEST_F(RateTest, WonLevelsCountTowardTheNextStarWindowAfterTheTutorialsRating) {
    Flags().SetInt("tut_rate", 1);
    Flags().SetInt("is_rate", 1);
    PopupManager::Open(UIConstants::UIRateNew);
    Settle();
    Tap("btnRateNormal");
    RunFor(0.6f);
    ASSERT_EQ(Flags().GetString("rate_ver"), platform::Device::Get().Info().appVersion);
    ASSERT_EQ(Flags().GetInt("count_show_rate"), 0);
    bool isLastKey = false;
    GameUtils::OnGameWin(1, 1, 1, 100, 5, isLastKey);
    EXPECT_EQ(Flags().GetInt("count_show_rate"), 1);
}

TEST_F(RateTest, AnUnhappyAnswerOpensTheRatingConversation) {
    PopupManager::Open(UIConstants::UIRateNew);
    Settle();
    Tap("btnRateNormal");
    RunFor(0.6f);
    EXPECT_FALSE(IsOpen(UIConstants::UIRateNew));
    EXPECT_TRUE(IsOpen(SupportDesk::kConversationWindow));
    EXPECT_EQ(SupportDesk::Conversation().storyNode, "rate message");
    EXPECT_EQ(SupportDesk::Conversation().intent, SupportDesk::Intent::BotSupport);
}

}  // namespace
