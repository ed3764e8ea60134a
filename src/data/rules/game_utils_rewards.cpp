/*
 * Pays rewards into the save and adds, takes or checks restaurant coins. SaveGameRewards unpacks
 * its list, SaveListGameRewardItem drops items without a quantity, and SaveGameRewardItem picks
 * the store or event by the item's type. The coin functions pass through ResolveNewest, which
 * turns kNewestRestaurant into a real id before DataManager sees it.
 */
#include "data/currency/currency_events.h"
#include "data/currency/data_currency.h"
#include "data/currency/data_manager_event.h"
#include "data/hearts/heart_controller.h"
#include "data/rewards/game_rewards.h"
#include "data/rules/booster_rewards.h"
#include "data/rules/game_utils.h"
#include "data/save/data_manager.h"
#include "foundation/events/event_manager.h"
#include "foundation/values/played_level.h"

namespace {

// Looked up at each call, so kNewestRestaurant can mean another restaurant once one more is
// unlocked.
int ResolveNewest(int resId) {
    return resId == GameUtils::kNewestRestaurant ? DataManager::GetNewestResIdByOrder() : resId;
}

}  // namespace

void GameUtils::SaveGameRewards(const GameRewards& rewards, bool updateImmediately, AnalyticDatas analyticDatas,
                                CURRENCY_CHANGE_TYPE currencyChangeType) {
    SaveListGameRewardItem(rewards.config, updateImmediately, analyticDatas, currencyChangeType);
}

void GameUtils::SaveListGameRewardItem(const std::vector<GameRewardItem>& items, bool updateImmediately,
                                       AnalyticDatas analyticDatas, CURRENCY_CHANGE_TYPE currencyChangeType) {
    for (const GameRewardItem& item : Filter(items, [](const GameRewardItem& each) { return each.quantity > 0; })) {
        SaveGameRewardItem(item, updateImmediately, analyticDatas, currencyChangeType);
    }
    // Raised once after the whole list, with an amount of 0, and also when the filter left no
    // item.
    if (updateImmediately) DataManagerEvent::RaiseCurrencyEvents(DATA_CURRENCY::GEMS, 0);
}

// Does not check the quantity itself; only the list version filters out 0 and below. Each item
// takes one branch: counted boosters first, then unlimited ones, then the switch.
void GameUtils::SaveGameRewardItem(const GameRewardItem& item, bool updateImmediately, AnalyticDatas analyticDatas,
                                   CURRENCY_CHANGE_TYPE currencyChangeType) {
    DataCurrency* currency = DataManager::GetDataCurrency();
    if (const auto booster = CountedBoosterOf(item.type)) {
        return currency->AddBooster(*booster, item.quantity, analyticDatas, updateImmediately, currencyChangeType);
    }
    if (const auto booster = UnlimitedBoosterOf(item.type)) {
        return currency->AddBoosterUnlimit(*booster, item.quantity, analyticDatas, currencyChangeType);
    }
    switch (item.type) {
        case REWARD_TYPE::COIN:
            // An item may name kPlayedRestaurant, settled here, or kNewestRestaurant, settled in
            // AddResCoins.
            return AddResCoins(item.resId == kPlayedRestaurant ? PlayedLevel::restaurant : item.resId, item.quantity,
                               analyticDatas, updateImmediately);
        case REWARD_TYPE::GEM:
            return currency->AddGem(item.quantity, analyticDatas, updateImmediately);
        case REWARD_TYPE::HEART:
            HeartController::AddTimeSecondsInfinity(item.quantity);
            return EventManager::RaiseOnUnlimitHeartChangeEvent();
        case REWARD_TYPE::HEART_ONE:
            return HeartController::AddClaimedHeart(item.quantity);
        case REWARD_TYPE::WORLD_TOUR_UNLIMIT_HEART:
            // Nothing is stored here: the quantity takes effect only through the event's
            // listeners.
            return CurrencyEvents::onWorldTourInfiniteLivesEarned.Raise(item.quantity);
        default:
            return;
    }
}

// Gives the first match or null. The pointer leads into the caller's vector, so it must not
// outlive that vector or a change to it.
const GameRewardItem* GameUtils::FindGameRewardItem(const std::vector<GameRewardItem>& items, REWARD_TYPE type) {
    return FindIf(items, [&](const GameRewardItem& item) { return item.type == type; });
}

// Takes the first item whose running sum of weights passes the draw. With weights 20, 30 and 50, a
// draw of 19 takes the first item and a draw of 20 the second, as 20 <= 20 skips the first. The
// result is empty when all weights add up to no more than the draw.
GameRewards GameUtils::RandomByWeight(const GameRewards& rewards) {
    const int draw = Random::Range(0, 100);
    GameRewards drawn;
    int sum = 0;
    for (const GameRewardItem& item : rewards.config) {
        sum += item.weight;
        if (sum <= draw) continue;
        drawn.config.push_back(item);
        break;
    }
    return drawn;
}

// TEFLON maps to TELFON, as the two enums spell it differently. A boost without a case comes back
// as GEM.
REWARD_TYPE GameUtils::ConvertBoostTypeToRewardType(BOOST_TYPE type) {
    switch (type) {
        case BOOST_TYPE::MONEY_MAKER:
            return REWARD_TYPE::MONEY_MAKER;
        case BOOST_TYPE::TEFLON:
            return REWARD_TYPE::TELFON;
        case BOOST_TYPE::FLASH_FRY:
            return REWARD_TYPE::FLASH_FRY;
        case BOOST_TYPE::NMT:
            return REWARD_TYPE::NMT;
        case BOOST_TYPE::NMC:
            return REWARD_TYPE::NMC;
        case BOOST_TYPE::COMBO:
            return REWARD_TYPE::COMBO;
        case BOOST_TYPE::HAPPY_HAND:
            return REWARD_TYPE::HAPPY_HAND;
        case BOOST_TYPE::NSC:
            return REWARD_TYPE::NSC;
        default:
            return REWARD_TYPE::GEM;
    }
}

void GameUtils::AddCoinToResId(int quantity, AnalyticDatas analyticDatas, bool updateImmediately) {
    AddResCoins(kNewestRestaurant, quantity, analyticDatas, updateImmediately);
}

void GameUtils::AddResCoins(int resId, int delta, AnalyticDatas analyticDatas, bool raiseEvent) {
    DataManager::AddRestaurantCoins(ResolveNewest(resId), delta, analyticDatas, raiseEvent);
}

// Compares nothing with the balance here; IsEnoughCoins does that and reads resId the same way.
void GameUtils::MinusCoinRes(int resId, int delta, AnalyticDatas analyticDatas, bool raiseEvent) {
    DataManager::MinusRestaurantCoins(ResolveNewest(resId), delta, analyticDatas, raiseEvent);
}

bool GameUtils::IsEnoughCoins(int resId, int quantity) {
    return DataManager::GetRestaurantCoins(ResolveNewest(resId)) >= quantity;
}
