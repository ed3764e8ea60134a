#pragma once

#include "ui/popups/ui_pop_windows.h"

// Flies a star to its counter over a dimmed screen, and closes itself.
class UIRewardClaim : public UIPopWindows {
    COMPONENT(UIRewardClaim, UIPopWindows);

    void InitData(Vec2 endPosition, Action onFinish);
    void OnShowAnimation() override {}

    Ref<Node> iconStar;
    Ref<Node> objMove;
    Ref<Node> flareStar;
};
