#pragma once

#include "engine/core/fresh_start.h"
#include "engine/engine.h"
#include "quests/daily_quests/table_daily_quest.h"
#include "ui/i18n/i18n_params.h"

struct DailyQuestModel;

// Where a quest points, what it is called, and which finished quests the map should announce.
class DailyQuestUtils {
public:
    // A restaurant and a level or item; (-1, -1) is none.
    using Target = std::pair<int, int>;

    // --- Targets (daily_quest_utils_targets.cpp) ---

    // The unlocked restaurants in map order.
    static std::vector<int> GetListIdMapsUnlockedEarliest();
    static Target FindItemCanUpgradeByLevel(int level);
    static int FindResIdNotFullUpgradeAllItemUnlocked();
    // 0 leaves none out.
    static std::vector<int> FindListResIdUnlockedAndHaveXLevelLeft(int excludeRestId);
    // The lowest visible level whose next tier is `tier`.
    static Target FindXStarLevel(int tier, bool excludeKey);
    static Target FindXLevelHasKey(int tier);
    // One restaurant's first match, drawn among all of them.
    static Target FindXStarLevelNew(int tier, bool excludeKey, int excludeRestId, int levelStart);

    // --- Going there (daily_quest_utils.cpp) ---

    static void OpenLatestLevel(int restId);
    static void OpenHighestLevelHighestRest();

    // --- Names and alerts (daily_quest_utils.cpp) ---

    static std::string GetDailyQuestName(const DailyQuestModel& record, const DailyQuestData& row);
    // The same as a term and its values, for a label that follows the language.
    static std::pair<std::string, I18nParams> GetDailyQuestNameTerm(const DailyQuestModel& record,
                                                                    const DailyQuestData& row);
    static void CheckUnClaimItems();
    static bool HasUnClaimItem();
    // Takes the last of them and marks it announced.
    static void GetUnClaimData(std::string& title, int& questId);
    static void SetViewedTask(int questId);
    static void ForceClearAlertAllItem();

    // The map button's bubble: a quest was replaced at its end since the window was last opened from the map.
    static void OnExpriedTask();
    static bool CanShowBubbleNewQuest();
    static void ResetBubbleNewQuest();

    static inline std::vector<DailyQuestData> listUnClaimItems;
    static inline const engine::FreshStart::Keep atLaunch{listUnClaimItems};
};
