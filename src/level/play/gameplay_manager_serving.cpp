/*
 * Turns served food into coins, counters and HUD changes. OnCompletedServeItem runs for a served
 * dish: its coins gather on the customer's bubble, and when the order is finished CompleteOrder
 * adds the customer, tip and like. OnAddCoin puts earnings into Coin and moves an endless level on
 * when its goal is reached. At the end AddCoinLevelCompleted fixes the payout, from which the
 * win-streak bonus is worked out, and the event scores draw largely on the same counters.
 */
#include "data/config/game_config_manager.h"
#include "data/config/table_global.h"
#include "data/save/data_manager.h"
#include "data/save/data_restaurant.h"
#include "events/rivals/event_type.h"
#include "events/tournament/event_count_type.h"
#include "events/tournament/event_ct_api_manager.h"
#include "foundation/diagnostics/developer_seam.h"
#include "kitchen/config/configs_manager.h"
#include "kitchen/level_data/gameplay_data_manager.h"
#include "kitchen/upgrades/restaurant_upgrade_manager.h"
#include "level/customers/customers_manager.h"
#include "level/customers/order_food_panel.h"
#include "level/hud/ui_manager.h"
#include "level/play/gameplay_manager.h"
#include "level/results/winning_streak_manager.h"
#include "progression/rules/api_level_support.h"
#include "ui/analytics/game_analytic_manager.h"

namespace Gameplay {

using enum MODE_GAMEPLAY;

void GameplayManager::OnCompletedServeItem(const std::string& itemName, const std::string& customerName, Vec3,
                                           Vec3 dishPosition, CUSTOMER_STATE state, bool handleCombo,
                                           OrderFoodPanel& bubble, bool useByTutorial) {
    // CUSTOMER_STATE_COUNT means that the customer still waits for more dishes; a real mood
    // arrives only with the last one.
    const bool orderComplete = state != CUSTOMER_STATE::CUSTOMER_STATE_COUNT;
    bool iconFliesToGoal = false;
    if (orderComplete) {
        iconFliesToGoal = CompleteOrder(customerName, dishPosition, state, bubble, useByTutorial);
    } else {
        CustomersManager::Instance()->OnCompletedServeItem(customerName);
        iconFliesToGoal = IsMode(SERVED_FOOD);
        if (iconFliesToGoal) UI()->ShowBubbleCoinUpAndDownEffect(dishPosition, true);
    }

    // Held by reference, so the servedCount raised below stays on the upgrade manager's record.
    ServeItemInfo& dish = RestaurantUpgradeManager::Instance()->CoinOfServeItem(itemName);
    ToppingsServedNumber += dish.toppingsNumber;
    ++ServedFoodNumber;
    ++dish.servedCount;
    // A dish worth 10 brings 20 if the configured boost multiplier is 2, and 10 without the boost.
    const int coins =
        dish.coins * (IsUsingBoost_MoneyMaker ? ConfigsManager::Instance()->BoostDoubleCoinMultiValue() : 1);
    CoinByFood += coins;
    if (handleCombo) HandleCombo(dishPosition);
    bubble.CurrentCoin += coins;
    // Coins from earlier dishes are paid out with the last: 10 and then 15 on the bubble give one
    // payment of 25. The exchange empties the bubble, so that they cannot be collected from it
    // again.
    if (orderComplete) OnAddCoin(std::exchange(bubble.CurrentCoin, 0));

    // The goal text waits until the icon has landed. Without an icon it changes at once, though
    // only for a finished order.
    if (iconFliesToGoal) {
        lastCoinUpEffectLean =
            Tween::Delay(DelayTimeToUpdateProcessBarText(), Bind(&GameplayManager::UpdateProcessBarText));
        lastCoinUpEffectEnd = Clock::Time() + DelayTimeToUpdateProcessBarText();
    } else if (orderComplete) {
        UpdateProcessBarText();
    }
}

// Counts the customer, the tip and the like. True when an icon flies to the goal bar, whose text then waits for it.
bool GameplayManager::CompleteOrder(const std::string& customerName, Vec3 dishPosition, CUSTOMER_STATE state,
                                    const OrderFoodPanel& bubble, bool useByTutorial) {
    const bool liked = state == CUSTOMER_STATE::IDLE;
    bool iconFliesToGoal = false;
    ++ServedCusNumber;
    // Counts orders finished with at least half of the waiting bar left; this is the score for
    // JOYOUS_JAMBOREE.
    if (bubble.BarFillAmount() >= 0.5f) ++OrderCompleted50PercentBarCount;
    CustomersManager::Instance()->OnOrderCompleted(customerName, useByTutorial);
    if (const int tip = GetTipReward(state); tip > 0) {
        OnAddCoin(tip);
        CoinByTips += tip;
        ++TipNumber;
        // In a LIKE level the icon goes to the goal only if the customer was content, as a tip
        // from a sad one does not raise the likes.
        iconFliesToGoal = liked || !IsMode(LIKE);
        UI()->ShowBubbleCoinUpAndDownEffect(dishPosition, iconFliesToGoal);
    }
    if (liked) ++LikeNumber;
    return iconFliesToGoal;
}

int GameplayManager::GetTipReward(CUSTOMER_STATE state) {
    const std::vector<int>& tips = ConfigsManager::Instance()->TipBonuses();
    // The position in this array is the index into the tips: IDLE reads entry 0, SAD entry 1 and
    // ANGRY entry 2. A table too short for the mood gives no tip.
    const int mood = IndexOf(std::array{CUSTOMER_STATE::IDLE, CUSTOMER_STATE::SAD, CUSTOMER_STATE::ANGRY}, state);
    return IsIndexIn(tips, mood) ? tips[mood] : 0;
}

void GameplayManager::OnAddCoin(int value) {
    // The cheat multiplier changes Coin alone; CoinByFood and CoinByTips are summed from the plain
    // values by the callers.
    Coin += value * DeveloperSeam::OverrideOr(CHEAT_TAG::MULTI_COIN_COLLECT, 1);
    const GameplayDataRowEndless* row = GameplayDataManager::Instance()->CurrentGameplayDataRowEndless();
    // Coins that land after an endless level has broken must not send in the next row's customers.
    if (!IsEndless || !LevelStarted || !row || Coin < row->Goal) return;
    // Both halves run back to back, and the new goal is drawn after them, once the row has
    // changed.
    OnNextEndlessLevel(true);
    OnNextEndlessLevel(false);
    UI()->UpdateEndlessNextGoal();
}

// A rush-hour level has no goal mode of its own and is won on its served customers, so the bar shows those.
void GameplayManager::UpdateProcessBarText() {
    UI()->SetProcessBarText(GoalCounter());
}

float GameplayManager::DelayTimeToUpdateProcessBarText() {
    // A quarter of a second longer than the coin's flight, so the number does not change before
    // the coin arrives.
    return UIManager::TimeCoinFlyUpFromBubbleToHUD_ForCountingText + 0.25f;
}

void GameplayManager::UpdateCustomerText() {
    const Ref<CustomersManager> customers = CustomersManager::Instance();
    UpdateCustomerText(customers->RemainCustomersCount(), customers->RemainOrdersCount(), false);
}

void GameplayManager::UpdateCustomerText(int remainingCustomers, int remainingOrders, bool playTextAnimation) {
    if (IsMode(TIME)) return;
    // The closing sign depends on the orders left, while the number shown further down is that of
    // the customers.
    if (remainingOrders <= 0 && CurrentIsWin()) {
        UI()->ActiveCloseDropDown(true);
    } else if (remainingOrders <= 0) {
        if (remainingCustomers <= 1) UI()->canShowCloseBubble = false;
        UI()->ActiveCloseBanner(true, "GamePlay/level_cus_close_text");
    }
    // A count below zero is shown as 0.
    UI()->SetCountdownText(std::max(remainingCustomers, 0), playTextAnimation);
}

void GameplayManager::OnCustomerGoesOn(int remainingCustomers) {
    // Endless play must not run dry, so more orders are added once no customer is left to come.
    if (IsEndless && remainingCustomers < 1) CustomersManager::Instance()->GainOrdersInEndless();
}

bool GameplayManager::CheckAndGetCoinsFromAllBubblesWithEffectFlyUp() {
    const bool fly = IsMode(COIN);
    const int coins = CustomersManager::Instance()->GetAndResetCoinAllBubbles(fly);
    if (coins <= 0) return false;
    OnAddCoin(coins);
    if (fly)
        Tween::Delay(UIManager::TimeCoinFlyUpFromBubbleToHUD_ForCountingText,
                     Bind(&GameplayManager::UpdateProcessBarText));
    // Tells whether coins are flying, not whether there were any: outside COIN levels they are
    // banked all the same and the result is false. OnClockEnd lengthens its wait by it.
    return fly;
}

void GameplayManager::AddCoinLevelCompleted() {
    if (IsMode(RUSH_HOUR)) {
        // Rush hour adds to what was earned: 12 served customers at 5 coins each put 60 on top.
        // The other modes replace Coin, which would wipe out a win-streak bonus, so this has to
        // run before ReCheckCoinEarnByWinStreak.
        OnAddCoin(ServedCusNumber * ConfigsManager::Instance()->CoinMultiWithServedCusInRushHour());
    } else {
        Coin = GetCoinByMode();
    }
}

void GameplayManager::ReCheckCoinEarnByWinStreak() {
    // The bonus comes from the current Coin, so a second call would work out a bonus on top of the
    // first.
    Coin += WinningStreakManager::GetNumCoinBonus(Coin);
}

int GameplayManager::GetCurrentEventKRScore(KitchenRival::EVENT_TYPE type) const {
    switch (type) {
        case KitchenRival::EVENT_TYPE::GOLDEN_STAR_GALA: {
            // Replays are looked up under their own level and tier values, not under the level
            // being played.
            const int level = IsReplayedLevel ? APILevelSupport::levelReplay : CurrentLevel;
            const int tier = IsReplayedLevel ? GameAnalyticManager::kReplayTier : CurrentClass;
            // The level scores 1 only if it is not in the restaurant's record of lost games.
            return DataManager::GetDataRes(CurrentRestaurant)->IsContainInGameLoseData(level, tier) ? 0 : 1;
        }
        case KitchenRival::EVENT_TYPE::JOYOUS_JAMBOREE:
            return OrderCompleted50PercentBarCount;
        case KitchenRival::EVENT_TYPE::COMBO_MANIA:
            return Combo5Count;
        default:
            return 0;
    }
}

int GameplayManager::GetCurrentScoreEvent(EventCT::EventCountType type) const {
    using Type = EventCT::EventCountType;
    switch (type) {
        case Type::Like:
            return LikeNumber;
        case Type::Dish:
            return ServedFoodNumber;
        case Type::Coin:
            return GetCoinByMode();
        case Type::ComboMax:
            return ComboMaxNumber;
        case Type::Customer:
            return ServedCusNumber;
        case Type::Drink:
            return CountServeDrink(RestaurantUpgradeManager::Instance()->CurrentServedInfos());
        case Type::Tip:
            return CoinByTips;
        case Type::Combo:
            return CoinByCombo;
        case Type::Star:
        case Type::LevelNoBurn:
        case Type::LevelNoTrash:
        case Type::LevelNoCusLeave:
            // These types score a flat 1; whether their condition was met is not checked here.
            return 1;
    }
    return 0;
}

int GameplayManager::CountServeDrink(const OrderedMap<std::string, ServeItemInfo>& infos) {
    // Without an event model the count is skipped and the score is 0.
    if (!EventCT::APIManager::eventModel) return 0;
    int drinks = 0;
    for (const std::string& name : GameConfigManager::Instance()->tableGlobal->listDrink) {
        drinks += infos.GetOr(name).servedCount;
    }
    return drinks;
}

}  // namespace Gameplay
