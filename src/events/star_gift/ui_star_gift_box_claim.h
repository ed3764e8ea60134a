#pragma once

#include "engine/engine.h"

// Flies a won star into the bar.
class UIStarGiftBoxClaim : public Component {
    COMPONENT(UIStarGiftBoxClaim, Component);

    void SetStartPos(Vec2 worldPosition);
};
