#pragma once

#include "engine/engine.h"

namespace Gameplay {

// One recipe of the dish menu, and the level and tier from which it shows.
class MenuItemUnlock : public Component {
    COMPONENT(MenuItemUnlock, Component);

    Ref<CanvasGroup> canvasGroup;
    int level = 1;
    int stage = 1;
};

// The dish menu of a restaurant.
class UIMenuParams : public Component {
    COMPONENT(UIMenuParams, Component);

    std::vector<Ref<MenuItemUnlock>> items;

    // Tells a lesson waiting for the menu to close that the player has let go of it.
    void Update() override;
};

}  // namespace Gameplay
