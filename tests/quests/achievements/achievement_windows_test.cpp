/*
 * Drives the achievement list, its alert and the daily task tab through their windows, and
 * compares what the rows show with what the stores hold. Most tests prepare scores first, then
 * sort the achievement list and open a window, so that the rows are built from the prepared state.
 * Taps then go through the buttons, and the results are read back from gems, stored records,
 * recorded analytics and visible nodes. The managers keep their lists and remembered scores in
 * static members, which the tests seed directly. Animations and self-closing windows need
 * simulated time, so checks are separated by runs of frames or seconds.
 */
#include "data/config/game_config_manager.h"
#include "data/records/data_achievement.h"
#include "data/records/data_daily_task.h"
#include "data/remote/firebase_controller.h"
#include "data/save/data_manager.h"
#include "data/save/data_model.h"
#include "data/save/data_restaurant.h"
#include "harness/fake_services.h"
#include "harness/reward_test.h"
#include "quests/achievements/achievement_item.h"
#include "quests/achievements/achievement_manager.h"
#include "quests/achievements/achievement_support.h"
#include "quests/achievements/table_achievement.h"
#include "quests/achievements/ui_achievement.h"
#include "quests/achievements/ui_alert_achievement.h"
#include "quests/daily_tasks/daily_task_item.h"
#include "quests/daily_tasks/daily_task_manager.h"
#include "quests/daily_tasks/daily_task_support.h"
#include "quests/daily_tasks/scroll_daily_task.h"
#include "quests/daily_tasks/table_daily_task.h"
#include "ui/popups/popup_manager.h"
#include "ui/widgets/ui_progress_bar.h"

namespace {

class AchievementWindows : public RewardTest {
protected:
    AchievementWindows() {
        FirebaseController::Instance()->Initialize(nullptr);
        RunFrames(2);
    }

    static DataAchievement& Store() { return AchievementSupport::Store(); }
    static Ref<UIAchievement> OpenList() {
        AchievementManager::SortListAchievement();
        const auto window = PopupManager::Open<UIAchievement>(UIConstants::UIAchievement);
        RunFrames(2);
        Settle();
        return window;
    }
    // The shown row of that achievement.
    static Ref<AchievementItem> RowOf(int id) {
        // Inactive rows are skipped, because a row can carry the wanted id without being on
        // screen. The result is null when no shown row matches, so callers assert it before using
        // it.
        for (const Ref<AchievementItem>& row : Find("UIAchievement").GetComponentsInChildren<AchievementItem>()) {
            if (row->_idAchi == id && row->IsActiveInTree()) return row;
        }
        return nullptr;
    }
    static DataDailyTask& Tasks() { return *DataManager::GetDataModel().dailyTask; }

    // A member initialiser runs before the constructor's body, so the recording double is already
    // in place when FirebaseController is initialised there.
    RecordedAnalytics& analytics = platform::Analytics::Replace<RecordedAnalytics>();
};

}  // namespace

TEST_F(AchievementWindows, ClaimingAStepPaysItFliesToTheGemsAndShowsTheNextStep) {
    // A score of 6 passes the first step's goal of 5, which makes the step claimable with 1 to
    // spare.
    Store().SetScore(10, 6);
    OpenList();
    const Ref<AchievementItem> row = RowOf(10);
    ASSERT_TRUE(row);
    EXPECT_TRUE(row->btnClaim->IsActiveInTree());
    EXPECT_EQ(row->txtProcess->GetText(), "6/5");
    const int gems = Gems();

    // The button is tapped by its full path, since other rows may hold a button of the same name.
    Tap(row->btnClaim->node().Path());
    EXPECT_EQ(Gems(), gems + 2);
    EXPECT_EQ(Store().GetAchievementData(10).Step, 1);
    EXPECT_EQ(analytics.Last("Achievement_Claimed")["id"], "10");
    EXPECT_TRUE(Shows("OneItemReward"));
    EXPECT_FALSE(Shows("FxRewardAchievement"));
    EXPECT_FALSE(row->btnClaim->IsActiveInTree());
    EXPECT_TRUE(row->iconStar[0]->IsActiveInTree());
    EXPECT_EQ(row->txtContent->GetText(), "Win 10 levels in a row");
    // The claim uses up 5 of the 6, and the remaining 1 counts toward the next goal of 10. That is
    // too little to claim again, so the button is gone.
    EXPECT_EQ(row->txtProcess->GetText(), "1/10");
    // The bar counts up again from nothing.
    EXPECT_FLOAT_EQ(row->progressBar->FillAmount(), 0);
    RunFor(1);
    EXPECT_FLOAT_EQ(row->progressBar->FillAmount(), 0.1f);
    EXPECT_TRUE(RunUntil([] { return !Shows("OneItemReward"); }));
}

TEST_F(AchievementWindows, ABarGrowsOnceFromWhatWasShownLast) {
    DataManager::GetDataRes(1)->SetStars(12);
    // The remembered score is seeded with 6, below the real 12, so the bar has something to grow
    // from.
    AchievementManager::listScore[101] = 6;
    OpenList();
    const Ref<AchievementItem> row = RowOf(101);
    ASSERT_TRUE(row);
    EXPECT_EQ(row->txtProcess->GetText(), "12/15");
    // Showing the row already moves the remembered score to 12, before the bar has finished
    // growing to 12/15 = 0.8.
    EXPECT_EQ(AchievementManager::listScore[101], 12);
    RunFor(1);
    EXPECT_FLOAT_EQ(row->progressBar->FillAmount(), 0.8f);
    // Filling the row again finds the remembered score equal to the current one, so the bar stands
    // at 0.8 at once instead of replaying its growth.
    row->SetDataItem();
    EXPECT_FLOAT_EQ(row->progressBar->FillAmount(), 0.8f);
}

TEST_F(AchievementWindows, AFinishedAchievementSaysSoAndOffersNothing) {
    // Step 3 is past the last step, and the score of 300 exceeds that step's 240 stars.
    Store().SetData({.Id = 12, .Score = 300, .Step = 3});
    OpenList();
    const auto list = Find("scrollAchievement").GetComponent<RecycledList>();
    // The finished achievement is expected at the end of the sorted list. The list recycles its
    // rows, so it must be scrolled there before a row for it can be found.
    list->MoveToItem(Count(AchievementManager::ListAchievement) - 1);
    RunFrames(2);
    const Ref<AchievementItem> row = RowOf(12);
    ASSERT_TRUE(row);
    EXPECT_TRUE(row->txtComplete->IsActiveInTree());
    EXPECT_FALSE(row->btnClaim->IsActiveInTree());
    EXPECT_FALSE(row->groupReward->IsActiveInTree());
    EXPECT_EQ(row->imgBg->sprite, row->bgFinishAll);
    // With no next step to describe, the row keeps the text of the last one.
    EXPECT_EQ(row->txtContent->GetText(), "Collect 240 stars");
}

TEST_F(AchievementWindows, TheAlertClosesByItselfOrLeadsIntoTheWindow) {
    Store().SetScore(9, 3);
    AchievementManager::SortListAchievement();
    ASSERT_TRUE(AchievementManager::IsShowAlertPopup());
    bool chainWentOn = false;
    PopupManager::Open(UIConstants::UIAlertAchievement, {}, [&] { chainWentOn = true; });
    RunFrames();
    EXPECT_EQ(TextOf("txtContent"), "Crowd Pleaser");
    EXPECT_TRUE(Plays("Achievement_Alert"));
    // The achievement is marked as announced as soon as the alert shows, not when it closes, which
    // is why no further alert is wanted below.
    EXPECT_EQ(Store().GetAchievementData(9).RecomentState, 1);
    RunFor(4);
    EXPECT_FALSE(Shows("UIAlertAchievement"));
    EXPECT_FALSE(AchievementManager::IsShowAlertPopup());
    // Left alone it starts the whole chain over instead of going on to the step it was opened by.
    EXPECT_FALSE(chainWentOn);

    // A tap beside it marks every claimable one as announced and lets the chain go on.
    Store().SetScore(14, 5);
    Store().SetScore(13, 1500);
    AchievementManager::SortListAchievement();
    // Two achievements are claimable but the alert names only 14. The checks below expect 13 to be
    // marked as well.
    ASSERT_EQ(AchievementManager::idRecoment, 14);
    PopupManager::Open<UIAlertAchievement>(UIConstants::UIAlertAchievement, {}, [&] {
        chainWentOn = true;
    })->OnClickBtnOutSide();
    RunFor(1);
    EXPECT_TRUE(chainWentOn);
    EXPECT_EQ(Store().GetAchievementData(13).RecomentState, 1);
    EXPECT_EQ(Store().GetAchievementData(14).RecomentState, 1);
    // The tap beside the alert set this flag, so it is cleared before the next case can prove that
    // it stays false.
    chainWentOn = false;

    Store().SetScore(18, 1);
    AchievementManager::SortListAchievement();
    PopupManager::Open(UIConstants::UIAlertAchievement, {}, [&] { chainWentOn = true; });
    Settle();
    Tap("btnAlert");
    RunFor(1);
    EXPECT_TRUE(Shows("UIAchievement"));
    EXPECT_FALSE(Shows("UIAlertAchievement"));
    EXPECT_FALSE(chainWentOn);
}

TEST_F(AchievementWindows, ADailyTaskRowShowsItsProgressAndPaysWhenClaimed) {
    GameConfigManager::Instance()->tableDailyTask = TableDailyTask::LoadCfg();
    GameRewards hardCoins{{{.type = REWARD_TYPE::COIN, .quantity = 100, .icon = "coin", .resId = -1}}};
    GameRewards hardGems{{{REWARD_TYPE::GEM, 5, "Gem"}}};
    // The list is set by hand, so the rows do not depend on which tasks a day would draw.
    DailyTaskManager::ListDailyTask = {
        {.levelType = LevelType::Easy, .idDaily = 2, .goal = 10, .rewards = {hardGems}},
        {.levelType = LevelType::Hard, .idDaily = 25, .goal = 2, .rewards = {hardCoins, hardGems}}};
    // The index counts from 0, so 1 picks the second reward of the hard task, the 5 gems, and not
    // the 100 coins.
    Tasks().SetInt(DailyTaskSupport::index_reward_hard, 1);
    // These 3 claims are what fills the tab's main bar to 3/7.
    Tasks().SetInt(DailyTaskSupport::count_claim_all_daily, 3);
    Tasks().SetScore(2, 3);
    Tasks().SetScore(25, 2);
    const auto window = OpenList();
    ASSERT_TRUE(window->groupTabs->IsActiveInTree());
    Tap("tabDaily");
    RunFrames(2);
    EXPECT_FLOAT_EQ(Find("ScrollDailyTask").GetComponent<ScrollDailyTask>()->imgProcess->FillAmount(), 3.f / 7);

    std::vector<Ref<DailyTaskItem>> rows = Find("ScrollDailyTask").GetComponentsInChildren<DailyTaskItem>();
    // Hidden rows are dropped and the rest sorted by task index, so the checks below do not depend
    // on the order of nodes in the tree.
    std::erase_if(rows, [](const auto& row) { return !row->IsActiveInTree(); });
    std::ranges::sort(rows, {}, &DailyTaskItem::_indexTask);
    // Two tasks give three rows: the third stands for an empty place and shows only its notice.
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0]->txtProcess->GetText(), "3/10");
    EXPECT_FLOAT_EQ(rows[0]->imgProcess->FillAmount(), 0.3f);
    EXPECT_EQ(rows[0]->txtProcess->outlineColor, rows[0]->colorProgressDefault);
    EXPECT_FALSE(rows[0]->btnClaim->IsActiveInTree());
    EXPECT_EQ(rows[1]->txtContent->GetText(), "Use 2 Instant Cook boosters");
    // The outline changes colour once the goal is met: 2 of 2 here, against 3 of 10 in the first
    // row.
    EXPECT_EQ(rows[1]->txtProcess->outlineColor, rows[1]->colorProgressFocus);
    EXPECT_TRUE(rows[2]->txtNone->IsActiveInTree());

    // The hard task pays the reward drawn for the day.
    const int gems = Gems();
    Tap(rows[1]->btnClaim->node().Path());
    EXPECT_EQ(Gems(), gems + 5);
    EXPECT_EQ(Tasks().GetDailyData(25).IsClaim, 1);
    EXPECT_TRUE(rows[1]->txtComplete->IsActiveInTree());
    EXPECT_FALSE(rows[1]->groupReward->IsActiveInTree());
    EXPECT_TRUE(Shows("OneItemReward"));
}

TEST_F(AchievementWindows, TheRisingEffectRisesWhileTheGameIsPausedAndThenGoes) {
    // With the time scale at 0 the effect can move only if it runs on unscaled time.
    Clock::SetTimeScale(0);
    const Ref<Node> fx = Templates::Instantiate("Prefabs/UI/Achievement/FxRewardAchievement", Stage());
    const float from = fx->LocalPosition().y;
    RunFor(0.5f);
    // The reference turns false once the node is destroyed, so it is checked before the position
    // is read.
    ASSERT_TRUE(fx);
    EXPECT_GT(fx->LocalPosition().y, from + 10);
    EXPECT_LT(fx->LocalPosition().y, from + 100);
    RunFor(0.7f);
    // By now 1.2 s have passed in all, and the effect has removed itself.
    EXPECT_FALSE(fx);
    Clock::SetTimeScale(1);
}
