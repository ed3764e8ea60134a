#pragma once

#include "data/config/upgrade_data.h"
#include "data/records/model_upgrade_data.h"
#include "engine/engine.h"

// What the delivery rules share: a restaurant's items, each by its first row that shows, and their records.
namespace UpgradeRows {

std::vector<const UpgradeData*> FirstRowOfEachItem(int restId);
// The row of the level that the record holds, or null.
const UpgradeData* CurrentRow(int restId, const ModelUpgradeData& record);
ModelUpgradeData Record(int restId, int itemId);
void Save(int restId, const ModelUpgradeData& record);
// A copy that carries the prefix of the restaurant's name terms.
UpgradeData Handout(int restId, const UpgradeData& row);
// Into play from the next level on, when play is loaded.
void QueueForPlay(int restId, const std::string& configName);

}  // namespace UpgradeRows
