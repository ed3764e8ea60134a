/*
 * Announces finished daily tasks one at a time from the front of ListRecomentDailyTask. Announce
 * flags the shown task in the store, and OnTimeUp rebuilds the list without it, which brings the
 * next one to the front.
 */
#include "quests/daily_tasks/ui_alert_daily_task.h"

#include "data/records/data_daily_task.h"
#include "data/save/data_manager.h"
#include "data/save/data_model.h"
#include "quests/achievements/achievement_support.h"
#include "quests/daily_tasks/daily_task_manager.h"
#include "ui/i18n/i18n_extension.h"
#include "ui/popups/popup_manager.h"

COMPONENT_FIELDS(UIAlertDailyTask);

void UIAlertDailyTask::Announce() {
    if (DailyTaskManager::ListRecomentDailyTask.empty()) return;
    const DailyModel& task = DailyTaskManager::ListRecomentDailyTask.front();
    // Without this flag the rebuilt list would start with the same task again.
    DataManager::GetDataModel().dailyTask->SetRecoment(task.idDaily, 1);
    I18nExtension::SetTextI18n(txtContent, "DailyTask/title_" + std::to_string(task.idDaily), {{"GOAL", task.goal}});
}

void UIAlertDailyTask::OnTimeUp() {
    DailyTaskManager::CheckRecomentDailyTask();
}

void UIAlertDailyTask::OnClickAlert() {
    AchievementSupport::TabOpen = TabAchievementOpen::TabDaily;
    PopupManager::Open(UIConstants::UIAchievement);
    OnClickBtnClose();
}

void UIAlertDailyTask::MarkAllAnnounced() {
    DailyTaskManager::SetRecomentForList();
}
