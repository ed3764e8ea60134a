/*
 * Puts a save snapshot in place of the local preferences, reloads the game data from them and
 * resets what the last played level left in static variables.
 */
#include "data/save/data_common.h"
#include "data/save/data_manager.h"
#include "foundation/values/bool_extra.h"
#include "level/play/gameplay_manager.h"
#include "quests/daily_quests/daily_quest_manager.h"
#include "server/sync/data_sync_utils.h"

void DataSyncUtils::SaveData(std::string_view snapshot) {
    // An empty snapshot changes nothing, not even the play state.
    if (snapshot.empty()) return;
    if (ReplacePreferences(snapshot)) {
        ReloadGameDatas();
        // Read after the replacement, so this is the snapshot's inviter; an empty one leaves
        // "invited_by" as it is.
        const std::string inviter = Prefs::GetString("invited_by_refcode");
        if (!inviter.empty()) DataManager::GetDataModel().common->SetString("invited_by", inviter);
    }
    // Runs even when the preferences were not replaced.
    ResetGamePlayVars();
    if (const auto quests = DailyQuestManager::Instance()) quests->ResetInit();
}

void DataSyncUtils::ResetGamePlayVars() {
    using namespace Gameplay;
    GameplayManager::PreviousGameplayState = PREVIOUS_GAMEPLAY_STATE::_COUNT;
    GameplayManager::LastPlayModeIsEndless = Vostrel::BOOL_EXTRA::FALSE;
    GameplayManager::LastPlayRestaurant = 1;
}
