/*
 * Feeds game events to AchievementManager and checks what they leave in the achievement records.
 * An event changes the score kept in the store by id, a claim moves the record to its next step,
 * and SortListAchievement then works out progress, order and the achievement to announce from
 * records, table rows and the save. Scores add up within a test, and the ranking values are read
 * after a sort. Time passes only by jumps of the wall clock.
 */
#include "quests/achievements/achievement_manager.h"

#include "data/config/game_config_manager.h"
#include "data/currency/boost_type.h"
#include "data/currency/data_currency.h"
#include "data/records/data_achievement.h"
#include "data/save/data_manager.h"
#include "data/save/data_restaurant.h"
#include "harness/reporting_test.h"
#include "kitchen/upgrades/restaurant_upgrade_manager.h"
#include "quests/achievements/achievement_support.h"
#include "quests/achievements/table_achievement.h"
#include "server/sync/data_sync_utils.h"
#include "world_tour/tour/world_tour_manager.h"

namespace {

using Support = AchievementSupport;

class Achievements : public ReportingTest {
protected:
    static DataAchievement& Store() { return Support::Store(); }
    static ModelAchievementData Record(int id) { return Store().GetAchievementData(id); }
    static int Score(int id) { return Record(id).Score; }
    // Hands out the table's own row, so a goal set through it changes what the manager reads,
    // whereas Record returns a copy.
    static AchievementModel& Row(int id) { return *Support::FindRow(id); }
    static void Win() { AchievementManager::LevelWinEvent(1, 1, 1, 50, 6); }
    static void Lose() { AchievementManager::LevelLoseEvent(1, 1, 0); }
    // A day and an hour, so that a count begun yesterday is over a day old.
    static void NextDay() { Clock::JumpWallClock(25 * 3600); }
    // Gives the order left by the last SortListAchievement, so sort again after changing a record.
    static std::vector<int> RankedIds() {
        std::vector<int> ids;
        for (const auto& row : AchievementManager::ListAchievement) ids.push_back(row->idAchi);
        return ids;
    }
};

}  // namespace

TEST_F(Achievements, TheStoreKeepsWholeRecordsByIdAndSendsThemAsTheyAre) {
    // An id with no record still reads as one carrying that id, and reading it stores nothing.
    EXPECT_EQ(Record(9).Id, 9);
    EXPECT_EQ(Prefs::GetString("achi"), "");

    Store().AddStep(7);
    Store().AddScore(10, 3);
    Store().SetRecoment(10, 2);
    EXPECT_EQ(Prefs::GetString("achi"),
              R"({"7":{"id":7,"sc":0,"st":1,"cs":0,"rm":0},"10":{"id":10,"sc":3,"st":0,"cs":0,"rm":2}})");
    // The records travel as text inside the outer JSON, which is why their quotes are escaped
    // here.
    EXPECT_TRUE(
        Strings::Contains(DataSyncUtils::ToJsonLite(), R"(\"10\":{\"id\":10,\"sc\":3,\"st\":0,\"cs\":0,\"rm\":2})"))
        << DataSyncUtils::ToJsonLite();

    // What was saved comes back after a reload; a damaged text is logged and read as empty.
    Store().LoadAllDatas();
    EXPECT_EQ(Record(10).RecomentState, 2);
    Prefs::SetString("achi", "{\"10\":");
    Store().LoadAllDatas();
    EXPECT_EQ(Record(10).Score, 0);
    EXPECT_TRUE(WasLogged("incomplete JSON"));
}

TEST_F(Achievements, EachBoosterCountsForItsOwnAchievement) {
    const std::pair<BOOST_TYPE, int> cases[] = {
        {BOOST_TYPE::TEFLON, 1},   {BOOST_TYPE::MONEY_MAKER, 2}, {BOOST_TYPE::FLASH_FRY, 3},
        {BOOST_TYPE::LOLLIPOP, 4}, {BOOST_TYPE::HAPPY_HOUR, 5},  {BOOST_TYPE::GROCERIES, 6},
        {BOOST_TYPE::NSC, 0},      {BOOST_TYPE::COMBO, 0},
    };
    for (const auto& [type, id] : cases) {
        SCOPED_TRACE(EnumName(type));
        std::map<int, int> before;
        // Scores pile up from case to case, so each booster is measured against the values just
        // before it. Id 0 matches none of the six, which means that none may move.
        for (int other = 1; other <= 6; ++other) before[other] = Score(other);
        AchievementManager::CountUseBoost(type);
        for (int other = 1; other <= 6; ++other) EXPECT_EQ(Score(other), before[other] + (other == id ? 1 : 0));
    }
}

TEST_F(Achievements, PurchasesAdsUpgradesAndHappyDaysCountEvenDuringAWorldTourLevel) {
    WorldTourManager::isPlaying = true;
    AchievementManager::PurcharseEvent();
    AchievementManager::WatchAdsEvent();
    AchievementManager::WatchAdsEvent();
    AchievementManager::UpgradeEvent(1, 120);
    AchievementManager::CountFinishAllHappiness();
    AchievementManager::CountUseBoost(BOOST_TYPE::TEFLON);
    EXPECT_EQ(Score(18), 1);
    EXPECT_EQ(Score(14), 2);
    EXPECT_EQ(Score(15), 120);
    EXPECT_EQ(Score(16), 0);
    EXPECT_EQ(Score(17), 1);
    EXPECT_FALSE(Store().GetString(Support::time_happiness).empty());
    EXPECT_EQ(Score(1), 1);

    // A level won or lost there counts for nothing.
    Store().SetScore(10, 2);
    Win();
    Lose();
    AchievementManager::CountAddTopping(1, 5);
    EXPECT_EQ(Score(10), 2);
    EXPECT_EQ(Score(13), 0);
    EXPECT_EQ(Score(7), 0);
}

TEST_F(Achievements, AWinCountsCoinsStarsTheKindOfLevelAndTheStreak) {
    // The star score is set to the save's total, so it stays 7 after two wins, while the coins add
    // up to 2 x 50.
    DataManager::GetDataCurrency()->SetTotalStars(7);
    Win();
    Win();
    EXPECT_EQ(Score(13), 100);
    EXPECT_EQ(Score(12), 7);
    EXPECT_EQ(Score(10), 2);
    EXPECT_EQ(Score(11), 2);
}

// With targets 3, 5 and 10 a broken streak keeps what the reached steps need and drops the rest.
TEST_F(Achievements, ABrokenStreakKeepsOnlyTheStepsItReached) {
    Row(10).goal = {3, 5, 10};
    struct Case {
        int step, score, left;
    };
    // Each step uses up its own target, starting from the record's current step. At step 0 a score
    // of 9 pays 3 and then 5, so 8 stays and 1 is lost; at step 1 a score of 6 keeps 5. With all
    // three steps claimed nothing is kept.
    for (const Case& test :
         {Case{0, 4, 3}, Case{0, 2, 0}, Case{1, 6, 5}, Case{1, 4, 0}, Case{0, 9, 8}, Case{3, 7, 0}}) {
        SCOPED_TRACE(Format("step {} score {}", test.step, test.score));
        Store().SetData({.Id = 10, .Score = test.score, .Step = test.step});
        Lose();
        EXPECT_EQ(Score(10), test.left);
    }

    // Four wins and a loss leave the first step to claim, and claiming it leaves nothing over.
    Store().SetData({.Id = 10});
    for (int i = 0; i < 4; ++i) Win();
    // Going back to the map breaks the streak as a loss does: 4 wins drop to the 3 that the first
    // step needs.
    AchievementManager::BackMapEvent(1, 1);
    EXPECT_EQ(Score(10), 3);
    AchievementManager::ClaimAchievementEvent(10);
    EXPECT_EQ(Record(10).Step, 1);
    EXPECT_EQ(Score(10), 0);
}

TEST_F(Achievements, WinsInADayCountEveryWinOfTheDayAndStartAgainTheNextDay) {
    Win();
    Win();
    EXPECT_EQ(Score(11), 2);
    EXPECT_EQ(Store().GetInt(Support::count_star_earn_single_day), 2);

    // The first win of a new day starts the day's count and adds nothing to it.
    NextDay();
    Win();
    // The day's counter includes this win but the score does not, so from here on the score runs
    // one behind the counter.
    EXPECT_EQ(Store().GetInt(Support::count_star_earn_single_day), 1);
    EXPECT_EQ(Score(11), 0);
    Win();
    EXPECT_EQ(Score(11), 1);
    Win();
    EXPECT_EQ(Score(11), 2);

    // A day's count that reached its target waits for the claim, and the next day's wins count after it.
    Row(11).goal = {2, 4, 6};
    NextDay();
    Win();
    // The score holds at the reached target of 2 although a new day's win has come in. The claim
    // uses up that 2 and leaves 1, the win of the new day.
    EXPECT_EQ(Score(11), 2);
    AchievementManager::ClaimAchievementEvent(11);
    EXPECT_EQ(Record(11).Step, 1);
    EXPECT_EQ(Score(11), 1);

    NextDay();
    // Clears a past day's counter without waiting for a win.
    AchievementManager::ResetScoreCurrentDay();
    EXPECT_EQ(Store().GetInt(Support::count_star_earn_single_day), 0);
}

TEST_F(Achievements, HappyDaysSurviveOneDayOffAndNotTwo) {
    AchievementManager::CountFinishAllHappiness();
    Clock::JumpWallClock(1.9 * 24 * 3600);
    AchievementManager::CheckResetDateTimeAchievement();
    EXPECT_EQ(Score(17), 1);
    // The jumps add up to 2.1 days since the happy day, because the check in between does not
    // renew the stored time. Past two days both the score and that time are cleared.
    Clock::JumpWallClock(0.2 * 24 * 3600);
    AchievementManager::CheckResetDateTimeAchievement();
    EXPECT_EQ(Score(17), 0);
    EXPECT_EQ(Store().GetString(Support::time_happiness), "");
}

TEST_F(Achievements, EachDishAchievementCountsOnlyItsOwnDishes) {
    // A copy of the row, since changing the id and triggers on the shared one would alter
    // achievement 102 itself.
    const auto second = std::make_shared<AchievementModel>(Row(102));
    second->idAchi = 104;
    second->triggers = {"PinkDoughnut", "PinkDoughnut"};
    GameConfigManager::Instance()->tableAchievement->datas.push_back(second);
    OrderedMap<std::string, Gameplay::ServeItemInfo> served;
    served["PlainDoughnut"].servedCount = 4;
    served["PinkDoughnut"].servedCount = 3;
    served["Sandwich"].servedCount = 9;
    AchievementManager::CountServeDishes(1, 1, served);
    // 4 plain and 3 pink make 7. The second row lists the pink one twice, so its 3 servings count
    // as 6, and the sandwiches count for neither.
    EXPECT_EQ(Score(102), 7);
    EXPECT_EQ(Score(104), 6);
    EXPECT_EQ(Score(402), 0);
}

TEST_F(Achievements, TheRankingPutsWhatCanBeClaimedFirstAndAnnouncesTheLastOfItOnce) {
    Store().SetScore(1, 3);  // claimable
    Store().SetScore(2, 5);  // claimable, later in the table
    // With all its steps claimed, this one gets a progress of -1, which sorts it behind those
    // still under way.
    Store().SetData({.Id = 4, .Step = 3});
    DataManager::GetDataRes(1)->SetStars(9);
    AchievementManager::SortListAchievement();

    const std::vector<int> ranked = RankedIds();
    EXPECT_EQ(std::vector<int>(ranked.begin(), ranked.begin() + 3), (std::vector<int>{1, 2, 101}));
    EXPECT_EQ(ranked.back(), 4);
    EXPECT_FLOAT_EQ(Row(101).percentDone, 9.f / 15);
    EXPECT_FLOAT_EQ(Row(4).percentDone, -1);
    EXPECT_EQ(AchievementManager::idRecoment, 2);
    EXPECT_EQ(AchievementManager::GetAllGemCanClaim(), 4);

    // Marks 2 as announced, so the next sort falls back to 1, the other claimable one.
    // SetRecomentForList then marks what is left, and no alert remains.
    AchievementManager::SetRecomentAchievement(2, Record(2));
    AchievementManager::SortListAchievement();
    EXPECT_EQ(AchievementManager::idRecoment, 1);
    AchievementManager::SetRecomentForList();
    AchievementManager::SortListAchievement();
    EXPECT_FALSE(AchievementManager::IsShowAlertPopup());

    // The next step may be announced once this one is claimed.
    AchievementManager::ClaimAchievementEvent(2);
    // Enough for the second step, and the claim has lifted the mark, so 2 is announced again.
    Store().SetScore(2, 10);
    AchievementManager::SortListAchievement();
    EXPECT_EQ(AchievementManager::idRecoment, 2);
}

TEST_F(Achievements, ARestaurantsTierAchievementCountsTheLevelsWonOnTheStepsTier) {
    // All 20 levels have the first tier and only 1 to 5 have the second. The first step is
    // therefore full, and after its claim the next one stands at 5 of 20.
    for (int level = 1; level <= 20; ++level) DataManager::SetLevelStage(1, level, level <= 5 ? 2 : 1);
    DataManager::SetRestaurantLevels(1, 20);
    AchievementManager::SortListAchievement();
    EXPECT_FLOAT_EQ(Row(103).percentDone, 1);
    AchievementManager::ClaimAchievementEvent(103);
    // percentDone is worked out by the sort, so the claimed step shows only after another one.
    AchievementManager::SortListAchievement();
    EXPECT_FLOAT_EQ(Row(103).percentDone, 5.f / 20);
    EXPECT_EQ(AchievementManager::GetScoreItem(Row(103), Record(103)), 5);
}

TEST_F(Achievements, ForcedRestaurantDataStartsItsStarAchievementsOver) {
    Store().SetData({.Id = 101, .Step = 2, .RecomentState = 2});
    Store().SetData({.Id = 401, .Step = 1});
    Store().SetData({.Id = 102, .Score = 40, .Step = 1});
    DataManager::GetDataCurrency()->SetTotalStars(33);
    AchievementManager::SortListAchievement();
    // Takes 101 back to its first step and clears its announcement, but leaves the steps of 401
    // and of the dish achievement 102 alone. The overall star score is set to the save's total of
    // 33.
    AchievementManager::ForceSetAchievementStar(1);
    EXPECT_EQ(Record(101).Step, 0);
    EXPECT_EQ(Record(101).RecomentState, 0);
    EXPECT_EQ(Record(401).Step, 1);
    EXPECT_EQ(Record(102).Step, 1);
    EXPECT_EQ(Score(12), 33);
}
