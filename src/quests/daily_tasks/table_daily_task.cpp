/*
 * Reads the daily task table from JSON, keeping the raw members and parsing the tasks and the box
 * reward out of them. Callers get a table object even on failure, so they have to check its
 * contents, not the pointer.
 */
#include "quests/daily_tasks/table_daily_task.h"

#include "content/files/file_service.h"
#include "data/save/data_utils.h"

namespace {

// A member may hold its value, or that value's JSON text.
template <class T>
T Read(const Json& value) {
    return value.IsString() ? ParseJson<T>(value.AsString()) : FromJson<T>(value);
}

}  // namespace

std::shared_ptr<TableDailyTask> TableDailyTask::LoadCfg() {
    return FromFile(FileService::LoadJsonFile<OrderedMap<std::string, Json>>(TABLE_NAME));
}

std::shared_ptr<TableDailyTask> TableDailyTask::LoadLocalCfg() {
    return FromFile(FileService::LoadJsonFileInBuild<OrderedMap<std::string, Json>>(TABLE_NAME));
}

std::shared_ptr<TableDailyTask> TableDailyTask::FromFile(std::shared_ptr<OrderedMap<std::string, Json>> file) {
    auto table = std::make_shared<TableDailyTask>();
    if (!file) {
        Log::Error(Format("{} could not be read", TABLE_NAME));
        return table;
    }
    table->datas = std::move(*file);
    try {
        // The tasks are parsed first: an error in the box leaves them in place, but an error in
        // the tasks also skips the box.
        if (const Json* rows = table->datas.Find("daily_data")) table->listModel = Read<std::vector<DailyModel>>(*rows);
        if (const Json* box = table->datas.Find("reward_box")) table->RewardBox = Read<GameRewards>(*box);
    } catch (const std::exception& error) {
        DataUtils::LogException(TABLE_NAME, error);
    }
    return table;
}
