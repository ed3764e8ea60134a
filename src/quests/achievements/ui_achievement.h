#pragma once

#include "ui/popups/ui_pop_windows.h"

// The achievement window. While there are daily tasks for the day it has a tab for them too; it opens on the tab that
// its template has on.
class UIAchievement : public UIPopWindows {
    COMPONENT(UIAchievement, UIPopWindows);

    void OnShow() override;
    void OnClickBtnClose() override;
    void OnClickBtnOutSide() override;
    void ShowDailyTasks(bool show);

    Ref<Node> groupTabs;
    Ref<Toggle> tabDaily, tabAchievement;
    Ref<Node> panelAchievement, panelDaily;
    // Where the achievements lie beside the tabs, and without them.
    Vec2 listWithTabs, listAlone;
    float listHeightWithTabs = 0, listHeightAlone = 0;

protected:
    void Start() override;

private:
    void Relayout(bool withTabs);
};
