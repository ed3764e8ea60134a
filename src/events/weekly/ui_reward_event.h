#pragma once

#include "engine/engine.h"
#include "ui/popups/ui_pop_windows.h"

// The reward tiers of the board last asked for, with the player's own tier marked.
class UIRewardEvent : public UIPopWindows {
    COMPONENT(UIRewardEvent, UIPopWindows);

    Ref<RecycledList> scrollReward;
    Ref<Text> txtTitle;
    int NumReward = 0;

protected:
    void Start() override;
};
