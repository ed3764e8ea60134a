/*
 * Loads the quest table from either source and puts two fixed ids at the front of its upgrade
 * quests.
 */
#include "quests/daily_quests/table_daily_quest.h"

#include "data/config/table_file.h"

namespace {

std::shared_ptr<TableDailyQuest> WithFixedUpgradeQuests(std::shared_ptr<TableDailyQuest> table) {
    // A list of 20 and 21 becomes 3, 16, 20, 21. A null table is passed on as it is.
    if (table) table->upgrade_task_ids.insert(table->upgrade_task_ids.begin(), {3, 16});
    return table;
}

}  // namespace

std::shared_ptr<TableDailyQuest> TableDailyQuest::LoadCfg() {
    return WithFixedUpgradeQuests(ObjectTable<TableDailyQuest>::LoadCfg());
}

std::shared_ptr<TableDailyQuest> TableDailyQuest::LoadInBuildCfg() {
    return WithFixedUpgradeQuests(ObjectTable<TableDailyQuest>::LoadInBuildCfg());
}
