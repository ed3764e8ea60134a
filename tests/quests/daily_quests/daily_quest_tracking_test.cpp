/*
 * Feeds play events to the daily quests and checks the score that each quest's record ends up
 * with, then covers the weekly points and the daily count of video refreshes. Hold makes the given
 * quests active, a Track call or a win or loss event follows, and the scores are read back from
 * the store. A call counts only for active quests that have not ended, and only once the feature
 * is unlocked. The fixture's clock stands at noon on 12 June 2024, which the dates below are
 * measured against.
 */
#include "data/currency/boost_type.h"
#include "level/play/gameplay_manager.h"
#include "quests/daily_quests/daily_quest_category.h"
#include "quests/daily_quests/daily_quest_fixture.h"
#include "quests/daily_quests/daily_quest_segment.h"

namespace {

using Gameplay::GameplayManager;

class DailyQuestTrackingTest : public DailyQuestTest {
protected:
    // Scores come back in the order of the ids passed, so they can be compared position by
    // position.
    static std::vector<int> Scores(const std::vector<int>& ids) {
        std::vector<int> scores;
        for (const int id : ids) scores.push_back(Record(id).score);
        return scores;
    }
    // The win handler reads these static counters, so they must be set before the event. All three
    // are written on each call, so nothing is left over from the win before.
    static void WinWith(int customersLeft, int trashed, int burnt) {
        GameplayManager::CusLeavedCount2 = customersLeft;
        GameplayManager::TrashedCount = trashed;
        GameplayManager::BurntCount = burnt;
        DailyQuestManager::OnGameWinEvent();
    }
};

TEST_F(DailyQuestTrackingTest, AQuestCountsWhatItsIdIsFedWhateverItsActionSays) {
    // 55 is a lollipop quest and 1 any booster's; 4 counts customers, 8 coins.
    Hold({{55, 0}, {1, 0}, {4, 0}, {8, 0}});
    std::vector<int> raised;
    DailyQuestManager::onUpdateScoreEvent.Add([&](int id) { raised.push_back(id); });
    // The lollipop feeds both 55 and 1, while the next booster feeds only 1, which gives scores of
    // 1 and 2.
    DailyQuestManager::TrackUseBoosterType(BOOST_TYPE::LOLLIPOP);
    DailyQuestManager::TrackUseBoosterType(BOOST_TYPE::TEFLON);
    DailyQuestManager::TrackServeCustomer(7);
    DailyQuestManager::TrackServeCustomer(30);
    DailyQuestManager::TrackEarnCoins(0);
    EXPECT_EQ(Scores({55, 1, 4, 8}), (std::vector{1, 2, 37, 0}));
    // Even nothing is saved and told.
    EXPECT_EQ(raised, (std::vector{55, 1, 1, 4, 4, 8}));
    // Quests that are not in today's list hear nothing.
    EXPECT_EQ(Record(20).score, 0);
}

TEST_F(DailyQuestTrackingTest, AWinCountsForEachConditionItKept) {
    Hold({{93, 0}, {94, 0}, {95, 0}, {96, 0}, {52, 0}});
    // One customer left, so 95 and 96 miss this win, while the other three count it.
    WinWith(1, 0, 0);
    EXPECT_EQ(Scores({93, 94, 95, 96, 52}), (std::vector{1, 1, 0, 0, 1}));
    WinWith(0, 0, 0);
    EXPECT_EQ(Scores({93, 94, 95, 96, 52}), (std::vector{1, 2, 1, 1, 2}));
    // A quest of a condition stops at its target; a plain count does not.
    WinWith(0, 0, 0);
    // The third win leaves 93 at its target of 1 and 94 at its target of 2, while 52 goes on to 3.
    EXPECT_EQ(Scores({93, 94, 95, 96, 52}), (std::vector{1, 2, 2, 2, 3}));
}

TEST_F(DailyQuestTrackingTest, ALossResetsOnlyAStreakThatIsNotYetDone) {
    Hold({{58, 0}, {73, 0}});
    // One win is short of quest 58's target and is lost, whereas 3 completes quest 73, which keeps
    // its score until it is claimed.
    SetScore(58, 1);
    SetScore(73, 3);
    DailyQuestManager::OnGameLoseEvent();
    EXPECT_EQ(Scores({58, 73}), (std::vector{0, 3}));
}

TEST_F(DailyQuestTrackingTest, AQuestWithATargetCountsOnlyThere) {
    Hold({{24, 0}, {38, 0}, {25, 0}});
    for (const int id : {24, 38, 25}) {
        DailyQuestModel record = Record(id);
        // Hold leaves the restaurant and the level parameter unset, so the targets are written
        // into the records here.
        record.res_id = 4;
        record.task_param = 3;
        Store().SaveModelState(record);
    }
    DailyQuestManager::TrackReachXStarLevel(4, 3, 1);  // 24 asks for the second star.
    // Each of these calls misses on one point: the restaurant, the level, the restaurant again,
    // and the level for the key.
    DailyQuestManager::TrackReachXStarLevel(1, 3, 2);
    DailyQuestManager::TrackReachXStarLevel(4, 2, 2);
    DailyQuestManager::TrackServeCustomersInRest(1, 9);
    DailyQuestManager::TrackGetKeyForXLevel(4, 2);
    EXPECT_EQ(Scores({24, 38, 25}), (std::vector{0, 0, 0}));
    DailyQuestManager::TrackReachXStarLevel(4, 3, 2);
    DailyQuestManager::TrackServeCustomersInRest(4, 9);
    DailyQuestManager::TrackGetKeyForXLevel(4, 3);
    EXPECT_EQ(Scores({24, 38, 25}), (std::vector{1, 9, 1}));
}

TEST_F(DailyQuestTrackingTest, NothingCountsForAnEndedQuestOrBeforeTheGate) {
    Hold({{4, 0}, {2, 0}});
    DailyQuestModel ended = Record(4);
    // Six in the morning is already past on the fixture's clock, so the quest has ended although
    // its day has not.
    ended.time = "2024/06/12 06:00:00";
    Store().SaveModelState(ended);
    DailyQuestManager::TrackServeCustomer(5);
    EXPECT_EQ(Record(4).score, 0);

    Store().SetString("list_ids", "");
    // Quest 2 was active a moment ago, so it is the closed gate that has to keep its score at 0.
    // The assertion makes sure that the gate really is closed.
    DataManager::GetDataRes(4)->SetLevels(0);
    ASSERT_FALSE(DailyQuestManager::IsUnLock());
    DailyQuestManager::TrackAddTopping(5);
    EXPECT_EQ(Record(2).score, 0);
}

TEST_F(DailyQuestTrackingTest, LevelPlayAndBoostersReachTheQuestsThroughTheirCallers) {
    Hold({{1, 0}, {35, 0}, {10, 0}});
    DataCurrency& currency = *DataManager::GetDataCurrency();
    currency.SetGems(20);
    // The bought boosters count as one purchase for quest 35, not as two, and the gift below does
    // not count. Using one feeds quest 1, and the 3 gems spent feed quest 10.
    currency.AddBooster(BOOST_TYPE::TEFLON, 2, {{"change_type", "BUY"}}, true, CURRENCY_CHANGE_TYPE::PURCHASE);
    currency.AddBooster(BOOST_TYPE::TEFLON, 2, {{"change_type", "GIFT"}});
    currency.MinusBooster(BOOST_TYPE::TEFLON, 1, {{"change_type", "USE"}});
    currency.CostGem(3, {{"change_type", "BUY"}});
    EXPECT_EQ(Scores({1, 35, 10}), (std::vector{1, 1, 3}));
}

TEST_F(DailyQuestTest, AWeekThatEndedWhileAwayStartsAfresh) {
    // This end lies two days back, so the week must be reset at the start.
    Store().SetString("segment_time", "2024/06/10 08:00:00");
    Store().SetInt("segment_point", 7);
    Store().SetInt("segment_1", 1);
    int resets = 0;
    DailyQuestSegment::onResetSegmentEvent.Add([&] { ++resets; });
    Manager().ResetInit();
    RunFor(1.5f);
    EXPECT_EQ(resets, 1);
    EXPECT_EQ(DailyQuestSegment::GetPoint(), 0);
    EXPECT_FALSE(DailyQuestSegment::IsSegmentClaimed(1));
    // The new week ends seven days after the present moment, not after the old end. The 1.5 s
    // already run fit within the tolerance of 5 s.
    EXPECT_EQ(Store().GetString("segment_time"), "2024/06/19 12:00:00");
    EXPECT_NEAR(DailyQuestSegment::GetTimeSegmentLeft().WholeSeconds(), 7 * 24 * 3600, 5);
}

TEST_F(DailyQuestTest, PointsStopOnceEveryChestOfTheWeekIsPaid) {
    Manager().ResetInit();
    RunFrames(2);
    for (const DailyQuestDifficulty& row : Table().diff_config) DailyQuestSegment::SetSegmentClaimed(row.segment);
    DailyQuestSegment::AddPoint();
    EXPECT_EQ(DailyQuestSegment::GetPoint(), 0);
    // Reopening a single chest is enough for points to count again.
    Store().SetInt("segment_5", 0);
    DailyQuestSegment::AddPoint();
    EXPECT_EQ(DailyQuestSegment::GetPoint(), 1);

    // With only the bar's start there is no chest, and so no point, at all.
    Table().diff_config.resize(1);
    // The one row left is the bar's start, which does not count as a chest, so all chests pass as
    // claimed and the point stays at 1.
    EXPECT_TRUE(DailyQuestSegment::IsClaimAllSegment());
    DailyQuestSegment::AddPoint();
    EXPECT_EQ(DailyQuestSegment::GetPoint(), 1);
}

TEST_F(DailyQuestTest, VideoRefreshesAreCountedByTheDay) {
    Table().watchAdTimes = 2;
    // Despite its name this is the number already used today: it is 0 before the first video and
    // again after midnight, when a refresh is available.
    EXPECT_EQ(DailyQuestCategory::GetWatchAdsTimeRemainV2(), 0);
    DailyQuestCategory::CountAdTimeV2();
    DailyQuestCategory::CountAdTimeV2();
    EXPECT_FALSE(DailyQuestCategory::IsWatchAdsToRefreshAvailableV2());
    JumpTo(DateTime(2024, 6, 13, 0, 0, 1));
    EXPECT_EQ(DailyQuestCategory::GetWatchAdsTimeRemainV2(), 0);
    EXPECT_TRUE(DailyQuestCategory::IsWatchAdsToRefreshAvailableV2());
}

}  // namespace
