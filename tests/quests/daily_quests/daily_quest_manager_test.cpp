#include "data/records/daily_quest_model.h"
#include "foundation/events/event_manager.h"
#include "quests/daily_quests/daily_quest_controller.h"
#include "quests/daily_quests/daily_quest_fixture.h"
#include "quests/daily_quests/daily_quest_one_time_task.h"
#include "quests/daily_quests/daily_quest_utils.h"

namespace {

using enum DailyQuestType;

TEST_F(DailyQuestTest, TheStoreKeepsItsCategoryAndFreshRecordsStayOutOfIt) {
    Store().SetPrefix("elsewhere");
    EXPECT_EQ(Store().GetIntStorageKey(), "dl_quest_i");
    const DailyQuestModel fresh = Record(42);
    EXPECT_EQ(fresh.rw_type, -1);
    EXPECT_EQ(fresh.ck_time, 1);
    EXPECT_FALSE(HasRecord(42));

    // A record from before quests ended with their day is brought to tonight once; a passed end is an end.
    Store().SaveModelState({.id = 4, .time = "2024/06/20 10:00:00"});
    DailyQuestModel old = Record(4);
    EXPECT_FALSE(old.IsExpried());
    EXPECT_EQ(Record(4).time, "2024/06/12 23:59:59");
    for (const char* time : {"2024/06/12 11:59:59", "2024/06/01 00:00:00"}) {
        DailyQuestModel record{.id = 5, .time = time};
        EXPECT_TRUE(record.IsExpried()) << time;
    }
    DailyQuestModel endless{.id = 6, .time = ""};
    JumpTo(DateTime(2030, 1, 1));
    EXPECT_FALSE(endless.IsExpried());
}

TEST_F(DailyQuestTest, AFreshListTakesEachSlotsFirstQuestWhateverCameBefore) {
    Store().SetInt("prev_task0", 50);
    Manager().ResetInit();
    ASSERT_EQ(Active().size(), 3u);
    EXPECT_EQ(Active()[0], 2);
    const DailyQuestType slots[] = {Activity, Completionist, Monetization};
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(Row(Active()[i]).type, slots[i]);
        EXPECT_EQ(Row(Active()[i]).level, 1);
        EXPECT_EQ(Record(Active()[i]).time, "2024/06/12 23:59:59");
    }
    EXPECT_EQ(Store().GetString("list_ids"), WriteJson(Active()));
    EXPECT_EQ(Store().GetInt("prev_task0"), 2);
}

TEST_F(DailyQuestTest, AShortOrBrokenListIsBuiltAgain) {
    for (const char* stored : {"[2,5]", "[2,5,"}) {
        Store().SetString("list_ids", stored);
        Manager().ResetInit();
        EXPECT_EQ(Active().size(), 3u) << stored;
        EXPECT_EQ(Store().GetString("list_ids"), WriteJson(Active())) << stored;
    }
    EXPECT_TRUE(WasLogged("GetCurrentDailyQuests : "));
}

TEST_F(DailyQuestTest, TheStartMendsTheListSlotBySlot) {
    Hold({{4, 20}, {52, 0}, {10, 3}});
    // Claimed before it was replaced: it makes way for the next level of its chain.
    DailyQuestModel claimed = Record(4);
    claimed.claim = 1;
    Store().SaveModelState(claimed);
    // Both ended this morning; the one that is done but not claimed stays to be claimed.
    for (const int id : {52, 10}) {
        DailyQuestModel record = Record(id);
        record.time = "2024/06/12 06:00:00";
        Store().SaveModelState(record);
    }
    Store().SetInt("prev_task1", 52);

    Manager().ResetInit();
    ASSERT_EQ(Active().size(), 3u);
    EXPECT_EQ(Row(Active()[0]).level, 2);
    EXPECT_EQ(Row(Active()[0]).type, Activity);
    // The expired one is followed by the next first-level quest of its slot.
    EXPECT_EQ(Row(Active()[1]).level, 1);
    EXPECT_GT(Active()[1], 52);
    EXPECT_EQ(Row(Active()[1]).type, Completionist);
    EXPECT_EQ(Active()[2], 10);
    EXPECT_TRUE(DailyQuestUtils::CanShowBubbleNewQuest());
    EXPECT_FALSE(HasRecord(52));
    EXPECT_FALSE(HasRecord(4));
}

TEST_F(DailyQuestTest, AnUpgradeQuestWithoutItsRestaurantIsReplacedAtTheStart) {
    Hold({{2, 0}, {3, 0}, {10, 0}});
    Manager().ResetInit();
    EXPECT_NE(Active()[1], 3);
    EXPECT_EQ(Row(Active()[1]).type, Completionist);
    EXPECT_EQ(Row(Active()[1]).level, 1);
}

TEST_F(DailyQuestTest, PaidRefreshesFollowTheTableAndHandOutEveryQuestOnce) {
    // The last first-level quest of a slot wraps round to its first.
    Hold({{53, 0}, {5, 0}, {10, 0}});
    EXPECT_EQ(DailyQuestManager::GetRefreshDailyQuestData(Activity, 53, 1, nullptr, false, true)->id, 2);
    EXPECT_EQ(Active()[0], 2);
    EXPECT_FALSE(HasRecord(53));

    std::vector<int> levelTwo;
    for (const DailyQuestData& row : Table().config) {
        if (row.type == Activity && row.level == 2) levelTwo.push_back(row.id);
    }
    ASSERT_GE(levelTwo.size(), 3u);
    // All but the last were handed out: only the last can come.
    Store().SetString("exclude_task0", WriteJson(std::vector(levelTwo.begin(), levelTwo.end() - 1)));
    EXPECT_EQ(DailyQuestManager::GetRefreshDailyQuestData(Activity, 2, 1, nullptr, true, false)->id, levelTwo.back());
    // Now every one was: the round starts over, but the quest's own exclusions still hold.
    const std::vector<int> excluded{levelTwo[0]};
    const int next =
        DailyQuestManager::GetRefreshDailyQuestData(Activity, levelTwo.back(), 2, &excluded, false, true)->id;
    EXPECT_NE(next, levelTwo[0]);
    EXPECT_NE(next, levelTwo.back());
    EXPECT_EQ(Store().GetString("exclude_task0"), WriteJson(std::vector{next}));
}

TEST_F(DailyQuestTest, ClaimedOneTimeQuestsAreNeverOfferedAgain) {
    DailyQuestOneTimeTask::AddToList(11);
    Hold({{2, 0}, {5, 0}, {10, 0}});
    for (int i = 0; i < 8; ++i) {
        const DailyQuestData* next =
            DailyQuestManager::GetRefreshDailyQuestData(Monetization, Active()[2], 1, nullptr, false, true);
        ASSERT_TRUE(next);
        EXPECT_NE(next->id, 11);
    }
    EXPECT_EQ(Store().GetString("onetime_t"), "[11]");
}

TEST_F(DailyQuestTest, TheLoopEndsQuestsAtMidnightUnlessTheWindowIsOpen) {
    Manager().ResetInit();
    const std::vector<int> today = Active();
    SetScore(today[2], Row(today[2]).score);
    DailyQuestController::dailyQuestPoupActive = true;
    JumpTo(DateTime(2024, 6, 13, 0, 0, 5));
    RunFor(2);
    EXPECT_EQ(Active(), today);

    int expiries = 0;
    DailyQuestManager::onTaskExpried.Add([&] { ++expiries; });
    DailyQuestController::dailyQuestPoupActive = false;
    RunFor(2);
    EXPECT_NE(Active()[0], today[0]);
    EXPECT_NE(Active()[1], today[1]);
    // A quest that is done waits for its claim.
    EXPECT_EQ(Active()[2], today[2]);
    EXPECT_EQ(expiries, 2);
    EXPECT_EQ(Record(Active()[0]).time, "2024/06/13 23:59:59");
}

TEST_F(DailyQuestTest, ALogoutEmptiesTheQuestsAndTheWeek) {
    Manager().ResetInit();
    const int first = Active()[0];
    SetScore(first, 5);
    Store().SetInt("segment_point", 4);
    Store().SetInt("ad_count_new", 2);
    EventManager::onLogoutEvent.Raise();
    EXPECT_EQ(Record(first).score, 0);
    EXPECT_EQ(Store().GetInt("segment_point"), 0);
    EXPECT_EQ(Store().GetInt("ad_count_new"), 0);
    // Still past the gate: it hands out a new day's list at once.
    EXPECT_EQ(Active().size(), 3u);
}

}  // namespace
