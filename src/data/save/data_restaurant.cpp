/*
 * Keeps one restaurant's coins and lost levels, and passes a new prefix or a deletion on to the
 * stores inside it. A coin change writes the balance first, then raises the currency event, then
 * sends a report if one is wanted. Lost levels live in two caches filled from JSON texts on first
 * use, and a change writes the whole text back. SetPrefix does not set Id, which the reports and
 * upgrade lookups use, so both must be set.
 */
#include "data/save/data_restaurant.h"

#include "data/config/table_upgrade.h"
#include "data/currency/change_report.h"
#include "data/currency/data_manager_event.h"
#include "data/records/data_decorate.h"
#include "data/records/data_upgrade.h"

namespace {

constexpr const char* kLostLevelsKey = "gl";
constexpr const char* kLoseCountsKey = "gllv";

// The reference points into the cache, and the clearing methods destroy what it refers to, so it
// must not be held across them. A damaged text is logged and then counts as empty; since the cache
// is filled either way, later calls neither parse nor log it again.
template <class T>
T& LoadLoseData(std::optional<T>& cache, const std::string& text, const std::string& logPrefix) {
    if (cache) return *cache;
    try {
        return cache.emplace(text.empty() ? T() : ParseJson<T>(text));
    } catch (const JsonError& error) {
        Log::Error(logPrefix + error.what());
        return cache.emplace();
    }
}

}  // namespace

DataRestaurant::DataRestaurant()
    : dataUpgrade(std::make_shared<DataUpgrade>()),
      dataDecorate(std::make_shared<DataDecorate>()),
      dataLevelStage(std::make_shared<DataLevelStage>()) {}

// Belongs before the first read: it renames the storage keys but leaves values already in memory
// as they are. With the prefix "5", the ints of dataLevelStage go under "lvlstg_5_i".
void DataRestaurant::SetPrefix(const std::string& prefix) {
    DataManagerBase::SetPrefix(prefix);
    dataUpgrade->SetPrefix("upgr_" + prefix);
    dataLevelStage->SetPrefix("lvlstg_" + prefix);
    dataDecorate->SetPrefix("decor_" + prefix);
}

void DataRestaurant::DeleteAll() {
    DataManagerBase::DeleteAll();
    dataLevelStage->DeleteAll();
    dataUpgrade->DeleteAll();
    dataDecorate->DeleteAll();
}

// Adding 30 to 100 coins reports a change of 30, a balance of 130 and 100 before. A delta of 0
// still writes the balance and can raise the event, but is not reported.
void DataRestaurant::AddCoin(int delta, AnalyticDatas analyticDatas, bool raiseEvents) {
    const int before = Coins();
    SetCoins(before + delta);
    if (raiseEvents) DataManagerEvent::RaiseCurrencyEvents(DATA_CURRENCY::COINS, delta);
    if (!ChangeReport::IsWanted(analyticDatas) || delta == 0) return;
    ChangeReport report(analyticDatas);
    report.Values(delta, Coins(), before).Add("res_id", Id).Step().Level().Database().Send("CoinChange");
}

// The cost is passed as a positive amount. For 30, the event gets 30 and the report gets -30.
void DataRestaurant::CostCoin(int delta, AnalyticDatas analyticDatas, bool raiseEvents) {
    const int before = Coins();
    SetCoins(before - delta);
    if (raiseEvents) DataManagerEvent::RaiseCurrencyEvents(DATA_CURRENCY::COINS, delta);
    if (!ChangeReport::IsWanted(analyticDatas) || delta == 0) return;
    ChangeReport report(analyticDatas);
    report.Level().Values(-delta, Coins(), before).Add("res_id", Id).Step().Database().Send("CoinChange");
}

// Here delta is the new balance itself: going from 100 to 40 reports -60. Unlike the other two,
// this also reports a change of 0.
void DataRestaurant::SetCoin(int delta, AnalyticDatas analyticDatas, bool raiseEvents) {
    const int before = Coins();
    SetCoins(delta);
    if (raiseEvents) DataManagerEvent::RaiseCurrencyEvents(DATA_CURRENCY::COINS, delta);
    if (!ChangeReport::IsWanted(analyticDatas)) return;
    ChangeReport report(analyticDatas);
    report.BuiltLevel().Values(delta - before, delta, before).Add("res_id", Id).Step().Send("CoinForceset");
}

void DataRestaurant::SetHighestLevelPlayed(int level, int tier) {
    // An equal level returns here too, so playing level 12 again at another tier leaves the stored
    // tier alone.
    if (HighestLevelPlayed() >= level) return;
    SetHighestLevelPlayed(level);
    SetHighestTierPlayed(tier);
}

bool DataRestaurant::IsContainInGameLoseData(int levelId, int tier) {
    return IsContainInGameLoseData(Format("{}_{}", levelId, tier));
}

bool DataRestaurant::IsContainInGameLoseData(const std::string& levelFormat) {
    // Only the presence of a count matters, so a level whose count was set to 0 is still found.
    return Contains(LostLevels(), levelFormat) || LoseCounts().contains(levelFormat);
}

void DataRestaurant::AddToGameLoseData(const std::string& levelFormat) {
    if (Contains(LostLevels(), levelFormat)) return;
    LostLevels().push_back(levelFormat);
    SetString(kLostLevelsKey, WriteJson(LostLevels()));
}

int DataRestaurant::GetNumLoseData(const std::string& levelFormat) {
    return LoseCounts().GetOr(levelFormat);
}

void DataRestaurant::SetNumLoseData(const std::string& levelFormat, int number) {
    LoseCounts()[levelFormat] = number;
    SetString(kLoseCountsKey, WriteJson(LoseCounts()));
}

void DataRestaurant::ClearGameLoseData() {
    // The cache has to be replaced along with the text, because a filled cache hides the stored
    // text. The counts stay, so a level that has one is still found by IsContainInGameLoseData.
    gameLoseData.emplace();
    SetString(kLostLevelsKey, "");
}

void DataRestaurant::ClearGameLoseDataLv() {
    gameLoseDataLv.emplace();
    SetString(kLoseCountsKey, "");
}

bool DataRestaurant::NeedPlayEffectInGamePlay(const std::string& configName) {
    const UpgradeData* row = TableUpgrade::GetUpgradeDataByConfigName(Id, configName, 1);
    return row && dataUpgrade->GetUpgradeData(row->id).effgp == 0;
}

void DataRestaurant::SavePlayEffectInGamePlay(const std::string& configName) {
    // The lookup must match the one in NeedPlayEffectInGamePlay, or the mark would land on a
    // record that method does not read.
    const UpgradeData* row = TableUpgrade::GetUpgradeDataByConfigName(Id, configName, 1);
    if (!row) return;
    ModelUpgradeData record = dataUpgrade->GetUpgradeData(row->id);
    record.effgp = 1;
    dataUpgrade->SaveUpgradeData(record);
}

std::vector<std::string>& DataRestaurant::LostLevels() {
    return LoadLoseData(gameLoseData, GetString(kLostLevelsKey), "LoadGameLoseData ");
}

OrderedMap<std::string, int>& DataRestaurant::LoseCounts() {
    return LoadLoseData(gameLoseDataLv, GetString(kLoseCountsKey), "LoadGameLoseDataLv ");
}
