/*
 * Keeps a list of quest ids in the quest store under one string key, reading it into memory on
 * first use and writing the whole list back after each new id.
 */
#include "quests/daily_quests/daily_quest_one_time_task.h"

#include "data/records/data_daily_quest.h"
#include "quests/daily_quests/daily_quest_context.h"

namespace {

constexpr const char* kList = "onetime_t";

}  // namespace

std::vector<int>& DailyQuestOneTimeTask::List() {
    // An empty list still counts as loaded, so a read that failed is not tried again until Forget
    // drops the cache.
    if (!listOneTimeTask) listOneTimeTask = ParseList();
    return *listOneTimeTask;
}

void DailyQuestOneTimeTask::AddToList(int questId) {
    // An id that is already listed is neither added twice nor saved again.
    if (Contains(List(), questId)) return;
    List().push_back(questId);
    SaveList();
}

bool DailyQuestOneTimeTask::IsCompleteTask(int questId) {
    return Contains(List(), questId);
}

std::vector<int> DailyQuestOneTimeTask::ParseList() {
    try {
        return DailyQuestContext::ReadIds(DailyQuestContext::Store().GetString(kList));
    } catch (const std::exception& problem) {
        Log::Error(std::string("ParseList : ") + problem.what());
        return {};
    }
}

void DailyQuestOneTimeTask::SaveList() {
    try {
        DailyQuestContext::Store().SetString(kList, DailyQuestContext::WriteIds(List()));
    } catch (const std::exception& problem) {
        Log::Error(std::string("SaveList : ") + problem.what());
    }
}
