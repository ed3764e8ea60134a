#include "data/config/game_config_manager.h"
#include "data/config/table_global.h"
#include "data/currency/data_currency.h"
#include "data/records/data_daily_bonus.h"
#include "data/save/data_manager_base.h"
#include "data/save/data_model.h"
#include "events/daily_bonus/daily_bonus_manager.h"
#include "events/daily_bonus/table_daily_bonus.h"
#include "events/happiness/happiness_manager.h"
#include "events/lollipop/api_lollipop_support.h"
#include "events/spin_wheel/spining_manager.h"
#include "events/star_gift/star_gift_box_manager.h"
#include "events/star_gift/table_star_gift.h"
#include "harness/map_test.h"
#include "level/results/winning_streak_manager.h"
#include "progression/rules/api_item_map_support.h"
#include "progression/rules/api_level_support.h"

// The map's daily features played by taps alone, from a save of a café player who won its first fifteen levels.
namespace {

class DailiesJourney : public MapTest {
protected:
    DailiesJourney() {
        for (int level = 1; level <= 15; ++level) {
            DataManager::SetLevelStage(1, level, 1);
            if (APIItemMapSupport::HasRewardByLevel(1, level)) APILevelSupport::SetKeyClaimGiftState(1, level);
        }
        DataManager::SetRestaurantLevels(1, 15);
        DataManager::SetRestaurantKeys(1, 15);
        DataManager::GetDataRes(1)->SetStars(15);
    }
    // The map, past the day's bonus and the offers that a player of fifteen levels meets on it.
    static void EnterTheMap() {
        EnterMap();
        ClaimDailyBonus();
        RunScript("wait 2\ntry until UIStarterPackV2 3\ntry tap UIStarterPackV2/root/btnClose\nwait 2");
    }
    static DataCurrency& Wallet() { return *DataManager::GetDataCurrency(); }
    static int Lollipops() { return Wallet().LollipopBooster(); }
};

TEST_F(DailiesJourney, TheDailyBonusPaysDayByDayAndAMissedDayAsksForGemsOrAStartOver) {
    const std::vector<DailyBonusData>& days = GameConfigManager::Instance()->tableDailyBonus->datas;
    const auto coins = [] { return DataManager::GetRestaurantCoins(1); };
    const auto claimedDay = [] {
        return DataManager::GetDataModel().dailyBonus->GetInt(DailyBonusManager::KEY_LAST_INDEX);
    };
    const auto comeBackAfter = [](int seconds) {
        RunScript(Format("clock +{}", seconds));
        EnterMap();
        RunScript("until UIDailyBonus/root/inside 10\nwait 1");
    };
    // Closes the calendar once today's rewards have landed, and the kitchen pack that the map shows after it.
    const auto close = [] {
        RunScript(
            "wait 3\ntap UIDailyBonus/root/btnClose\ngone UIDailyBonus 5\ntry until UIStarterPackV2 3\n"
            "try tap UIStarterPackV2/root/btnClose\nwait 1");
    };
    Wallet().SetGems(10);
    const int start = coins();

    // The first visit: day one is today's, and the tap pays it at once, before its coins fly.
    EnterMap();
    RunScript("until UIDailyBonus/root/inside 10\nwait 1\nexpect day1/bgToday\ntap UIDailyBonus/root/inside/btnClaim");
    EXPECT_EQ(coins(), start + days[0].rewards.config[0].quantity);
    EXPECT_EQ(claimedDay(), 1);
    close();
    EXPECT_EQ(coins(), start + days[0].rewards.config[0].quantity) << "the flight paid nothing more";

    // The next morning the map opens it again on day two, with day one ticked.
    comeBackAfter(21 * 3600);
    RunScript("expect day1/objTick\nexpect day2/bgToday\ntap UIDailyBonus/root/inside/btnClaim");
    EXPECT_EQ(Gems(), 10 + days[1].rewards.config[0].quantity);
    EXPECT_EQ(claimedDay(), 2);
    close();
    EnterMap();
    RunScript("wait 3");
    EXPECT_FALSE(Shows("UIDailyBonus")) << "once a day";

    // A day missed: the panel asks for gems or a start over, and neither the back key (whose quit question is
    // answered by staying) nor a tap beside the window takes it away or pays anything.
    comeBackAfter(2 * 86400);
    const int gems = Gems(), before = coins();
    RunScript("expect missOut\nexpect btnSave " + std::to_string(days[2].miss_day_cost) +
              "\nback\nwait 1\nexpect header/txtTitle Leaving So Soon?\ntap btnYes\nwait 1\ntap 30 30\nwait 1\nexpect "
              "missOut");
    EXPECT_EQ(Gems(), gems);
    EXPECT_EQ(coins(), before);
    EXPECT_EQ(claimedDay(), 2);
    RunScript("tap btnSave\nwait 1\ngone missOut 2");
    EXPECT_EQ(Gems(), gems - days[2].miss_day_cost) << "the gems keep the count";
    RunScript("expect day3/bgToday\ntap UIDailyBonus/root/inside/btnClaim");
    EXPECT_EQ(coins(), before + days[2].rewards.config[0].quantity);
    EXPECT_EQ(claimedDay(), 3);
    close();

    // Another day missed, and the calendar started over: the panel goes for nothing, and day one pays again.
    comeBackAfter(2 * 86400);
    const int again = coins(), gemsAgain = Gems();
    RunScript("expect missOut\ntap btnStartOver\nwait 1\ngone missOut 2\nexpect day1/bgToday");
    EXPECT_EQ(coins(), again);
    EXPECT_EQ(Gems(), gemsAgain);
    EXPECT_EQ(claimedDay(), 0);
    RunScript("tap UIDailyBonus/root/inside/btnClaim");
    EXPECT_EQ(coins(), again + days[0].rewards.config[0].quantity);
    EXPECT_EQ(claimedDay(), 1);
    close();
}

TEST_F(DailiesJourney, FourHappinessTasksAdvanceTheStreakWhoseBoxPays) {
    EnterTheMap();
    RunScript(
        "until btnHappiness\ntap btnHappiness\nuntil UIHappiness\nwait 1\n"
        // A countdown kept open to its end collects the task; the confetti holds the window a moment.
        "tap btnClaim#1\nuntil UIHappinessTimer\nwait 22\ngone UIHappinessTimer\nwait 6\n"
        "tap btnClaim#1\nuntil UIHappinessTimer\nwait 17\ngone UIHappinessTimer\nwait 6\n"
        // A few words finish the writing task; punctuation alone would not.
        "tap btnClaim#1\nuntil inputField\ntap inputField\ntype !!!\nexpect btnDoneDis\ntype a good day\ntap btnDone\n"
        "wait 6");
    EXPECT_EQ(HappinessManager::Store().GetInt(HappinessManager::KeyDayStreak), 0);
    // The timed task runs on behind a closed window, and is collected from its row once it is over.
    RunScript(
        "tap btnClaim#1\nuntil UIHappinessTimer\nwait 1\ntap UIHappinessTimer/root/btnClose\ngone "
        "UIHappinessTimer\nuntil timerRoot\nclock +310\n"
        "until btnClaimFinishTime 5");
    const int coins = DataManager::GetRestaurantCoins(1);
    RunScript("tap btnClaimFinishTime");
    // The fourth collection advances the streak and pays its day at once; the bar and the box come after.
    EXPECT_EQ(HappinessManager::Store().GetInt(HappinessManager::KeyDayStreak), 1);
    EXPECT_GT(DataManager::GetRestaurantCoins(1), coins) << "the first day's coins, paid before the box is opened";
    RunScript("until UIGameReward 10\nwait 3");
    ClaimGift();
    RunScript("wait 2\nexpect UIHappiness");
}

TEST_F(DailiesJourney, TheLollipopTruckCollectsFillsItsJarCollectsEarlyAndUpgrades) {
    Wallet().SetGems(500);
    EnterTheMap();
    RunScript("until btnLolliPop\ntap btnLolliPop\nuntil btnCollect\ntap btnCollect\nwait 3");
    EXPECT_EQ(Lollipops(), 1);
    const int capacity = APILollipopSupport::GetCurrentLevelLollipopConfigure()->capacity;
    for (int stock = 2; stock <= capacity; ++stock) RunScript("tap btnCollectByGem\nwait 3");
    EXPECT_EQ(Lollipops(), capacity);
    EXPECT_LT(Wallet().Gems(), 500) << "early collections cost gems";
    RunScript("tap btnCollectByGem\nuntil UIMsgBox\ntap btnYes\ngone UIMsgBox");
    EXPECT_EQ(Lollipops(), capacity) << "a full jar takes nothing";
    RunScript("tap btnUpgrade\nwait 1\nuntil btnCollect\ntap btnCollect\nwait 3");
    EXPECT_EQ(APILollipopSupport::GetLevelLollipop(), 2);
    EXPECT_EQ(Lollipops(), capacity + 1);
}

TEST_F(DailiesJourney, TheWheelTakesItsCoinsAndPaysItsSlotAtTheTap) {
    // The café holds the deli's keys, and the deli's chest was opened long ago.
    DataManager::SetRestaurantKeys(1, 100);
    APIItemMapSupport::SetKeyClaimGiftUnlockRest(1);
    DataManager::SetRestaurantCoins(1, 1000, {});
    ASSERT_TRUE(SpiningManager::IsUnlockSpin());
    EnterTheMap();
    RunScript("leave\nwait 2");
    RunScript("until btnSpin\ntap btnSpin\nuntil UISpinWheel\nwait 1");
    const int price = GameConfigManager::Instance()->tableSpinWheel->configs[0].price;
    const int coins = DataManager::GetRestaurantCoins(1);
    RunScript("tap btnSpin");
    EXPECT_EQ(SpiningManager::GetCountSpin(1), 1) << "counted at the tap";
    EXPECT_LE(DataManager::GetRestaurantCoins(1), coins - price + 600) << "charged at the tap";
    RunScript("try until btnCollect 8\ntry tap btnCollect\ntry until btnClaim 3\ntry tap btnClaim\nwait 3");
}

TEST_F(DailiesJourney, GivingUpATopTierLevelWarnsOfTheGoldenBoxFirst) {
    // No streak runs, yet the next win would earn a bonus: the warning names it.
    ASSERT_EQ(WinningStreakManager::GetNumTimeWinning(), 0);
    const int bonus = WinningStreakManager::GetNextCoinBonus();
    ASSERT_GE(bonus, 1);
    EnterTheMap();
    RunScript(
        "level 1 12 3\nuntil pauseButton 60\nwait 2\ntap pauseButton\nuntil pausePopupBackButton\n"
        "tap pausePopupBackButton\nuntil btnNo\ntap btnNo\nwait 1\nexpect bubbleGolden\nexpect bubbleWinningStreak\n"
        "expect txtCoinBonus +" +
        Strings::ToString(bonus) +
        "%\ntap bubbleGolden\n"
        "expect txtInfor\ntap btnNo\nuntil btnNextLevel 60");
}

TEST_F(DailiesJourney, AWonLevelFillsTheStarBarWhichOpensTheBoxItReaches) {
    GameConfigManager::Instance()->tableGlobal->ab_test_desgin_star_gift = 1;
    const StarGiftBoxModel first = GameConfigManager::Instance()->tableStarGift->rest1.front();
    DataManager::GetDataRes(1)->SetInt(StarGiftBoxManager::KeyCurrentStar, first.requireStar - 1);
    EnterTheMap();
    RunScript("level 1 16 1\nautoplay\nuntil btnGreat\ntap btnGreat\nuntil btnNextLevel 60");
    EXPECT_EQ(StarGiftBoxManager::GetNumStar(1), first.requireStar) << "the win's star";
    ASSERT_TRUE(RunUntil([&] { return StarGiftBoxManager::GetIndexBoxClaimed(1) == first.giftId; }, 30))
        << "the map flies the star in and opens the box it reaches";
    RunScript("until UIGameReward 10\nwait 3");
    ClaimGift();
    RunScript("wait 2\nexpect txtStarCount " + Strings::ToString(first.requireStar));
}

}  // namespace
