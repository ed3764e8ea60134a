/*
 * Flies rewards to their targets on simulated time and checks where they stop, when they call back
 * and what they credit. A route flier is given a route and a speed, and a later flight reuses the
 * speed and callback that its call leaves out. A single reward is credited when it is created, so
 * neither its flight nor a tap on its backdrop may pay again. The small flights share one loop
 * that times each callback against an expected length.
 */
#include "harness/reward_test.h"
#include "ui/effects/effect_utils.h"
#include "ui/effects/route_controller.h"
#include "ui/popups/popup_manager.h"
#include "ui/reward_flight/one_item_reward.h"
#include "ui/reward_flight/reward_effect_controller.h"
#include "ui/reward_flight/reward_mover.h"
#include "ui/reward_flight/route_fly.h"

namespace {

using namespace Qavi::Tools;
using RewardFlightTest = RewardTest;

TEST_F(RewardFlightTest, ARouteFlightEndsExactlyAndKeepsWhatItIsNotGiven) {
    const Ref<RouteFly> flier = Show(R"(<RouteFly scale="2"/>)").GetComponent<RouteFly>();
    const Ref<Route> route = RouteController::Instance()->CreateRouteTopBar();
    const Vec2 ownEnd = route->ControlPoints().back();
    int arrivals = 0;

    const RouteSetup toOwnEnd{.scaleOrigin = ScaleSetup{0.5f}, .scaleTarget = ScaleSetup{0, 0.2f}};
    flier->StartFly({route}, toOwnEnd, 3, {}, [&] { ++arrivals; }, false);
    RunFor(0.3f);
    EXPECT_EQ(arrivals, 0);
    RunFor(0.1f);
    EXPECT_LT(Distance(flier->node().Position(), ownEnd), 1e-4f);
    // The flier must end at its own scale of 2, although the target setup begins with 0.
    EXPECT_FLOAT_EQ(flier->node().LocalScale().x, 2);

    // No callback is passed, yet arrivals must reach 2, so the flier keeps the first one. With the
    // last argument true the route is destroyed on arrival, unlike after the first flight.
    flier->StartFly({route}, {.target = {3, 1}}, RouteFly::kKeepSpeed, {}, {}, true);
    RunFor(0.4f);
    EXPECT_EQ(arrivals, 2);
    EXPECT_LT(Distance(flier->node().Position(), {3, 1}), 1e-4f);
    EXPECT_FALSE(route);
}

TEST_F(RewardFlightTest, ASingleRewardIsGrantedAsItSetsOffAndOnceWheneverItsBackdropIsTapped) {
    for (const float tapAt : {0.2f, 1.6f, 5.f}) {
        const int before = Gems();
        int hides = 0;
        const auto reward = EffectUtils::CreatOneItemCollect(
            Vec2{}, TopbarMap::Instance()->iconGem->node(), {REWARD_TYPE::GEM, 7}, 0.5f, {}, [&] { ++hides; },
            /*isAddReward=*/true, /*activeText=*/true, /*canTouchOutSide=*/true, /*selfDestroyOnFinish=*/true);
        EXPECT_FALSE(UITopbarManager::Instance()->canTouchTopBar);
        EXPECT_EQ(Gems(), before + 7) << "not credited in the frame that sent it";
        RunFor(tapAt);
        // By the tap at 5 seconds the reward may have destroyed itself, so the reference is tested
        // first.
        if (reward) reward->btnBlur->Fire();
        RunFor(3);
        EXPECT_EQ(Gems(), before + 7);
        EXPECT_EQ(hides, 1);
        EXPECT_TRUE(UITopbarManager::Instance()->canTouchTopBar);
    }
}

TEST_F(RewardFlightTest, TheSmallFlightsCallBackOnTime) {
    const auto spawn = [](const char* name) {
        return PopupManager::Instance()->LoadInResources(Format("Prefabs/UI/Common/{}", name));
    };
    const auto single = [&] { return spawn("OneItemReward")->GetComponent<OneItemReward>(); };
    const GameRewardItem coins{.quantity = 5, .icon = "coin"};
    // Each number is the expected time in seconds until done is called. DoMove gets coins by
    // address, so it must outlive the loop.
    const std::vector<std::pair<double, Callback<Action>>> flights{
        {2, [&](Action done) { single()->FlyGameWin(done); }},
        {0.8, [&](Action done) { single()->FlyAchievement(done); }},
        {1.2, [&](Action done) { single()->FlyToPos({1, 1}, done); }},
        {1, [&](Action done) { RewardEffectController::Create(coins, done, {}, {2, 2}); }},
        {1.5,
         [&](Action done) {
             spawn("RewardMover")->GetComponent<RewardMover>()->DoMove(Stage(), Stage(), 1.5f, &coins, done);
         }},
    };
    for (const auto& [seconds, fly] : flights) {
        const double start = Clock::Time();
        bool done = false;
        fly([&] { done = true; });
        ASSERT_TRUE(RunUntil([&] { return done; }));
        EXPECT_NEAR(Clock::Time() - start, seconds, 0.06);
    }
}

}  // namespace
