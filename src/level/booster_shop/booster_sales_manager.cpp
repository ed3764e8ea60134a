/*
 * Rotates the shop's sale: once the saved end time has passed, a caller draws a booster, stores it
 * and starts the next period. SetSalseBooster must be paired with SaveTime, since without a new
 * end time the next check would draw again. The chosen type and the end time are kept in the save
 * and not in this object.
 */
#include "level/booster_shop/booster_sales_manager.h"

#include "data/config/game_config_manager.h"
#include "data/config/table_booster.h"
#include "data/rules/game_utils.h"
#include "data/save/data_manager.h"
#include "foundation/time/date_time_utils.h"
#include "shop/store/store_controller.h"
#include "shop/store/table_store_common.h"

namespace {

constexpr const char* kBoosterKey = "booster_sales_id";
constexpr const char* kEndKey = "booster_sales_time";
constexpr int kMaxDraws = 50;

DataManagerBase& Store() {
    return *DataManager::GetDataModel().store;
}

}  // namespace

bool BoosterSalesManager::IsAvailable() const {
    return IsPassTimes() && !GetBoostersAvailable().empty();
}

bool BoosterSalesManager::IsPassTimes() const {
    DateTime end;
    // An end time that cannot be parsed counts as passed, so a sale can start without one.
    return !DateTimeUtils::TryParseExactFormat(Store().GetString(kEndKey, ""), end) || end <= DateTime::Now();
}

std::vector<int> BoosterSalesManager::GetBoostersAvailable() const {
    std::vector<int> types;
    const auto table = GameConfigManager::Instance()->tableBooster;
    if (!table) return types;
    for (const BoosterItemCfg& row : table->datas) {
        // A row that the shop hides would make a sale that nobody sees.
        if (row.is_comming_soon == 1 || row.hide == 1) continue;
        if (GameUtils::IsBoostUnlocked(static_cast<BOOST_TYPE>(row.type))) types.push_back(row.type);
    }
    return types;
}

int BoosterSalesManager::FindRandomBoosters() const {
    const std::vector<int> types = GetBoostersAvailable();
    if (types.empty()) return kNoBooster;
    // The only candidate is returned even if it is on sale already.
    if (types.size() == 1) return types.front();
    // The limit ends the search when every candidate equals the current sale, as with one type
    // listed in two rows; that period then has no sale.
    for (int draw = 0; draw < kMaxDraws; ++draw) {
        const int type = types[Random::Range(0, Count(types))];
        if (type != GetSaleBooster()) return type;
    }
    return kNoBooster;
}

int BoosterSalesManager::GetSaleBooster() const {
    return Store().GetInt(kBoosterKey, kNoBooster);
}

void BoosterSalesManager::SetSalseBooster(int type) {
    Store().SetInt(kBoosterKey, type);
}

void BoosterSalesManager::SaveTime() {
    const int seconds = GameConfigManager::Instance()->tableStoreCommon->rotationalTime;
    Store().SetString(kEndKey, DateTimeUtils::ToStringFormatExact(DateTime::Now().AddSeconds(seconds)));
    StoreController::boostRecommendTab = false;
}

int BoosterSalesManager::SalePrice(int fullPrice, int percentOff) {
    const float price = static_cast<float>(fullPrice);
    // The cast cuts off the fraction: 150 at 25 percent off is 112.5 and becomes 112.
    return static_cast<int>(price + static_cast<float>(percentOff) / -100.f * price);
}
