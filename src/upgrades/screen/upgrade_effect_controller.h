#pragma once

#include "engine/engine.h"

// The sparkles over an item that has just gone up a level. Its particle layers sort just above the window.
class UpgradeEffectController : public Component {
    COMPONENT(UpgradeEffectController, Component);

    static constexpr const char* kSortingLayer = "UIManager";

    // Layer i takes the order `sortingOrder` + i + 1.
    void Init(int sortingOrder);

    std::vector<Ref<Particles>> particleSystemRenderers;
};
