#pragma once

#include "engine/engine.h"

// The coin-pack window.
class CoinPackController : public Component {
    COMPONENT(CoinPackController, Component);

    void Setup(int resId);
};
