/*
 * Flies a node with the effect manager and checks where rewards are sent. In the flight tests the
 * manager moves the shared node, Swing() runs the game until the callback reports arrival, and the
 * test then compares the height reached and the final state. The reward test compares positions
 * with a laid-out top bar.
 */
#include "ui/effects/effect_manager.h"

#include "app/map/topbar_map.h"
#include "data/rewards/reward_type.h"
#include "harness/game_test.h"

namespace {

class EffectManagerTest : public GameTest {
protected:
    // The furthest that the mover gets above or below the x axis before it arrives.
    float Swing() {
        // Sizes are compared without their sign but the value keeps it, so a path below the axis
        // gives a negative swing.
        float swing = 0;
        EXPECT_TRUE(RunUntil([&] {
            if (std::abs(mover->Position().y) > std::abs(swing)) swing = mover->Position().y;
            return arrived;
        }));
        // Without this the next flight would count as arrived at its first check.
        arrived = false;
        return swing;
    }

    Ref<Node> mover = Node::Create("Mover");
    bool arrived = false;
    Action arrive = [this] { arrived = true; };
};

TEST_F(EffectManagerTest, AnArcBendsByItsRadiusAndEndsOnItsTarget) {
    // The ends are 6 apart, so radius 5 rises 5 - sqrt(25 - 9) = 1, on the side that its sign
    // picks. Radius 1 cannot span them: the path becomes a half circle of radius 3, above the axis
    // for either sign.
    const std::pair<float, float> swingByRadius[] = {{5, 1}, {-5, -1}, {1, 3}, {-1, 3}};
    for (const auto& [radius, swing] : swingByRadius) {
        EffectManager::Instance()->FollowArc(mover, {-3, 0}, {3, 0}, radius, 1, arrive);
        EXPECT_NEAR(Swing(), swing, 0.01f) << radius;
        EXPECT_EQ(mover->Position(), (Vec2{3, 0}));
    }
}

TEST_F(EffectManagerTest, AParabolaPeaksAboveTheLineAndHidesItsMover) {
    EffectManager::Instance()->Fly(mover, {-3, 0}, {3, 0.01f}, 6, 2, arrive, true);
    EXPECT_NEAR(Swing(), 2, 0.02f);
    EXPECT_FLOAT_EQ(mover->Position().x, 3);
    EXPECT_FALSE(mover->IsActiveSelf());
}

TEST_F(EffectManagerTest, ARewardFliesToTheTopBarIconOfItsKind) {
    const TopbarMap* bar = MapTopbarAt(1920, 1080);
    ASSERT_TRUE(bar);
    const std::pair<REWARD_TYPE, Ref<Image>> cases[] = {
        {REWARD_TYPE::COIN, bar->iconCoin},
        {REWARD_TYPE::GEM, bar->iconGem},
        {REWARD_TYPE::HEART, bar->imgHeart},
        {REWARD_TYPE::HEART_ONE, bar->imgHeart},
        {REWARD_TYPE::WORLD_TOUR_HEART, bar->imgHeart},
        {REWARD_TYPE::WORLD_TOUR_UNLIMIT_HEART, bar->imgHeart},
        {REWARD_TYPE::MONEY_MAKER, bar->imgAllBoosts},
        {REWARD_TYPE::KEY, bar->imgAllBoosts},
        // Without the upgrade window the delivery skip goes to the boosters too.
        {REWARD_TYPE::NODELIVERY, bar->imgAllBoosts},
    };
    for (const auto& [type, icon] : cases) {
        EXPECT_EQ(EffectManager::GetFlyEndPos(type), icon->node().Position()) << EnumName(type);
    }
    // If the icons shared one position, the loop above would pass with a wrong mapping too.
    EXPECT_NE(bar->iconCoin->node().Position(), bar->imgAllBoosts->node().Position());
}

}  // namespace
