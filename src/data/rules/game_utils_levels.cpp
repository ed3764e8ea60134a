/*
 * Reads what a level's finish code asks for, and judges from the save what the player has
 * completed, unlocked or paid for. The finish tests are pure lookups on the code, while the
 * progress tests go through `DataManager` and need the save to be loaded. A few functions also
 * write: the economy test keeps its answer in a static field, a noted loss sets a flag, and the
 * star count replaces the stored total.
 */
#include "content/update/update_version_controller.h"
#include "data/config/game_config_manager.h"
#include "data/config/level_configure.h"
#include "data/config/restaurant_catalogue.h"
#include "data/config/table_global.h"
#include "data/currency/data_currency.h"
#include "data/rules/game_utils.h"
#include "data/save/data_common.h"
#include "data/save/data_manager.h"
#include "data/save/data_restaurant.h"
#include "foundation/values/played_level.h"
#include "ui/analytics/game_analytic_manager.h"

namespace {

constexpr const char* kLastOldEconomyVersion = "1.4.2";

bool IsOneOf(int code, std::initializer_list<int> codes) {
    return Contains(codes, code);
}

bool IsBetween(int code, int first, int last) {
    return code >= first && code <= last;
}

}  // namespace

DataRestaurant* GameUtils::GetDataRest(int restId) {
    return DataManager::GetDataRestaurantManagerForRest(restId);
}

// The ranges of the four goal tests do not overlap, so a code has at most one goal, while the
// constraint tests further down can hold together. Code 4 is coins, with a timer and nothing
// burnt; code 62 is customers, with nothing burnt, nothing trashed and nobody leaving.
bool GameUtils::IsLevelCoin(int isFinish) {
    return IsBetween(isFinish, 1, 8) || IsBetween(isFinish, 15, 18) || IsOneOf(isFinish, {49, 50});
}

bool GameUtils::IsLevelDish(int isFinish) {
    return IsBetween(isFinish, 21, 32) || IsOneOf(isFinish, {47, 48});
}

bool GameUtils::IsLevelLike(int isFinish) {
    return IsBetween(isFinish, 33, 46);
}

bool GameUtils::IsLevelCustomer(int isFinish) {
    return IsBetween(isFinish, 51, 66);
}

bool GameUtils::IsLevelTimer(int isFinish) {
    return IsOneOf(isFinish, {2, 4, 5, 6, 10, 13, 14, 17, 18, 20, 22, 24, 25, 26, 31, 32, 34, 36, 37, 38, 43, 44, 45});
}

bool GameUtils::IsLevelNoBurnt(int isFinish) {
    return IsBetween(isFinish, 44, 50) || IsOneOf(isFinish, {4,  8,  11, 13, 15, 18, 19, 20, 24, 28, 29, 32,
                                                             36, 40, 41, 53, 57, 59, 61, 62, 63, 65, 66});
}

bool GameUtils::IsLevelNoTrash(int isFinish) {
    return IsBetween(isFinish, 45, 50) || IsOneOf(isFinish, {5,  7,  12, 14, 16, 17, 19, 20, 25, 27, 30, 31,
                                                             37, 39, 42, 43, 54, 58, 60, 61, 62, 64, 65, 66});
}

bool GameUtils::IsLevelNoCustomerLeave(int isFinish) {
    return IsOneOf(isFinish, {3,  6,  15, 16, 17, 18, 23, 26, 29, 30, 31, 32, 35,
                              38, 41, 42, 43, 44, 52, 56, 59, 60, 62, 63, 64, 66});
}

bool GameUtils::IsHardLevel(int isFinish) {
    return IsBetween(isFinish, 15, 20);
}

bool GameUtils::IsCompletedLevel(int resId, int levelId) {
    // Complete means that the restaurant's last stage is reached: with 3 stages, a level at stage
    // 2 is not complete here, but it is for the overload asked about tier 2.
    return IsCompletedLevel(resId, levelId, RestaurantCatalogue::GetMaxStageRestaurant(resId));
}

bool GameUtils::IsReplayLevel(int resId, int levelId) {
    return IsCompletedLevel(resId, levelId);
}

bool GameUtils::IsCompletedLevel(int resId, int levelId, int tier) {
    return DataManager::GetLevelStage(resId, levelId) >= tier;
}

bool GameUtils::IsFeatureUnlocked(const LevelConfigure& gate) {
    // A gate at level 0 asks only for the restaurant itself to be open.
    if (gate.NumLevel == 0) return IsRestaurantUnLocked(gate.RestID);
    const int levels = DataManager::GetRestaurantLevels(gate.RestID);
    // The level before the gate must be done: 4 levels open a gate at 5. The test for more than
    // zero keeps a gate at level 1 shut until a first level is done, as 0 >= 1 - 1 would open it.
    return levels > 0 && levels >= gate.NumLevel - 1;
}

bool GameUtils::IsFeatureUnlocked(const std::optional<LevelConfigure>& gate) {
    // No gate means locked, not free.
    return gate && IsFeatureUnlocked(*gate);
}

bool GameUtils::IsRestaurantUnLocked(int resId) {
    // Only state 1 counts as open, and the restaurant must have saved data, since the pointer is
    // used at once.
    return GetDataRest(resId)->UnlockState() == 1;
}

int GameUtils::GetFirstRestaurantId() {
    // Falls back to 1 while the catalogue is empty.
    return RestaurantCatalogue::ListIdMap.empty() ? 1 : RestaurantCatalogue::ListIdMap.front();
}

bool GameUtils::IsPurchasePlayer() {
    DataCurrency* currency = DataManager::GetDataCurrency();
    // Either trace of a purchase is enough, the count or the sum.
    return currency->BuyInAppCount() >= 1 || currency->TotalMoneySpent() > 0;
}

bool GameUtils::IsDisableInterstitial() {
    // A purchase of any kind turns these ads off, as does the flag on its own.
    return IsPurchasePlayer() || DataManager::GetDataCurrency()->DisableInterstitialAds() == 1;
}

bool GameUtils::IsNewUserEconomy() {
    const std::string startVersion = DataManager::GetDataCurrency()->GetString("start_version");
    // A save without a start version counts as new, and the comparison is then skipped. The field
    // holds the answer of the latest call, so code that reads it directly depends on this function
    // having run.
    isNewUserEco = startVersion.empty() || UpdateVersionController::compareString(kLastOldEconomyVersion, startVersion);
    return isNewUserEco;
}

// Needs the tables to be loaded. A loss is noted only where an entry for "GameLose" names exactly
// this restaurant and level: restaurant 2, level 7 sets "lose_2_7" to 1. Two matching entries set
// the same flag, which changes nothing.
void GameUtils::CheckSetKeyGameLose(int restId, int level) {
    for (const auto& [place, gate] : GameConfigManager::Instance()->tableGlobal->list_inter_show_place) {
        if (place != "GameLose" || !gate || gate->RestID != restId || gate->NumLevel != level) continue;
        DataManager::GetDataModel().common->SetInt(Format("lose_{0}_{1}", restId, level), 1);
    }
}

void GameUtils::CalculateTotalStars() {
    // Counts from zero and overwrites the total, so repeated calls do not add up.
    int total = 0;
    for (const int resId : RestaurantCatalogue::ListIdMap) {
        DataRestaurant* rest = GetDataRest(resId);
        // Stars saved for a restaurant in state 0 stay out of the sum.
        if (rest->UnlockState() != 0) total += rest->Stars();
    }
    DataManager::GetDataCurrency()->SetTotalStars(total);
}

std::string GameUtils::GetLevelFormatForGoldenStar() {
    // A replay is written with its own level number and a fixed tier, so its text does not depend
    // on the played tier; otherwise level 12 at tier 2 gives "12_2".
    if (PlayedLevel::Replayed()) {
        return Format("{0}_{1}", PlayedLevel::replay, GameAnalyticManager::kReplayTier);
    }
    return Format("{0}_{1}", PlayedLevel::level, PlayedLevel::tier);
}
