/*
 * Gives the daily quest code shared access to its saved store and its table, and converts id lists
 * to and from JSON text.
 */
#include "quests/daily_quests/daily_quest_context.h"

#include "data/config/game_config_manager.h"
#include "data/records/data_daily_quest.h"
#include "data/save/data_manager.h"
#include "quests/daily_quests/table_daily_quest.h"

namespace DailyQuestContext {

DataDailyQuest& Store() {
    return *DataManager::GetDataModel().dataDailyQuest;
}

const TableDailyQuest& Table() {
    // Static, so the reference returned while no table is loaded stays valid; callers then see a
    // table without rows.
    static const TableDailyQuest empty;
    const auto& table = GameConfigManager::Instance()->tableDailyQuest;
    return table ? *table : empty;
}

std::vector<int> ReadIds(const std::string& text) {
    if (text.empty()) return {};
    return ParseJson<std::vector<int>>(text);
}

std::string WriteIds(const std::vector<int>& ids) {
    return WriteJson(ids);
}

}  // namespace DailyQuestContext
