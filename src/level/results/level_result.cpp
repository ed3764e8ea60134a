/*
 * Reads the state of the level just played and turns it into what the end screens show, pay and
 * report. Nothing is kept here: each call reads the gameplay statics and managers afresh, so it
 * has to come before they are reset for another level. Figures is the common base of Outcome and
 * Summary, and CoinSplit that of Detail.
 */
#include "level/results/level_result.h"

#include "content/bundles/resource_manager.h"
#include "data/currency/boost_type.h"
#include "data/rules/game_utils.h"
#include "data/save/data_manager.h"
#include "kitchen/level_data/gameplay_data_manager.h"
#include "kitchen/upgrades/restaurant_upgrade_manager.h"
#include "level/play/gameplay_manager.h"
#include "progression/rules/api_item_map_support.h"
#include "progression/rules/api_level_support.h"
#include "ui/analytics/game_analytic_manager.h"

using Gameplay::GameplayManager;

namespace LevelResult {

namespace {

// A report key can't be derived from its boost: double_coin, for one, stands for MONEY_MAKER.
constexpr std::pair<const char*, BOOST_TYPE> kBoostParameters[] = {
    {"flash_fry", BOOST_TYPE::FLASH_FRY}, {"double_coin", BOOST_TYPE::MONEY_MAKER},
    {"teflon", BOOST_TYPE::TEFLON},       {"happy_hour", BOOST_TYPE::HAPPY_HOUR},
    {"lollipop", BOOST_TYPE::LOLLIPOP},   {"groceries", BOOST_TYPE::GROCERIES},
    {"combo", BOOST_TYPE::COMBO},         {"happy_hand", BOOST_TYPE::HAPPY_HAND}};

// The warnings shown, the goal reached and the coins held, first in every ended level's report.
Json Figures(const Gameplay::GameplayDataRow& row) {
    const Ref<GameplayManager> play = GameplayManager::Instance();
    return {{"needmoretime_count", play->WarningPopupShowTimesIndex_NMT},
            {"needmorecus_count", play->WarningPopupShowTimesIndex_NMC},
            {"needmore_secondchance", play->WarningPopupShowTimesIndex_NSC},
            {"point", GoalValue(row.isFinish)},
            {"target_type", row.isFinish},
            {"target_value", row.winScore},
            {"rest_coin", DataManager::GetRestaurantCoins(GameplayManager::CurrentRestaurant)}};
}

void AddBoosters(Json& parameters) {
    for (const auto& [name, boost] : kBoostParameters) parameters[name] = GameAnalyticManager::GetBoostUsing(boost);
}

}  // namespace

LevelConfigure PlayedLevel() {
    const int restId = GameplayManager::CurrentRestaurant;
    if (APILevelSupport::IsLevelReplay())
        return {restId, APILevelSupport::levelReplay, GameAnalyticManager::kReplayTier};
    return {restId, GameplayManager::CurrentLevel, GameplayManager::CurrentClass};
}

// Returns a copy, so a caller's row stays the same whatever the manager does next.
Gameplay::GameplayDataRow Row() {
    const auto row = Gameplay::GameplayDataManager::Instance()->GetCurrentGamePlayDataRow();
    return row ? *row : Gameplay::GameplayDataRow{};
}

// The first matching kind wins, and a kind that is not coin, dish or like falls back to the
// customers served.
int GoalValue(int isFinish) {
    if (GameUtils::IsLevelCoin(isFinish)) return GameplayManager::Coin;
    if (GameUtils::IsLevelDish(isFinish)) return GameplayManager::ServedFoodNumber;
    if (GameUtils::IsLevelLike(isFinish)) return GameplayManager::LikeNumber;
    return GameplayManager::ServedCusNumber;
}

// The sprite arrives through a callback that holds its own reference to the image; until then the
// image keeps its present picture.
void ShowCoinIcon(Ref<Image> image) {
    ResourceManager::LoadSpriteFromCommonAtlas(Format("coin{}", GameplayManager::CurrentRestaurant),
                                               [image](Sprite coin) { image->sprite = coin; });
}

Json ChangeData(EVENT_NAME reason) {
    return {{"change_type", EnumName(reason)}, {"location", EnumName(CURRENCY_CHANGE_LOCATION::GAMEPLAY)}};
}

void CreditCoins(int amount, EVENT_NAME reason) {
    DataManager::AddRestaurantCoins(GameplayManager::CurrentRestaurant, amount, ChangeData(reason), false);
}

// Summary carries all of these keys too, so a key added to Figures reaches both reports.
Json Outcome() {
    Json parameters = Figures(Row());
    AddBoosters(parameters);
    return parameters;
}

Json Summary() {
    // One row serves both the figures and the key flag, so the two describe the same level.
    const Gameplay::GameplayDataRow row = Row();
    const int restId = GameplayManager::CurrentRestaurant;
    Json parameters = Figures(row);
    parameters["upgrade_made"] = GameUtils::UpgradeMadeCount(restId);
    parameters["upgrade_able"] = GameUtils::GetUpgradeableCount(restId);
    parameters["is_key_lvl"] = row.IsKey() ? "1" : "0";
    parameters["total_key"] = APIItemMapSupport::GetKeyRequireToUnlockRest(restId);
    parameters["current_key"] = DataManager::GetRestaurantKeys(restId);
    parameters["level_db"] = GameAnalyticManager::GetLevelDB();
    parameters["level"] = GameAnalyticManager::GetLevelParamFormat();
    AddBoosters(parameters);
    return parameters;
}

Json Detail() {
    // The split already brings level_db along, which is why it isn't set here.
    Json parameters = CoinSplit();
    parameters["level"] = GameAnalyticManager::GetLevelParamFormat();
    parameters["customers_served"] = GameplayManager::ServedCusNumber;
    const auto kitchen = Gameplay::RestaurantUpgradeManager::Instance();
    // Without an upgrade manager the count is reported as zero.
    parameters["dishes_served"] = kitchen ? kitchen->CountServedDishes() : 0;
    return parameters;
}

Json CoinSplit() {
    // Coin is the total and food is what remains of it: 100 coins with 15 by combo and 5 by tips
    // leave 80. The three parts therefore add up to Coin.
    return {{"coin_by_food", GameplayManager::Coin - GameplayManager::CoinByCombo - GameplayManager::CoinByTips},
            {"coin_by_combo", GameplayManager::CoinByCombo},
            {"coin_by_tip", GameplayManager::CoinByTips},
            {"level_db", GameAnalyticManager::GetLevelDB()}};
}

}  // namespace LevelResult
