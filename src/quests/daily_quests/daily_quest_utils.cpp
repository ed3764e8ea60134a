/*
 * Sends the player to a restaurant's next level, builds the text of a quest's name, and keeps the
 * queue of finished quests still to be announced. CheckUnClaimItems rebuilds that queue from the
 * active quests and their saved records. GetUnClaimData takes quests from its end, and the notify
 * flag saved with each one keeps it from being queued again. The new-quest bubble depends on a
 * separate stored flag that is set, read and cleared here.
 */
#include "quests/daily_quests/daily_quest_utils.h"

#include "data/records/data_daily_quest.h"
#include "data/save/data_manager.h"
#include "progression/level_select/ui_select_level.h"
#include "progression/navigation/ui_navigation.h"
#include "progression/rules/api_item_map_support.h"
#include "progression/rules/api_level_support.h"
#include "quests/daily_quests/daily_quest_context.h"
#include "quests/daily_quests/daily_quest_manager.h"
#include "quests/daily_quests/table_daily_quest.h"
#include "ui/i18n/i18n_extension.h"
#include "ui/map_view/map_pages_view.h"
#include "ui/map_view/map_view.h"
#include "ui/popups/popup_manager.h"
#include "upgrades/rules/upgrade_utils.h"

using DailyQuestContext::Store;

namespace {

constexpr const char* kExpired = "task_expried";

// Changes only notify, on a record read just before, so that the score and the claim are written
// back as they were stored.
void MarkAnnounced(int questId) {
    DailyQuestModel record = Store().GetModelData(questId);
    record.notify = 1;
    Store().SaveModelState(record);
}

}  // namespace

void DailyQuestUtils::OpenLatestLevel(int restId) {
    if (APIItemMapSupport::RestCanPlayNow(restId)) {
        if (restId != MapView::Restaurant()) {
            if (const auto pages = MapPagesView::Instance()) pages->SrollToPageWorldMap(restId);
        }
        if (const auto path = UISelectLevel::Instance()) path->OnClickBtnNextLevel();
        return;
    }
    // Not on the device yet: the list of restaurants downloads it.
    const int index = APIItemMapSupport::GetIndexResById(restId);
    const Ref<UINavigation> list = PopupManager::Open<UINavigation>(UIConstants::UINavigation);
    if (!list) return;
    list->ScrollToIndex(index, false);
    // The callback holds its own copies of the window reference and the index, because it can run
    // after this function has returned. The download waits for it, while the scroll above is done
    // at once.
    list->onShowCallBack = [list, index] {
        if (list) list->Download(index, true);
    };
}

void DailyQuestUtils::OpenHighestLevelHighestRest() {
    const int restId = DataManager::GetNewestResId();
    if (APILevelSupport::DisableReplayRest(restId)) return APILevelSupport::ShowNoLevel();
    OpenLatestLevel(restId);
}

std::string DailyQuestUtils::GetDailyQuestName(const DailyQuestModel& record, const DailyQuestData& row) {
    const auto [term, params] = GetDailyQuestNameTerm(record, row);
    return I18nExtension::GetTextI18n(term, params);
}

std::pair<std::string, I18nParams> DailyQuestUtils::GetDailyQuestNameTerm(const DailyQuestModel& record,
                                                                          const DailyQuestData& row) {
    // Quest 12 gives DailyQuest/dailyquest_12, while quest 31 has a key of its own.
    const std::string term =
        row.id == 31 ? "DailyQuest/dailyquest_31_InstantCook" : "DailyQuest/dailyquest_" + std::to_string(row.id);
    // A lambda, so that the name is looked up only for the actions that show it.
    const auto restName = [&] { return APIItemMapSupport::GetNameRestI18(record.res_id); };
    I18nParams params;
    // The restaurant and the level or item come from the saved record, while NUM is the target
    // score of the table row. The names in each list must match the placeholders of the translated
    // text. An action without a case of its own and a score of 20 gets just NUM = 20.
    switch (row.action) {
        case DailyQuestAction::UPGRADE:
            params = {{"RES_NAME", restName()},
                      {"ITEM_NAME",
                       I18nExtension::GetTextI18n(UpgradeUtils::GetUpgradeNameKey(record.res_id, record.task_param))}};
            break;
        case DailyQuestAction::REACH_STARS:
        case DailyQuestAction::GET_KEY:
        case DailyQuestAction::REACH_STARS_IN_REST:
            params = {{"LEVEL", std::to_string(record.task_param)}, {"RES_NAME", restName()}};
            break;
        case DailyQuestAction::UPGRADE_FULL:
        case DailyQuestAction::UPGRADE_ANY_ITEM_IN_REST:
            params = {{"RES_NAME", restName()}};
            break;
        case DailyQuestAction::ADD_TOPPING_IN_REST:
        case DailyQuestAction::SERVE_CUSTOMERS_IN_REST:
        case DailyQuestAction::EARN_STARS_IN_REST:
        case DailyQuestAction::EARN_COINS_IN_REST:
            params = {{"NUM", std::to_string(row.score)}, {"RES_NAME", restName()}};
            break;
        default:
            params = {{"NUM", std::to_string(row.score)}};
            break;
    }
    return {term, params};
}

void DailyQuestUtils::CheckUnClaimItems() {
    // Rebuilt from nothing, so a second call adds no duplicates and drops the quests that were
    // claimed in between.
    listUnClaimItems.clear();
    for (const int id : DailyQuestManager::listQuestIdsActive) {
        const DailyQuestData* row = DailyQuestManager::FindData(id);
        if (!row) continue;
        const DailyQuestModel record = Store().GetModelData(id);
        // With a target of 5, a score of 5 is queued and a score of 4 is not. A quest that was
        // claimed or already announced stays out.
        if (record.score >= row->score && record.claim != 1 && record.notify == 0) listUnClaimItems.push_back(*row);
    }
}

bool DailyQuestUtils::HasUnClaimItem() {
    return !listUnClaimItems.empty();
}

void DailyQuestUtils::GetUnClaimData(std::string& title, int& questId) {
    // An empty title and the id -1 tell the caller that nothing was waiting.
    title.clear();
    questId = -1;
    if (listUnClaimItems.empty()) return;
    // This has to be a copy, because pop_back destroys the element and the row is still used
    // below.
    const DailyQuestData row = listUnClaimItems.back();
    listUnClaimItems.pop_back();
    MarkAnnounced(row.id);
    title = GetDailyQuestName(Store().GetModelData(row.id), row);
    questId = row.id;
}

// The queue is left as it is: a quest already in listUnClaimItems stays there until it is taken or
// the list is rebuilt or cleared.
void DailyQuestUtils::SetViewedTask(int questId) {
    MarkAnnounced(questId);
}

void DailyQuestUtils::ForceClearAlertAllItem() {
    // Marked before the list is emptied, otherwise the next CheckUnClaimItems would queue the same
    // quests again.
    for (const DailyQuestData& row : listUnClaimItems) MarkAnnounced(row.id);
    listUnClaimItems.clear();
}

void DailyQuestUtils::OnExpriedTask() {
    Store().SetInt(kExpired, 1);
}

bool DailyQuestUtils::CanShowBubbleNewQuest() {
    return Store().GetInt(kExpired) == 1;
}

void DailyQuestUtils::ResetBubbleNewQuest() {
    Store().SetInt(kExpired, 0);
}
