#include "app/map/world_map_ui_controller.h"
#include "data/remote/firebase_controller.h"
#include "events/tournament/msg_reward_infor.h"
#include "foundation/scenes/scene_name.h"
#include "harness/fake_services.h"
#include "platform/adverts.h"
#include "quests/daily_quests/daily_quest_alert.h"
#include "quests/daily_quests/daily_quest_button.h"
#include "quests/daily_quests/daily_quest_category.h"
#include "quests/daily_quests/daily_quest_controller.h"
#include "quests/daily_quests/daily_quest_fixture.h"
#include "quests/daily_quests/daily_quest_item.h"
#include "quests/daily_quests/daily_quest_progress.h"
#include "quests/daily_quests/daily_quest_segment.h"
#include "quests/daily_quests/daily_quest_utils.h"
#include "shop/ads/iron_source_controller.h"
#include "ui/popups/popup_manager.h"
#include "ui/reward_popup/game_reward_controller.h"

namespace {

class DailyQuestWindowTest : public DailyQuestTest {
protected:
    static int Coins() { return DataManager::GetRestaurantCoins(DataManager::GetNewestResId()); }
    static Ref<DailyQuestController> Open() {
        const auto window = PopupManager::Open<DailyQuestController>(UIConstants::UIDailyQuest);
        Settle();
        return window;
    }
    // The save as a new run of the game reads it back.
    static void ExpectStoredAfterARestart(const std::function<void()>& check) {
        Restart();
        check();
    }
};

TEST_F(DailyQuestWindowTest, AClaimStoresItsRewardPointAndNextQuestAtOnce) {
    Hold({{2, 15}, {5, 0}, {10, 0}});
    const int coins = Coins();
    Open();
    EXPECT_EQ(TextOf("txtProgress#1"), "Done!");
    Tap("btnClaim");
    RunFrames(1);
    // The reward is still in the air, but nothing of the claim waits for it.
    const auto stored = [coins] {
        EXPECT_EQ(Coins(), coins + 40);
        EXPECT_EQ(DailyQuestSegment::GetPoint(), 1);
        const std::vector<int> ids = ParseJson<std::vector<int>>(Store().GetString("list_ids"));
        ASSERT_EQ(ids.size(), 3u);
        EXPECT_EQ(DailyQuestManager::FindData(ids[0])->level, 2);
        EXPECT_FALSE(HasRecord(2));
    };
    stored();
    RunFor(3);
    EXPECT_EQ(Coins(), coins + 40);
    EXPECT_EQ(TextOf("txtSegmentProgress"), "1/6");
    EXPECT_EQ(TextOf("txtProgress#1"), Format("0/{}", Row(Active()[0]).score));
    ExpectStoredAfterARestart(stored);
}

// The claim lifts the window's touch block 4 s after its reward lands, even when the block was shown again since.
TEST_F(DailyQuestWindowTest, AClaimLiftsTheTouchBlockFourSecondsAfterItsRewardLands) {
    Hold({{2, 15}, {5, 0}, {10, 0}});
    const Ref<DailyQuestController> window = Open();
    const auto blocked = [window] { return window->touchBlock->IsActiveSelf(); };
    Tap("btnClaim");
    RunFrames(1);
    EXPECT_TRUE(blocked());
    // The card takes its next quest when the reward lands.
    ASSERT_TRUE(RunUntil([] { return TextOf("txtProgress#1") != "Done!"; }, 5));
    RunFor(0.5f);
    // Shown again: on its own it would stay up until 4.5 s after the landing.
    window->ShowTouchBlock();
    RunFor(3.3f);
    EXPECT_TRUE(blocked()) << "lifted before 4 s had passed since the reward landed";
    RunFor(0.4f);
    EXPECT_FALSE(blocked());
}

// The sparkle that rides on the end of a card's bar never lies on its count, which moves to the bar's free side.
TEST_F(DailyQuestWindowTest, TheQuestThatFollowsAClaimOrAFinishedChainCanBeRefreshed) {
    Table().watchAdTimes = 0;
    // The next quest of a claimed chain, and the first quest of a new day after a finished chain.
    Hold({{2, 15}, {5, 0}, {10, 0}});
    Open();
    Tap("btnClaim");
    RunFor(3);
    ASSERT_EQ(Row(Active()[0]).level, 2);
    EXPECT_TRUE(Shows("btnRefresh#3"));

    PopupManager::Instance()->ClearAllPopWindows();
    // Quest 27 ends its slot's chain.
    Hold({{27, 70}, {5, 0}, {10, 0}});
    DailyQuestModel finished = Record(27);
    finished.claim = 1;
    Store().SaveModelState(finished);
    Open();
    EXPECT_FALSE(Shows("btnRefresh#3"));
    JumpTo(DateTime(2024, 6, 13, 0, 0, 2));
    RunFor(1.5f);
    ASSERT_EQ(Row(Active()[0]).level, 1);
    EXPECT_TRUE(Shows("btnRefresh#3"));
}

// The chest that a claim reaches is paid with the claim, so that a game closed before its box opens, and a week that
// ends meanwhile, lose nothing; the bar and the box show it as before.
TEST_F(DailyQuestWindowTest, TheChestThatAClaimReachesIsPaidWithTheClaim) {
    Hold({{2, 15}, {5, 0}, {10, 0}});
    Store().SetInt("segment_point", 5);
    const int gems = Gems();
    Open();
    ASSERT_TRUE(Shows("marker1"));
    Tap("btnClaim");
    RunFrames(1);
    // The first chest holds 150 coins and 2 gems.
    const auto stored = [gems] {
        EXPECT_EQ(DailyQuestSegment::GetPoint(), 6);
        EXPECT_TRUE(DailyQuestSegment::IsSegmentClaimed(1));
        EXPECT_EQ(Gems(), gems + 2);
    };
    stored();
    RunFor(1.5f);
    EXPECT_TRUE(Shows("marker1")) << "the chest stays on the bar until its box opens";
    EXPECT_FALSE(GameRewardController::Instance());
    ASSERT_TRUE(RunUntil([] { return !Shows("marker1"); }, 3));
    ASSERT_TRUE(RunUntil([] { return GameRewardController::Instance(); }, 3));
    RunFor(5);
    EXPECT_EQ(Gems(), gems + 2) << "the box only shows what the claim paid";
    EXPECT_FALSE(DailyQuestSegment::IsSegmentClaimed(2));

    // A week that ends before the window opens again keeps what the claim paid.
    ExpectStoredAfterARestart(stored);
    DailyQuestSegment::ResetSegment();
    EXPECT_FALSE(DailyQuestSegment::IsSegmentClaimed(1));
    EXPECT_EQ(Gems(), gems + 2);
}

TEST_F(DailyQuestWindowTest, AChestLeftUnpaidIsPaidWhenTheWindowOpens) {
    Hold({{2, 0}, {5, 0}, {10, 0}});
    Store().SetInt("segment_point", 15);
    const int gems = Gems();
    Open();
    ASSERT_TRUE(RunUntil([] { return DailyQuestSegment::IsSegmentClaimed(1); }, 5));
    RunFor(2);
    // One chest a time: the second waits for the next claim or opening.
    EXPECT_FALSE(DailyQuestSegment::IsSegmentClaimed(2));
    EXPECT_EQ(Gems(), gems + 2);
}

TEST_F(DailyQuestWindowTest, AGemRefreshWantsTheGemsAndSwapsTheQuest) {
    Hold({{2, 3}, {5, 0}, {10, 0}});
    DataManager::GetDataCurrency()->SetGems(1);
    Open();
    Tap("btnRefresh#1");
    RunFor(1);
    EXPECT_EQ(Active()[0], 2);
    EXPECT_EQ(Gems(), 1);

    PopupManager::Instance()->ClearAllPopWindows();
    DataManager::GetDataCurrency()->SetGems(10);
    Open();
    Tap("btnRefresh#1");
    RunFor(1);
    EXPECT_EQ(Gems(), 10 - Table().costNewQuest);
    EXPECT_NE(Active()[0], 2);
    EXPECT_EQ(TextOf("txtProgress#1"), Format("0/{}", Row(Active()[0]).score));
}

// A watched video's refresh is stored when the video pays, before the card shows the new quest.
TEST_F(DailyQuestWindowTest, AVideoRefreshIsCountedAndStoredWhenTheVideoPays) {
    Hold({{2, 3}, {5, 0}, {10, 0}});
    auto& ads = platform::Adverts::Replace<FakeAdverts>();
    FirebaseController::Instance()->Initialize(nullptr);
    RunFrames(2);
    IronSourceController::Instance()->DoInit();
    ads.MakeReady();
    Open();
    ASSERT_TRUE(Shows("btnWatchAd#1"));
    Tap("btnWatchAd#1");
    RunFor(0.6f);
    ASSERT_FALSE(ads.shows.empty());
    EXPECT_EQ(ads.shows.back(), "DailyQuest");
    EXPECT_EQ(Active()[0], 2) << "nothing before the video has been watched";
    ads.listener.onRewarded(platform::AdKind::Rewarded);
    ads.listener.onClosed(platform::AdKind::Rewarded);
    ASSERT_TRUE(RunUntil([] { return Active()[0] != 2; }, 5));
    const int next = Active()[0];
    const auto stored = [next] {
        EXPECT_EQ(Store().GetInt("ad_count_new"), 1);
        EXPECT_EQ(ParseJson<std::vector<int>>(Store().GetString("list_ids"))[0], next);
        EXPECT_FALSE(HasRecord(2));
        EXPECT_TRUE(HasRecord(next));
    };
    stored();
    EXPECT_EQ(TextOf("txtProgress#1"), "3/" + std::to_string(Row(2).score)) << "the card shows the new quest later";
    RunFor(1);
    EXPECT_EQ(TextOf("txtProgress#1"), Format("0/{}", Row(next).score));
    ExpectStoredAfterARestart(stored);
}

TEST_F(DailyQuestWindowTest, AQuestOfSeveralRewardsKeepsTheOneDrawnAndAStaleOnePaysAGem) {
    // Quest 15 pays coins or a lollipop.
    Hold({{15, 0}, {5, 0}, {10, 0}});
    Open();
    const int drawn = Record(15).rw_type;
    ASSERT_NE(drawn, -1);
    const std::string shown = TextOf("txtReward#1");
    PopupManager::Instance()->ClearAllPopWindows();
    Open();
    EXPECT_EQ(Record(15).rw_type, drawn);
    EXPECT_EQ(TextOf("txtReward#1"), shown);

    PopupManager::Instance()->ClearAllPopWindows();
    DailyQuestModel stale = Record(15);
    stale.rw_type = static_cast<int>(REWARD_TYPE::KEY);
    stale.score = 35;
    Store().SaveModelState(stale);
    const int gems = Gems();
    Open();
    EXPECT_EQ(TextOf("txtReward#1"), "x1");
    Tap("btnClaim");
    RunFrames(1);
    EXPECT_EQ(Gems(), gems + 1);
}

TEST_F(DailyQuestWindowTest, AQuestWhoseDayEndsWhileTheWindowIsOpenStartsItsChainAgain) {
    Hold({{15, 3}, {5, 0}, {10, 0}});
    Store().SetInt("prev_task0", 2);
    Open();
    JumpTo(DateTime(2024, 6, 13, 0, 0, 2));
    RunFor(1.5f);
    EXPECT_EQ(Row(Active()[0]).level, 1);
    EXPECT_GT(Active()[0], 2);
    EXPECT_EQ(TextOf("txtProgress#1"), Format("0/{}", Row(Active()[0]).score));
    EXPECT_TRUE(WasLogged("reset this task: 15"));
}

TEST_F(DailyQuestWindowTest, TheMapButtonWearsTheDotOfTheFirstQuestToClaim) {
    Scenes::Load(SceneName::SCENE_MAP);
    RunFrames(3);
    const Ref<DailyQuestButton> button = WorldMapUIController::Instance()->dailyQuestButton;
    Manager().ResetInit();
    WorldMapUIController::Instance()->UpdateDailyQuestButton();
    RunFor(1.2f);
    EXPECT_TRUE(button->IsActiveSelf());
    EXPECT_FALSE(button->redDot->IsActiveSelf());
    EXPECT_EQ(button->txtCountDown->GetText(), "6d 23h");

    // Quest 26 of the third level pays gems.
    Hold({{2, 0}, {5, 0}, {26, 4}});
    DailyQuestManager::FireOnUpdateScoreEvent(26);
    EXPECT_TRUE(button->redDot->IsActiveSelf());
    EXPECT_EQ(button->imgRedDot->sprite, button->sprDotGem);
    SetScore(2, 15);
    DailyQuestManager::FireOnUpdateScoreEvent(2);
    EXPECT_EQ(button->imgRedDot->sprite, button->sprDotNote);

    // Before the gate the button stays away, finished quests or not.
    Store().SetString("list_ids", "");
    DataManager::GetDataRes(4)->SetLevels(0);
    WorldMapUIController::Instance()->UpdateDailyQuestButton();
    EXPECT_FALSE(button->IsActiveSelf());
}

TEST_F(DailyQuestWindowTest, TheAlertsTellOfTheLastFinishedQuestFirstAndEachOnce) {
    Hold({{2, 15}, {5, 2}, {10, 0}});
    DailyQuestUtils::CheckUnClaimItems();
    std::string title;
    int questId = 0;
    DailyQuestUtils::GetUnClaimData(title, questId);
    EXPECT_EQ(questId, 5);
    EXPECT_EQ(title, "Earn 2 stars");
    EXPECT_EQ(Record(5).notify, 1);

    const auto alert = PopupManager::Open<DailyQuestAlert>(UIConstants::UIDailyQuestAlert);
    alert->Init(title, questId);
    EXPECT_TRUE(Plays("Achievement_Alert"));
    RunFor(DailyQuestAlert::kShowSeconds + 0.5f);
    EXPECT_FALSE(alert && alert->IsActiveInTree());

    DailyQuestUtils::CheckUnClaimItems();
    DailyQuestUtils::GetUnClaimData(title, questId);
    EXPECT_EQ(questId, 2);
    DailyQuestUtils::CheckUnClaimItems();
    EXPECT_FALSE(DailyQuestUtils::HasUnClaimItem());
    DailyQuestUtils::GetUnClaimData(title, questId);
    EXPECT_EQ(questId, -1);
    EXPECT_EQ(title, "");
}

TEST_F(DailyQuestWindowTest, TappingTheAlertOpensTheQuestsAndSilencesTheRest) {
    Hold({{2, 15}, {5, 2}, {10, 0}});
    DailyQuestUtils::CheckUnClaimItems();
    std::string title;
    int questId = 0;
    DailyQuestUtils::GetUnClaimData(title, questId);
    int closed = 0;
    const auto alert = PopupManager::Open<DailyQuestAlert>(UIConstants::UIDailyQuestAlert, {}, [&] { ++closed; });
    alert->Init(title, questId);
    Settle();
    Tap("btnDailyQuest");
    ASSERT_TRUE(RunUntil([] { return Shows("UIDailyQuest"); }));
    EXPECT_EQ(Record(2).notify, 1);
    EXPECT_EQ(closed, 0);
    Tap("btnClose");
    EXPECT_EQ(closed, 1);
}

// A chest's bubble stands beside and above it, its tail leaning toward it. Where that would leave the screen, as a
// chest of many rewards at the bar's end does on the narrow shapes, it moves back inside, and only as far as it
// overhung.
TEST_F(DailyQuestWindowTest, AChestsPreviewStandsBesideItAndMovesOnlyAsFarAsKeepsItOnTheScreen) {
    DailyQuestDifficulty many;
    for (const REWARD_TYPE type :
         {REWARD_TYPE::COIN, REWARD_TYPE::GEM, REWARD_TYPE::HEART, REWARD_TYPE::KEY, REWARD_TYPE::STAR,
          REWARD_TYPE::MONEY_MAKER, REWARD_TYPE::TELFON, REWARD_TYPE::FLASH_FRY}) {
        many.reward.push_back({.type = type, .quantity = 1});
    }
    const std::vector<DailyQuestDifficulty>& rows = DailyQuestContext::Table().diff_config;
    int moved = 0;
    for (const auto& [width, height] : {std::pair{1280, 720}, {1024, 768}, {2560, 1080}}) {
        Screen::SetSize(width, height);
        Canvas::FitAll();
        const Ref<DailyQuestController> window = Open();
        const Vec2 half = Camera::WorldSize() / 2;
        for (size_t index = 1; index < rows.size(); ++index) {
            const Ref<DailyQuestProgress> marker = window->dailyQuestProgress[index];
            for (const DailyQuestDifficulty* row : {&rows[index], static_cast<const DailyQuestDifficulty*>(&many)}) {
                SCOPED_TRACE(Format("{}x{}, chest {}, {} rewards", width, height, index, row->reward.size()));
                window->OnPreviewGift(*row, marker);
                const Rect body = window->msgRewardInfo->BodyRect();
                EXPECT_GE(body.min.x, -half.x - 1e-3f);
                EXPECT_LE(body.max.x, half.x + 1e-3f);
                EXPECT_GE(body.min.y, -half.y - 1e-3f);
                EXPECT_LE(body.max.y, half.y + 1e-3f);
                const Vec2 shift =
                    window->msgRewardInfo->node().Position() - marker->node().Position() - Vec2{-2, 1.2f};
                if (row == &rows[index])
                    EXPECT_NEAR(std::hypot(shift.x, shift.y), 0, 1e-3f) << "the shipped chests fit";
                // Its tail points at its own chest: the line along it passes nearer to that chest than to any other.
                const Node& tail = *window->msgRewardInfo->imgTail;
                const float turn = tail.Rotation() * std::numbers::pi_v<float> / 180;
                const Vec2 along{std::sin(turn), -std::cos(turn)};
                const auto offLine = [&](const Ref<DailyQuestProgress>& chest) {
                    const Vec2 to = chest->node().Position() - tail.Position();
                    return std::abs(to.x * along.y - to.y * along.x);
                };
                for (size_t other = 1; other < rows.size(); ++other) {
                    if (other == index) continue;
                    EXPECT_LT(offLine(marker), offLine(window->dailyQuestProgress[other]))
                        << "the tail points nearer to chest " << other;
                }
                // A bubble that moved rests against the edge that it passed.
                if (std::abs(shift.x) > 1e-3f) {
                    ++moved;
                    EXPECT_NEAR(shift.x < 0 ? body.max.x : -body.min.x, half.x, 1e-3f);
                }
                if (std::abs(shift.y) > 1e-3f) EXPECT_NEAR(shift.y < 0 ? body.max.y : -body.min.y, half.y, 1e-3f);
            }
        }
        window->OnClickBtnClose();
        RunFor(1);
    }
    EXPECT_GT(moved, 0);
}

}  // namespace
