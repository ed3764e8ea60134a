/*
 * Drives the tour's rules without opening a window: binding reward steps to restaurants, raising
 * stages, finding and claiming steps, the time left, the introduction's marks, daily adverts,
 * notifications and the tour's change set. The manager is used through static members, so each
 * test sets the current restaurant, level or event there and then reads the result from the
 * manager or from the progress stores. The tests of steps, time left and notifications call
 * GiveEvent first, because without an event the tour counts as finished.
 */
#include "world_tour/tour/world_tour_manager.h"

#include "platform/local_notifications.h"
#include "server/sync/world_tour_user_data_utils.h"
#include "world_tour/tour_fixture.h"

namespace {

using Manager = WorldTourManager;

TEST_F(TourTest, AnEventSortsItsRestaurantsAndTheStepsBindThemInTurn) {
    std::vector<int> order;
    // The callback is handed in before the event exists, and it dereferences the data without a
    // check because this test goes on to supply a full event.
    Manager::FetchEvent([&order](const WorldTourData* data) {
        for (const WorldTourResData& rest : *data->GetRestData()) order.push_back(rest.rest_id);
    });
    GiveEvent();
    EXPECT_EQ(order, (std::vector<int>{1, 4, 6}));
    ASSERT_TRUE(Manager::HasAllData());

    const std::vector<WorldTourResData>& rests = *Manager::worldTourData->GetRestData();
    EXPECT_EQ(rests[0].require_star, 0);
    EXPECT_EQ(rests[1].require_star, 4);
    EXPECT_EQ(rests[2].require_star, 7);
    const std::vector<WorldTourRewardData>& steps = *Manager::listWorldTourRewardData;
    // Steps 0, 2 and 3 are the restaurant steps and take restaurants 1, 4 and 6 in order. Step 1
    // is an ordinary step and keeps restaurant id 0.
    EXPECT_EQ(steps[0].reward_rest_id, 1);
    EXPECT_EQ(steps[2].reward_rest_id, 4);
    EXPECT_EQ(steps[2].reward[0].resId, 4);
    EXPECT_EQ(steps[3].reward_rest_id, 6);
    EXPECT_EQ(steps[1].reward_rest_id, 0);
    // With the tour's own lives, infinite hearts become infinite tour lives.
    EXPECT_EQ(steps[2].reward[1].type, REWARD_TYPE::WORLD_TOUR_UNLIMIT_HEART);
}

TEST_F(TourTest, MoreRestaurantStepsThanRestaurantsBindToTheLast) {
    GiveEvent();
    // Four restaurant steps meet three restaurants, so the bindings run 1, 4, 6 and then 6 again.
    // The restaurant reward inside the last step must carry the same id.
    GiveSteps(R"({"status":"0","data":[{"star":0,"is_reward_rest":1},{"star":3,"is_reward_rest":1},
        {"star":5,"is_reward_rest":1},{"star":8,"is_reward_rest":1,"reward":[{"type":"RESTAURANT","quantity":1}]}]})");
    const std::vector<WorldTourRewardData>& steps = *Manager::listWorldTourRewardData;
    EXPECT_EQ(steps[3].reward_rest_id, 6);
    EXPECT_EQ(steps[3].reward[0].resId, 6);
}

TEST_F(TourTest, AGetAllWithoutDataLeavesTheTourHidden) {
    bool answered = false;
    Manager::FetchEvent([&answered](const WorldTourData* data) { answered = data == nullptr; });
    // A reply can succeed and still hold no tour. The waiting callback must be answered even then,
    // with null, or its caller would wait for good.
    Manager::OnFetchEventResult(APIWorldTourGetAllResult::_Parse(R"({"status":"0","data":"{}"})"));
    EXPECT_TRUE(answered);
    EXPECT_FALSE(Manager::HasAllData());
}

TEST_F(TourTest, AWonTourLevelRaisesItsStageAndTheStarsUpToThree) {
    Manager::currentRest = 4;
    Manager::worldTourLvl = 2;
    // This win comes before SetPlayWorldTour, so it belongs to an ordinary level and must leave
    // the tour's stage and star flag alone.
    Manager::OnGameWin();
    EXPECT_EQ(Stages().GetLevelStage(4, 2), 0);
    EXPECT_FALSE(Manager::playAnimCollectStar);

    Manager::SetPlayWorldTour();
    // Three wins take the stage from 0 to 3 with a star each; the fourth finds the stage full and
    // adds neither.
    for (int win = 0; win < 4; ++win) Manager::OnGameWin();
    EXPECT_EQ(Stages().GetLevelStage(4, 2), 3);
    EXPECT_EQ(Progress().TotalStars(), 3);
    EXPECT_TRUE(Manager::playAnimCollectStar);
}

TEST_F(TourTest, TheNextLevelHasTheFewestStarsAndTheLowerNumber) {
    // Each case gives the stages of the three levels, then the expected level and its stage. With
    // 1, 1, 2 the lowest stage is 1, shared by levels 1 and 2, so level 1 wins. When all three are
    // full the answer is level 1 with stage -1.
    const std::vector<std::tuple<std::array<int, 3>, int, int>> cases{
        {{0, 0, 0}, 1, 0}, {{1, 0, 0}, 2, 0}, {{1, 1, 2}, 1, 1}, {{3, 2, 3}, 2, 2}, {{3, 3, 3}, 1, -1}};
    for (const auto& [stages, level, tier] : cases) {
        Stages().SetModelData({.rest_id = 1, .lvl1 = stages[0], .lvl2 = stages[1], .lvl3 = stages[2]});
        int lvl = 0;
        int stage = 0;
        Manager::FindRecommendLevel2(1, lvl, stage);
        EXPECT_EQ(lvl, level) << stages[0] << stages[1] << stages[2];
        EXPECT_EQ(stage, tier) << stages[0] << stages[1] << stages[2];
    }
}

TEST_F(TourTest, RewardStepsAreFoundPastTheStartAndClaimedByIndex) {
    GiveEvent();
    int prev = -1;
    int current = -1;
    // Without stars there is nothing to claim: the start step asks for none, yet it is not offered
    // as a reward.
    EXPECT_EQ(Manager::FindRewardData(prev, current), nullptr);
    EXPECT_TRUE(Manager::IsClaimIndex(0));

    Progress().SetTotalStars(5);
    // Five stars also reach the step that asks for 4, but the search goes on from the claimed
    // index 0 and offers the nearest step, index 1.
    const WorldTourRewardData* step = Manager::FindRewardData(prev, current);
    ASSERT_NE(step, nullptr);
    EXPECT_EQ(step->star, 2);
    EXPECT_EQ(prev, 0);
    EXPECT_EQ(current, 1);
    // Claiming moves the start of the search, so the same five stars now lead to index 2.
    Manager::SetClaimIndex(1);
    Manager::FindRewardData(prev, current);
    EXPECT_EQ(current, 2);
    EXPECT_EQ(Manager::FindProgressIndex(), 1);
}

TEST_F(TourTest, TheTimeLeftComesFromTheServerClockAndABrokenEndIsPast) {
    EXPECT_EQ(Manager::GetTimeRemain(), -1);
    EXPECT_TRUE(Manager::IsFinished());
    GiveEvent();
    // The test clock stands at noon on 12 June 2024; the tour ends at noon on the 20th.
    EXPECT_NEAR(Manager::GetTimeRemain(), 8 * 24 * 3600, 1);
    EXPECT_FALSE(Manager::IsFinished());
    // An end that cannot be parsed closes the tour; otherwise a broken date would leave it open
    // without limit.
    Manager::worldTourData->event_data->time_to = "soon";
    EXPECT_TRUE(Manager::IsFinished());
}

TEST_F(TourTest, TheIntroductionStaysDueUntilTheMapsTourLessonIsDone) {
    GiveEvent();
    EXPECT_TRUE(Manager::CanShowHelp());
    // The introduction's own mark leaves it due until the map's tour lesson is finished.
    Manager::SetShowTut();
    Manager::SetShowTutIntro();
    EXPECT_FALSE(Manager::IsShowTut());
    EXPECT_TRUE(Manager::CanShowHelp());
    DataManager::GetDataModel().tutorial->SetInt("world_tour", 1);
    EXPECT_FALSE(Manager::CanShowHelp());
}

TEST_F(TourTest, AdvertsForLivesAreCountedByDay) {
    EXPECT_TRUE(Manager::CanWatchAdsHeart());
    Manager::OnWatchAdsHeartSuccess();
    Manager::OnWatchAdsHeartSuccess();
    // Two adverts use up the day's allowance.
    EXPECT_FALSE(Manager::CanWatchAdsHeart());
    RunFor(0);
    Clock::JumpWallClock(24 * 3600);
    EXPECT_TRUE(Manager::CanWatchAdsHeart());
    // The count itself is back at zero, so the new day has its full allowance again.
    EXPECT_EQ(Progress().GetInt("watch_ads_c"), 0);
}

TEST_F(TourTest, NotificationsComeBeforeTheEndOnlyOnceAStarIsWon) {
    GiveEvent();
    // The tour has eight days left. The first notice falls two hours before the end; the second
    // would have been due five seconds ago, so only one may be scheduled.
    GameConfigManager::Instance()->tableGlobal->eventWorldTourPushNoti = {7200, 8 * 24 * 3600 + 5};
    Manager::CheckPushNoti();
    EXPECT_TRUE(platform::LocalNotifications::Get().Scheduled().empty());
    Progress().SetTotalStars(1);
    Manager::CheckPushNoti();
    const auto scheduled = platform::LocalNotifications::Get().Scheduled();
    ASSERT_EQ(scheduled.size(), 1u);
    EXPECT_NEAR((scheduled[0].fireTime - DateTime::Now()).TotalSeconds(), 8 * 24 * 3600 - 7200, 1);
}

TEST_F(TourTest, TheTrackingFormatNamesRestaurantTierAndTourLevel) {
    Manager::currentRest = 7;
    Manager::currentTier = 2;
    Manager::worldTourLvl = 3;
    // The tour level is padded to three digits, while restaurant and tier are written as they are.
    EXPECT_EQ(Manager::GetLevelTrackingFormat(), "7_2_003");
}

TEST_F(TourTest, EveryWriteOfTheStoresGoesToTheTourChangeSetAlone) {
    // Drops what earlier set-up may have recorded, so the changes below come from this test.
    WorldTourUserDataUtils::ClearDictDataChanged();
    // Nothing here sets the hearts, yet the change set below must hold them: reading the count for
    // the first time also stores its starting value.
    EXPECT_EQ(Progress().TotalHearts(), 5);
    Stages().SetLevelStage(4, 1, 2);
    const Json& changes = WorldTourUserDataUtils::DictDataSync();
    EXPECT_EQ(changes["world_tour_data_i"]["ch"]["hearts"].AsInt(), 5);
    EXPECT_EQ(changes["world_tour"]["ch"]["4"]["lvl1"].AsInt(), 2);
    // A key that is absent gives an empty object as text, not an empty string.
    EXPECT_EQ(WorldTourUserDataUtils::GetJsonDataByKey(Json::MakeObject(), "world_tour"), "{}");
    const Json all = WorldTourUserDataUtils::GetAllDataDict();
    // In the full copy the value of "ch" is itself JSON written as a string, hence the escaped
    // quotes, whereas the change set above holds nested objects.
    EXPECT_EQ(WorldTourUserDataUtils::GetJsonDataByKey(all, "world_tour"),
              R"({"ch":"{\"4\":{\"rest_id\":4,\"lvl1\":2,\"lvl2\":0,\"lvl3\":0}}"})");
}

}  // namespace
