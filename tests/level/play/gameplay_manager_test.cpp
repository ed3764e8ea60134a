/*
 * Plays levels through GameplayManager and checks how they are won, lost, paid and paused. The
 * PlayingTest fixture enters a level; a test then cooks with Autoplay, lets time pass or calls the
 * manager directly, and reads the outcome from static counters, the wallet and the hearts.
 * GoalTest repeats one winning and one idle run over a table of goals. The order of calls matters
 * for boosters: those chosen on the map are set before the level is entered, those used in play
 * after it.
 */
#include "data/hearts/heart_controller.h"
#include "foundation/countdowns/countdown.h"
#include "harness/playing_test.h"
#include "kitchen/config/configs_manager.h"
#include "kitchen/level_data/gameplay_data_manager.h"
#include "level/customers/customers_manager.h"

namespace {

using namespace Gameplay;

// One kind of goal: the label of its test case, a level that has it, and the state that idling
// through that level must leave behind.
struct Goal {
    const char* name;
    int level;
    PREVIOUS_GAMEPLAY_STATE loss;
};

// GoogleTest finds this overload through the argument's type and prints the name in its messages
// instead of the raw bytes.
void PrintTo(const Goal& goal, std::ostream* out) {
    *out << goal.name;
}

class GoalTest : public PlayingTest, public ::testing::WithParamInterface<Goal> {
public:
    // Two levels may share a loss: running out of time on a coin level still counts as too few
    // coins, and a rush hour is lost for its customers.
    static constexpr Goal kGoals[] = {
        {"Coins", kCoins, PREVIOUS_GAMEPLAY_STATE::NOT_ENOUGH_COINS},
        {"CoinsInTime", kTimed, PREVIOUS_GAMEPLAY_STATE::NOT_ENOUGH_COINS},
        {"Dishes", kDishes, PREVIOUS_GAMEPLAY_STATE::NOT_ENOUGH_DISH},
        {"Likes", kLikes, PREVIOUS_GAMEPLAY_STATE::NOT_ENOUGH_LIKE},
        {"RushHour", kRushHour, PREVIOUS_GAMEPLAY_STATE::NOT_ENOUGH_CUS},
        {"Customers", kCustomers, PREVIOUS_GAMEPLAY_STATE::NOT_ENOUGH_CUS},
        {"NoLeaving", kNoLeaving, PREVIOUS_GAMEPLAY_STATE::CUS_LEAVED},
    };
};

TEST_P(GoalTest, IsWonByCooking) {
    Enter(GetParam().level);
    drive::Autoplay();
    Await("UIGameWin", 10);
    EXPECT_EQ(GameplayManager::PreviousGameplayState, PREVIOUS_GAMEPLAY_STATE::WON);
    EXPECT_EQ(DataManager::GetLevelStage(1, GetParam().level), 1);
    EXPECT_EQ(Prefs::GetInt(GameplayManager::REWARD_DOUBLE_COIN_COUNT_WIN), 1);
    // A win leaves all 5 hearts, where the idle run below ends with 4.
    EXPECT_EQ(HeartController::GetCurrentHeart(), 5);
    // The goal bar has counted what won the level, in a rush hour too.
    const std::string shown = TextOf("processBarText");
    const int goal = GameplayDataManager::Instance()->CurrentGameplayDataRow()->winScore;
    // The text reads as count, slash, goal, so the part before the slash is parsed. The count may
    // pass the goal, since one serve can bring more than was still needed: 12/10 is as good as
    // 10/10.
    EXPECT_GE(Strings::ParseInt(shown.substr(0, shown.find('/'))), goal) << shown;
}

TEST_P(GoalTest, IsLostByIdling) {
    Enter(GetParam().level);
    // Nothing is cooked, so the level fails by itself; the loss is checked once the offer to go on
    // has been turned down.
    DeclineOffer();
    EXPECT_EQ(GameplayManager::PreviousGameplayState, GetParam().loss);
    EXPECT_EQ(HeartController::GetCurrentHeart(), 4);
}

// Names the cases by their goal, so a failure reads IsLostByIdling/Dishes instead of a bare
// number. GoogleTest needs these names to be unique and without spaces.
INSTANTIATE_TEST_SUITE_P(All, GoalTest, ::testing::ValuesIn(GoalTest::kGoals),
                         [](const auto& info) { return info.param.name; });

TEST_F(PlayingTest, CoinsAreFoodTipsAndCombosAndTheMoneyMakerDoublesOnlyTheFood) {
    Enter(kCoins);
    drive::Autoplay();
    // The run without a booster is the measure for the second one, so both have to cook the same
    // food.
    const int perfectFood = GameplayManager::CoinByFood;
    EXPECT_GE(GameplayManager::Coin, perfectFood + GameplayManager::CoinByTips + GameplayManager::CoinByCombo);

    Wallet().SetBooster(BOOST_TYPE::MONEY_MAKER, 2, {});
    Level().SetBoostFromMap(BOOST_TYPE::MONEY_MAKER);
    Enter(kCoins);
    // Entering the level takes the chosen booster from the stock, 2 to 1.
    EXPECT_EQ(Wallet().GetBooster(BOOST_TYPE::MONEY_MAKER), 1);
    drive::Autoplay();
    EXPECT_EQ(GameplayManager::CoinByFood, perfectFood * 2);
    // A tip is worth three coins with the booster too. Were the food worth 40 and the tips 5, the
    // second run would show 80 for food and still 15 for tips.
    EXPECT_EQ(GameplayManager::CoinByTips, GameplayManager::TipNumber * 3);
    // The booster is over with the level and does not carry into the next.
    EXPECT_FALSE(Level().IsUsingBoost_MoneyMaker);
}

TEST_F(PlayingTest, AtTheEndALevelIsWorthItsGoalAndARushHourPaysForEachCustomer) {
    struct Case {
        int level;
        MODE_GAMEPLAY mode;
        // What the level is valued by; none keeps its coins.
        int* counter;
    };
    // The counters are held by address, because their values are set inside the loop, after this
    // table is built.
    const Case cases[] = {{kCoins, MODE_GAMEPLAY::COIN, nullptr},
                          {kRushHour, MODE_GAMEPLAY::RUSH_HOUR, nullptr},
                          {kLikes, MODE_GAMEPLAY::LIKE, &GameplayManager::LikeNumber},
                          {kDishes, MODE_GAMEPLAY::SERVED_FOOD, &GameplayManager::ServedFoodNumber},
                          {kCustomers, MODE_GAMEPLAY::SERVED_CUSTOMERS, &GameplayManager::ServedCusNumber}};
    for (const Case& c : cases) {
        Enter(c.level);
        // Ties each level to its mode, so that a level whose mode was changed stops the test
        // instead of being checked by the wrong rule.
        ASSERT_TRUE(Level().IsMode(c.mode)) << c.level;
        // Each counter gets a value of its own, so a payment taken from the wrong one shows in the
        // sum.
        GameplayManager::Coin = 100;
        GameplayManager::LikeNumber = 4;
        GameplayManager::ServedFoodNumber = 6;
        GameplayManager::ServedCusNumber = 3;
        GameplayManager::CoinByCombo = 5;
        GameplayManager::CoinByTips = 7;
        const int ratio = GameplayDataManager::Instance()->CurrentGameplayDataRow()->convertCoinRatio;
        const int perCustomer = ConfigsManager::Instance()->CoinMultiWithServedCusInRushHour();
        // A rush hour adds a sum for each customer to its coins. A level that counts something
        // else drops its 100 coins for the counter times the ratio, plus combos and tips: 4 likes
        // at a ratio of 10 would give 40 + 5 + 7 = 52. A coin level stays at 100.
        const int expected = c.mode == MODE_GAMEPLAY::RUSH_HOUR ? 100 + 3 * perCustomer
                             : c.counter                        ? *c.counter * ratio + 5 + 7
                                                                : 100;
        Level().AddCoinLevelCompleted();
        EXPECT_EQ(GameplayManager::Coin, expected) << c.level;
    }
}

TEST_F(PlayingTest, AChainPaysFromItsThirdServeAndEndsAtItsFifth) {
    Enter(kCoins);
    // Running totals after each serve: the first two pay nothing, the third pays 2, and the fourth
    // and fifth 1 each.
    for (const int total : {0, 0, 2, 3, 4}) {
        Level().HandleCombo({});
        EXPECT_EQ(GameplayManager::CoinByCombo, total);
        // Two seconds are short enough to keep the chain alive; the 3.5 seconds in the second loop
        // let it run out.
        RunFor(2);
    }
    EXPECT_EQ(GameplayManager::Combo5Count, 1);
    // The fifth serve ends the chain itself, and -1 stands for no chain.
    EXPECT_EQ(Level().continuousServedCount, -1);

    // Three serves too far apart each begin a chain of their own, so none is a third serve and the
    // total stays at 4.
    for (int serve = 0; serve < 3; ++serve) {
        Level().HandleCombo({});
        RunFor(3.5f);
    }
    EXPECT_EQ(GameplayManager::CoinByCombo, 4);
}

TEST_F(PlayingTest, TheComboBoosterStretchesARunningWindow) {
    Enter(kCoins);
    Level().HandleCombo({});
    // Part of the window is already used up when the booster comes in on resuming, so the running
    // window has to change and not just the next one.
    RunFor(1.05f);
    Level().OnPausePopupButtonPressed_Resume(false, false, false, true, false, true);
    EXPECT_EQ(Level().comboCountdown->Current, 30);
}

TEST_F(PlayingTest, ComboTimesComeFromTheRestaurantsRowThenTheDefaultRowThenTheTable) {
    // The first row is the default; the second is for restaurant 4 alone.
    Global().combo_time_config = {{.is_default = 1, .combo_time = 2, .combo_boost_time = 5},
                                  {.combo_time = 4, .combo_boost_time = 6, .rest_ids = {4}}};
    // Switched off, neither row counts: restaurant 4 gets the table's 3 and 4.5 although it has a
    // row.
    Global().enable_time_combo_per_rest = 0;
    EXPECT_EQ(GameplayManager::GetTimeCombo(4), 3);
    EXPECT_EQ(GameplayManager::GetTimeComboBoost(4), 4.5f);
    // Switched on, restaurant 4 gets its own 4, while restaurant 1, which no row lists, falls back
    // to the default row's 5.
    Global().enable_time_combo_per_rest = 1;
    EXPECT_EQ(GameplayManager::GetTimeCombo(4), 4);
    EXPECT_EQ(GameplayManager::GetTimeComboBoost(1), 5);
}

TEST_F(PlayingTest, CombosCountOnlyInTheListedModes) {
    // Before a level is entered there is no mode to compare with, so the question throws.
    EXPECT_THROW(Level().IsMode(MODE_GAMEPLAY::COIN), Error);
    Enter(kTimed);
    // The level is a timed one. An empty list lets combos count, a mode may be given by name or by
    // number, and names must match in their capitals, so "time" does not. An unknown name is no
    // match and does not throw.
    const std::pair<std::vector<std::string>, bool> cases[] = {
        {{}, true}, {{"LIKE", "TIME"}, true}, {{"2"}, true}, {{"time"}, false}, {{"LIKE", "nonsense"}, false}};
    for (const auto& [names, counts] : cases) {
        Global().comboAvailableGameplayModes = names;
        EXPECT_EQ(Level().CalculateIsComboMode(), counts) << Strings::Join(names, " ");
    }
}

TEST_F(PlayingTest, ABoosterFromUnlimitedTimeIsFreeAndEndsWithThatTimeEvenInAPause) {
    Wallet().SetBooster(BOOST_TYPE::TEFLON, 1, {});
    // Stock and unlimited time are both present, so the check at the end can tell which of them
    // paid: the stock must still be 1.
    Wallet().SetBoosterUnlimit(BOOST_TYPE::TEFLON, 20, {});
    Level().SetBoostFromMap(BOOST_TYPE::TEFLON);
    Level().IsLimitTimeBoost_Teflon = true;
    Enter(kCoins);
    EXPECT_TRUE(Level().IsUsingBoost_Teflon);
    Level().OnPressedEscape("pause");
    // The unlimited time runs on while the level stands still, so a pause of the same length uses
    // it up and takes the booster away.
    RunFor(20);
    EXPECT_FALSE(Level().IsUsingBoost_Teflon);
    EXPECT_EQ(Wallet().GetBooster(BOOST_TYPE::TEFLON), 1);
}

TEST_F(PlayingTest, FlashFryCooksAtOnceAndTeflonKeepsItFromBurning) {
    Level().SetBoostFromMap(BOOST_TYPE::FLASH_FRY);
    Level().SetBoostFromMap(BOOST_TYPE::TEFLON);
    Enter(kCoins);
    const HierachyItemPart& doughnut = *RestaurantController::Instance()->GetHierachyItem("Doughnut").GetPart(0);
    TapItem("Dough");
    // One second cooks the dough with the first booster; the second has to hold that state for the
    // thirty that follow.
    RunFor(1);
    EXPECT_EQ(doughnut.State(), "cooked");
    RunFor(30);
    EXPECT_EQ(doughnut.State(), "cooked");
    EXPECT_EQ(GameplayManager::BurntCount, 0);
}

TEST_F(PlayingTest, TheHappyHandServesDrinksUntouched) {
    Level().SetBoostFromMap(BOOST_TYPE::HAPPY_HAND);
    Enter(kCoins);
    // Nothing is tapped here, so a serve can only come from the booster.
    EXPECT_TRUE(RunUntil([] { return GameplayManager::ServedFoodNumber > 0; }, 90));
}

TEST_F(PlayingTest, ALollipopKeepsOneCustomerPatient) {
    Wallet().SetBooster(BOOST_TYPE::LOLLIPOP, 1, {});
    Enter(kCoins);
    // Patience has to fall first, or a refill could not be told from a bar that was full all
    // along.
    RunFor(15);
    // Taken before the lollipop is used, since the refill may change which customer stands first.
    const OrderFoodPanel* leastPatient = CustomersManager::Instance()->CurrentOrderedActiveBubbles().front();
    Level().OnActiveBoosts(BOOST_TYPE::LOLLIPOP);
    RunFor(3);
    EXPECT_GT(leastPatient->BarFillAmount(), 0.9f);
    EXPECT_EQ(Wallet().GetBooster(BOOST_TYPE::LOLLIPOP), 0);
}

TEST_F(PlayingTest, HappyHourHoldsTheClockThroughAPause) {
    Enter(kTimed);
    const int clock = Level().timeCountdown->Current;
    const std::string shown = TextOf("txtTimer");
    Level().OnActiveBoosts(BOOST_TYPE::HAPPY_HOUR);
    RunFor(3);
    Level().OnPressedEscape("pause");
    RunFor(20);
    Level().OnPressedEscape("resume");
    // So far the booster has run for 3 + 5 = 8 seconds of play; the 20 paused seconds use up
    // neither it nor the clock.
    RunFor(5);
    EXPECT_EQ(TextOf("txtTimer"), shown);
    RunFor(6);
    EXPECT_FALSE(Level().IsUsingBoost_HappyHour());
    // Six more seconds make 14 of play. The clock has lost about 4 of them, so it was held for
    // about 10.
    EXPECT_NEAR(Level().timeCountdown->Current, clock - 4, 1);
}

TEST_F(PlayingTest, GroceriesWithNothingToDeliverCostNothing) {
    Wallet().SetBooster(BOOST_TYPE::GROCERIES, 1, {});
    // The level is entered directly here, so the booster is tried before a customer has ordered.
    drive::EnterLevel(1, kCoins, 1);
    Level().OnActiveBoosts(BOOST_TYPE::GROCERIES);
    EXPECT_EQ(Wallet().GetBooster(BOOST_TYPE::GROCERIES), 1);
    // The same booster is tried again once an order waits, and now it is spent and serves.
    ASSERT_TRUE(RunUntil([] { return CustomersManager::Instance()->HasBubbleActiveAndNotCompleted(); }));
    Level().OnActiveBoosts(BOOST_TYPE::GROCERIES);
    RunFor(4);
    EXPECT_EQ(Wallet().GetBooster(BOOST_TYPE::GROCERIES), 0);
    EXPECT_GE(GameplayManager::ServedCusNumber, 1);
}

TEST_F(PlayingTest, ThePauseFreezesClockPatienceAndCooking) {
    Enter(kTimed);
    ASSERT_TRUE(RunUntil([] { return CustomersManager::Instance()->HasBubbleActiveAndNotCompleted(); }));
    TapItem("Dough");
    RunFor(1);
    // Paused early in a second, so that no second is pending when the clock goes on.
    const int ticking = Level().timeCountdown->Current;
    ASSERT_TRUE(RunUntil([&] { return Level().timeCountdown->Current != ticking; }));
    RunFor(0.2f);
    // Reads the clock, the patience and the cooking together, so one comparison covers all three.
    const auto standing = [] {
        return std::tuple(Level().timeCountdown->Current,
                          CustomersManager::Instance()->CurrentOrderedActiveBubbles().front()->BarFillAmount(),
                          RestaurantController::Instance()->GetHierachyItem("Doughnut").GetPart(0)->SpinePercent());
    };
    Level().OnActivePopup(GAMEPLAY_POPUP_TYPE::PAUSE, true);
    const auto before = standing();
    RunFor(60);
    // This resume does not end the pause while the pause window is open, so a further second must
    // change nothing either.
    Level().OnPressedEscape("resume");
    RunFor(1);
    EXPECT_EQ(standing(), before);

    Tap("UIPauseGame/root/btnClose");
    RunFor(1);
    // The pause began about 0.2 seconds after a tick, so one second of play brings the clock to
    // 1.2 and passes exactly one tick.
    EXPECT_EQ(Level().timeCountdown->Current, std::get<0>(before) - 1);
    EXPECT_NEAR(std::get<1>(standing()), std::get<1>(before), 0.05f);
}

TEST_F(PlayingTest, APopupWaitsForTheOpenOneButAPauseIsDropped) {
    Enter(kCoins);
    // The first popup opens; the other two are asked for while it is still there, and closing it
    // shows which of them was kept.
    Level().OnActivePopup(GAMEPLAY_POPUP_TYPE::LOST_HEART, true);
    Level().OnActivePopup(GAMEPLAY_POPUP_TYPE::BUY_BOOSTER_IN_PLAY, true, MODE_GAMEPLAY::NONE, BOOST_TYPE::LOLLIPOP);
    Level().OnActivePopup(GAMEPLAY_POPUP_TYPE::PAUSE, true);
    Settle();
    EXPECT_FALSE(Shows("UIBuyBoosterGameplay"));
    Tap("btnClose");
    Settle();
    EXPECT_TRUE(Shows("UIBuyBoosterGameplay"));
    EXPECT_FALSE(Shows("UIPauseGame"));
}

TEST_F(PlayingTest, QuittingCostsAHeart) {
    Enter(kCoins);
    // Quitting has an end state of its own, apart from the losses, but costs the same one heart, 5
    // to 4.
    Level().OnLostHeartPopupButtonPressed_OK();
    EXPECT_EQ(HeartController::GetCurrentHeart(), 4);
    EXPECT_EQ(GameplayManager::PreviousGameplayState, PREVIOUS_GAMEPLAY_STATE::QUIT_GAMEPLAY);
    EXPECT_FALSE(GameplayManager::LevelStarted);
}

TEST_F(PlayingTest, AnEndlessLevelChainsItsRowsAndBreaksAtTheFirstFailure) {
    Enter(kEndless);
    const int firstRow = GameplayManager::CurrentLevel;
    // Cooking goes on in short turns, because passing the goal does not end an endless level. The
    // loop also stops if the level does, so a failure shows in the checks instead of hanging.
    const int goal = GameplayDataManager::Instance()->CurrentGameplayDataRowEndless()->Goal;
    while (GameplayManager::LevelStarted && GameplayManager::Coin < goal) drive::Autoplay(10);
    EXPECT_GT(GameplayManager::CurrentLevel, firstRow);
    EXPECT_TRUE(GameplayManager::LevelStarted);

    // No more cooking is done from here, so the level breaks off by itself.
    Await("UIGameLoseEndless");
    EXPECT_GE(GameplayManager::Coin, goal);
    // The window is that of a loss, yet no heart is taken, as the goal had been reached.
    EXPECT_EQ(HeartController::GetCurrentHeart(), 5);
}

TEST_F(PlayingTest, AnotherRestaurantTakesTheLastOnesPlace) {
    Enter(kCoins);
    drive::Autoplay();
    // Goes straight from a finished level to another restaurant, so entering it has to clear the
    // old kitchen away.
    drive::EnterLevel(4, 2, 1);
    drive::Autoplay();
    EXPECT_EQ(DataManager::GetLevelStage(4, 2), 1);
    // The fryer belongs to the first restaurant; finding it would mean that both kitchens are in
    // the scene.
    EXPECT_FALSE(Scenes::FindNode("Fryer"));
}

}  // namespace
