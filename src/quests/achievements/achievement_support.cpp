/*
 * Turns the achievement store's time texts into dates and back, and gives the achievement code one
 * way to reach the saved store and to look up a configured row.
 */
#include "quests/achievements/achievement_support.h"

#include "data/config/game_config_manager.h"
#include "data/records/data_achievement.h"
#include "data/save/data_manager.h"
#include "data/save/data_model.h"
#include "foundation/time/date_time_utils.h"
#include "quests/achievements/table_achievement.h"

DateTime AchievementSupport::ParseTime(const std::string& text) {
    DateTime time;
    DateTimeUtils::TryParseExactFormat(text, time);
    return time;
}

std::string AchievementSupport::TimeText(DateTime time) {
    return DateTimeUtils::ToStringFormatExact(time);
}

DataAchievement& AchievementSupport::Store() {
    return *DataManager::GetDataModel().achievement;
}

std::shared_ptr<AchievementModel> AchievementSupport::FindRow(int id) {
    // Searches datas and not datasFull, so a hidden achievement gives null just as an unknown id
    // does.
    const auto& table = GameConfigManager::Instance()->tableAchievement;
    if (!table) return nullptr;
    for (const auto& row : table->datas) {
        if (row->idAchi == id) return row;
    }
    return nullptr;
}
