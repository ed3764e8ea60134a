/*
 * Chooses the daily quests, one for each slot, stores them and replaces them as they are claimed,
 * swapped or run out. listQuestIdsActive mirrors the stored list of ids, and each id has a record
 * of its own with score, claim, end and target. DoInit loads or draws the list once the feature is
 * unlocked, then starts a loop that looks for ended quests every second while the quests' window
 * is closed. Replacements go through GetRefreshDailyQuestData, which swaps the id in place, clears
 * the old record and has SetupDataForTasks write the new one. Expiry passes over a quest that is
 * finished but not yet claimed.
 */
#include "quests/daily_quests/daily_quest_manager.h"

#include "data/config/game_config_manager.h"
#include "data/config/table_global.h"
#include "data/config/upgrade_data.h"
#include "data/records/data_daily_quest.h"
#include "data/rules/game_utils.h"
#include "data/save/data_manager.h"
#include "foundation/events/event_manager.h"
#include "foundation/routines/mono_extensions.h"
#include "foundation/time/date_time_utils.h"
#include "quests/daily_quests/daily_quest_category.h"
#include "quests/daily_quests/daily_quest_context.h"
#include "quests/daily_quests/daily_quest_controller.h"
#include "quests/daily_quests/daily_quest_one_time_task.h"
#include "quests/daily_quests/daily_quest_segment.h"
#include "quests/daily_quests/daily_quest_utils.h"
#include "quests/daily_quests/table_daily_quest.h"

using DailyQuestContext::ReadIds;
using DailyQuestContext::Store;
using DailyQuestContext::Table;
using DailyQuestContext::WriteIds;

namespace {

constexpr const char* kListIds = "list_ids";

// The slot's number is part of the stored key, so renumbering DailyQuestType would hand one slot's
// history to another.
std::string SlotKey(const char* key, DailyQuestType slot) {
    return key + std::to_string(static_cast<int>(slot));
}

bool IsComplete(const DailyQuestModel& record, const DailyQuestData& row) {
    return record.score >= row.score;
}

// Below its target, or claimed: a quest that the end of its day may take away.
bool MayExpire(const DailyQuestModel& record, const DailyQuestData& row) {
    // What remains is a quest finished and not claimed: it stays past its end, so that its reward
    // can still be collected.
    return !IsComplete(record, row) || record.claim == 1;
}

// The slot's chain of three starts again with a level-1 quest.
void ReplaceWithFirstLevel(const DailyQuestData& row, const std::vector<int>* excludeIds) {
    // Level 1 without completion asks for level 1 again, whatever level the old quest had. The
    // event fires after the swap, so its listeners find the list already changed.
    DailyQuestManager::GetRefreshDailyQuestData(row.type, row.id, 1, excludeIds, false, false);
    DailyQuestUtils::OnExpriedTask();
    DailyQuestManager::FireOnTaskExpriedEvent();
}

}  // namespace

COMPONENT_FIELDS(DailyQuestManager);

void DailyQuestManager::Awake() {
    Base::Awake();
    EventManager::onLogoutEvent.Add(this, &DailyQuestManager::DoReset);
}

void DailyQuestManager::OnDestroy() {
    // Pairs with the Add in Awake, so that a logout does not call a manager that is gone.
    EventManager::onLogoutEvent.Remove(this, &DailyQuestManager::DoReset);
    Base::OnDestroy();
}

bool DailyQuestManager::IsUnLock() {
    // Once a list is stored the quests stay open, even if the unlock rule would now say no.
    // Without the global table, and with no list, they count as locked.
    if (!Store().GetString(kListIds).empty()) return true;
    const auto& global = GameConfigManager::Instance()->tableGlobal;
    return global && GameUtils::IsFeatureUnlocked(global->unlockDailyQuest);
}

// May be called many times: isInited lets the start run once, until ResetInit or DoReset clears
// it.
void DailyQuestManager::DoInit() {
    if (IsUnLock() && !isInited) {
        isInited = true;
        currentUpgradeDataTask.reset();
        DailyQuestSegment::ReCalculateSegmentTime();
        // The list must be loaded before the loop starts, as CheckExpriedTasks walks
        // listQuestIdsActive.
        GetCurrentDailyQuests();
        StartCheckLoop();
    } else if (Store().GetInt("npt") == 0) {
        // Whoever reaches the quests from now on starts a week that needs no re-timing.
        Store().SetInt("npt", 1);
    }
}

// Starts again from what is stored; the stored list and the quests' records are kept, unlike in
// DoReset.
void DailyQuestManager::ResetInit() {
    isInited = false;
    DailyQuestSegment::ForgetEnd();
    DailyQuestOneTimeTask::Forget();
    DoInit();
}

void DailyQuestManager::DoReset() {
    isInited = false;
    // With the list emptied, DoInit finds fewer than three ids and draws new quests, provided that
    // the unlock rule still holds, since a stored list no longer vouches for it.
    Store().SetString(kListIds, "");
    DailyQuestSegment::ResetSegment();
    DailyQuestCategory::ResetWatchAdsAvailableV2();
    DailyQuestUtils::ResetBubbleNewQuest();
    // The records are found through the active ids, so they must be cleared before the list is.
    // The slots' prev_task and exclude_task values are not touched here.
    for (const int id : listQuestIdsActive) Store().ClearModelData(id);
    listQuestIdsActive.clear();
    DoInit();
}

void DailyQuestManager::StartCheckLoop() {
    // DoInit runs again after a reset, and a loop left running would double each check.
    if (checkLoop.IsRunning()) checkLoop.Stop();
    const auto check = [] {
        DailyQuestSegment::Init();
        // The open window's cards look after their own quests' ends.
        if (!DailyQuestController::dailyQuestPoupActive) CheckExpriedTasks();
    };
    checkLoop = MonoExtensions::InvokeRepeatingSafe(this, check, WaitRealSeconds(0), WaitRealSeconds(1));
}

// The pointer leads into the table's own rows. Null means that the table has no quest with this
// id, as can happen with an id from an older save, so callers test it.
const DailyQuestData* DailyQuestManager::FindData(int questId) {
    for (const DailyQuestData& row : Table().config) {
        if (row.id == questId) return &row;
    }
    return nullptr;
}

// Not a plain getter: it loads the stored list, draws a new one if needed, and brings ended or
// left-over quests up to date before answering.
const std::vector<int>& DailyQuestManager::GetCurrentDailyQuests() {
    std::vector<int> stored;
    try {
        stored = ReadIds(Store().GetString(kListIds));
    } catch (const std::exception& problem) {
        Log::Error(std::string("GetCurrentDailyQuests : ") + problem.what());
        // Text that cannot be read counts as an empty list and leads to a new draw, not to a
        // failed start.
        stored.clear();
    }
    // A list of two is dropped as well, and all slots are drawn again.
    if (stored.size() < 3) {
        CreateNewListDailyQuest();
        return listQuestIdsActive;
    }

    // Set before the loop, as GetRefreshDailyQuestData looks for the old id in this member and
    // overwrites it there. The length does not change, so going by position stays valid.
    listQuestIdsActive = stored;
    const std::vector<int>& upgradeQuests = Table().upgrade_task_ids;
    for (size_t position = 0; position < listQuestIdsActive.size(); ++position) {
        const int id = listQuestIdsActive[position];
        DailyQuestModel record = Store().GetModelData(id);
        if (Contains(upgradeQuests, id) && record.res_id == 0) {
            // Handed out before its restaurant was recorded: it can never be done.
            GetRefreshDailyQuestData(DailyQuestType::Completionist, id, 1, nullptr, false, false);
            DailyQuestUtils::OnExpriedTask();
            FireOnTaskExpriedEvent();
            continue;
        }
        const DailyQuestData* row = FindData(id);
        if (!row) continue;
        const bool expired = record.IsExpried();
        if (expired && MayExpire(record, *row)) {
            // Ended and not waiting for a claim: the slot goes back to level 1.
            ReplaceWithFirstLevel(*row, &row->exclude_ids);
        } else if (!expired && row->level <= 1 && record.claim == 1) {
            // Claimed within its day but still in the list, so its successor was not handed out. A
            // prevLevel of 1 with byCompletion asks for level 2.
            GetRefreshDailyQuestData(row->type, id, 1, &row->exclude_ids, true, false);
        }
    }
    return listQuestIdsActive;
}

void DailyQuestManager::CreateNewListDailyQuest() {
    CheckAvailableTasks();
    listQuestIdsActive.clear();
    std::vector<const DailyQuestData*> picks;
    for (const DailyQuestType slot :
         {DailyQuestType::Activity, DailyQuestType::Completionist, DailyQuestType::Monetization}) {
        const DailyQuestData* pick = GetNewDailyQuestData(slot, 1);
        // A slot with no available level-1 quest is left out. The list is then shorter than three,
        // and the next GetCurrentDailyQuests draws again.
        if (!pick) continue;
        // The starting point for the slot's next level-1 quest, which is looked for after this id.
        Store().SetInt(SlotKey("prev_task", slot), pick->id);
        picks.push_back(pick);
    }
    for (const DailyQuestData* pick : picks) {
        SetupDataForTasks(*pick);
        listQuestIdsActive.push_back(pick->id);
    }
    SaveData();
}

void DailyQuestManager::SaveData() {
    // An empty list is not written, so what is stored before stays.
    if (listQuestIdsActive.empty()) return;
    try {
        Store().SetString(kListIds, WriteIds(listQuestIdsActive));
    } catch (const std::exception& problem) {
        Log::Error(std::string("SaveData : ") + problem.what());
    }
}

const DailyQuestData* DailyQuestManager::GetNewDailyQuestData(DailyQuestType slot, int level) {
    for (const DailyQuestData& row : listAvailableQuest) {
        // The first match in list order, not a random one. The answer is the table's row, so it
        // does not depend on the entries of listAvailableQuest.
        if (row.type == slot && row.level == level) return FindData(row.id);
    }
    return nullptr;
}

void DailyQuestManager::SetupDataForTasks(const DailyQuestData& row) {
    // Writes a fresh record that ends today. The rw_type of -1 makes the card draw a reward at its
    // first showing if the row offers several.
    DailyQuestModel record{
        .id = row.id, .time = DateTimeUtils::ToStringFormatExact(GetTimeEndOfDay()), .rw_type = -1, .ck_time = 1};
    // A pair of restaurant id and a further parameter. Actions without a case below keep 0 and 0.
    // For ids in upgrade_task_ids a res_id of 0 matters, as GetCurrentDailyQuests replaces such a
    // quest.
    DailyQuestUtils::Target target{0, 0};
    switch (row.action) {
        case DailyQuestAction::UPGRADE:
            target = DailyQuestUtils::FindItemCanUpgradeByLevel(row.action_params);
            break;
        case DailyQuestAction::REACH_STARS:
            target = DailyQuestUtils::FindXStarLevel(row.action_params, row.exclude_key == 1);
            break;
        case DailyQuestAction::GET_KEY:
            target = DailyQuestUtils::FindXLevelHasKey(row.action_params);
            break;
        case DailyQuestAction::UPGRADE_FULL:
            target = {DailyQuestUtils::FindResIdNotFullUpgradeAllItemUnlocked(), 0};
            break;
        case DailyQuestAction::ADD_TOPPING_IN_REST:
        case DailyQuestAction::SERVE_CUSTOMERS_IN_REST:
        case DailyQuestAction::EARN_STARS_IN_REST:
        case DailyQuestAction::EARN_COINS_IN_REST: {
            const std::vector<int> rests = DailyQuestUtils::FindListResIdUnlockedAndHaveXLevelLeft(row.exclude_rest_id);
            // With no restaurant left to choose from, the quest goes to restaurant 1.
            target = {rests.empty() ? 1 : rests[Random::Range(0, static_cast<int>(rests.size()))], 0};
            break;
        }
        case DailyQuestAction::REACH_STARS_IN_REST:
            target = DailyQuestUtils::FindXStarLevelNew(row.action_params, row.exclude_key == 1, row.exclude_rest_id,
                                                        row.level_start);
            break;
        case DailyQuestAction::UPGRADE_ANY_ITEM_IN_REST:
            target = {DataManager::GetNewestResId(), 0};
            break;
        default:
            break;
    }
    record.res_id = target.first;
    // A search that answers -1 for the restaurant stores -1 for both; a pair of 4 and 2 is stored
    // as it is.
    record.task_param = target.first == -1 ? -1 : target.second;
    Store().SaveModelState(record);
}

// Picks the slot's next quest and puts it in the place of prevId. Level-1 quests go round in turn,
// higher levels are drawn at random without repeats. A null excludeIds means that nothing more is
// excluded.
const DailyQuestData* DailyQuestManager::GetRefreshDailyQuestData(DailyQuestType slot, int prevId, int prevLevel,
                                                                  const std::vector<int>* excludeIds, bool byCompletion,
                                                                  bool byAdOrGems) {
    CheckAvailableTasks();
    // A level-2 quest just completed asks for level 3; a refresh asks for prevLevel itself.
    const int wanted = prevLevel + (byCompletion ? 1 : 0);
    std::vector<const DailyQuestData*> candidates;
    const DailyQuestData* previous = nullptr;
    for (const DailyQuestData& row : listAvailableQuest) {
        if (row.type != slot || row.level != wanted) continue;
        if (row.id == prevId) {
            previous = FindData(row.id);
        } else {
            candidates.push_back(FindData(row.id));
        }
    }
    // A slot with a single quest of that level hands it out afresh; one with none keeps what it has.
    if (candidates.empty() && previous) candidates.push_back(previous);
    // Nothing has been changed yet, so on null the old quest and its record remain.
    if (candidates.empty()) return nullptr;

    const DailyQuestData* pick = candidates.front();
    if (wanted <= 1) {
        // A swap paid for by video or gems moves on from the quest being swapped; other
        // replacements move on from the last one handed out. With candidates 3, 7 and 9 in that
        // order, a threshold of 7 gives 9, and a threshold of 9 finds none higher and goes back to
        // 3.
        const int threshold = byAdOrGems ? prevId : std::max(Store().GetInt(SlotKey("prev_task", slot)), 0);
        for (const DailyQuestData* candidate : candidates) {
            if (candidate->id > threshold) {
                pick = candidate;
                break;
            }
        }
        Store().SetInt(SlotKey("prev_task", slot), pick->id);
    } else {
        const std::string excludeKey = SlotKey("exclude_task", slot);
        std::vector<int> handedOut = ReadIds(Store().GetString(excludeKey, "[]"));
        const std::vector<int> given = excludeIds ? *excludeIds : std::vector<int>{};
        // Takes handedOut by reference, so that the second pass below sees the list after it is
        // cleared. With candidates 21, 22 and 23, 21 handed out and 22 in excludeIds, 23 is left.
        const auto excluded = [&](const DailyQuestData* row) {
            return Contains(given, row->id) || Contains(handedOut, row->id);
        };
        if (AllOf(candidates, excluded)) {
            // Every quest of the level was handed out: the round starts over.
            handedOut.clear();
        }
        std::vector<const DailyQuestData*> open;
        for (const DailyQuestData* candidate : candidates) {
            if (!excluded(candidate)) open.push_back(candidate);
        }
        // If excludeIds covers every candidate, open is empty and pick stays the first candidate.
        if (!open.empty()) pick = open[Random::Range(0, static_cast<int>(open.size()))];
        if (!Contains(handedOut, pick->id)) handedOut.push_back(pick->id);
        Store().SetString(excludeKey, WriteIds(handedOut));
    }

    const auto place = std::find(listQuestIdsActive.begin(), listQuestIdsActive.end(), prevId);
    // Overwritten in place, so the slots keep their order in the list.
    if (place != listQuestIdsActive.end()) *place = pick->id;
    // Must come before SetupDataForTasks: when the slot hands out the same quest afresh, clearing
    // afterwards would wipe the new record.
    Store().ClearModelData(prevId);
    SaveData();
    SetupDataForTasks(*pick);
    currentUpgradeDataTask.reset();
    return pick;
}

void DailyQuestManager::CheckExpriedTasks() {
    // A copy, as a replacement changes the list.
    for (const int id : std::vector<int>(listQuestIdsActive)) {
        const DailyQuestData* row = FindData(id);
        if (!row) continue;
        DailyQuestModel record = Store().GetModelData(id);
        // A replaced quest gets today's end, so the check a second later leaves it alone.
        if (record.IsExpried() && MayExpire(record, *row)) ReplaceWithFirstLevel(*row, &row->exclude_ids);
    }
}

// Goes in list order and answers the first. The end is not looked at, as a finished quest can be
// claimed after its day.
const DailyQuestData* DailyQuestManager::GetUnClaimTask() {
    for (const int id : listQuestIdsActive) {
        const DailyQuestData* row = FindData(id);
        if (!row) continue;
        const DailyQuestModel record = Store().GetModelData(id);
        if (IsComplete(record, *row) && record.claim != 1) return row;
    }
    return nullptr;
}

bool DailyQuestManager::HasUnClaimTaskHasGems() {
    const DailyQuestData* row = GetUnClaimTask();
    // Looks at all rewards that the row offers, not at the one drawn for the card.
    return row && AnyOf(row->reward, [](const GameRewardItem& item) { return item.type == REWARD_TYPE::GEM; });
}

DateTime DailyQuestManager::GetTimeEndOfDay() {
    // Read once, so that year, month and day belong to the same moment even at midnight. A quest
    // handed out at 23:50:00 has 9 minutes and 59 seconds.
    const DateTime now = DateTime::Now();
    return DateTime(now.Year(), now.Month(), now.Day(), 23, 59, 59);
}
