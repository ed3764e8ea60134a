/*
 * Loads the achievement rows and keeps them as a full list and a filtered one. Both lists point to
 * the same row objects.
 */
#include "quests/achievements/table_achievement.h"

#include "data/config/table_file.h"

namespace {

std::shared_ptr<TableAchievement> FromRows(std::shared_ptr<TableAchievement::Rows> rows) {
    auto table = std::make_shared<TableAchievement>();
    table->datasFull = *RequireTable(std::move(rows), TableAchievement::TABLE_NAME);
    // Null rows drop out here too, so code that walks datas may dereference each row without a
    // check.
    table->datas = Filter(table->datasFull, [](const auto& row) { return row && row->hide != 1; });
    return table;
}

}  // namespace

std::shared_ptr<TableAchievement> TableAchievement::LoadCfg() {
    return FromRows(RemoteFileSystem::FileService::LoadJsonFile<Rows>(TABLE_NAME));
}

std::shared_ptr<TableAchievement> TableAchievement::LoadInBuildCfg() {
    return FromRows(RemoteFileSystem::FileService::LoadJsonFileInBuild<Rows>(TABLE_NAME));
}
