#pragma once

#include "ui/popups/ui_pop_windows.h"

struct GameRewards;

// Welcomes the player to a restaurant that has just opened, with its reward.
class UIUnlockNewRest : public UIPopWindows {
    COMPONENT(UIUnlockNewRest, UIPopWindows);

    void Init(int restId, const GameRewards& reward, Action onOk, Action onClaimed);
    using Base::Init;
};
