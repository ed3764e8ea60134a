#pragma once

#include "ui/popups/ui_pop_windows.h"

// The one-off request to rate the game. Whatever the player presses, the reward is granted once, and the star window
// follows.
class UIRate : public UIPopWindows {
    COMPONENT(UIRate, UIPopWindows);

    void OnShow() override;
    void OnClickBtnClose() override { Claim(); }
    void OnClickBtnOutSide() override { Claim(); }

    Ref<Button> btnRate;
    Ref<Text> txtGem;
    // What holds the reward; hidden once the reward was paid.
    Ref<Node> objReward;

protected:
    void OnEnable() override;

private:
    void Claim();
    void ToStarWindow();

    bool claimed_ = false;
};
