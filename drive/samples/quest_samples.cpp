/*
 * Shows the daily quest window and its alert, both on the same made-up progress.
 * HandOutSampleQuests raises the player's progress, resets the manager and then overwrites the
 * score of the active quests. The alert sample next looks for unclaimed items and passes the title
 * and id it gets to the window.
 */
#include "data/records/data_daily_quest.h"
#include "data/save/data_manager.h"
#include "data/save/data_restaurant.h"
#include "drive/sample.h"
#include "quests/daily_quests/daily_quest_alert.h"
#include "quests/daily_quests/daily_quest_context.h"
#include "quests/daily_quests/daily_quest_manager.h"
#include "quests/daily_quests/daily_quest_utils.h"
#include "ui/popups/popup_manager.h"

namespace {

// A player past the quests' gate, with one quest done, one half way and one just begun, and a third of a week's points.
void HandOutSampleQuests() {
    DataManager::GetDataRes(4)->SetUnlockState(1);
    DataManager::SetRestaurantLevels(4, 3);
    DailyQuestManager::Instance()->ResetInit();
    DataDailyQuest& store = DailyQuestContext::Store();
    const std::vector<int>& ids = DailyQuestManager::listQuestIdsActive;
    const float shares[] = {1, 0.5f, 0.1f};
    // Stops at the shorter list: with two active quests only the first two shares are used, and a
    // fourth quest is left alone.
    for (size_t i = 0; i < ids.size() && i < std::size(shares); ++i) {
        const DailyQuestData* row = DailyQuestManager::FindData(ids[i]);
        DailyQuestModel record = store.GetModelData(ids[i]);
        // The cast cuts off the fraction, so a target of 25 gives 25, 12 and 2. Both scores are
        // equal, so the record holds no fresh gain.
        record.score = record.prev_score = static_cast<int>(static_cast<float>(row->score) * shares[i]);
        record.notify = 0;
        store.SaveModelState(record);
    }
    store.SetInt("segment_point", 9);
    store.SetInt("segment_1", 1);
}

const drive::Sample kDailyQuest(UIConstants::UIDailyQuest, [] {
    HandOutSampleQuests();
    PopupManager::Open(UIConstants::UIDailyQuest);
});

const drive::Sample kDailyQuestAlert(UIConstants::UIDailyQuestAlert, [] {
    HandOutSampleQuests();
    DailyQuestUtils::CheckUnClaimItems();
    std::string title;
    int questId = -1;
    DailyQuestUtils::GetUnClaimData(title, questId);
    if (const auto alert = PopupManager::Open<DailyQuestAlert>(UIConstants::UIDailyQuestAlert)) {
        alert->Init(title, questId);
    }
});

}  // namespace
