/*
 * Moves collected upgrades into play and keeps the counters behind the lose screen's offers. The
 * shared helpers at the top read the upgrade table and the saved records. Records are handed out
 * as copies, so a change counts only once it is written back. Collecting saves the record first,
 * then queues the item and its linked items for the kitchen.
 */
#include "upgrades/rules/upgrade_manager.h"

#include "data/config/game_config_manager.h"
#include "data/config/table_global.h"
#include "data/config/table_upgrade.h"
#include "data/records/data_upgrade.h"
#include "data/rules/game_utils.h"
#include "data/save/data_common.h"
#include "data/save/data_manager.h"
#include "data/save/data_restaurant.h"
#include "kitchen/upgrades/restaurant_upgrade_manager.h"
#include "upgrades/rules/upgrade_rows.h"

using Gameplay::RestaurantUpgradeManager;

namespace UpgradeRows {

std::vector<const UpgradeData*> FirstRowOfEachItem(int restId) {
    std::vector<const UpgradeData*> rows;
    const auto* all = TableUpgrade::GetAllUpgradeDataByResId(restId);
    if (!all) return rows;
    std::set<int> seen;
    for (const UpgradeData& row : *all) {
        // Hidden rows are passed over before the id is noted, so an item whose first row is hidden
        // is still represented by its first visible one. The pointers lead into the table and must
        // not outlive its rows.
        if (row.hide != 1 && seen.insert(row.id).second) rows.push_back(&row);
    }
    return rows;
}

const UpgradeData* CurrentRow(int restId, const ModelUpgradeData& record) {
    return TableUpgrade::GetUpgradeDataById(restId, record.id, record.lvl);
}

ModelUpgradeData Record(int restId, int itemId) {
    return DataManager::GetDataRes(restId)->dataUpgrade->GetUpgradeData(itemId);
}

void Save(int restId, const ModelUpgradeData& record) {
    DataManager::GetDataRes(restId)->dataUpgrade->SetData(record);
}

UpgradeData Handout(int restId, const UpgradeData& row) {
    UpgradeData copy = row.CloneObject();
    const auto config = TableUpgrade::GetUpgradeCfg(restId);
    // The prefix goes on the copy, so the shared table row stays as configured.
    copy.name_prefix = config ? config->previousMulti : "";
    return copy;
}

void QueueForPlay(int restId, const std::string& configName) {
    if (const auto kitchen = RestaurantUpgradeManager::Instance()) kitchen->UpgradeItem(restId, configName);
}

}  // namespace UpgradeRows

namespace {

DataManagerBase& Common() {
    return *DataManager::GetDataModel().common;
}

}  // namespace

bool UpgradeManager::IsUnlockUpgrade() {
    return GameUtils::IsFeatureUnlocked(GameConfigManager::Instance()->tableGlobal->upgradeCfg);
}

bool UpgradeManager::IsShowBtnUpgrade() {
    DataManagerBase& tutorials = *DataManager::GetDataModel().tutorial;
    // Unlocking is not enough: one of the two tutorial flags must also stand at 1.
    return IsUnlockUpgrade() && (tutorials.GetInt("tut_upgrade") == 1 || tutorials.GetInt("tut_upgrade2") == 1);
}

void UpgradeManager::SetClaimedItem(int resId, const std::optional<UpgradeData>& data) {
    if (!data) return;
    ModelUpgradeData record = UpgradeRows::Record(resId, data->id);
    // This takes the item out of the list that GetListUnClaimItems builds.
    record.claimdv = 1;
    DataManager::GetDataRes(resId)->dataUpgrade->SaveUpgradeData(record);
    UpgradeRows::QueueForPlay(resId, data->configName);

    // The linked items come along only now, at the level that was collected.
    const UpgradeData* collected = UpgradeRows::CurrentRow(resId, record);
    if (!collected) return;
    for (const int linked : collected->targetIds) {
        ModelUpgradeData other = UpgradeRows::Record(resId, linked);
        // The linked item takes this level whatever it held before: collecting level 3 sets it to
        // 3.
        other.lvl = collected->level;
        UpgradeRows::Save(resId, other);
        const auto* rows = TableUpgrade::GetAllUpgradeDataByResId(resId);
        // The first row with the id supplies the config name, hidden or not. An id without a row
        // has its level saved, but nothing is queued for it.
        const auto* row = FindIf(*rows, [&](const UpgradeData& each) { return each.id == linked; });
        if (row) UpgradeRows::QueueForPlay(resId, row->configName);
    }
}

void UpgradeManager::CheckAutoUpgradeItem(int restId, int currentLevel) {
    const auto* rows = TableUpgrade::GetAllUpgradeDataByResId(restId);
    if (!rows) return;
    for (const UpgradeData& row : *rows) {
        // An exact match: a row with 4 here is queued for level 4 and not for level 5. No record
        // is changed, just the kitchen's queue.
        if (row.recommend != currentLevel) continue;
        if (!RestaurantUpgradeManager::Instance()) return;
        UpgradeRows::QueueForPlay(restId, row.configName);
        for (const int linked : row.targetIds) {
            const auto* first = FindIf(*rows, [&](const UpgradeData& other) { return other.id == linked; });
            if (first) UpgradeRows::QueueForPlay(restId, first->configName);
        }
    }
}

int UpgradeManager::LoopCount() {
    return Common().GetInt(KeyLoopCount, 1);
}

void UpgradeManager::SetLoopCount(int value) {
    Common().SetInt(KeyLoopCount, value);
}

int UpgradeManager::TriggerCount() {
    // Starts at 1, so IsCompleteOffer turns true at 4, after three offers.
    return Common().GetInt(KeyTriggerCount, 1);
}

void UpgradeManager::SetTriggerCount(int value) {
    Common().SetInt(KeyTriggerCount, value);
}

int UpgradeManager::IdResCompleteOffer() {
    return Common().GetInt(KeySaveRestComplete, 1);
}

void UpgradeManager::SetIdResCompleteOffer(int value) {
    Common().SetInt(KeySaveRestComplete, value);
}
