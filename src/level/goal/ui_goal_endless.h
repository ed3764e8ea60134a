#pragma once

#include "engine/engine.h"
#include "ui/popups/ui_pop_windows.h"

// A plainer banner for endless levels: a bar, and the three rules that slide into it.
class UIGoalEndless : public UIPopWindows {
    COMPONENT(UIGoalEndless, UIPopWindows);

    void OnShowAnimation() override;
    void OnHideAnimation(Action onHideDone = {}) override;

    Ref<Node> groupCondition, barConditon;

private:
    Tween entry;
};
