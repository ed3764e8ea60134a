#pragma once

#include "engine/engine.h"

// The generator's window.
class UILollipop : public Component {
    COMPONENT(UILollipop, Component);

    // A quantity of -1 collects what the generator's level gives.
    void OnClickButtonCollect(bool isTutorial = false, int collectQty = -1);

    static Ref<UILollipop> Instance();
};
