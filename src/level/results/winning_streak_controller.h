#pragma once

#include "engine/engine.h"

// The streak's icon, which counts up when the next win's bonus has changed.
class WinningStreakController : public Component {
    COMPONENT(WinningStreakController, Component);

    Ref<Node> groupStreak;
    Ref<Text> txtCoinBonus;

protected:
    void OnEnable() override;
};
