#pragma once

#include "ui/popups/ui_pop_windows.h"

class StarterPackV2FlyItem;

// The cards of the upgraded kitchen flying to the map's upgrade button. It shows over the map without the window's
// pop, backdrop or sound, and closes itself after four seconds.
class UIStarterPackV2Collect : public UIPopWindows {
    COMPONENT(UIStarterPackV2Collect, UIPopWindows);

    static constexpr float kCloseSeconds = 4;

    void OnShow() override;
    void OnShowAnimation() override {}
    void OnFadeBlurShow() override {}
    void InitData();

    std::vector<Ref<StarterPackV2FlyItem>> listCard;
    float timeDelayShow = 0.5f;
    float timeDelayFly = 1.5f;
};
