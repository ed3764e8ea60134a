#include "data/config/game_config_manager.h"
#include "data/records/data_daily_quest.h"
#include "harness/game_test.h"
#include "quests/achievements/table_achievement.h"
#include "quests/daily_quests/daily_quest_context.h"
#include "quests/daily_quests/daily_quest_manager.h"
#include "quests/daily_quests/table_daily_quest.h"

namespace {

// The shipped tables against what the counting code and the draw take for granted.
class QuestTables : public GameTest {};

// The trackers feed quests by id, so each id must be the quest of the kind the tracker counts.
TEST_F(QuestTables, EachTrackedQuestIdIsAQuestOfWhatItsTrackerCounts) {
    using enum DailyQuestAction;
    const std::vector<std::pair<DailyQuestAction, std::vector<int>>> fed = {
        {USE_BOOSTER, {1, 14, 19, 20, 26, 30, 31, 55, 56, 70, 71, 85, 86}},
        {ADD_TOPPING, {2, 15, 27}},
        {SERVE_CUSTOMERS, {4, 17, 28}},
        {EARN_STARS, {5, 18, 29}},
        {WATCH_ADS, {7, 23, 62, 77, 92}},
        {EARN_COINS, {8, 21}},
        {SPEND_GEMS, {10, 22, 33}},
        {SERVER_DRINK, {50, 65, 80}},
        {SERVE_DISHES, {51, 66, 81}},
        {MAKE_COMBO_5, {53, 68, 83}},
        {COLLECT_KEYS, {54, 69, 84}},
    };
    for (const auto& [action, ids] : fed) {
        for (const int id : ids) {
            const DailyQuestData* row = DailyQuestManager::FindData(id);
            if (row) EXPECT_EQ(row->action, action) << "quest " << id;
        }
    }
}

// A new player can always be handed a quest in every slot, and a paid refresh always has another one to give.
TEST_F(QuestTables, EverySlotHasTwoQuestsOfEachLevelThatANewPlayerCanTake) {
    // A fresh save: no restaurant, booster or team that a quest could ask for.
    DailyQuestContext::Store().SetString("list_ids", "[]");
    DailyQuestManager::Instance()->ResetInit();
    for (const DailyQuestType slot :
         {DailyQuestType::Activity, DailyQuestType::Completionist, DailyQuestType::Monetization}) {
        for (int level = 1; level <= 3; ++level) {
            const auto count = std::ranges::count_if(
                DailyQuestManager::listAvailableQuest,
                [&](const DailyQuestData& row) { return row.type == slot && row.level == level && row.one_time != 1; });
            EXPECT_GE(count, 2) << EnumName(slot) << " level " << level;
        }
    }
}

// The counters write achievements 1 to 18 by id.
TEST_F(QuestTables, TheCountedAchievementsAllHaveARow) {
    const TableAchievement& table = *GameConfigManager::Instance()->tableAchievement;
    for (int id = 1; id <= 18; ++id) {
        EXPECT_TRUE(std::ranges::any_of(table.datasFull, [&](const auto& row) { return row->idAchi == id; }))
            << "achievement " << id;
    }
}

}  // namespace
