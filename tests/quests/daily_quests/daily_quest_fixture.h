#pragma once

#include "data/config/game_config_manager.h"
#include "data/records/data_daily_quest.h"
#include "data/save/data_manager.h"
#include "data/save/data_restaurant.h"
#include "harness/reward_test.h"
#include "quests/daily_quests/daily_quest_context.h"
#include "quests/daily_quests/daily_quest_manager.h"
#include "quests/daily_quests/table_daily_quest.h"

/// A player who has reached the daily quests: the café finished and three levels of the deli won.
class DailyQuestTest : public RewardTest {
protected:
    DailyQuestTest() {
        DataManager::GetDataRes(1)->SetUnlockState(1);
        DataManager::SetRestaurantLevels(1, 20);
        DataManager::GetDataRes(4)->SetUnlockState(1);
        DataManager::SetRestaurantLevels(4, 3);
    }

    static DataDailyQuest& Store() { return DailyQuestContext::Store(); }
    static TableDailyQuest& Table() { return *GameConfigManager::Instance()->tableDailyQuest; }
    static DailyQuestManager& Manager() { return *DailyQuestManager::Instance(); }
    static const std::vector<int>& Active() { return DailyQuestManager::listQuestIdsActive; }
    static DailyQuestModel Record(int id) { return Store().GetModelData(id); }
    static bool HasRecord(int id) { return Json::Parse(Store().DictDataToJson()).Has(std::to_string(id)); }
    static const DailyQuestData& Row(int id) { return *DailyQuestManager::FindData(id); }

    /// Makes these the active quests, each with a fresh record of today and the given progress.
    static void Hold(const std::vector<std::pair<int, int>>& quests) {
        std::vector<int> ids;
        for (const auto& [id, score] : quests) {
            Store().SaveModelState({.id = id, .time = "2024/06/12 23:59:59", .score = score, .ck_time = 1});
            ids.push_back(id);
        }
        Store().SetString("list_ids", WriteJson(ids));
        DailyQuestManager::listQuestIdsActive = ids;
    }
    static void SetScore(int id, int score) {
        DailyQuestModel record = Record(id);
        record.score = score;
        Store().SaveModelState(record);
    }
    static void JumpTo(DateTime time) { Clock::JumpWallClock((time - DateTime::Now()).TotalSeconds()); }
    /// What a new run of the game reads back of the save.
    static void Restart() {
        Prefs::Close();
        Prefs::Open();
        DataManager::GetDataModel() = DataModel();
        DailyQuestManager::listQuestIdsActive.clear();
    }
};
