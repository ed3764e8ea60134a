#include "content/delivery_fixture.h"
#include "drive/autoplay/autoplay.h"
#include "drive/level_step.h"
#include "level/play/gameplay_manager.h"

namespace {

using Gameplay::GameplayManager;

constexpr int kLevels = 20;
const auto kRestaurants = testing::Values(1, 4, 6, 5);

// Plays by taps at a human pace, against a server from which the later restaurants are downloaded.
class BalanceTest : public DeliveryTest {
protected:
    static bool Wins(int rest, int level, int tier, drive::Upgrades upgrades) {
        drive::EnterLevel(rest, level, tier, upgrades);
        drive::Autoplay();
        return RunUntil([] { return Shows("UIGameWin"); }, 10);
    }
};

class EveryLevel : public BalanceTest, public testing::WithParamInterface<std::tuple<int, int, int>> {};

TEST_P(EveryLevel, IsWonWithTheRecommendedUpgrades) {
    const auto [rest, level, tier] = GetParam();
    EXPECT_TRUE(Wins(rest, level, tier, drive::Upgrades::Recommended)) << "served " << GameplayManager::ServedCusNumber;
}

INSTANTIATE_TEST_SUITE_P(Balance, EveryLevel,
                         testing::Combine(kRestaurants, testing::Range(1, kLevels + 1), testing::Range(1, 4)));

class LastLevel : public BalanceTest, public testing::WithParamInterface<int> {};

TEST_P(LastLevel, IsLostWithoutUpgrades) {
    EXPECT_FALSE(Wins(GetParam(), kLevels, 1, drive::Upgrades::None));
    EXPECT_GT(GameplayManager::ServedCusNumber, 0);
}

INSTANTIATE_TEST_SUITE_P(Balance, LastLevel, kRestaurants);

// The party's kitchen grows with its levels whatever the player bought, so each of its ten is won as it comes.
class PartyLevel : public BalanceTest, public testing::WithParamInterface<int> {};

TEST_P(PartyLevel, IsWonWithTheKitchenOfItsLevel) {
    EXPECT_TRUE(Wins(1000, GetParam(), 1, drive::Upgrades::None)) << "served " << GameplayManager::ServedCusNumber;
}

INSTANTIATE_TEST_SUITE_P(Balance, PartyLevel, testing::Range(1, 11));

}  // namespace
