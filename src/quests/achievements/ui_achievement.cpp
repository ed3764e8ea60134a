/*
 * Holds achievements and daily tasks as two panels of one window, with ShowDailyTasks as the
 * switch between them. Each OnShow looks again at whether there are tasks, and the tabs and the
 * layout follow from that. Both ways of closing update the top bar, which OnShow had changed.
 */
#include "quests/achievements/ui_achievement.h"

#include "quests/achievements/achievement_manager.h"
#include "quests/daily_tasks/daily_task_manager.h"
#include "ui/map_view/map_view.h"
#include "ui/top_bar/ui_topbar_manager.h"

COMPONENT_FIELDS(UIAchievement, groupTabs, tabDaily, tabAchievement, panelAchievement, panelDaily, listWithTabs,
                 listAlone, listHeightWithTabs, listHeightAlone);

void UIAchievement::Start() {
    Base::Start();
    tabDaily->onClick.Add(this, [this] { ShowDailyTasks(true); });
    tabAchievement->onClick.Add(this, [this] { ShowDailyTasks(false); });
}

void UIAchievement::OnShow() {
    Base::OnShow();
    UITopbarManager::Instance()->ShowTopBarGem();
    const bool hasTasks = !DailyTaskManager::ListDailyTask.empty();
    groupTabs->SetActive(hasTasks);
    Relayout(hasTasks);
    // Without tasks the tabs are hidden, so the achievements must show even if the daily toggle is
    // on.
    ShowDailyTasks(hasTasks && tabDaily->IsOn());
}

void UIAchievement::ShowDailyTasks(bool show) {
    panelDaily->SetActive(show);
    panelAchievement->SetActive(!show);
    // Both toggles are set here, so a call from code leaves them in line with the panels; no
    // change event is raised.
    tabDaily->SetOnWithoutNotify(show);
    tabAchievement->SetOnWithoutNotify(!show);
}

void UIAchievement::Relayout(bool withTabs) {
    panelAchievement->SetAnchoredPosition(withTabs ? listWithTabs : listAlone);
    const float height = withTabs ? listHeightWithTabs : listHeightAlone;
    panelAchievement->SetSize({panelAchievement->Size().x, height});
}

void UIAchievement::OnClickBtnClose() {
    UITopbarManager::Instance()->UpdateTopBarState();
    // Ranks before the map's chain starts, so that what the chain opens next finds the new order.
    AchievementManager::SortListAchievement();
    if (const Ref<MapView> map = MapView::Instance()) map->CanAutoPopLists();
    Base::OnClickBtnClose();
}

void UIAchievement::OnClickBtnOutSide() {
    UITopbarManager::Instance()->UpdateTopBarState();
    Base::OnClickBtnOutSide();
}
